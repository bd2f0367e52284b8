/*
 * Drives HistoryModel over a fake engine and checks what its rows, days, facts, undo target and
 * signals show afterwards. A test hands entries to replaceEntries, then toggles, searches or
 * refreshes, and reads the result back from the model. The engine's answers come from handlers set
 * on the fake or, where a handler is null, from recorded calls that the test releases by hand, so
 * it can pick the order of overlapping answers. Refreshes are coroutines, so a test waits for them
 * before it checks what they bring. The fixture's clock stands still unless a test moves it, which
 * keeps days and week counts repeatable.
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

#include <algorithm>
#include <array>

#include <qcoro/qcorotask.h>

using namespace HistoryFixtures;

namespace {

// Used as text only: the tests compare paths built from it and create no files there.
const QString home = QStringLiteral("/home/ana");

QString downloads(const QString &name)
{
    return home + QStringLiteral("/Downloads/") + name;
}

// Builds an entry with one moved record per name, from Downloads into a subfolder of Downloads.
// With the default folder, "a.png" goes from /home/ana/Downloads/a.png to
// /home/ana/Downloads/Images/a.png.
HistoryEntry tidyOf(const QDateTime &date, const QStringList &names, const QString &folder = QStringLiteral("Images"))
{
    QList<HistoryRecord> records;
    for (const QString &name : names)
        records.append(moved(downloads(name), downloads(folder + QLatin1Char('/') + name)));
    return entry(date, records);
}

// A History model over a fake engine, with Berlin's calendar and a clock the test sets.
struct Fixture
{
    // The order of the members matters: the model is built from the three fakes above it and the
    // tester from the model's rows. Destruction runs the other way round, so the tester and the
    // model go before what they use.
    FakeEngine engine;
    FakeScanControl scans;
    DataHealth health;
    // Noon on the Monday after Berlin's change to summer time, that is 10:00 UTC. Entries dated
    // the day before therefore fall on a 23-hour day.
    QDateTime now = inBerlin(2026, 3, 30, 12, 0);
    // The clock lambda captures this and reads the member at each call, so a test moves the
    // model's time by assigning to now. It also ties the model to this very object, so a fixture
    // has to stay where it was built.
    HistoryModel model{engine, scans, health,
                       TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru")),
                       berlin(), [this] { return now; }};
    // Watches the row model for as long as the fixture lives and reports a broken model contract,
    // such as wrong insert or remove signals, as a failure of the running test.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Reads the ids through data() from the top row down, so comparing the list checks the order shown
// as well as the content.
QList<QUuid> rowIds(const HistoryListModel &rows)
{
    QList<QUuid> ids;
    for (int row = 0; row < rows.rowCount(); ++row)
        ids.append(rows.data(rows.index(row), HistoryListModel::EntryIdRole).toUuid());
    return ids;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table for the test of the same name, which then runs once per row.
class HistoryModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Building the model must not ask the engine for anything; the first question comes with the
    // first entries.
    void startsEmpty()
    {
        Fixture fixture;
        QVERIFY(fixture.model.entries().isEmpty());
        QVERIFY(fixture.model.days().isEmpty());
        QCOMPARE(fixture.model.facts(), HistoryFacts{});
        QCOMPARE(fixture.model.undoTarget(), std::nullopt);
        QCOMPARE(fixture.model.rows()->rowCount(), 0);
        QVERIFY(fixture.engine.undoTargetCalls.isEmpty());
    }

    // One replacement must announce days, facts and entries once each, however many entries it
    // brings. The two Sunday entries lie 23 hours apart on the clock but share a local day, while
    // Monday's, 40 minutes after the later one, opens a new day.
    void replacingShowsDaysRowsAndFacts()
    {
        Fixture fixture;
        const HistoryEntry sunday = tidyOf(inBerlin(2026, 3, 29, 23, 30), {"a.png", "b.png"});
        const HistoryEntry monday = tidyOf(inBerlin(2026, 3, 30, 0, 10), {"c.pdf"}, "Documents");
        const HistoryEntry sundayEarly = tidyOf(inBerlin(2026, 3, 29, 0, 30), {"d.png"});
        int callbacks = 0;
        QObject::connect(&fixture.model, &HistoryModel::entriesReplaced, [&callbacks] { ++callbacks; });
        QSignalSpy days(&fixture.model, &HistoryModel::daysChanged);
        QSignalSpy facts(&fixture.model, &HistoryModel::factsChanged);

        // Given oldest first, while the rows are expected newest first, so an order merely passed
        // through would fail.
        fixture.model.replaceEntries({sundayEarly, sunday, monday});

        QCOMPARE(days.size(), 1);
        QCOMPARE(facts.size(), 1);
        QCOMPARE(callbacks, 1);
        QCOMPARE(fixture.model.days().size(), 2);
        // Monday begins at 00:00 summer time, two hours ahead of UTC, hence 22:00 UTC on the 29th.
        // Days come newest first, so index 0 is Monday and index 1 holds both Sunday entries.
        QCOMPARE(fixture.model.days().at(0).id, QDateTime(QDate(2026, 3, 29), QTime(22, 0), Qt::UTC));
        QCOMPARE(fixture.model.days().at(1).entries.size(), 2);
        QCOMPARE(rowIds(*fixture.model.rows()), (QList<QUuid>{monday.id, sunday.id, sundayEarly.id}));
        // Row 1 is the later Sunday entry. Its day began before the clocks changed, only one hour
        // ahead of UTC, hence 23:00 UTC on the 28th.
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(1), HistoryListModel::DayRole).toDateTime(),
                 QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC));
        // Files are counted, not entries: 2 + 1 + 1 = 4. Three of them are images and one is a
        // document.
        QCOMPARE(fixture.model.facts(), (HistoryFacts{.weekCount = 4, .mostCommon = FileCategory::images}));
        // Replacing the entries asks for the undo target by itself, without a call to
        // refreshAvailability.
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 1);
    }

    // Equal content must stop the replacement early: no signals, no rebuild and no further
    // question to the engine.
    void replacingWithEqualEntriesChangesNothing()
    {
        Fixture fixture;
        const QList<HistoryEntry> entries{tidyOf(fixture.now, {"a.png"})};
        fixture.model.replaceEntries(entries);
        int callbacks = 0;
        QObject::connect(&fixture.model, &HistoryModel::entriesReplaced, [&callbacks] { ++callbacks; });
        QSignalSpy changed(&fixture.model, &HistoryModel::entriesChanged);
        QSignalSpy facts(&fixture.model, &HistoryModel::factsChanged);
        // A rebuild would read the clock and move the week.
        fixture.now = fixture.now.addDays(30);

        fixture.model.replaceEntries(entries);

        // After the 30 days the entry would lie outside the week, so a rebuild would drop the week
        // count from 1 to 0 and factsChanged would give it away.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(facts.size(), 0);
        QCOMPARE(callbacks, 0);
        // The one call comes from the first replacement.
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 1);
    }

    // State kept by entry id has to be pruned when an id leaves the list and kept when it stays.
    // One entry is swapped for another here, while the third remains through both lists.
    void replacingForgetsWhatBelongedToGoneEntries()
    {
        Fixture fixture;
        const HistoryEntry kept = tidyOf(fixture.now.addSecs(-60), {"a.png", "b.png"});
        const HistoryEntry gone = tidyOf(fixture.now, {"c.png"});
        fixture.engine.answerUndoAvailability = [&](const QList<QUuid> &) {
            return QHash<QUuid, UndoAvailability>{{kept.id, UndoAvailability::some(1, 2)},
                                                  {gone.id, UndoAvailability::none()}};
        };
        fixture.model.replaceEntries({kept, gone});
        // Waits for a whole refresh, so that the availability of both entries is known before one
        // of them disappears.
        QCoro::waitFor(fixture.model.refreshAvailability());
        fixture.model.toggleExpansion(kept.id);
        fixture.model.toggleExpansion(gone.id);
        QCOMPARE(fixture.model.expanded(), (QSet<QUuid>{kept.id, gone.id}));

        const HistoryEntry added = tidyOf(fixture.now.addSecs(60), {"d.png"});
        // The new entry is dated 12:01 and the kept one 11:59, so the kept one moves from row 1 of
        // the old list to row 1 of the new, now below the added entry.
        fixture.model.replaceEntries({kept, added});

        QCOMPARE(fixture.model.expanded(), QSet<QUuid>{kept.id});
        QCOMPARE(fixture.model.expandedFiles().keys(), QList<QUuid>{kept.id});
        // The known availability stays for the entry still there.
        QCOMPARE(fixture.model.days().first().entries.last().undo, UndoOffer::some(1, 2));
        QCOMPARE(rowIds(*fixture.model.rows()), (QList<QUuid>{added.id, kept.id}));
        // The kept row must survive as the same row. A model reset, or removing and inserting
        // everything, would give other numbers than one in and one out.
        QCOMPARE(fixture.model.rows()->lastDiff(), (HistoryListModel::Diff{.inserted = 1, .removed = 1}));
        QVERIFY(fixture.model.rows()->data(fixture.model.rows()->index(1), HistoryListModel::IsExpandedRole).toBool());
    }

    // What was known of a tidy an undo has changed since would offer its files again.
    void replacingForgetsTheAvailabilityOfAChangedEntry()
    {
        // The entry keeps its id while its records change, so an id alone is not enough to decide
        // whether a remembered availability still holds.
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png", "c.png"});
        fixture.engine.answerUndoAvailability = [&](const QList<QUuid> &) {
            return QHash<QUuid, UndoAvailability>{{tidy.id, UndoAvailability::some(2, 3)}};
        };
        fixture.model.replaceEntries({tidy});
        QCoro::waitFor(fixture.model.refreshAvailability());
        QCOMPARE(fixture.model.days().first().entries.first().undo, UndoOffer::some(2, 3));

        // A copy keeps the id, which makes this a change to the same entry and not a new one. Two
        // of its three files are then marked as put back.
        HistoryEntry undone = tidy;
        undone.records[0] = restored(undone.records[0], fixture.now);
        undone.records[1] = restored(undone.records[1], fixture.now);
        undone.state = HistoryState::partiallyUndone(2, 3);
        // Checked without waiting, since the fake would still report some(2, 3) for this id if it
        // were asked again.
        fixture.model.replaceEntries({undone});

        // Until it is worked out again: the one file not put back.
        QCOMPARE(fixture.model.days().first().entries.first().undo, UndoOffer::all(1));
    }

    // The search looks at file names and ignores case. The second entry has the word only in its
    // folder name, Invoices, so it must vanish from the rows.
    void searchKeepsRowsWithMatchingFileNames()
    {
        Fixture fixture;
        const HistoryEntry invoices = tidyOf(fixture.now, {"Invoice-May.pdf", "photo.png"}, "Documents");
        const HistoryEntry photos = tidyOf(fixture.now.addSecs(-60), {"beach.png"}, "Invoices");
        fixture.model.replaceEntries({invoices, photos});
        const HistoryFacts facts = fixture.model.facts();
        QSignalSpy searched(&fixture.model, &HistoryModel::searchTextChanged);
        QSignalSpy days(&fixture.model, &HistoryModel::daysChanged);

        fixture.model.setSearchText(QStringLiteral("invoice"));

        QCOMPARE(searched.size(), 1);
        QCOMPARE(days.size(), 1);
        QCOMPARE(rowIds(*fixture.model.rows()), QList<QUuid>{invoices.id});
        const HistoryRow row = fixture.model.days().first().entries.first();
        // The row lists just the files that matched: photo.png belongs to the same entry but is
        // left out.
        QCOMPARE(row.matches.size(), 1);
        QCOMPARE(row.matches.first().name, QStringLiteral("Invoice-May.pdf"));
        QCOMPARE(fixture.model.facts(), facts); // facts count every entry

        // Setting the same text again must not emit searchTextChanged.
        fixture.model.setSearchText(QStringLiteral("invoice"));
        QCOMPARE(searched.size(), 1);

        // Blanks are trimmed to an empty query, which brings all rows back and clears their match
        // lists.
        fixture.model.setSearchText(QStringLiteral("   "));
        QCOMPARE(rowIds(*fixture.model.rows()), (QList<QUuid>{invoices.id, photos.id}));
        QVERIFY(fixture.model.days().first().entries.first().matches.isEmpty());
    }

    // An opened row lists failed files as well, in the order of the records, so the failed b.png
    // comes second.
    void togglingOpensAndClosesARow()
    {
        Fixture fixture;
        const HistoryEntry tidy = entry(fixture.now, {moved(downloads("a.png"), downloads("Images/a.png")),
                                                      failed(downloads("b.png"))});
        fixture.model.replaceEntries({tidy});
        QSignalSpy expanded(&fixture.model, &HistoryModel::expandedChanged);
        QSignalSpy rowChanged(fixture.model.rows(), &QAbstractItemModel::dataChanged);

        fixture.model.toggleExpansion(tidy.id);
        QCOMPARE(fixture.model.expandedFiles().value(tidy.id).size(), 2);
        QVERIFY(fixture.model.expandedFiles().value(tidy.id).at(1).failed);
        QCOMPARE(rowChanged.size(), 1);
        // The third argument of dataChanged holds the changed roles. An empty list would mean that
        // everything changed, so the exact pair shows that views refresh only the expansion.
        const auto roles = rowChanged.first().at(2).value<QList<int>>();
        QCOMPARE(roles, (QList<int>{HistoryListModel::IsExpandedRole, HistoryListModel::FilesRole}));

        fixture.model.toggleExpansion(tidy.id);
        QVERIFY(fixture.model.expanded().isEmpty());
        QVERIFY(fixture.model.expandedFiles().isEmpty());
        QCOMPARE(expanded.size(), 2);

        // An unknown id must neither be remembered as expanded nor emit a signal, so the count
        // stays at the two real toggles.
        fixture.model.toggleExpansion(QUuid::createUuid());
        QVERIFY(fixture.model.expanded().isEmpty());
        QCOMPARE(expanded.size(), 2);
    }

    // The first two columns run in parallel, one value per entry, and a later index means a newer
    // entry.
    void lastTidy_data()
    {
        QTest::addColumn<QList<HistoryState>>("states");
        QTest::addColumn<QList<bool>>("onlyFailed");
        QTest::addColumn<int>("expected"); // index, -1 for none

        const QDateTime when = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        QTest::addRow("the newest active") << QList<HistoryState>{HistoryState::active(), HistoryState::active()}
                                           << QList<bool>{false, false} << 1;
        QTest::addRow("a partially undone one still counts")
            << QList<HistoryState>{HistoryState::active(), HistoryState::partiallyUndone(1, 2)}
            << QList<bool>{false, false} << 1;
        QTest::addRow("a fully undone one is passed over")
            << QList<HistoryState>{HistoryState::active(), HistoryState::undone(when)} << QList<bool>{false, false}
            << 0;
        QTest::addRow("one that only failed is passed over")
            << QList<HistoryState>{HistoryState::undone(when), HistoryState::active()} << QList<bool>{false, true}
            << -1;
    }

    void lastTidy()
    {
        QFETCH(QList<HistoryState>, states);
        QFETCH(QList<bool>, onlyFailed);
        QFETCH(int, expected);
        Fixture fixture;
        QList<HistoryEntry> entries;
        for (qsizetype i = 0; i < states.size(); ++i) {
            // Dates grow by a second per index, so the last entry is the newest.
            HistoryEntry tidy = onlyFailed.at(i) ? entry(fixture.now.addSecs(i), {failed(downloads("x.png"))})
                                                 : tidyOf(fixture.now.addSecs(i), {"a.png", "b.png"});
            // Only the state is set; the records still say moved. The fully undone case therefore
            // hangs on the state, and the only-failed case, whose state is active, hangs on the
            // records.
            tidy.state = states.at(i);
            entries.append(tidy);
        }
        fixture.model.replaceEntries(entries);
        const std::optional<HistoryEntry> last = fixture.model.lastTidy();
        if (expected < 0)
            QCOMPARE(last, std::nullopt);
        else
            QCOMPARE(last, std::optional(entries.at(expected)));
    }

    // Before the engine has reported, a row offers all files its records leave undoable;
    // afterwards it offers what the engine said, here 2 of 3.
    void availabilityRefreshShowsWhatTheEngineReports()
    {
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png", "c.png"});
        // Dated a minute earlier, so it becomes row 1 below the undoable entry. Both its record
        // and its state say that it was put back.
        const HistoryEntry undone = [&] {
            HistoryEntry entry = tidyOf(fixture.now.addSecs(-60), {"d.png"});
            entry.records[0] = restored(entry.records[0], fixture.now);
            entry.state = HistoryState::undone(fixture.now);
            return entry;
        }();
        fixture.model.replaceEntries({undone, tidy});
        QCOMPARE(fixture.model.days().first().entries.first().undo, UndoOffer::all(3));

        const UndoTarget target{.entryID = tidy.id, .availability = UndoAvailability::some(2, 3)};
        fixture.engine.answerLatestUndoTarget = [&] { return std::optional(target); };
        fixture.engine.answerUndoAvailability = [&](const QList<QUuid> &) {
            return QHash<QUuid, UndoAvailability>{{tidy.id, UndoAvailability::some(2, 3)}};
        };
        QCoro::waitFor(fixture.model.refreshAvailability());

        // Only undoable entries are asked about.
        QCOMPARE(fixture.engine.availabilityCalls.last()->arguments(), QList<QUuid>{tidy.id});
        QCOMPARE(fixture.model.undoTarget(), std::optional(target));
        QCOMPARE(fixture.model.days().first().entries.first().undo, UndoOffer::some(2, 3));
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(0), HistoryListModel::UndoRole).toInt(),
                 int(UndoOffer::Kind::some));
        QCOMPARE(fixture.model.rows()->data(fixture.model.rows()->index(1), HistoryListModel::IsUndoneRole).toBool(),
                 true);
    }

    // The undo target and the rows are in place before the refresh is told to be over.
    void refreshingLastsUntilTheAnswerIsShown()
    {
        Fixture fixture;
        // With no handler the call stays open until the test releases it, so the time during the
        // refresh can be looked at.
        fixture.engine.answerLatestUndoTarget = nullptr;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png"});
        QSignalSpy refreshing(&fixture.model, &HistoryModel::refreshingChanged);
        std::optional<UndoTarget> targetWhenDone;
        // Takes the target at the very moment the end is signalled. Reading it after the wait
        // would not show whether it was set before the signal or after it.
        QObject::connect(&fixture.model, &HistoryModel::refreshingChanged, [&] {
            if (!fixture.model.isRefreshing())
                targetWhenDone = fixture.model.undoTarget();
        });
        QVERIFY(!fixture.model.isRefreshing());

        fixture.model.replaceEntries({tidy});
        // True as soon as replaceEntries returns, with no turn of the event loop needed.
        QVERIFY(fixture.model.isRefreshing());
        QCOMPARE(refreshing.size(), 1);

        const UndoTarget target{.entryID = tidy.id, .availability = UndoAvailability::all(1)};
        fixture.engine.undoTargetCalls.last()->release(target);
        QTRY_VERIFY(!fixture.model.isRefreshing());
        QCOMPARE(refreshing.size(), 2);
        QCOMPARE(targetWhenDone, std::optional(target));
    }

    void refreshingEndsWithTheLastStarted_data()
    {
        QTest::addColumn<bool>("newestAnswersFirst");
        QTest::addRow("the older answers first") << false;
        QTest::addRow("the newest answers first") << true;
    }

    // An overlapped refresh's answer is dropped: only the last started one ends the
    // refreshing, whatever order the answers come in.
    void refreshingEndsWithTheLastStarted()
    {
        QFETCH(bool, newestAnswersFirst);
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png"});
        // Lets the refresh started by the replacement finish with the default answers first, so
        // that it cannot mix with the two started below. It leaves one undo target call, at index
        // 0.
        fixture.model.replaceEntries({tidy});
        QTRY_VERIFY(!fixture.model.isRefreshing());
        fixture.engine.answerLatestUndoTarget = nullptr;
        fixture.engine.answerUndoAvailability = nullptr;
        QSignalSpy refreshing(&fixture.model, &HistoryModel::refreshingChanged);

        std::array<QCoro::Task<>, 2> tasks{fixture.model.refreshAvailability(), fixture.model.refreshAvailability()};
        QVERIFY(fixture.model.isRefreshing());
        // The second refresh starts while the flag is already set, so there is one change to
        // signal and not two.
        QCOMPARE(refreshing.size(), 1);
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 3);

        // Answers both of the refresh's questions; false when it never asked the second.
        const auto answer = [&](int which) {
            // Index 0 belongs to the replacement, so refresh 0 asked call 1 and refresh 1 asked
            // call 2.
            fixture.engine.undoTargetCalls.at(1 + which)->release(
                UndoTarget{.entryID = tidy.id, .availability = UndoAvailability::some(1, 2)});
            const bool asked = QTest::qWaitFor([&] {
                return std::any_of(fixture.engine.availabilityCalls.cbegin(), fixture.engine.availabilityCalls.cend(),
                                   [](const auto &call) { return !call->isReleased(); });
            });
            for (const auto &call : std::as_const(fixture.engine.availabilityCalls))
                call->release({{tidy.id, UndoAvailability::some(1, 2)}});
            // Waiting for the task makes sure the model has dealt with the answer before the
            // caller checks. The task is moved out, so answer may run only once per index.
            QCoro::waitFor(std::move(tasks.at(which)));
            return asked;
        };
        const int newest = 1;
        const int older = 0;
        QVERIFY(answer(newestAnswersFirst ? newest : older));
        // If the newest answered, the refreshing is over although the older one is still open. If
        // the older answered, it must go on.
        QCOMPARE(fixture.model.isRefreshing(), !newestAnswersFirst);
        QVERIFY(answer(newestAnswersFirst ? older : newest));
        QVERIFY(!fixture.model.isRefreshing());
        // One signal for the start and one for the end, though two refreshes ran.
        QCOMPARE(refreshing.size(), 2);
    }

    // The two refreshes get different answers, some(1, 2) and all(2), so the final state tells
    // whose answer was kept.
    void overlappingAvailabilityRefreshesKeepTheLastStarted()
    {
        Fixture fixture;
        const HistoryEntry tidy = tidyOf(fixture.now, {"a.png", "b.png"});
        fixture.model.replaceEntries({tidy});
        QTRY_COMPARE(fixture.engine.undoTargetCalls.last()->isAnswered(), true);
        fixture.engine.answerLatestUndoTarget = nullptr;
        fixture.engine.answerUndoAvailability = nullptr;

        auto first = fixture.model.refreshAvailability();
        auto second = fixture.model.refreshAvailability();
        QCOMPARE(fixture.engine.undoTargetCalls.size(), 3);
        const UndoTarget secondTarget{.entryID = tidy.id, .availability = UndoAvailability::some(1, 2)};
        fixture.engine.undoTargetCalls.at(2)->release(secondTarget);
        // The only availability question so far is the second refresh's, which is why index 0 is
        // released for it.
        QTRY_COMPARE(fixture.engine.availabilityCalls.size(), 1);
        fixture.engine.availabilityCalls.at(0)->release({{tidy.id, UndoAvailability::some(1, 2)}});
        QCoro::waitFor(std::move(second));

        // The first answers only now; its answers are dropped.
        fixture.engine.undoTargetCalls.at(1)->release(UndoTarget{.entryID = tidy.id,
                                                                 .availability = UndoAvailability::all(2)});
        // An overtaken refresh still asks its second question. It has to be released too, or the
        // wait for the first task would not end.
        QTRY_COMPARE(fixture.engine.availabilityCalls.size(), 2);
        fixture.engine.availabilityCalls.at(1)->release({{tidy.id, UndoAvailability::all(2)}});
        QCoro::waitFor(std::move(first));

        QCOMPARE(fixture.model.undoTarget(), std::optional(secondTarget));
        QCOMPARE(fixture.model.days().first().entries.first().undo, UndoOffer::some(1, 2));
    }
};

// The .moc include after this line has to stay: a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same file.
ZIRU_TEST_MAIN(HistoryModelTest)
#include "tst_HistoryModel.moc"
