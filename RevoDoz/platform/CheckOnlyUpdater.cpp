/*
 * Fetches a feed, compares the version it offers with the running one, and reports the result
 * through a state, a signal and bound callbacks. The timer and the user's request both end in
 * check(), which sets the state, restarts the timer and decides whether the update window appears.
 * The offer lives only as long as the state set with it, and m_showing keeps the window callbacks
 * in pairs. Callbacks may be bound after construction, so each is tested before its call.
 */
#include "CheckOnlyUpdater.h"

#include "PlatformLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>

namespace {

const QLatin1String automaticKey("automaticallyChecks");

// Anything but a clear true counts as off: a missing file, broken JSON, a value such as "true" in
// quotes, or an object cut off by the 4096-byte limit.
bool readSetting(const QString &file)
{
    QFile settings(file);
    if (!settings.open(QIODevice::ReadOnly))
        return false;
    const QJsonValue value = QJsonDocument::fromJson(settings.read(4096)).object().value(automaticKey);
    return value.isBool() && value.toBool();
}

} // namespace

CheckOnlyUpdater::CheckOnlyUpdater(Config config, std::shared_ptr<UpdateFeedFetching> fetcher,
                                   std::function<void(const QUrl &)> openPage, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_fetcher(std::move(fetcher))
    , m_openPage(std::move(openPage))
{
    // An address that fails the check becomes empty here, so later code needs to test only for an
    // empty feed.
    if (!UpdateFeed::isSafeAddress(m_config.feed))
        m_config.feed = QUrl();
    m_automaticallyChecks = !m_config.settingsFile.isEmpty() && readSetting(m_config.settingsFile);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The task object ends with this lambda, but the coroutine runs on; destroying a QCoro
        // task does not cancel it.
        QCoro::Task<> checking = check(true);
        Q_UNUSED(checking);
    });
    schedule();
}

CheckOnlyUpdater::~CheckOnlyUpdater() = default;

QUrl CheckOnlyUpdater::configuredFeed()
{
    const QUrl feed(QStringLiteral(ZIRU_UPDATE_FEED), QUrl::StrictMode);
    return UpdateFeed::isSafeAddress(feed) ? feed : QUrl();
}

QString CheckOnlyUpdater::availableVersion() const
{
    return m_offer ? m_offer->version.toString() : QString();
}

void CheckOnlyUpdater::setAutomaticallyChecks(bool checks)
{
    if (checks == m_automaticallyChecks)
        return;
    m_automaticallyChecks = checks;
    saveSetting();
    // Turning checks on waits firstDelay from now; turning them off stops the timer. A check
    // already under way is not cancelled.
    schedule();
    reportChange();
}

void CheckOnlyUpdater::checkForUpdates()
{
    QCoro::Task<> checking = check(false);
    Q_UNUSED(checking);
}

void CheckOnlyUpdater::bind(UpdaterCallbacks callbacks)
{
    m_callbacks = std::move(callbacks);
}

QCoro::Task<> CheckOnlyUpdater::check(bool scheduled)
{
    // One check at a time: a second would start another fetch and overwrite the first one's state.
    if (m_state == State::checking)
        co_return;
    if (m_config.feed.isEmpty()) {
        if (!scheduled) {
            setState(State::systemManaged);
            reportChange();
            showWindow();
        }
        co_return;
    }
    if (scheduled && !m_automaticallyChecks)
        co_return;

    // The object may be destroyed while the fetch is awaited. After that, no member may be touched
    // until this pointer has been tested.
    const QPointer<CheckOnlyUpdater> self(this);
    setState(State::checking);
    reportChange();
    // The user sees the check under way, and then its answer in the same window.
    if (!scheduled)
        showWindow();
    QCoro::Task<std::optional<QByteArray>> fetching = m_fetcher->fetch(m_config.feed, UpdateFeed::maximumSize);
    const std::optional<QByteArray> answer = co_await fetching;
    if (!self)
        co_return;

    // No answer and an answer that does not parse both end as failed.
    const std::optional<UpdateOffer> offer = answer ? UpdateFeed::parse(*answer) : std::nullopt;
    if (!offer) {
        qCWarning(lcPlatform, "The update feed gave no usable answer");
        setState(State::failed);
    } else if (offer->version > m_config.currentVersion) {
        // Versions compare number by number, not as text: with 1.4.0 running, 1.10.0 is newer,
        // while 1.4.0 itself or 1.3.9 gives upToDate.
        setState(State::available, offer);
    } else {
        setState(State::upToDate);
    }
    reportChange();
    // Each finished check starts the wait anew, after a failure too, so a check by the user also
    // puts off the next automatic one. With automatic checks off this stops the timer.
    schedule(m_config.interval);

    // A window still open shows the answer; a closed one opens again only for a newer version.
    if (m_showing || m_state != State::available)
        co_return;
    // Without a mayShowScheduledAlert callback the window may open. When it may not, the state
    // stays available, so the offer can still be shown later.
    if (scheduled && m_callbacks.mayShowScheduledAlert && !m_callbacks.mayShowScheduledAlert()) {
        if (m_callbacks.scheduledAlertDeferred)
            m_callbacks.scheduledAlertDeferred();
        co_return;
    }
    showWindow();
}

