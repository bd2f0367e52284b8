/*
 * These tests drive undo in the History model against a fake engine, a fake scan control and a
 * fixed clock. A fixture keeps the engine's stored history and one log. An undo first cancels the
 * scan, then asks the engine, then takes over the history that comes back and restarts the scan,
 * and the log shows that order. Most tests let the fixture's own rules answer at once. Others set
 * an engine answer to null, so that calls are held until the test releases them, which makes
 * overlapping undos and late answers repeatable.
 */
#include "DataHealth.h"
#include "FakeEngine.h"
#include "FakeScanControl.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotask.h>

using namespace HistoryFixtures;

namespace {

// The test paths and the model's locations are both built from this folder, so the entries lie in
// the Downloads folder of the home the model knows.
const QString home = QStringLiteral("/home/ana");

QString downloads(const QString &name)
{
    return home + QStringLiteral("/Downloads/") + name;
}

// Gives each name one record from Downloads to its Images subfolder: "a.png" goes from
// /home/ana/Downloads/a.png to /home/ana/Downloads/Images/a.png. The number of names is therefore
// the number of files that an undo should report as restored.
HistoryEntry tidyOf(const QDateTime &date, const QStringList &names)
{
    QList<HistoryRecord> records;
    for (const QString &name : names)
        records.append(moved(downloads(name), downloads(QStringLiteral("Images/") + name)));
    return entry(date, records);
}

// The entry as an undo at `at` leaves it: every file put back.
HistoryEntry undone(HistoryEntry tidy, const QDateTime &at)
{
    // The entry came in by value, so this rewrites a copy and the caller's entry stays as it was
    // tidied. Records and state have to change together, since the tests compare whole entries
    // with what the model holds.
    for (HistoryRecord &record : tidy.records)
        record = restored(record, at);
    tidy.state = HistoryState::undone(at);
    return tidy;
}

// Both the fixture's log and the expected lists use this text, so an id is always spelled the same
// way, without braces.
QString undoLine(const QUuid &id)
{
    return QStringLiteral("undo ") + id.toString(QUuid::WithoutBraces);
}

// A History model whose engine undoes by the test's rules. Scan calls and engine undos
// go into one log, so that their order shows.
struct Fixture
{
    // Declared before the scan control, which gets its address. Members are built in declaration
    // order and destroyed in reverse, so the log outlives its writer.
    QStringList log;
    // The engine, the scan control and the health object are handed to the model's constructor, so
    // they must stay declared above it.
    FakeEngine engine;
    FakeScanControl scans{&log};
    DataHealth health;
    // Noon on a Wednesday: entries dated a few minutes earlier still fall on the same day and in
    // the same week, in Berlin as well, which the week counts below rely on. The model reads this
    // through its clock function, so a test controls the time.
    QDateTime now = QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);
    HistoryModel model{engine, scans, health,
                       TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru")),
                       berlin(), [this] { return now; }};
    // Watches the rows through every change and turns a broken model contract, such as wrong
    // insert or remove signals, into a test failure, even in tests that never look at the rows.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest};

    // Stored history, as the engine keeps it.
    QList<HistoryEntry> stored;
    // Passed on with each successful outcome. When unset, the save counts as having worked; a text
    // stands for files put back but a history that was not written.
    std::optional<QString> saveError;

    Fixture()
    {
        // The default rule. A test may replace it with its own answer, or with null to hold the
        // calls and release them later.
        engine.answerUndo = [this](const QUuid &id) { return undoInStore(id); };
    }

    void start(const QList<HistoryEntry> &entries)
    {
        // The store and the model begin with the same list, so comparing them after an undo shows
        // whether the model took over the engine's history.
        stored = entries;
        model.replaceEntries(entries);
    }

