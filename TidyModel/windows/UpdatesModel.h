#pragma once

#include "AppServices.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class WindowPresence;

// Whether the user is in the middle of something an update alert must not interrupt.
// `isBusy` reads observable state only; `observe` connects `changed`, with `context`
// as the receiver, to the change signal of every value `isBusy` reads.
struct BusyTest
{
    std::function<bool()> isBusy = {};
    std::function<QList<QMetaObject::Connection>(QObject *context, std::function<void()> changed)> observe = {};
};

// Between the screens and the update framework: mirrors its two settings, forwards
// the user's actions and answers its callbacks, holding scheduled update alerts back
// while the user is busy and showing a held-back one once the user is idle. Main
// thread only.
class UpdatesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    Q_PROPERTY(bool showsMoveToUpdateNote READ showsMoveToUpdateNote CONSTANT)
    // The host a check asks; empty when the system's software updates bring new versions.
    Q_PROPERTY(QString checkHost READ checkHost CONSTANT)
    // Only with a feed is there anything to check on a schedule.
    Q_PROPERTY(bool offersAutomaticChecks READ offersAutomaticChecks CONSTANT)
    // What the update window shows, and the newer version while one is available.
    Q_PROPERTY(UpdateOutcome outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(QString offeredVersion READ offeredVersion NOTIFY outcomeChanged)
    Q_PROPERTY(bool hasDeferredAlert READ hasDeferredAlert NOTIFY hasDeferredAlertChanged)

public:
    // `presence` must outlive the model. Binds the updater's callbacks.
    UpdatesModel(std::shared_ptr<UpdaterService> updater, WindowPresence &presence, InstallLocation installLocation,
                 BusyTest busy, QObject *parent = nullptr);

    [[nodiscard]] bool automaticallyChecks() const { return m_automaticallyChecks; }
    [[nodiscard]] bool canCheck() const { return m_canCheck; }
    // A copy that runs from a read-only place cannot update itself.
    [[nodiscard]] bool showsMoveToUpdateNote() const { return m_showsMoveToUpdateNote; }
    [[nodiscard]] QString checkHost() const { return m_updater->checkHost(); }
    [[nodiscard]] bool offersAutomaticChecks() const { return !checkHost().isEmpty(); }
    [[nodiscard]] UpdateOutcome outcome() const { return m_outcome; }
    [[nodiscard]] QString offeredVersion() const { return m_offeredVersion; }
    // A scheduled alert waits for the user to become idle.
    [[nodiscard]] bool hasDeferredAlert() const { return m_hasDeferredAlert; }

    // Changes the updater's setting only when it differs.
    void setAutomaticallyChecks(bool on);
    // Nothing while a check cannot start.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void refresh();
    // The update window's answers: show the newer version's page, or be done.
    Q_INVOKABLE void openOfferedPage();
    Q_INVOKABLE void dismissOutcome();

    // The updater's callbacks.
    void updaterDidChange();
    void updateSessionChanged(bool showing);
    [[nodiscard]] bool mayShowScheduledAlert() const;
    void alertDeferred();

Q_SIGNALS:
    void automaticallyChecksChanged();
    void canCheckChanged();
    void hasDeferredAlertChanged();
    void outcomeChanged();

private:
    // Shows the held-back alert once `isBusy` is false; while it is true, runs again
    // after the next change of what it read.
    void showDeferredAlertWhenIdle();
    void stopObservingBusy();
    void setCanCheck(bool canCheck);
    void setAutomaticallyChecksValue(bool checks);
    void setHasDeferredAlert(bool deferred);
    void setOutcome(UpdateOutcome outcome, const QString &offeredVersion);

    bool m_automaticallyChecks = false;
    bool m_canCheck = false;
    const bool m_showsMoveToUpdateNote;
    bool m_hasDeferredAlert = false;
    UpdateOutcome m_outcome = UpdateOutcome::none;
    QString m_offeredVersion;
    std::shared_ptr<UpdaterService> m_updater;
    WindowPresence &m_presence;
    BusyTest m_busy;
    QList<QMetaObject::Connection> m_busyObservers;
};