UpdateOutcome CheckOnlyUpdater::outcome() const
{
    switch (m_state) {
    case State::idle:
        return UpdateOutcome::none;
    case State::checking:
        return UpdateOutcome::checking;
    case State::upToDate:
        return UpdateOutcome::upToDate;
    case State::available:
        return UpdateOutcome::available;
    case State::failed:
        return UpdateOutcome::failed;
    case State::systemManaged:
        return UpdateOutcome::systemManaged;
    }
    return UpdateOutcome::none;
}

void CheckOnlyUpdater::openOfferedPage()
{
    // The feed's page was checked when it was read; checked again before it is opened.
    if (m_state == State::available && m_offer && UpdateFeed::isSafeAddress(m_offer->pageUrl) && m_openPage)
        m_openPage(m_offer->pageUrl);
    // The session ends whether or not a page was opened.
    dismissOutcome();
}

void CheckOnlyUpdater::dismissOutcome()
{
    if (!m_showing)
        return;
    // Cleared before the callback, so a dismissal made from inside it returns at once.
    m_showing = false;
    if (m_callbacks.updateWindowShown)
        m_callbacks.updateWindowShown(false);
}

void CheckOnlyUpdater::showWindow()
{
    // With no callback bound the flag stays false; otherwise a window nobody saw would count as
    // open and keep later ones away.
    if (m_showing || !m_callbacks.updateWindowShown)
        return;
    m_showing = true;
    m_callbacks.updateWindowShown(true);
}

// Leaving out the offer clears the old one, so availableVersion() is empty during a new check. The
// state and offer change together before the signal, and setting the same pair again emits
// nothing.
void CheckOnlyUpdater::setState(State state, std::optional<UpdateOffer> offer)
{
    if (state == m_state && offer == m_offer)
        return;
    m_state = state;
    m_offer = std::move(offer);
    Q_EMIT stateChanged();
}

void CheckOnlyUpdater::reportChange()
{
    // Runs from the event loop, with this as context: if the updater is destroyed first, the call
    // is dropped. The callback is looked up only then, so one bound in between is used.
    QTimer::singleShot(0, this, [this] {
        if (m_callbacks.changed)
            m_callbacks.changed();
    });
}

void CheckOnlyUpdater::schedule()
{
    schedule(m_config.firstDelay);
}

void CheckOnlyUpdater::schedule(std::chrono::milliseconds delay)
{
    // Starting a running timer restarts it, so at most one check is pending.
    if (m_automaticallyChecks && !m_config.feed.isEmpty())
        m_timer.start(delay);
    else
        m_timer.stop();
}

void CheckOnlyUpdater::saveSetting()
{
    if (m_config.settingsFile.isEmpty())
        return;
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(m_config.settingsFile).absolutePath());
    QSaveFile file(m_config.settingsFile);
    const QByteArray contents = QJsonDocument(QJsonObject{{automaticKey, m_automaticallyChecks}}).toJson();
    // The old file is replaced only by commit(), so a failed write leaves the earlier setting on
    // disk. The new choice still holds in memory until the program ends.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        qCWarning(lcPlatform, "Couldn't keep the update setting: %s", qUtf8Printable(file.errorString()));
}
