/*
 * Drives an OnboardingModel through its welcome, folders and preview steps, and after each action
 * compares the step on show, the stage stored in the preferences, the folder switches and checks,
 * and the watched list. Step and stored stage are compared separately because they can differ:
 * going back changes the step and leaves the stage. Each test builds its own Fixture, sets the
 * prober's answers first and calls start() before it uses the model. The folder check is a
 * coroutine, so a test either waits for it to finish or holds the prober and releases its calls
 * one at a time.
 */
#include "OnboardingFixtures.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

using namespace OnboardingFixtures;
using Stage = OnboardingProgress::Stage;
using Check = OnboardingFolder::Check;

namespace {

// A folder that can be watched but is not among the model's candidates, which are Desktop and
// Downloads. It has no switch and is not probed, so it shows how the model treats watched entries
// that it does not offer.
const QString inbox = QStringLiteral("/data/Inbox");

// Follows the order of folders(), Desktop first and Downloads last: {false, true} means that only
// Downloads is on.
QList<bool> switches(const OnboardingModel &model)
{
    QList<bool> on;
    for (const OnboardingFolder &folder : model.folders())
        on.append(folder.isOn);
    return on;
}

// Uses the same order as switches(): {checking, notChecked} means that Desktop is being probed
// while Downloads waits for its turn.
QList<Check> checks(const OnboardingModel &model)
{
    QList<Check> found;
    for (const OnboardingFolder &folder : model.folders())
        found.append(folder.check);
    return found;
}

} // namespace

