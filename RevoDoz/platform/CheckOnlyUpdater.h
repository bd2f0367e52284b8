#pragma once

#include "AppServices.h"
#include "UpdateFeed.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <memory>

// Tells of newer versions and nothing more: it never downloads or runs code, and the
// only thing it opens is the https page of a newer version. Automatic checks are off
// until the user turns them on; no address is contacted without a configured https
// feed, and then only for a check the user started or turned on. Without a feed a
// check says updates come through the system's software updates. A check the user
// started always shows the update window, from the moment it starts; a scheduled one
// shows it only for a newer version, and only when the user may be interrupted.
// Main thread only.
class CheckOnlyUpdater final : public QObject, public UpdaterService
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY stateChanged)

public:
    enum class State {
        idle,
        checking,
        upToDate,
        available,    // `offer` holds the newer version
        failed,       // no answer, or one that is not a feed
        systemManaged // no feed: the system's software updates bring new versions
    };
    Q_ENUM(State)

    struct Config
    {
        QUrl feed = {};                  // empty: no checks over the network
        QVersionNumber currentVersion = {};
        QString settingsFile = {};       // keeps whether checks run automatically
        std::chrono::milliseconds firstDelay = std::chrono::minutes(10); // after launch or turning checks on
        std::chrono::milliseconds interval = std::chrono::hours(24);
    };

    // `openPage` opens an https address in the browser.
    CheckOnlyUpdater(Config config, std::shared_ptr<UpdateFeedFetching> fetcher,
                     std::function<void(const QUrl &)> openPage, QObject *parent = nullptr);
    ~CheckOnlyUpdater() override;

    // The feed this build was made with, when it is an https address.
    [[nodiscard]] static QUrl configuredFeed();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QString availableVersion() const;
    [[nodiscard]] const std::optional<UpdateOffer> &offer() const { return m_offer; }

    [[nodiscard]] bool automaticallyChecks() const override { return m_automaticallyChecks; }
    void setAutomaticallyChecks(bool checks) override;
    [[nodiscard]] bool canCheck() const override { return m_state != State::checking; }
    void checkForUpdates() override;
    void bind(UpdaterCallbacks callbacks) override;
    [[nodiscard]] QString checkHost() const override { return m_config.feed.host(); }
    [[nodiscard]] UpdateOutcome outcome() const override;
    [[nodiscard]] QString offeredVersion() const override { return availableVersion(); }
    // Opens the newer version's page, only an https one; then the window's session ends.
    void openOfferedPage() override;
    void dismissOutcome() override;

    // One check; `scheduled` when no user asked for it. Finishes with the state set.
    QCoro::Task<> check(bool scheduled);

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state, std::optional<UpdateOffer> offer = std::nullopt);
    void schedule(std::chrono::milliseconds delay);
    // The model hears of a change later, never during the call that made it.
    void reportChange();
    void schedule();
    void saveSetting();
    void showWindow();

    Config m_config;
    std::shared_ptr<UpdateFeedFetching> m_fetcher;
    std::function<void(const QUrl &)> m_openPage;
    UpdaterCallbacks m_callbacks;
    State m_state = State::idle;
    std::optional<UpdateOffer> m_offer;
    bool m_automaticallyChecks = false;
    // The update window shows this updater's outcome.
    bool m_showing = false;
    QTimer m_timer;
};
