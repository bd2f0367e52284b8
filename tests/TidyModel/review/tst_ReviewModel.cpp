/*
 * Drives the review model with a fake engine whose scans stay open until a test releases an
 * outcome, so the order of answers is under the test's control. A test sets a request, lets a scan
 * reach the engine, answers it and then checks the model's lists, counts, selection, filters and
 * signals. The cases cover outcomes that are current, overtaken, unchanged or late, and what the
 * user's choices look like after another scan. Others check the wake, the folder watcher and the
 * pause. A request has to be set before a scan can reach the engine.
 */
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "ScanScheduler.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace ReviewFixtures;

namespace {

// A model with a request set, its row model under test, and what its callbacks saw.
struct Fixture : TestedReviewModel
{
    // Holds one entry per tidied signal, in the order they came.
    QList<std::pair<TidyResult, HistoryKind>> tidied;
    // Tests may set this back to zero to count from a later point.
    int plansReceived = 0;

    // The default argument still sets a request, an empty one, so scans can run. The slots below
    // hold this, so a fixture has to stay where it was built.
    explicit Fixture(const ScanRequest &request = {})
    {
        model.setScanRequest(request);
        QObject::connect(&model, &ReviewModel::tidied, [this](const TidyResult &result, HistoryKind kind) { tidied.append({result, kind}); });
        QObject::connect(&model, &ReviewModel::planReceived, [this] { ++plansReceived; });
    }
};

// Keeps the order of the moves; a caller that does not care about order has to sort the result.
QStringList names(const QList<PlannedMove> &moves)
{
    QStringList names;
    for (const PlannedMove &move : moves)
        names.append(Text::lastPathComponent(move.source));
    return names;
}

} // namespace