class tst_OnboardingFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshWaitsForPreferences()
    {
        Fixture f;
        // A second Preferences over the same store takes the place of the fixture's own. The
        // argument is evaluated before the assignment, so the store is read while the old object
        // still exists. The swap has to come before start(), so that the model meets preferences
        // that are not loaded.
        f.preferences = std::make_unique<Preferences>(f.preferences->store()); // not loaded
        f.start();
        QVERIFY(f.model->folders().isEmpty());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::welcome));

        f.preferences->load();
        f.model->refresh();
        QCOMPARE(f.model->folders().size(), 2);
    }

    void refreshFromStoredState_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<OnboardingStep>("step");
        QTest::addColumn<QList<bool>>("on");

        QTest::addRow("not started: welcome") << Stage::notStarted << QStringList{desktop, downloads}
                                              << OnboardingStep::welcome << QList{true, true};
        QTest::addRow("folders stage: folders step") << Stage::folders << QStringList{downloads}
                                                     << OnboardingStep::folders << QList{false, true};
        // Inbox is watched but is no candidate, so only Desktop turns a switch on.
        QTest::addRow("preview stage: preview step") << Stage::preview << QStringList{inbox, desktop}
                                                     << OnboardingStep::preview << QList{true, false};
        // A completed stage does not reopen on the preview but at the welcome step, and an empty
        // watched list leaves both switches off.
        QTest::addRow("completed: welcome again") << Stage::completed << QStringList{}
                                                  << OnboardingStep::welcome << QList{false, false};
    }

    void refreshFromStoredState()
    {
        QFETCH(Stage, stage);
        QFETCH(QStringList, watched);
        QFETCH(OnboardingStep, step);
        QFETCH(QList<bool>, on);

        Fixture f({.stage = stage, .watched = watched});
        f.start();

        QCOMPARE(toString(f.model->step()), toString(step));
        QCOMPARE(f.model->candidates(), (QStringList{desktop, downloads}));
        QCOMPARE(f.model->folders().first().name, QStringLiteral("Desktop"));
        QCOMPARE(f.model->folders().last().id, downloads);
        QCOMPARE(switches(*f.model), on);
        // Checks start afresh whatever the stored stage is: even the preview row, whose folders
        // step lies behind it, begins with both unchecked.
        QCOMPARE(checks(*f.model), (QList{Check::notChecked(), Check::notChecked()}));
        QVERIFY(!f.model->isAwaitingPlan());
        QVERIFY(!f.model->tidied());
        QCOMPARE(f.model->undo(), OnboardingUndo::available());
    }

    void getStartedAndBack()
    {
        Fixture f;
        f.start();
        QSignalSpy steps(f.model.get(), &OnboardingModel::stepChanged);

        f.model->continueFromWelcome();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::folders));

        f.model->goBack();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::welcome));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::folders)); // Back keeps the stored stage
        // One change from welcome to folders and one back again.
        QCOMPARE(steps.size(), 2);

        f.model->advance(Stage::notStarted); // never backwards
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::folders));
    }

    void continueWithEveryFolderReadable()
    {
        Fixture f({.watched = {desktop, inbox, downloads}});
        f.start();
        f.model->continueFromWelcome();

        QCoro::waitFor(f.model->continueFromFoldersTask());

        // Inbox is on the watched list, yet only the two candidates are probed, in candidate
        // order.
        QCOMPARE(f.prober.probedFolders(), (QStringList{desktop, downloads}));
        QCOMPARE(checks(*f.model), (QList{Check::result(FolderAccess::ok()), Check::result(FolderAccess::ok())}));
        QVERIFY(!f.model->isProbing());
        // The list is written anew: the candidates that are on come first, in candidate order, and
        // the other watched folders follow. Here desktop, inbox, downloads becomes desktop,
        // downloads, inbox.
        QCOMPARE(f.preferences->watchedFolders(), (QStringList{desktop, downloads, inbox}));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::preview));
        // Logged once for the whole run, not once for each of the two folders probed.
        QCOMPARE(f.log, QStringList{QStringLiteral("probed")});
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QVERIFY(f.model->isAwaitingPlan());
        QVERIFY(f.model->isPlanPending());

        // The plan the callback's scan brings ends the wait.
        QVERIFY(f.deliver(files(3, QStringLiteral("Scan"), QStringLiteral("pdf"), QStringLiteral("Documents"))));
        QVERIFY(!f.model->isAwaitingPlan());
        QVERIFY(!f.model->isPlanPending());
    }

    void switchedOffFolderLeavesTheWatchedList()
    {
        Fixture f({.watched = {desktop, downloads, inbox}});
        f.start();
        f.model->continueFromWelcome();
        f.model->setFolderOn(downloads, false);

        QCoro::waitFor(f.model->continueFromFoldersTask());

        // Switching a candidate off takes it off the list when the run starts, while Inbox, which
        // has no switch, stays.
        QCOMPARE(f.preferences->watchedFolders(), (QStringList{desktop, inbox}));
        QCOMPARE(f.prober.probedFolders(), QStringList{desktop});
        QCOMPARE(f.model->folders().last().check, Check::notChecked());
    }

    void problemsStopTheFirstPressOnly_data()
    {
        QTest::addColumn<FolderAccess>("access");
        QTest::addRow("denied") << FolderAccess::denied();
        QTest::addRow("missing") << FolderAccess::missing();
        QTest::addRow("unreadable") << FolderAccess::unreadable(QStringLiteral("Input/output error"));
    }

    // The first press shows the problems and stays on the folders step; a second press with
    // nothing changed in between goes on in spite of them. All three kinds of failed access follow
    // the same path.
    void problemsStopTheFirstPressOnly()
    {
        QFETCH(FolderAccess, access);
        Fixture f;
        f.prober.accesses.insert(downloads, access);
        f.start();
        f.model->continueFromWelcome();

        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::folders));
        // The callback has not run, so no scan was asked for and there is no plan to wait for.
        QVERIFY(f.log.isEmpty());
        QVERIFY(!f.model->isAwaitingPlan());
        QVERIFY(!f.model->folders().first().hasProblem());
        QVERIFY(f.model->folders().last().hasProblem());
        QCOMPARE(f.model->folders().last().check, Check::result(access));
        QVERIFY(!f.model->allSelectedDenied()); // Desktop is readable: plain "Continue"
        // The folders are watched from the first press on.
        QCOMPARE(f.preferences->watchedFolders(), (QStringList{desktop, downloads}));

        QCoro::waitFor(f.model->continueFromFoldersTask());
        // Two folders in each of two presses. The second press does not rely on the earlier
        // results.
        QCOMPARE(f.prober.calls.size(), 4); // checked again
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::preview));
        QCOMPARE(f.log, QStringList{QStringLiteral("probed")});
        QCOMPARE(f.preferences->watchedFolders(), (QStringList{desktop, downloads}));
    }

    // Touching a switch withdraws the consent that the first press gave. The press after it stops
    // at the missing folder again, and only the one after that reaches the preview.
    void aToggleShowsTheProblemsAgain()
    {
        Fixture f;
        f.prober.accesses.insert(downloads, FolderAccess::missing());
        f.start();
        f.model->continueFromWelcome();
        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));

        QSignalSpy folders(f.model.get(), &OnboardingModel::foldersChanged);
        f.model->setFolderOn(desktop, true); // unchanged, still resets its check
        QCOMPARE(folders.size(), 1);
        QCOMPARE(f.model->folders().first().check, Check::notChecked());
        // An id that is no candidate is ignored and emits no signal, so the count stays at one.
        f.model->setFolderOn(QStringLiteral("/nowhere"), false);
        QCOMPARE(folders.size(), 1);

        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));
        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
    }

    void onlyDeniedFoldersContinueWithoutAccess()
    {
        Fixture f({.watched = {downloads}});
        f.prober.accesses.insert(downloads, FolderAccess::denied());
        f.start();
        f.model->continueFromWelcome();
        // An unchecked folder does not count as denied. The answer turns true only after a run in
        // which each folder that is on was denied; Desktop is off here and is left out.
        QVERIFY(!f.model->allSelectedDenied()); // not checked yet

        QCoro::waitFor(f.model->continueFromFoldersTask());
        QVERIFY(f.model->folders().last().isDenied());
        QVERIFY(f.model->allSelectedDenied());
        // Denied access does not disable the button: the next press continues and Downloads stays
        // on the watched list.
        QVERIFY(f.model->canContinue());

        f.model->openSystemSettings();
        QCOMPARE(f.systemSettings->opened, QStringList{QStringLiteral("filesAndFolders")});

        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QCOMPARE(f.preferences->watchedFolders(), QStringList{downloads});
    }

    void noFolderOnDoesNothing()
    {
        Fixture f({.watched = {inbox}});
        f.start();
        f.model->continueFromWelcome();
        // Inbox is watched, but it has no switch, so it does not make up for both candidates being
        // off.
        QVERIFY(!f.model->canContinue());

        QCoro::waitFor(f.model->continueFromFoldersTask());
        QVERIFY(f.prober.calls.isEmpty());
        // The run ends before it writes anything, so the stored list is left as it was.
        QCOMPARE(f.preferences->watchedFolders(), QStringList{inbox});
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));
    }

    void secondPressWhileCheckingIsIgnored()
    {
        Fixture f;
        f.prober.holds = true;
        f.start();
        f.model->continueFromWelcome();

        // The coroutine runs at once up to its first held probe, so the state below can be checked
        // without waiting.
        auto first = f.model->continueFromFoldersTask();
        QVERIFY(f.model->isProbing());
        QVERIFY(!f.model->canContinue());
        QCOMPARE(checks(*f.model), (QList{Check::checking(), Check::notChecked()}));
        auto second = f.model->continueFromFoldersTask();
        // The second call returns without a probe of its own; the single call is still the first
        // run's probe of Desktop.
        QCOMPARE(f.prober.calls.size(), 1);

        // Switched off while its turn comes: still checked, as the run took it.
        f.model->setFolderOn(downloads, false);
        f.prober.calls.last()->release(FolderAccess::ok());
        // The next probe starts only when the run resumes after the release, which may need the
        // event loop.
        QTRY_COMPARE(f.prober.calls.size(), 2);
        QCOMPARE(f.prober.calls.last()->arguments(), downloads);
        f.prober.calls.last()->release(FolderAccess::missing());
        QCoro::waitFor(first);
        QCoro::waitFor(second);

        QVERIFY(!f.model->isProbing());
        QCOMPARE(f.model->folders().last().check, Check::result(FolderAccess::missing()));
        // The missing folder is off now, so no problem stops the run.
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QCOMPARE(f.log, QStringList{QStringLiteral("probed")});
    }

    void completedOnboardingReopened()
    {
        Fixture f({.stage = Stage::completed, .watched = {downloads}});
        f.start();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::welcome));

        f.model->continueFromWelcome();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::folders));
        // The step moves on, but the stored stage never falls back from completed, neither here
        // nor after the folder check below.
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::completed));

        f.model->setFolderOn(desktop, true);
        QCoro::waitFor(f.model->continueFromFoldersTask());
        QCOMPARE(f.preferences->watchedFolders(), (QStringList{desktop, downloads}));
        QCOMPARE(f.log, QStringList{QStringLiteral("probed")});
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::completed));

        // The plan is accepted, yet four pdf files bring no suggestion, because onboarding was
        // already completed.
        QVERIFY(f.deliver(files(4, QStringLiteral("Scan"), QStringLiteral("pdf"), QStringLiteral("Documents"))));
        QVERIFY(f.model->suggestions().isEmpty());
    }

    void previewReopenedWaitsForNothing()
    {
        Fixture f({.stage = Stage::preview});
        f.start();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        // The wait is started by the folder check. Opening directly on the preview has not run
        // one, so the flag stays off.
        QVERIFY(!f.model->isAwaitingPlan());
        // From the preview there is no way back: the step stays where it is.
        f.model->goBack();
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
    }
};

ZIRU_TEST_MAIN(tst_OnboardingFlow)
#include "tst_OnboardingFlow.moc"
