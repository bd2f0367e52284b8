/*
 * Holds updater state in plain members; only the test's own calls report changes through the bound
 * callbacks.
 */
#include "FakeUpdater.h"

void FakeUpdater::setAutomaticallyChecks(bool checks)
{
    setAutomaticallyChecksCalls.append(checks);
    checksAutomatically = checks;
}

void FakeUpdater::checkForUpdates()
{
    // Only counts; the test supplies a result through finishCheck.
    ++checks;
}

void FakeUpdater::bind(UpdaterCallbacks bound)
{
    ++bindCalls;
    callbacks = std::move(bound);
}

void FakeUpdater::changeState(bool automatically, bool possible)
{
    // Both values are set before the callback runs, so a listener reading them back sees the new
    // state.
    checksAutomatically = automatically;
    checkPossible = possible;
    if (callbacks.changed)
        callbacks.changed();
}

bool FakeUpdater::askScheduledAlert() const
{
    return callbacks.mayShowScheduledAlert ? callbacks.mayShowScheduledAlert() : true;
}

void FakeUpdater::openOfferedPage()
{
    ++pagesOpened;
}

void FakeUpdater::dismissOutcome()
{
    // The shown outcome stays as it was.
    ++dismissals;
}

void FakeUpdater::finishCheck(UpdateOutcome outcome, const QString &newer)
{
    shownOutcome = outcome;
    version = newer;
    if (callbacks.changed)
        callbacks.changed();
}