class tst_ReviewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void currentOutcomeIsTakenIn()
    {
        Fixture f;
        QList<PlannedMove> pending = documents(2);
        pending.append(folderMove(desktop, u"cat.png"_qs, u"Images"_qs, FileCategory::images));
        // Three folders are watched but one of them is missing, so the watched count is 3 while
        // only two folders get a file count.
        ScanOutcome scanned = outcome(pending, {downloads, desktop, u"/gone"_qs});
        scanned.plan.access.insert(u"/gone"_qs, FolderAccess::missing());
        scanned.automaticDue = {{pending.first().source, QDateTime::currentDateTimeUtc()}};

        QVERIFY(scanAndAnswer(f.model, f.engine, scanned));

        QVERIFY(f.model.hasScanned());
        QVERIFY(f.model.hasSettled());
        QCOMPARE(f.model.pending(), pending);
        QCOMPARE(f.model.visibleCount(), 3);
        QCOMPARE(f.model.selectedCount(), 3);
        // Two documents and one image make two groups. With a header for each group that gives 2 +
        // 3 = 5 rows, in the model's own list and in its item model alike.
        QCOMPARE(f.model.groups().size(), 2);
        QCOMPARE(f.model.watchedFolderCount(), 3);
        QCOMPARE(f.model.unreadableFolders(), (FolderAccessMap{{u"/gone"_qs, FolderAccess::missing()}}));
        QCOMPARE(f.model.folderCounts(), (FolderCountMap{{downloads, 2}, {desktop, 1}}));
        QCOMPARE(f.model.groupCounts().size(), 2);
        QCOMPARE(f.model.automaticDue(), std::optional(scanned.automaticDue));
        QCOMPARE(f.model.rows().size(), 5);
        QCOMPARE(f.model.rowModel()->rowCount(), 5);
        QCOMPARE(f.plansReceived, 1);
        QVERIFY(f.tidied.isEmpty());
    }

    // An outcome that a newer scan has overtaken must not change the list, the wake or the plan
    // count. The automatic tidy it reports did happen to files, though, so that part is still
    // announced and its failure still shown.
    void staleOutcomeOnlyPassesOnItsAutomaticTidy()
    {
        Fixture f;
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(documents(2))));
        // Drops the count of the first, current plan, so that the checks below see only what the
        // two later scans cause.
        f.plansReceived = 0;

        // A scan that a newer one overtakes.
        f.model.rescan();
        // Waiting here makes sure that the scan taken as overtaken is the one from the first
        // rescan, already at the engine when the second one starts.
        QTRY_COMPARE(waitingScans(f.engine), 1);
        const auto overtaken = f.engine.scans.last();
        f.model.rescan();
        QTRY_COMPARE(waitingScans(f.engine), 2);

        const QList<PlannedMove> moved = documents(1, u"Auto"_qs);
        // One file failed as busy, so the entry has a failure to summarise.
        const TidyResult automatic = result(moved, {{moved.first().source, FailureReason::of(FailureReason::Kind::fileBusy)}},
                                            HistoryKind::automatic);
        // Differs from the current list in every part that could leak: five files instead of two,
        // and a wake in 60 seconds where the model has none.
        ScanOutcome stale = outcome(documents(5), {downloads}, QDateTime::currentDateTimeUtc().addSecs(60));
        stale.autoTidy = automatic;
        QSignalSpy pendingChanged(&f.model, &ReviewModel::pendingChanged);
        overtaken->release(stale);
        QTRY_VERIFY(overtaken->isAnswered());

        QCOMPARE(f.tidied.size(), 1);
        QCOMPARE(f.tidied.first().first, automatic);
        QVERIFY(f.tidied.first().second == HistoryKind::automatic);
        // Compared with the summary of the same entry; the line after it rules out that both sides
        // are empty.
        QCOMPARE(f.model.failure(), FailureSummary::of(automatic.entry));
        QVERIFY(f.model.failure());
        QCOMPARE(f.model.pending(), documents(2));
        QCOMPARE(pendingChanged.size(), 0);
        QCOMPARE(f.model.nextWake(), std::nullopt);
        QCOMPARE(f.plansReceived, 0);
        QVERIFY(f.model.isScanning()); // the newer scan still runs

        // A clean automatic tidy clears the notice, current or not.
        ScanOutcome current = outcome(documents(2));
        current.autoTidy = result(documents(1, u"Clean"_qs), {}, HistoryKind::automatic);
        QVERIFY(f.engine.releaseLastScan(current));
        // The plan count was still 0 after the stale answer, so reaching 1 marks the moment the
        // current outcome has been taken in.
        QTRY_COMPARE(f.plansReceived, 1);
        QCOMPARE(f.model.failure(), std::nullopt);
        QCOMPARE(f.tidied.size(), 2);
        QVERIFY(!f.model.isScanning());
    }

    // An empty result with a wake soon to come is not yet settled, since files may turn up at that
    // wake. The rows at 11 and 12 seconds enclose the limit; with files in the list the wake makes
    // no difference.
    void settling_data()
    {
        QTest::addColumn<bool>("hasFiles");
        QTest::addColumn<int>("wakeSeconds"); // -1: no wake
        QTest::addColumn<bool>("settled");

        QTest::addRow("empty, wake in 5 s") << false << 5 << false;
        QTest::addRow("empty, wake in 11 s") << false << 11 << false;
        QTest::addRow("empty, wake in 12 s") << false << 12 << true;
        QTest::addRow("empty, no wake") << false << -1 << true;
        QTest::addRow("files, wake in 5 s") << true << 5 << true;
    }

    void settling()
    {
        QFETCH(bool, hasFiles);
        QFETCH(int, wakeSeconds);
        QFETCH(bool, settled);

        Fixture f;
        // The wake is worked out once and kept, so the check below can ask for exactly the same
        // time back.
        const std::optional<QDateTime> wake =
            wakeSeconds < 0 ? std::nullopt : std::optional(QDateTime::currentDateTimeUtc().addSecs(wakeSeconds));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(hasFiles ? documents(1) : QList<PlannedMove>{}, {downloads}, wake)));

        QVERIFY(f.model.hasScanned());
        QCOMPARE(f.model.hasSettled(), settled);
        // The wake is kept in every row, whether or not the model counts as settled.
        QCOMPARE(f.model.nextWake(), wake);
        f.model.stop();
    }

    // A scan that finds the same files must leave the view alone: no signals for rows, exclusions
    // or display, and the user's choices stay.
    void equalOutcomeChangesNothing()
    {
        Fixture f;
        const QList<PlannedMove> pending = documents(7);
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));
        // One deselected file and one toggled group give the second outcome something to disturb.
        f.model.toggleFile(pending.at(2).source);
        f.model.toggleExpanded(f.model.groups().first().id);
        const QList<ReviewRow> rows = f.model.rows();
        // The spies start after the toggles, so the signals those caused are not counted.
        QSignalSpy rowModelChanged(f.model.rowModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy excluded(&f.model, &ReviewModel::excludedChanged);
        QSignalSpy rowsChanged(&f.model, &ReviewModel::rowsChanged);
        QSignalSpy display(&f.model, &ReviewModel::displayChanged);

        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));

        // The plan itself is reported each time, even when it changes nothing.
        QCOMPARE(f.plansReceived, 2);
        QCOMPARE(excluded.size(), 0);
        QCOMPARE(rowsChanged.size(), 0);
        QCOMPARE(rowModelChanged.size(), 0);
        QCOMPARE(display.size(), 0);
        QCOMPARE(f.model.rows(), rows);
    }

    // Deselecting is remembered by source path, and only for as long as the file stays in the
    // list. A file that leaves and returns starts out selected again.
    void selectionSurvivesRescansWhileTheFileWaits()
    {
        Fixture f;
        const QList<PlannedMove> pending = documents(4);
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));
        f.model.toggleFile(pending.at(0).source);
        f.model.toggleFile(pending.at(1).source);

        // File 1 is still there, file 2 went away, a new file arrived.
        QList<PlannedMove> next{pending.at(0), pending.at(2), pending.at(3)};
        next.append(folderMove(downloads, u"New.pdf"_qs, u"Documents"_qs));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(next)));
        QCOMPARE(f.model.excluded(), PathSet{pending.at(0).source});
        // Four files wait and one is excluded, which leaves three; the new file counts as selected
        // without any action.
        QCOMPARE(f.model.selectedCount(), 3);
        QVERIFY(f.model.isIncluded(next.last().source));

        // File 2 comes back: selected again.
        next.append(pending.at(1));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(next)));
        QVERIFY(f.model.isIncluded(pending.at(1).source));
        QVERIFY(!f.model.isIncluded(pending.at(0).source));
    }

    void filterText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("visible");

        QTest::addRow("spaces and tabs filter nothing")
            << u" \t "_qs << QStringList{u"Cafe menu.pdf"_qs, u"Café list.pdf"_qs, u"INVOICE 2.pdf"_qs, u"my invoice.pdf"_qs,
                                         u"Old Invoices.pdf"_qs, u"line\nbreak.pdf"_qs};
        // The search ignores case and finds the text anywhere in the name, so "my invoice.pdf"
        // matches as well as "INVOICE 2.pdf".
        QTest::addRow("capitals match any case, anywhere")
            << u"INVOICE"_qs << QStringList{u"INVOICE 2.pdf"_qs, u"my invoice.pdf"_qs, u"Old Invoices.pdf"_qs};
        QTest::addRow("an accent counts") << u"café"_qs << QStringList{u"Café list.pdf"_qs};
        QTest::addRow("no accent does not match the accented name") << u"cafe"_qs << QStringList{u"Cafe menu.pdf"_qs};
        // The letter e followed by U+0301 has to equal the single character é, so both sides must
        // be brought to one Unicode form before comparing.
        QTest::addRow("decomposed accent matches the composed name") << u"cafe\u0301"_qs << QStringList{u"Café list.pdf"_qs};
        QTest::addRow("a trailing line break is searched for") << u"line\n"_qs << QStringList{u"line\nbreak.pdf"_qs};
        // The files do lie in the downloads folder, yet the list is empty: the path above the name
        // is not searched.
        QTest::addRow("only the name is searched") << u"Downloads"_qs << QStringList{};
    }

    void filterText()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, visible);

        Fixture f;
        QList<PlannedMove> pending;
        for (const QString &name : {u"Cafe menu.pdf"_qs, u"Café list.pdf"_qs, u"INVOICE 2.pdf"_qs, u"my invoice.pdf"_qs,
                                    u"Old Invoices.pdf"_qs, u"line\nbreak.pdf"_qs})
            pending.append(folderMove(downloads, name, u"Documents"_qs));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));

        f.model.setFilterText(filter);

        QStringList shown;
        for (const MoveGroup &group : f.model.groups())
            shown += names(group.moves);
        // Both lists are sorted because this test is about which files show, not in what order.
        std::sort(shown.begin(), shown.end());
        std::sort(visible.begin(), visible.end());
        QCOMPARE(shown, visible);
        QCOMPARE(f.model.visibleCount(), visible.size());
        // Group counts leave the filter text out: all six files go to one group and it keeps its
        // 6, even in the row where nothing is visible.
        QCOMPARE(f.model.groupCounts().first().count, 6);
    }

    void sameFilterTextNeitherNotifiesNorRebuilds()
    {
        Fixture f;
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(documents(3))));
        // Set before the spies exist, so the first change is not counted and only the repeat is
        // under test.
        f.model.setFilterText(u"Report"_qs);
        QSignalSpy filter(&f.model, &ReviewModel::filterTextChanged);
        QSignalSpy groups(&f.model, &ReviewModel::groupsChanged);
        QSignalSpy display(&f.model, &ReviewModel::displayChanged);

        f.model.setFilterText(u"Report"_qs);
        // No folder filter was set, so clearing it is a repeat as well.
        f.model.applyFolderFilter(std::nullopt);

        QCOMPARE(filter.size(), 0);
        QCOMPARE(groups.size(), 0);
        QCOMPARE(display.size(), 0);
    }

    // The folder filter narrows the list and the selected moves, while the counts per group and
    // per folder go on covering all five files.
    void folderFilterHidesOtherFoldersButNotFromTheCounts()
    {
        Fixture f;
        QList<PlannedMove> pending = documents(3);
        pending.append(folderMove(desktop, u"Note.pdf"_qs, u"Documents"_qs));
        pending.append(folderMove(desktop, u"dog.png"_qs, u"Images"_qs, FileCategory::images));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending, {downloads, desktop})));
        QSignalSpy folderFilter(&f.model, &ReviewModel::folderFilterChanged);

        f.model.applyFolderFilter(desktop);

        QCOMPARE(folderFilter.size(), 1);
        QCOMPARE(f.model.visibleCount(), 2);
        // Nothing was deselected, but the three files hidden by the filter are left out. A move
        // therefore takes only what is visible.
        QCOMPARE(names(f.model.selectedMoves()), (QStringList{u"Note.pdf"_qs, u"dog.png"_qs}));
        // Three documents from one folder and one from the other make 4, though only the last of
        // them is visible.
        QCOMPARE(f.model.groupCounts().first(),
                 (GroupCount{.name = u"Documents"_qs, .count = 4, .category = FileCategory::documents}));
        QCOMPARE(f.model.folderCounts(), (FolderCountMap{{downloads, 3}, {desktop, 2}}));

        // A folder written differently is a different string.
        f.model.applyFolderFilter(desktop + u"/"_qs);
        QCOMPARE(f.model.visibleCount(), 0);
        // The phase carries the folder exactly as it was given, trailing slash included.
        QVERIFY(f.model.phase() == ReviewPhase::folderClear(desktop + u"/"_qs));
    }

    // Each file counts under, and is shown for, the folder it lies in, however its
    // path is spelt: the plain reading, standardised parent by parent, is the oracle.
    void eachFileCountsUnderItsOwnFolder_data()
    {
        QTest::addColumn<QStringList>("sources");

        // The same folder name in two spellings: é as one character here, e with a combining
        // accent below.
        const QString cafe = u"/home/ada/Caf\u00e9"_qs;
        const QString decomposedCafe = u"/home/ada/Cafe\u0301"_qs;
        QTest::addRow("two folders, interleaved")
            << QStringList{downloads + u"/a.pdf"_qs, desktop + u"/b.pdf"_qs, downloads + u"/c.pdf"_qs,
                           desktop + u"/d.pdf"_qs};
        QTest::addRow("one folder spelt three ways")
            << QStringList{downloads + u"/a.pdf"_qs, downloads + u"/./b.pdf"_qs, downloads + u"//c.pdf"_qs};
        QTest::addRow("a folder name in two Unicode forms")
            << QStringList{cafe + u"/menu.pdf"_qs, decomposedCafe + u"/carte.pdf"_qs, cafe + u"/prix.pdf"_qs};
        QTest::addRow("names that are not plain names")
            << QStringList{downloads + u"/sub/.."_qs, downloads + u"/sub/."_qs, downloads + u"/sub/"_qs,
                           downloads + u"/sub/x.pdf"_qs};
        QTest::addRow("the root and no folder at all")
            << QStringList{u"/a.pdf"_qs, u"b.pdf"_qs, u"/c.pdf"_qs, u"d.pdf"_qs};
        QTest::addRow("names of other scripts")
            << QStringList{u"/home/ada/写真/猫.png"_qs, u"/home/ada/Фото/кот.png"_qs, u"/home/ada/写真/犬.png"_qs};
    }

    void eachFileCountsUnderItsOwnFolder()
    {
        QFETCH(QStringList, sources);
        Fixture f;
        QList<PlannedMove> pending;
        FolderCountMap expected;
        for (const QString &source : std::as_const(sources)) {
            PlannedMove move = folderMove(downloads, Text::lastPathComponent(source), u"Documents"_qs);
            // The helper builds a source under the downloads folder, so the row's raw spelling is
            // put in afterwards.
            move.source = source;
            pending.append(move);
            // A folder not yet in the map starts at zero, so this both adds and counts it.
            ++expected[Text::standardized(Text::parentPath(source))];
        }
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));

        QCOMPARE(f.model.folderCounts(), expected);
        // Filters by each expected folder in turn: the number of visible files must equal its
        // count, and each of them must lie in that folder. Counts and filter thus have to agree on
        // how a path is read.
        for (auto folder = expected.cbegin(); folder != expected.cend(); ++folder) {
            f.model.applyFolderFilter(folder.key());
            QCOMPARE(f.model.visibleCount(), folder.value());
            for (const PlannedMove &move : f.model.selectedMoves())
                QCOMPARE(Text::standardized(Text::parentPath(move.source)), folder.key());
        }
    }

    void expandedGroupsForgetGroupsThatLeave()
    {
        Fixture f;
        QList<PlannedMove> pending = documents(7);
        pending.append(folderMove(downloads, u"cat.png"_qs, u"Images"_qs, FileCategory::images));
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(pending)));
        f.model.expandAll();
        QCOMPARE(f.model.expandedGroups().size(), 2);
        // Two headers and eight files make ten rows; the eleventh belongs to the expanded group of
        // seven. Collapsed, the same list is 7 + 2 = 9 rows.
        QCOMPARE(f.model.rows().size(), 1 + 7 + 1 + 2);

        // Hides the image, so its group leaves the list and is dropped from the expanded ones.
        f.model.setFilterText(u"Report"_qs);
        QCOMPARE(f.model.expandedGroups().size(), 1);
        f.model.setFilterText({});
        QCOMPARE(f.model.expandedGroups().size(), 1); // the images group comes back collapsed
        f.model.collapseAll();
        QVERIFY(f.model.expandedGroups().isEmpty());
        QCOMPARE(f.model.rows().size(), 7 + 2);
    }

    void automaticDue_data()
    {
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<bool>("kept");

        QTest::addRow("Automatic off: kept") << false << true;
        QTest::addRow("Automatic on: none") << true << false;
    }

    void automaticDue()
    {
        QFETCH(bool, autoTidy);
        QFETCH(bool, kept);

        // The outcome carries due times in both rows; whether the model keeps them depends on the
        // request alone.
        Fixture f(ScanRequest{.autoTidy = autoTidy});
        ScanOutcome scanned = outcome(documents(1));
        scanned.automaticDue = {{documents(1).first().source, QDateTime::currentDateTimeUtc()}};
        QVERIFY(scanAndAnswer(f.model, f.engine, scanned));
        QCOMPARE(f.model.automaticDue().has_value(), kept);
    }

    // Due times belong to the request they were scanned under. Setting an equal request keeps
    // them, while a change in one field drops them and is announced once.
    void changedRequestDropsAutomaticDue()
    {
        Fixture f;
        ScanOutcome scanned = outcome(documents(1));
        scanned.automaticDue = {{documents(1).first().source, QDateTime::currentDateTimeUtc()}};
        QVERIFY(scanAndAnswer(f.model, f.engine, scanned));
        QSignalSpy due(&f.model, &ReviewModel::automaticDueChanged);

        f.model.setScanRequest(ScanRequest{});
        QVERIFY(f.model.automaticDue());
        QCOMPARE(due.size(), 0);

        f.model.setScanRequest(ScanRequest{.autoTidyAllowed = true});
        QCOMPARE(f.model.automaticDue(), std::nullopt);
        QCOMPARE(due.size(), 1);
        QCOMPARE(f.model.scanRequest(), std::optional(ScanRequest{.autoTidyAllowed = true}));
        QCOMPARE(f.engine.scans.size(), 1); // setting a request scans nothing
    }

    // The outcome only says that Automatic was paused; the reason comes from the model and has to
    // be set before the outcome arrives. An outcome without the flag clears the pause, although
    // the reason is still set.
    void pausedAutomaticTakesThePauseReason()
    {
        Fixture f(ScanRequest{.autoTidy = true});
        f.model.setPauseReason(AutoTidyPause::rulesFallback());
        ScanOutcome scanned = outcome(documents(1));
        scanned.autoTidyPaused = true;
        QVERIFY(scanAndAnswer(f.model, f.engine, scanned));
        QCOMPARE(f.model.autoTidyPause(), std::optional(AutoTidyPause::rulesFallback()));

        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(documents(1))));
        QCOMPARE(f.model.autoTidyPause(), std::nullopt);
    }

    void scanningFlagMirrorsTheScheduler()
    {
        Fixture f;
        QSignalSpy scanning(&f.model, &ReviewModel::isScanningChanged);
        f.model.scan();
        QTRY_VERIFY(f.model.isScanning());
        f.model.cancelScan();
        // Checked without waiting: cancelling clears the flag at once, before the engine has
        // answered.
        QVERIFY(!f.model.isScanning());
        // One signal for the start and one for the cancel.
        QCOMPARE(scanning.size(), 2);
        QVERIFY(f.engine.scans.first()->arguments().cancel.isCancelled());
    }

    // Builds the model by hand because the fixture would set a request.
    void noRequestNoScan()
    {
        FakeEngine engine;
        ReviewModel model(engine, locations());
        model.rescan();
        // Waits until the scheduler has dealt with the rescan, so that the empty list below does
        // not just mean "not yet".
        QTRY_VERIFY(!model.scheduler().isWaiting());
        QVERIFY(engine.scans.isEmpty());
        QVERIFY(!model.isScanning());
    }

    void watchingTicksScan()
    {
        Fixture f;
        QTemporaryDir folder;
        f.model.watch(QStringList{folder.path()});
        QFile file(folder.filePath(u"new.pdf"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file was made after watching began; no test code asks for this scan.
        QTRY_COMPARE(f.engine.scans.size(), 1);

        f.model.watch(std::nullopt);
        QFile other(folder.filePath(u"other.pdf"_qs));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // That no scan comes can only be seen by waiting for a fixed time; one that came later
        // than this would be missed.
        QTest::qWait(300);
        QCOMPARE(f.engine.scans.size(), 1);
    }

    void stopEndsTheWake()
    {
        Fixture f;
        // The wake is an hour away, so it cannot fire during the test and only stop() can clear
        // it.
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome(documents(1), {downloads},
                                                          QDateTime::currentDateTimeUtc().addSecs(3600))));
        QVERIFY(f.model.scheduler().nextWake());
        f.model.stop();
        QCOMPARE(f.model.scheduler().nextWake(), std::nullopt);
        // Stopping keeps the request, so it does not have to be set again.
        QVERIFY(f.model.scanRequest());
    }

    void goneModelIgnoresItsLateOutcome()
    {
        FakeEngine engine;
        // Held by pointer so that it can be destroyed while its scan is still with the engine.
        auto model = std::make_unique<ReviewModel>(engine, locations());
        model->setScanRequest(ScanRequest{});
        model->rescan();
        QTRY_COMPARE(engine.scans.size(), 1);
        model.reset();
        engine.releaseLastScan(outcome(documents(1)));
        QTRY_VERIFY(engine.scans.first()->isReleased());
        // Gives the event loop time to deliver the late outcome. No check follows: the test passes
        // if nothing fails once the model is gone.
        QTest::qWait(20);
    }
};

ZIRU_TEST_MAIN(tst_ReviewModel)
#include "tst_ReviewModel.moc"
