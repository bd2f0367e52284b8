// The application model's handlers: how changes of the models reach the scan
// request, the rescans, the hand-over hold, notifications and the launch notice.

#include "AppModel.h"
#include "ScanScheduler.h"

#include "AppFixtures.h"
#include "TestEnvironment.h"

#include <QSignalSpy>

#include <qcoro/qcorotask.h>

using namespace AppFixtures;

namespace {

// What settled() stores unless a test passes its own preferences: only the onboarding stage is
// set, and the rest is left to the defaults.
const QVariantMap onboarded{{QStringLiteral("onboardingStage"), QStringLiteral("completed")}};

// Uses the same ".moved" suffix as record(), so the planned move and the history record of one
// file agree: "/home/me/a.pdf" goes to "/home/me/a.pdf.moved". These are values only; no file is
// touched.
PlannedMove move(const QString &source)
{
    return PlannedMove{.source = source, .destination = source + QStringLiteral(".moved")};
}

// Destination and outcome are set from the same flag, so a failed record never carries a
// destination.
HistoryRecord record(const QString &from, bool moved)
{
    return {.from = from,
            .to = moved ? std::optional(from + QStringLiteral(".moved")) : std::nullopt,
            .outcome = moved ? RecordOutcome::moved()
                             : RecordOutcome::failed(FailureReason{.kind = FailureReason::Kind::sourceGone})};
}

// A tidy of `kind`: the first file moved when `movedAny`, the second always failed.
TidyResult tidyResult(HistoryKind kind, bool movedAny)
{
    const HistoryEntry entry{.id = QUuid::createUuid(),
                             .date = QDateTime::currentDateTimeUtc(),
                             .kind = kind,
                             .records = {record(QStringLiteral("/home/me/a.pdf"), movedAny),
                                         record(QStringLiteral("/home/me/b.pdf"), false)}};
    // Both moves are listed whether or not they succeeded; only the entry's records tell which
    // file moved. The history holds just this entry, and historySaveError stays unset for tests to
    // fill in.
    return {.entry = entry,
            .moves = {move(QStringLiteral("/home/me/a.pdf")), move(QStringLiteral("/home/me/b.pdf"))},
            .history = {entry}};
}

// Started with onboarding completed and the first scan done.
std::unique_ptr<AppModel> settled(Machine &machine, const QVariantMap &preferences = onboarded)
{
    // Has to be stored before the launch, which starts the model from what is on disk. The model
    // works on the machine's folders and fakes, so the machine should outlive it.
    machine.storePreferences(preferences);
    std::unique_ptr<AppModel> app = machine.launch();
    // The macro returns without a value when it fails, which this function's return type does not
    // allow, hence the lambda. After a timeout the failure is recorded and the model is still
    // returned. Waiting for the scan to end as well lets a test that spies on isScanningChanged
    // afterwards see only later scans.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned() && !app->review()->isScanning(), scanTimeout); }();
    return app;
}

} // namespace

