/*
 * Mirrors the updater's state into properties and decides when a scheduled update alert may
 * appear. The constructor binds callbacks through which the updater reports changes, shows or
 * hides its window, and asks whether an alert may interrupt. An alert held back while the user is
 * busy sets a flag; the model then watches the busy test's signals and, once the test reads idle,
 * clears the flag and starts a check in place of that alert.
 */
#include "UpdatesModel.h"

#include "Logging.h"
#include "WindowPresence.h"

#include <QPointer>
#include <QTimer>

UpdatesModel::UpdatesModel(std::shared_ptr<UpdaterService> updater, WindowPresence &presence,
                           InstallLocation installLocation, BusyTest busy, QObject *parent)
    : QObject(parent)
    , m_showsMoveToUpdateNote(installLocation == InstallLocation::temporary)
    , m_updater(std::move(updater))
    , m_presence(presence)
    , m_busy(std::move(busy))
{
    // Fills the properties from the updater at once, without waiting for its first callback.
    refresh();

    // The updater keeps these for its whole life; the model may go first.
    const QPointer<UpdatesModel> self(this);
    // Once the model is gone, the three notifications do nothing and the question about alerts is
    // answered with yes, as there is no model left to show a deferred one later.
    m_updater->bind({
        .changed =
            [self] {
                if (self)
                    self->updaterDidChange();
            },
        .updateWindowShown =
            [self](bool showing) {
                if (self)
                    self->updateSessionChanged(showing);
            },
        .mayShowScheduledAlert = [self] { return !self || self->mayShowScheduledAlert(); },
        .scheduledAlertDeferred =
            [self] {
                if (self)
                    self->alertDeferred();
            },
    });
}

void UpdatesModel::refresh()
{
    setAutomaticallyChecksValue(m_updater->automaticallyChecks());
    setCanCheck(m_updater->canCheck());
    setOutcome(m_updater->outcome(), m_updater->offeredVersion());
}

void UpdatesModel::openOfferedPage()
{
    m_updater->openOfferedPage();
}

void UpdatesModel::dismissOutcome()
{
    m_updater->dismissOutcome();
}

void UpdatesModel::setAutomaticallyChecks(bool on)
{
    // Compares with the updater's own value, not the mirrored one, which may be older.
    if (on == m_updater->automaticallyChecks())
        return;
    m_updater->setAutomaticallyChecks(on);
    // Reads the setting back, so the property shows what the updater now holds.
    refresh();
}

void UpdatesModel::checkForUpdates()
{
    if (m_updater->canCheck())
        m_updater->checkForUpdates();
}

void UpdatesModel::updaterDidChange()
{
    refresh();
}

void UpdatesModel::updateSessionChanged(bool showing)
{
    // The updater's window must come to the front although the application normally
    // lives in the tray, and must show what the updater holds now.
    if (showing) {
        refresh();
        m_presence.presentUpdate();
    } else {
        m_presence.setVisible(AppWindow::update, false);
    }
}

bool UpdatesModel::mayShowScheduledAlert() const
{
    // A missing isBusy function counts as idle; calling an empty std::function would throw.
    return !(m_busy.isBusy && m_busy.isBusy());
}

void UpdatesModel::alertDeferred()
{
    // The flag must be set first, since showDeferredAlertWhenIdle returns at once without it.
    setHasDeferredAlert(true);
    showDeferredAlertWhenIdle();
}

void UpdatesModel::showDeferredAlertWhenIdle()
{
    if (!m_hasDeferredAlert)
        return;
    // Drops the connections of an earlier pass, so that a second deferral while still busy doesn't
    // leave two sets of observers.
    stopObservingBusy();
    if (m_busy.isBusy && m_busy.isBusy()) {
        // With nothing to observe, the flag stays set and the next deferral tries again.
        if (!m_busy.observe)
            return;
        const QPointer<UpdatesModel> self(this);
        m_busyObservers = m_busy.observe(this, [self] {
            if (!self)
                return;
            // One change brings one more pass, which watches again if still busy;
            // several changes in one go start only that one pass.
            self->stopObservingBusy();
            // The zero timer runs from the event loop, so isBusy is asked only after the code that
            // made the change has returned.
            QTimer::singleShot(0, self.data(), [self] {
                if (self)
                    self->showDeferredAlertWhenIdle();
            });
        });
        return;
    }
    qCDebug(lcModels, "Showing the held-back update now that the user is idle");
    // Cleared before the check starts: if the check itself led to a new deferral, clearing
    // afterwards would wipe that one out.
    setHasDeferredAlert(false);
    m_updater->checkForUpdates();
}

void UpdatesModel::stopObservingBusy()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_busyObservers))
        QObject::disconnect(connection);
    m_busyObservers.clear();
}

void UpdatesModel::setCanCheck(bool canCheck)
{
    if (m_canCheck == canCheck)
        return;
    m_canCheck = canCheck;
    Q_EMIT canCheckChanged();
}

void UpdatesModel::setAutomaticallyChecksValue(bool checks)
{
    if (m_automaticallyChecks == checks)
        return;
    m_automaticallyChecks = checks;
    Q_EMIT automaticallyChecksChanged();
}

void UpdatesModel::setOutcome(UpdateOutcome outcome, const QString &offeredVersion)
{
    if (m_outcome == outcome && m_offeredVersion == offeredVersion)
        return;
    // Both values share one signal and are stored before it, so a slot never reads a new outcome
    // beside an old version.
    m_outcome = outcome;
    m_offeredVersion = offeredVersion;
    Q_EMIT outcomeChanged();
}

void UpdatesModel::setHasDeferredAlert(bool deferred)
{
    if (m_hasDeferredAlert == deferred)
        return;
    m_hasDeferredAlert = deferred;
    Q_EMIT hasDeferredAlertChanged();
}