    // Plays the engine's part: finds the entry, marks it undone in the store and returns the count
    // together with the whole new history. Tests that hold undos call this themselves to make the
    // outcome they release.
    std::optional<UndoOutcome> undoInStore(const QUuid &id)
    {
        // Logged before the search, so a request for an unknown id leaves its trace too.
        log.append(undoLine(id));
        for (HistoryEntry &entry : stored) {
            if (entry.id != id)
                continue;
            // Taken before the next line replaces the entry with its undone form. For an entry of
            // "b.png" and "c.png" this gives 2.
            const int restored = entry.tidiedCount();
            entry = undone(entry, now);
            // The history is the full list with this one entry changed, not just the entry.
            // Returning here also ends the loop at the first match.
            return UndoOutcome{.report = UndoReport{.restored = restored}, .historySaveError = saveError,
                               .history = stored};
        }
        // No such entry: the store stays untouched and there is no outcome, which differs from an
        // outcome with a count of zero.
        return std::nullopt;
    }
};

} // namespace

// Each test builds its own fixture, so no history, log or held call passes from one test to the
// next.
class HistoryUndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoOneTidy()
    {
        Fixture fixture;
        const HistoryEntry older = tidyOf(fixture.now.addSecs(-120), {"a.png"});
        const HistoryEntry tidy = tidyOf(fixture.now.addSecs(-60), {"b.png", "c.png"});
        fixture.start({older, tidy});
        // One file of the older tidy and two of the newer.
        QCOMPARE(fixture.model.facts().weekCount, 3);
        int callbacks = 0;
        // Writing this signal into the shared log shows where the new entries arrive between the
        // engine's undo and the restart of the scan.
        QObject::connect(&fixture.model, &HistoryModel::entriesReplaced, [&] {
            ++callbacks;
            fixture.log.append(QStringLiteral("entries"));
        });

        // Runs the event loop until the undo task ends, so everything it triggers before finishing
        // can be checked directly below.
        const std::optional<UndoReport> report = QCoro::waitFor(fixture.model.undoTask(tidy.id));

        QCOMPARE(report, std::optional(UndoReport{.restored = 2}));
        // The order matters: the scan stops before files move, and it starts again only once the
        // model already shows the new history.
        QCOMPARE(fixture.log, (QStringList{"cancel", undoLine(tidy.id), "entries", "rescan"}));
        QCOMPARE(fixture.model.entries(), fixture.stored);
        // The two files put back no longer count, which leaves 3 - 2 = 1.
        QCOMPARE(fixture.model.facts().weekCount, 1);
        // Days and their entries run newest first, so this is the entry just undone, dated 60 s
        // ago, and not the older one at 120 s.
        QVERIFY(fixture.model.days().first().entries.first().isUndone());
        // Row 0 is the same entry in the flat list, and it no longer offers an undo.
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(0), HistoryListModel::UndoRole).toInt(),
                 int(UndoOffer::Kind::none));
        QCOMPARE(callbacks, 1);
        QVERIFY(!fixture.health.historyNotSaved());
    }

    // The scan is cancelled before the engine can say that the id is unknown. The restart must
    // therefore not depend on a result, or the scan would stay stopped.
    void undoOfAnUnknownEntryStillRestartsTheScan()
    {
        Fixture fixture;
        fixture.start({tidyOf(fixture.now, {"a.png"})});
        const QUuid unknown = QUuid::createUuid();
        QSignalSpy entries(&fixture.model, &HistoryModel::entriesChanged);

        QCOMPARE(QCoro::waitFor(fixture.model.undoTask(unknown)), std::nullopt);

        QCOMPARE(fixture.log, (QStringList{"cancel", undoLine(unknown), "rescan"}));
        // Without an outcome there is no new history, so the entries must not be announced as
        // changed.
        QCOMPARE(entries.size(), 0);
    }

    void undoLatest()
    {
        Fixture fixture;
        fixture.start({tidyOf(fixture.now, {"a.png"})});
        // Replacing the entries starts a target refresh that is answered later. Waiting here makes
        // "no target" the engine's answer and not merely a question still open.
        QTRY_COMPARE(fixture.engine.undoTargetCalls.last()->isAnswered(), true);

        // No target: nothing happens, the scan goes on.
        QCOMPARE(QCoro::waitFor(fixture.model.undoLatestTask()), std::nullopt);
        QVERIFY(fixture.log.isEmpty());

        const HistoryEntry older = tidyOf(fixture.now.addSecs(-60), {"b.png", "c.png"});
        const HistoryEntry newer = tidyOf(fixture.now, {"d.png"});
        // The target is what the engine names, not simply the newest entry.
        fixture.engine.answerLatestUndoTarget = [&] {
            // Names the older entry, so an undo that simply took the newest one would restore one
            // file instead of two and log the other id.
            return std::optional(UndoTarget{.entryID = older.id, .availability = UndoAvailability::all(2)});
        };
        // Comes after the new answer is set, because replacing the entries is what makes the model
        // ask for the target again.
        fixture.start({older, newer});
        QTRY_VERIFY(fixture.model.undoTarget().has_value());

        QCOMPARE(QCoro::waitFor(fixture.model.undoLatestTask()), std::optional(UndoReport{.restored = 2}));
        // Holds a single undo, since the earlier call without a target logged nothing.
        QCOMPARE(fixture.log, (QStringList{"cancel", undoLine(older.id), "rescan"}));
    }

    // A second press while the first undo runs must not undo the entry again: the engine
    // would find nothing left and its empty report would replace the good one.
    void secondUndoOfTheSameEntryIsIgnoredWhileTheFirstRuns()
    {
        Fixture fixture;
        const HistoryEntry other = tidyOf(fixture.now.addSecs(-60), {"a.png"});
        const HistoryEntry tidy = tidyOf(fixture.now, {"b.png", "c.png"});
        fixture.start({other, tidy});
        // Set after the start and before the first undo, so each request from here on waits in the
        // engine's list until it is released.
        fixture.engine.answerUndo = nullptr; // hold the engine's undos
        const QString id = tidy.id.toString(QUuid::WithoutBraces);
        QSignalSpy undoing(&fixture.model, &HistoryModel::undoingChanged);
        QSignalSpy finished(&fixture.model, &HistoryModel::undoFinished);

        fixture.model.undo(id);
        fixture.model.undo(id);
        // The awaited form obeys the same guard: it returns no report at once. If it reached the
        // engine, it would wait for a release that comes only further down.
        QCOMPARE(QCoro::waitFor(fixture.model.undoTask(tidy.id)), std::nullopt);

        QCOMPARE(fixture.engine.undos.size(), 1);
        QVERIFY(fixture.model.isUndoing());
        QCOMPARE(fixture.model.undoingIds(), QStringList{id});
        // Three requests but one change, since the second and third never joined the running set.
        QCOMPARE(undoing.size(), 1);
        // The tidy is the newer entry and so sits in row 0; the other, in row 1, must not appear
        // busy.
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(0), HistoryListModel::IsUndoingRole), true);
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(1), HistoryListModel::IsUndoingRole), false);
        // The ignored requests cancelled nothing further, and the scan is not restarted while the
        // undo is still running. No undo line appears because the held engine has not touched the
        // store yet.
        QCOMPARE(fixture.log, (QStringList{"cancel"}));

        // Another entry may be undone meanwhile.
        fixture.model.undo(other.id.toString(QUuid::WithoutBraces));
        // The guard works per entry, so a different id does reach the engine.
        QCOMPARE(fixture.engine.undos.size(), 2);
        QCOMPARE(fixture.model.undoingIds().size(), 2);

        // The test changes the store at this point and hands the outcome to the first held call,
        // as if the engine had just finished.
        fixture.engine.undos.at(0)->release(fixture.undoInStore(tidy.id));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), id);
        // The signal carries the report as a variant, which is how QML receives it, so its type is
        // checked before its value.
        const QVariant report = finished.at(0).at(1);
        QVERIFY(report.canConvert<HistoryUndoReport>());
        QCOMPARE(report.value<HistoryUndoReport>(), (HistoryUndoReport{.restored = 2}));
        // Only the finished entry leaves the running set; the other is still held.
        QCOMPARE(fixture.model.undoingIds(), QStringList{other.id.toString(QUuid::WithoutBraces)});

        fixture.engine.undos.at(1)->release(fixture.undoInStore(other.id));
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(!fixture.model.isUndoing());
        // Two starts and two ends, each announced once.
        QCOMPARE(undoing.size(), 4);
        QCOMPARE(fixture.engine.undos.size(), 2);
    }

    // The report's counts come from the engine's report, by file.
    void undoFinishedCountsWhatCameBack_data()
    {
        QTest::addColumn<std::optional<UndoReport>>("engineReport");
        QTest::addColumn<QVariant>("expected");
        // An invalid variant arrives in QML as undefined, which keeps "nothing was undone" apart
        // from a report of zeros.
        QTest::addRow("nothing undone is undefined") << std::optional<UndoReport>() << QVariant();
        QTest::addRow("all back") << std::optional(UndoReport{.restored = 3})
                                  << QVariant::fromValue(HistoryUndoReport{.restored = 3});
        // The engine lists files while the expected report holds numbers: two paths not restored
        // become 2 and one renamed pair becomes 1, with the restored count passed on as 1.
        QTest::addRow("none back, some renamed elsewhere")
            << std::optional(UndoReport{
                   .restored = 1,
                   .notRestored = {{downloads("a.png"), FailureReason{}}, {downloads("b.png"), FailureReason{}}},
                   .renamed = {{downloads("c.png"), downloads("c 2.png")}}})
            << QVariant::fromValue(HistoryUndoReport{.restored = 1, .notRestored = 2, .renamed = 1});
    }

    void undoFinishedCountsWhatCameBack()
    {
        QFETCH(std::optional<UndoReport>, engineReport);
        QFETCH(QVariant, expected);
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png"});
        fixture.start({tidy});
        // Replaces the fixture's rule, so the report comes from the data row and not from the
        // entry, which has just one file. The stored history is handed back unchanged.
        fixture.engine.answerUndo = [&](const QUuid &) {
            return engineReport ? std::optional(UndoOutcome{.report = engineReport, .history = fixture.stored})
                                : std::nullopt;
        };
        QSignalSpy finished(&fixture.model, &HistoryModel::undoFinished);

        fixture.model.undo(tidy.id.toString(QUuid::WithoutBraces));

        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1), expected);
        // Checks validity on its own, so that a missing report cannot pass as an empty one.
        QCOMPARE(finished.at(0).at(1).isValid(), expected.isValid());
    }

    void undoLatestFromQml()
    {
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png"});
        fixture.start({tidy});
        QTRY_COMPARE(fixture.engine.undoTargetCalls.last()->isAnswered(), true);
        QSignalSpy finished(&fixture.model, &HistoryModel::undoFinished);

        // Without a target: undefined, and nothing happens.
        QVERIFY(!fixture.model.undoTargetValue().isValid());
        // With no target the call must end before the scan is cancelled, hence the empty log.
        fixture.model.undoLatest();
        QVERIFY(fixture.log.isEmpty());
        QVERIFY(!fixture.model.isUndoing());

        fixture.engine.answerLatestUndoTarget = [&] {
            return std::optional(UndoTarget{.entryID = tidy.id, .availability = UndoAvailability::some(1, 2)});
        };
        QSignalSpy target(&fixture.model, &HistoryModel::undoTargetChanged);
        // Changing the fake's answer does not tell the model anything; it has to ask again.
        fixture.model.refreshUndoAvailability();
        QTRY_COMPARE(target.size(), 1);
        const auto shown = fixture.model.undoTargetValue().value<HistoryUndoTarget>();
        // The id is text without braces, the same form that undo() takes, so QML can pass it
        // straight back.
        QCOMPARE(shown.entryId, tidy.id.toString(QUuid::WithoutBraces));
        QCOMPARE(shown.availability, UndoOffer::some(1, 2));
        QCOMPARE(shown.availability.kind, UndoOffer::Kind::some);

        fixture.engine.answerUndo = nullptr;
        fixture.model.undoLatest();
        fixture.model.undoLatest(); // ignored while it runs
        QCOMPARE(fixture.engine.undos.size(), 1);
        fixture.engine.undos.first()->release(fixture.undoInStore(tidy.id));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), shown.entryId);
        // The count comes from the engine's outcome, not from the target: the store puts both
        // files back although the target said some(1, 2).
        QCOMPARE(finished.at(0).at(1).value<HistoryUndoReport>().restored, 2);
    }

    // The popover's last tidy: the newest entry not fully undone, as a row.
    // What every screen's Undo Last Tidy and Ctrl+Z follow: a target with something to
    // put back, and no undo running; one change signal per change.
    void canUndoLatestFollowsTheTargetAndTheRunningUndo()
    {
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png"});
        fixture.start({tidy});
        QTRY_COMPARE(fixture.engine.undoTargetCalls.last()->isAnswered(), true);
        QVERIFY(!fixture.model.canUndoLatest());
        QSignalSpy changed(&fixture.model, &HistoryModel::canUndoLatestChanged);

        fixture.engine.answerLatestUndoTarget = [&] {
            // A target exists, but with nothing to put back. The target signal fires while
            // canUndoLatest stays false, so its own signal must stay silent.
            return std::optional(UndoTarget{.entryID = tidy.id, .availability = UndoAvailability::none()});
        };
        QSignalSpy target(&fixture.model, &HistoryModel::undoTargetChanged);
        fixture.model.refreshUndoAvailability();
        QTRY_COMPARE(target.size(), 1);
        QVERIFY(!fixture.model.canUndoLatest());
        QCOMPARE(changed.size(), 0);

        fixture.engine.answerLatestUndoTarget = [&] {
            // Same entry, new availability: this alone counts as a target change and turns
            // canUndoLatest on.
            return std::optional(UndoTarget{.entryID = tidy.id, .availability = UndoAvailability::all(2)});
        };
        fixture.model.refreshUndoAvailability();
        QTRY_COMPARE(target.size(), 2);
        QVERIFY(fixture.model.canUndoLatest());
        QCOMPARE(changed.size(), 1);

        fixture.engine.answerUndo = nullptr;
        fixture.model.undoLatest();
        QVERIFY(fixture.model.isUndoing());
        // The target is still there; the running undo by itself switches this off, which is the
        // second change.
        QVERIFY(!fixture.model.canUndoLatest());
        QCOMPARE(changed.size(), 2);
        fixture.engine.undos.first()->release(fixture.undoInStore(tidy.id));
        // Lets the released undo finish while the fixture still exists.
        QTRY_VERIFY(!fixture.model.isUndoing());
    }

    // The last tidy is the newest entry not yet undone. Undoing it moves the value back to the
    // next older one, and after the last it becomes invalid, with one signal for each step.
    void lastTidyFollowsTheEntries()
    {
        Fixture fixture;
        QSignalSpy changed(&fixture.model, &HistoryModel::lastTidyChanged);
        const HistoryEntry older = tidyOf(fixture.now.addSecs(-60), {"a.png"});
        const HistoryEntry newer = tidyOf(fixture.now, {"b.png", "c.png"});
        fixture.start({older, newer});

        QCOMPARE(changed.size(), 1);
        auto row = fixture.model.lastTidyValue().value<HistoryRow>();
        QCOMPARE(row.idText(), newer.id.toString(QUuid::WithoutBraces));
        QCOMPARE(row.fileCount, 2);

        QCoro::waitFor(fixture.model.undoTask(newer.id));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(fixture.model.lastTidyValue().value<HistoryRow>().id, older.id);

        QCoro::waitFor(fixture.model.undoTask(older.id));
        QCOMPARE(changed.size(), 3);
        QVERIFY(!fixture.model.lastTidyValue().isValid());
    }

    // The ids arrive out of order, with one entry already undone, one unknown id and one
    // duplicate. What remains is undone one after another, newest first.
    void undoEntriesOfANotificationNewestFirst()
    {
        Fixture fixture;
        const HistoryEntry oldest = tidyOf(fixture.now.addSecs(-300), {"a.png"});
        const HistoryEntry older = tidyOf(fixture.now.addSecs(-200), {"b.png", "c.png"});
        const HistoryEntry newer = tidyOf(fixture.now.addSecs(-100), {"d.png", "e.png", "f.png"});
        const HistoryEntry alreadyUndone = undone(tidyOf(fixture.now, {"g.png"}), fixture.now);
        fixture.start({oldest, older, newer, alreadyUndone});

        const int restored = QCoro::waitFor(fixture.model.undoEntries(
            {older.id, alreadyUndone.id, newer.id, QUuid::createUuid(), older.id}));

        // Three files of the newer tidy and two of the older; the repeated id adds nothing.
        QCOMPARE(restored, 5);
        // Each undo has its own cancel and rescan, and the second starts only after the first has
        // restarted the scan.
        QCOMPARE(fixture.log, (QStringList{"cancel", undoLine(newer.id), "rescan",
                                           "cancel", undoLine(older.id), "rescan"}));
        QCOMPARE(fixture.model.entries(), fixture.stored);
        QCOMPARE(fixture.model.facts().weekCount, 1); // only the oldest tidy's file is still away
    }

    void undoEntriesWithNothingToUndo_data()
    {
        QTest::addColumn<int>("which"); // 0: none given, 1: unknown ids, 2: an undone entry
        QTest::addRow("empty list") << 0;
        QTest::addRow("ids of no entry") << 1;
        QTest::addRow("only entries already undone") << 2;
    }

    void undoEntriesWithNothingToUndo()
    {
        QFETCH(int, which);
        Fixture fixture;
        const HistoryEntry done = undone(tidyOf(fixture.now, {"a.png"}), fixture.now);
        fixture.start({done});
        // The row's number picks the list: 0 gives no ids, 1 a random id, 2 the id of the undone
        // entry.
        const QList<QList<QUuid>> lists{{}, {QUuid::createUuid()}, {done.id}};

        QCOMPARE(QCoro::waitFor(fixture.model.undoEntries(lists.at(which))), 0);
        // The ids are sorted out before any undo starts, so not even the scan is touched. This
        // differs from undoTask, which cancels and rescans for an unknown id.
        QVERIFY(fixture.log.isEmpty());
    }

    // When dates tie, "newest first" decides nothing, so the order of the stored entries counts
    // and not the order of the request.
    void equalDatesUndoInStoreOrder()
    {
        Fixture fixture;
        const HistoryEntry first = tidyOf(fixture.now, {"a.png"});
        const HistoryEntry second = tidyOf(fixture.now, {"b.png"});
        fixture.start({first, second});

        QCOMPARE(QCoro::waitFor(fixture.model.undoEntries({second.id, first.id})), 2);
        // Filtering by "undo" drops the scan lines and leaves just the order of the two undos.
        QCOMPARE(fixture.log.filter(QStringLiteral("undo")), (QStringList{undoLine(first.id), undoLine(second.id)}));
    }

    // Each undo's new history starts an undo-target refresh; the answers may come back
    // in any order, and the refresh started last decides the target.
    void undoTargetFollowsTheLastRefresh()
    {
        Fixture fixture;
        const HistoryEntry older = tidyOf(fixture.now.addSecs(-60), {"a.png"});
        const HistoryEntry newer = tidyOf(fixture.now, {"b.png"});
        // Held from before the start, so that the refresh caused by the first entries is call 0 in
        // the list.
        fixture.engine.answerLatestUndoTarget = nullptr;
        fixture.start({older, newer});
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 1);
        QSignalSpy targets(&fixture.model, &HistoryModel::undoTargetChanged);

        QCOMPARE(QCoro::waitFor(fixture.model.undoEntries({older.id, newer.id})), 2);
        // Call 0 comes from the start, call 1 from the history after undoing the newer entry, call
        // 2 from the history after the older one.
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 3);

        const UndoTarget stale{.entryID = newer.id, .availability = UndoAvailability::all(1)};
        const UndoTarget current{.entryID = older.id, .availability = UndoAvailability::some(1, 2)};
        // The latest refresh is answered first; the two older answers then arrive late and name an
        // entry that is already undone.
        fixture.engine.undoTargetCalls.at(2)->release(current);
        QTRY_VERIFY(fixture.engine.undoTargetCalls.at(2)->isAnswered());
        fixture.engine.undoTargetCalls.at(1)->release(stale);
        fixture.engine.undoTargetCalls.at(0)->release(stale);
        QTRY_VERIFY(fixture.engine.undoTargetCalls.at(0)->isAnswered());
        QTRY_VERIFY(fixture.engine.undoTargetCalls.at(1)->isAnswered());

        QCOMPARE(fixture.model.undoTarget(), std::optional(current));
        // One change for three answers, so the late ones did not even flicker through.
        QCOMPARE(targets.size(), 1);

        // A refresh from elsewhere (the popover) shares the counter.
        auto popover = fixture.model.refreshUndoTarget();
        fixture.model.replaceEntries({}); // starts one more refresh, which answers first
        // Call 3 is the popover's and call 4 the one from the replaced entries. Call 4 started
        // last, so its "no target" must hold although call 3 answers afterwards with one.
        fixture.engine.undoTargetCalls.at(4)->release(std::nullopt);
        fixture.engine.undoTargetCalls.at(3)->release(current);
        // An outdated refresh still has to finish, or whoever awaits it would hang.
        QCoro::waitFor(std::move(popover));
        QTRY_VERIFY(fixture.engine.undoTargetCalls.at(4)->isAnswered());
        QCOMPARE(fixture.model.undoTarget(), std::nullopt);
    }

    // The files came back although the history could not be saved: the model shows the
    // new history, reports what was put back and raises the history-not-saved notice.
    void failedSaveStillReportsTheFilesPutBack()
    {
        Fixture fixture;
        const HistoryEntry first = tidyOf(fixture.now.addSecs(-60), {"a.png", "b.png"});
        const HistoryEntry second = tidyOf(fixture.now, {"c.png"});
        fixture.start({first, second});
        fixture.saveError = QStringLiteral("The disk is full.");
        QSignalSpy notice(&fixture.health, &DataHealth::historyNotSavedChanged);

        // Must be registered before the undo. It also demands the message: QtTest fails the test
        // if the critical line is never logged.
        QTest::ignoreMessage(QtCriticalMsg, "Couldn't save history after undo: The disk is full.");
        const int restored = QCoro::waitFor(fixture.model.undoEntries({first.id}));

        QCOMPARE(restored, 2);
        QVERIFY(fixture.health.historyNotSaved());
        QCOMPARE(fixture.model.entries(), fixture.stored);
        QCOMPARE(fixture.log, (QStringList{"cancel", undoLine(first.id), "rescan"}));

        // The next undo that saves clears the notice again.
        fixture.saveError.reset();
        QCOMPARE(QCoro::waitFor(fixture.model.undoTask(second.id)), std::optional(UndoReport{.restored = 1}));
        QVERIFY(!fixture.health.historyNotSaved());
        // One change when the notice was raised and one when it was cleared.
        QCOMPARE(notice.size(), 2);
    }

    void failedSaveOfASingleUndoReturnsItsReport()
    {
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png", "c.png"});
        fixture.start({tidy});
        fixture.saveError = QStringLiteral("Read-only file system");

        QTest::ignoreMessage(QtCriticalMsg, "Couldn't save history after undo: Read-only file system");
        QCOMPARE(QCoro::waitFor(fixture.model.undoTask(tidy.id)), std::optional(UndoReport{.restored = 3}));
        QVERIFY(fixture.health.historyNotSaved());
        // All three files count as back in place, whether or not the history reached the disk.
        QCOMPARE(fixture.model.facts().weekCount, 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
ZIRU_TEST_MAIN(HistoryUndoTest)
#include "tst_HistoryUndo.moc"