// Tests build a Machine of their own, change one of the sub-models or call a handler directly, and
// read the effect from the scan request, the sub-models or the fakes, which record the calls they
// get.
class TestAppModel : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        Machine machine;
        // Built but not started, so the checks below describe the model before any store has been
        // loaded.
        const AppModel app(machine.environment());
        QVERIFY(app.phase() == AppPhase::idle);
        QVERIFY(app.migrationAllowsAutoTidy());
        QCOMPARE(app.historyLoadIssue(), std::nullopt);
        QVERIFY(!app.holdsAutoTidyForReview());
        QCOMPARE(app.health()->launchProblem(), std::nullopt);
        QVERIFY(!app.health()->historyNotSaved());
        QVERIFY(app.navigation()->screen() == Screen::review);
        QVERIFY(app.history()->days().isEmpty());
        QCOMPARE(app.history()->facts().weekCount, 0);
        QVERIFY(!app.rules()->isLoaded());
        QCOMPARE(app.review()->scanRequest(), std::nullopt);
        // The updates model copied the updater's state and bound its callbacks once.
        QCOMPARE(machine.fakes.updater->bindCalls, 1);
        QVERIFY(app.updates()->automaticallyChecks());
        QVERIFY(!app.updates()->showsMoveToUpdateNote());
        // Nothing read or written yet.
        QVERIFY(!QFileInfo::exists(machine.preferencesFile()));
    }

    void secondStartDoesNothing()
    {
        Machine machine;
        AppModel app(machine.environment());
        // A QCoro task runs on its own up to its first suspension, so the phase is already
        // starting although nobody has awaited it yet.
        QCoro::Task<> first = app.start();
        QVERIFY(app.phase() == AppPhase::starting);
        // The second call finishes while the first is still under way. That the phase is still
        // starting afterwards shows that it neither waited for the first start nor completed it.
        QCoro::waitFor(app.start());
        QVERIFY(app.phase() == AppPhase::starting);
        QCoro::waitFor(std::move(first));
        QVERIFY(app.phase() == AppPhase::started);
        // Applied once, so the steps of the start ran for the first call only.
        QCOMPARE(machine.fakes.appearance->applied.size(), 1);
    }

    void preferenceChangesRescan_data()
    {
        QTest::addColumn<std::function<void(Preferences &)>>("change");
        QTest::addColumn<bool>("rescans");

        // Each row carries its change as a function. The lambdas are wrapped in std::function
        // because Qt Test requires the type streamed into a row to be exactly the type of its
        // column.
        QTest::addRow("wait minutes") << std::function([](Preferences &p) { p.setAutoTidyWaitMinutes(9); }) << true;
        QTest::addRow("unmatched folder") << std::function([](Preferences &p) { p.setUnmatchedFolder("Misc"); })
                                          << true;
        QTest::addRow("mode") << std::function([](Preferences &p) { p.setMode(OrganizeMode::byDate); }) << true;
        QTest::addRow("notify after an automatic tidy")
            << std::function([](Preferences &p) { p.setNotifyAfterAutoTidy(false); }) << false;
        QTest::addRow("appearance") << std::function([](Preferences &p) { p.setAppearance(AppearanceMode::dark); })
                                    << false;
    }

    void preferenceChangesRescan()
    {
        QFETCH(std::function<void(Preferences &)>, change);
        QFETCH(bool, rescans);
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        // The request is copied and the spy attached after the first scan is over, so whatever
        // differs later comes from the change.
        const std::optional<ScanRequest> before = app->review()->scanRequest();
        QSignalSpy scanning(app->review(), &ReviewModel::isScanningChanged);

        change(*app->preferences());
        // A rescan is asked for at once, and waits for the settle delay.
        QCOMPARE(app->review()->scheduler().isWaiting(), rescans);
        if (rescans) {
            QVERIFY(app->review()->scanRequest() != before);
            QTRY_VERIFY_WITH_TIMEOUT(!scanning.isEmpty(), scanTimeout);
        } else {
            // Lets queued events run once, so that a rescan asked for through the event loop would
            // show up in the checks below.
            QCoreApplication::processEvents();
            QVERIFY(!app->review()->scheduler().isWaiting());
            QVERIFY(scanning.isEmpty());
        }
    }

    void appearanceIsAppliedAnimated()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        app->preferences()->setAppearance(AppearanceMode::dark);
        // Starting has applied an appearance already, so the last one is compared. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(machine.fakes.appearance->applied.last(),
                 (FakeAppearance::Applied{.mode = AppearanceMode::dark, .animated = true}));
    }

    void removingTheFilteredFolderClearsTheFilter()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        app->review()->applyFolderFilter(machine.downloads());
        app->preferences()->removeWatchedFolder(machine.desktop());
        // Removing a folder other than the filtered one must leave the filter alone.
        QCOMPARE(app->review()->folderFilter(), machine.downloads());
        app->preferences()->removeWatchedFolder(machine.downloads());
        QCOMPARE(app->review()->folderFilter(), std::nullopt);
        // With both folders removed there is still a scan request; it just has no folders to
        // watch.
        QCOMPARE(app->review()->scanRequest()->settings.watchedFolders, QStringList());
    }

    void tidied_data()
    {
        QTest::addColumn<HistoryKind>("kind");
        QTest::addColumn<bool>("movedAny");
        QTest::addColumn<bool>("notifying");
        QTest::addColumn<qint64>("manualTidies");
        QTest::addColumn<bool>("endsHold");
        QTest::addColumn<int>("notifications");

        // The three results follow different rules. A tidy counts as manual only if it was
        // reviewed and moved something. The hold ends for a reviewed tidy whatever it moved, and
        // for no other kind. A notification needs an automatic tidy, a moved file and the
        // preference switched on; each of the other rows misses at least one of these.
        QTest::addRow("reviewed, moved") << HistoryKind::reviewed << true << true << qint64(1) << true << 0;
        QTest::addRow("reviewed, all failed: no count, hold still ends")
            << HistoryKind::reviewed << false << true << qint64(0) << true << 0;
        QTest::addRow("automatic, moved, notifying") << HistoryKind::automatic << true << true << qint64(0) << false << 1;
        QTest::addRow("automatic, all failed") << HistoryKind::automatic << false << true << qint64(0) << false << 0;
        QTest::addRow("automatic, notifying off") << HistoryKind::automatic << true << false << qint64(0) << false << 0;
        QTest::addRow("onboarding") << HistoryKind::onboarding << true << true << qint64(0) << false << 0;
    }

    void tidied()
    {
        QFETCH(HistoryKind, kind);
        QFETCH(bool, movedAny);
        QFETCH(bool, notifying);
        QFETCH(qint64, manualTidies);
        QFETCH(bool, endsHold);
        QFETCH(int, notifications);
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        app->preferences()->setNotifyAfterAutoTidy(notifying);
        // Raises the hold first, so that the check of holdsAutoTidyForReview() can tell a tidy
        // that ends it from one that leaves it.
        app->reviewHandedOff();
        QVERIFY(!app->review()->scanRequest()->autoTidy);

        const TidyResult result = tidyResult(kind, movedAny);
        app->tidied(result, kind);
        QCOMPARE(app->preferences()->onboarding().manualTidies, manualTidies);
        // The history model shows the list the result carries, without reading it from disk again
        // in this test.
        QCOMPARE(app->history()->entries(), result.history);
        QCOMPARE(app->holdsAutoTidyForReview(), !endsHold);
        QCOMPARE(machine.fakes.notifier->tidied.size(), notifications);
        if (notifications > 0) {
            // Only the file that was moved.
            QCOMPARE(machine.fakes.notifier->tidied.first().moves, QList<PlannedMove>{result.moves.first()});
            QCOMPARE(machine.fakes.notifier->tidied.first().entry, result.entry);
        }
    }

    void historySaveErrorRaisesTheNotice()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        QSignalSpy changed(app->health(), &DataHealth::historyNotSavedChanged);
        // Files moved, but the history could not be saved: the case in which the notice is due.
        TidyResult failed = tidyResult(HistoryKind::automatic, true);
        failed.historySaveError = QStringLiteral("No space left on device");
        app->tidied(failed, HistoryKind::automatic);
        // The same failure again must not signal a second time, so the count below is 1. The tidy
        // after it has no save error, which clears the notice and brings the count to 2.
        app->tidied(failed, HistoryKind::automatic);
        QVERIFY(app->health()->historyNotSaved());
        QCOMPARE(changed.size(), 1);
        app->tidied(tidyResult(HistoryKind::reviewed, true), HistoryKind::reviewed);
        QVERIFY(!app->health()->historyNotSaved());
        QCOMPARE(changed.size(), 2);

        // Nothing moved, for the tidy could not be put on record: the history is as it
        // was, and nothing is there to undo.
        TidyResult refused = tidyResult(HistoryKind::reviewed, false);
        // An error alone does not raise the notice; a file must have moved too. The flag stays
        // false and the count stays at 2.
        refused.historySaveError = QStringLiteral("No space left on device");
        app->tidied(refused, HistoryKind::reviewed);
        QVERIFY(!app->health()->historyNotSaved());
        QCOMPARE(changed.size(), 2);
    }

    void holdEndsWhenTheMainWindowWasSeenAndCloses()
    {
        Machine machine;
        // Starts with automatic tidying on, as the next line confirms, so that switching it off
        // can only be the work of the hold.
        const std::unique_ptr<AppModel> app = settled(machine, onboardedAutomatic);
        QVERIFY(app->review()->scanRequest()->autoTidy);
        // Set before the hand-over because the tip is expected to last as long as the hold and to
        // go with it.
        app->review()->setShowsMenuBarTip(true);
        app->reviewHandedOff();
        // Decides again while the hold is on: a refresh must not bring automatic tidying back
        // early.
        app->refreshAutoTidy();
        QVERIFY(!app->review()->scanRequest()->autoTidy);

        // Another window coming and going while the main window was never shown keeps the hold.
        app->presence()->setVisible(AppWindow::suggestions, true);
        app->presence()->setVisible(AppWindow::suggestions, false);
        QVERIFY(app->holdsAutoTidyForReview());
        QVERIFY(app->review()->showsMenuBarTip());

        // Showing the main window only marks it as seen. The hold goes on until that window
        // closes, so both steps are needed, in this order.
        app->presence()->setVisible(AppWindow::main, true);
        QVERIFY(app->holdsAutoTidyForReview());
        QVERIFY(app->mainWindowSeenSinceHandOff());
        app->presence()->setVisible(AppWindow::main, false);
        QVERIFY(!app->holdsAutoTidyForReview());
        QVERIFY(!app->review()->showsMenuBarTip());
        // Nobody calls refreshAutoTidy() here; closing the window has to update the scan request
        // by itself.
        QVERIFY(app->review()->scanRequest()->autoTidy);
    }

    void automaticWaitsForTheOnboardingWindow()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        app->presence()->setVisible(AppWindow::onboarding, true);
        // The preference is on from here, yet the request stays without automatic tidying while
        // the onboarding window is open. Closing the window is the only further change, and it
        // must both switch the request over and lead to a scan.
        app->preferences()->setAutoTidy(true);
        QVERIFY(!app->review()->scanRequest()->autoTidy);
        QSignalSpy scanning(app->review(), &ReviewModel::isScanningChanged);
        app->presence()->setVisible(AppWindow::onboarding, false);
        QVERIFY(app->review()->scanRequest()->autoTidy);
        QTRY_VERIFY_WITH_TIMEOUT(!scanning.isEmpty(), scanTimeout);
    }

    void unknownWindowOnlyRefreshesTheDecision()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        // A window without a rule of its own must leave the request equal to this copy, and must
        // not be taken for the suggestions window.
        const std::optional<ScanRequest> before = app->review()->scanRequest();
        app->presence()->setVisible(AppWindow::update, true);
        QCOMPARE(app->review()->scanRequest(), before);
        QVERIFY(!app->navigation()->suggestionsRequested());
        QVERIFY(!app->preferences()->onboarding().suggestionsShown);
    }

    void suggestionsWindowIsMarkedShown()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        // Being shown is enough; the mark does not wait for the window to close.
        app->presence()->setVisible(AppWindow::suggestions, true);
        QVERIFY(app->preferences()->onboarding().suggestionsShown);
    }

    void busyTest()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        QVERIFY(!app->isBusy());
        app->presence()->setVisible(AppWindow::onboarding, true);
        QVERIFY(app->isBusy());
        app->presence()->setVisible(AppWindow::onboarding, false);
        QVERIFY(!app->isBusy());

        // A held-back update alert shows once the user is no longer busy.
        app->presence()->setVisible(AppWindow::suggestions, true);
        QVERIFY(!machine.fakes.updater->askScheduledAlert());
        // The test plays the updater and reports the held-back alert itself; the model then has to
        // remember it.
        machine.fakes.updater->callbacks.scheduledAlertDeferred();
        QVERIFY(app->updates()->hasDeferredAlert());
        // Counted just before the window closes. One more check is how the held-back alert comes
        // back, and QTRY_COMPARE gives the event loop time for it.
        const int checks = machine.fakes.updater->checks;
        app->presence()->setVisible(AppWindow::suggestions, false);
        QTRY_COMPARE(machine.fakes.updater->checks, checks + 1);
    }

    void launchProblem_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<std::optional<LaunchProblem>>("problem");
        QTest::addColumn<std::optional<AutoTidyPause>>("pause");

        // An empty byte array in a row means that the file is not written at all, which differs
        // from a file with damaged content. Problem and pause are separate columns because a
        // problem can be reported without pausing: damaged history is set aside and tidying goes
        // on, while history from a newer version does both.
        const QByteArray damaged = "{ not json";
        const QByteArray newerHistory = R"({"schemaVersion": 99, "entries": []})";
        QTest::addRow("nothing stored") << QByteArray() << QByteArray() << std::optional<LaunchProblem>()
                                        << std::optional<AutoTidyPause>();
        QTest::addRow("history from a newer version pauses")
            << QByteArray() << newerHistory
            << std::optional(LaunchProblem::history(StoreLoadIssue::newerVersion(99)))
            << std::optional(AutoTidyPause::historyReadOnly(StoreLoadIssue::newerVersion(99)));
        QTest::addRow("damaged history set aside: no pause")
            << QByteArray() << damaged << std::optional(LaunchProblem{.kind = LaunchProblem::Kind::history})
            << std::optional<AutoTidyPause>();
        QTest::addRow("rules and history damaged: the rules are reported")
            << damaged << damaged << std::optional(LaunchProblem{.kind = LaunchProblem::Kind::rules})
            << std::optional(AutoTidyPause::rulesFallback());
    }

    void launchProblem()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QByteArray, history);
        QFETCH(std::optional<LaunchProblem>, problem);
        QFETCH(std::optional<AutoTidyPause>, pause);
        Machine machine;
        // The preferences and the damaged files have to be in place before launch(), since the
        // problems are found while the stores load.
        machine.storePreferences(onboarded);
        if (!rules.isEmpty())
            write(machine.rulesFile(), rules);
        if (!history.isEmpty())
            write(machine.dataFolder() + QStringLiteral("/history.json"), history);
        const std::unique_ptr<AppModel> app = machine.launch();

        std::optional<LaunchProblem> found = app->health()->launchProblem();
        // A file set aside gets a dated name: compare the kind of issue only.
        if (found && found->issue.kind == StoreLoadIssue::Kind::unreadable) {
            QVERIFY(QFileInfo::exists(found->issue.keptCopy));
            // Once the kept copy is known to exist, the issue is reset to its default, which is
            // what the rows for damaged files expect. An issue with a newer version is compared
            // whole, including the version number.
            found->issue = {};
        }
        QCOMPARE(found, problem);
        QCOMPARE(app->autoTidyPause(), pause);
        // The review model must give the same reason as the application model, or none when there
        // is no pause.
        QCOMPARE(app->review()->pauseReason(), pause);
    }

    void launchProblemOrder()
    {
        Machine machine;
        const AppModel app(machine.environment());
        // Calls launchProblem() directly with made-up reports. This first one is incomplete, lists
        // a file left untouched and comes with a rules issue, so the result shows that an
        // incomplete migration goes before both.
        const MigrationReport incomplete{
            .outcome = MigrationReport::Outcome::incomplete(MigrationError::couldNotWrite("rules.json", "full")),
            .leftUntouched = {QStringLiteral("/a")}};
        const auto rulesIssue = RuleStore::Issue::fromFile(StoreLoadIssue::newerVersion(3));
        QCOMPARE(app.launchProblem(incomplete, rulesIssue), LaunchProblem::migrationIncomplete());
        // A finished migration with two paths left gives a count of 2 and still goes before the
        // rules issue. Only an empty report, as in the next check, lets the rules issue through.
        const MigrationReport leftUntouched{.outcome = MigrationReport::Outcome::migrated(),
                                            .leftUntouched = {QStringLiteral("/a"), QStringLiteral("/b")}};
        QCOMPARE(app.launchProblem(leftUntouched, rulesIssue), LaunchProblem::legacyDataLeftUntouched(2));
        QCOMPARE(app.launchProblem(MigrationReport{}, rulesIssue),
                 LaunchProblem::rules(StoreLoadIssue::newerVersion(3)));
        // The read-only state of an unfinished migration is no file issue.
        QCOMPARE(app.launchProblem(MigrationReport{}, RuleStore::Issue::migrationIncomplete()), std::nullopt);
    }

    void notificationUndoOfNothingPostsNothing()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        // A fresh id matches no entry in the history, so there is nothing to undo and nothing to
        // tell the user.
        QCoro::waitFor(app->undoFromNotification({QUuid::createUuid()}));
        QVERIFY(machine.fakes.notifier->undone.isEmpty());
    }

    void callbacksAfterReleaseDoNothing()
    {
        Machine machine;
        {
            // The inner scope destroys the model while the machine, and with it the fake updater,
            // lives on.
            const std::unique_ptr<AppModel> app = settled(machine);
        }
        // The updater outlives the models and still holds their callbacks.
        machine.fakes.updater->callbacks.changed();
        machine.fakes.updater->callbacks.updateWindowShown(true);
        machine.fakes.updater->callbacks.scheduledAlertDeferred();
        // With no model left to say that the user is busy, the answer is yes and the alert is not
        // held back.
        QVERIFY(machine.fakes.updater->askScheduledAlert());
    }
};

ZIRU_TEST_MAIN(TestAppModel)
#include "tst_AppModel.moc"
