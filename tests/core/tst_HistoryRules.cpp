/*
 * Checks three filters that return a set of paths out of a scan: files lying where an undo put
 * them, files dated before a cutoff, and files unchanged since they were put back. The first and
 * last compare the scan with history entries, while the second needs only the scan and a date. The
 * helpers place files and records in the same folder, so the two match when given the same name,
 * and times are set as offsets from one fixed noon. Results are compared as sets, so order does
 * not matter.
 */
#include "TestEnvironment.h"

#include "history/HistoryRules.h"

using Paths = QSet<QString>;
using OptionalDate = std::optional<QDateTime>;
using OptionalIdentity = std::optional<FileIdentity>;

namespace {

// Fixed and in UTC, so the one-second comparisons depend neither on the clock nor on the local
// time zone.
const QDateTime noon(QDate(2026, 11, 5), QTime(12, 0), Qt::UTC);

// The default identity, file id 7 and size 100, equals the one used for the record in
// restoredFiles_data, so a plain file matches it. The size follows the identity so that the two
// agree, and is 0 without one.
ScannedFile file(const QString &name, const QDateTime &modified, std::optional<QDateTime> added = std::nullopt,
                 std::optional<FileIdentity> identity = FileIdentity{.fileID = 7, .size = 100})
{
    return {.url = QStringLiteral("/home/ana/Desktop/") + name,
            .size = identity ? identity->size : 0,
            .modified = modified,
            .added = added,
            .created = modified,
            .identity = identity,
            .screenCapture = std::nullopt};
}

// A moved file that went back to its original path. Identity and time can each be left out to
// build incomplete records, while restoredPath is set in any case.
HistoryRecord putBack(const QString &name, std::optional<FileIdentity> identity, std::optional<QDateTime> at)
{
    return {.from = QStringLiteral("/home/ana/Desktop/") + name,
            .to = QStringLiteral("/home/ana/Desktop/Sorted/") + name,
            .outcome = RecordOutcome::moved(),
            .restoredPath = QStringLiteral("/home/ana/Desktop/") + name,
            .restoredAt = at,
            .restoredIdentity = identity};
}

// The id is random on each call, so tests must not compare it.
HistoryEntry entryOf(QList<HistoryRecord> records, HistoryState state = HistoryState::active())
{
    return {.id = QUuid::createUuid(), .date = noon.addDays(-1), .records = records, .state = state};
}

} // namespace

class HistoryRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the path counts: whatever the file is now and whatever the entry's state.
    void heldBack()
    {
        // Has neither an identity nor a time, yet its path must be held back: the restored path is
        // enough.
        const HistoryRecord back = putBack(QStringLiteral("a.txt"), std::nullopt, std::nullopt);
        const HistoryRecord notBack{.from = QStringLiteral("/home/ana/Desktop/b.txt"),
                                    .to = QStringLiteral("/home/ana/Desktop/Sorted/b.txt"),
                                    .outcome = RecordOutcome::moved()};
        // Came back as "c 2.txt", so that path is held back. The original "c.txt" is not, although
        // a file of that name is in the scan.
        HistoryRecord renamedBack = putBack(QStringLiteral("c.txt"), std::nullopt, noon);
        renamedBack.restoredPath = QStringLiteral("/home/ana/Desktop/c 2.txt");
        const QList<HistoryEntry> entries = {entryOf({back, notBack}),
                                             entryOf({renamedBack}, HistoryState::undone(noon))};
        const QList<ScannedFile> files = {file(QStringLiteral("a.txt"), noon.addDays(2), std::nullopt, std::nullopt),
                                          file(QStringLiteral("b.txt"), noon),
                                          file(QStringLiteral("c.txt"), noon),
                                          file(QStringLiteral("c 2.txt"), noon)};

        QCOMPARE(HeldBack::paths(entries, files),
                 Paths({QStringLiteral("/home/ana/Desktop/a.txt"), QStringLiteral("/home/ana/Desktop/c 2.txt")}));
        // A path must be both in the history and in the scan, so either side being empty gives an
        // empty set.
        QCOMPARE(HeldBack::paths({}, files), Paths());
        QCOMPARE(HeldBack::paths(entries, {}), Paths());
    }

    // A file is kept when its date lies strictly before the cutoff: 11:59:59 is kept against noon,
    // 12:00:00 is not. The date is the added date if there is one, otherwise the modification
    // date. Without a cutoff nothing is kept, however old.
    void keptBack_data()
    {
        QTest::addColumn<ScannedFile>("scanned");
        QTest::addColumn<OptionalDate>("cutoff");
        QTest::addColumn<bool>("kept");
        QTest::addRow("no cutoff") << file(QStringLiteral("a"), noon.addYears(-1)) << OptionalDate() << false;
        QTest::addRow("added a second before") << file(QStringLiteral("a"), noon, noon.addSecs(-1)) << OptionalDate(noon)
                                               << true;
        QTest::addRow("added at the cutoff") << file(QStringLiteral("a"), noon.addDays(-3), noon) << OptionalDate(noon)
                                             << false;
        // Modified three days before the cutoff but added one second after it. Taking the earlier
        // of the two dates would wrongly keep the file.
        QTest::addRow("the added date wins over an older modification")
            << file(QStringLiteral("a"), noon.addDays(-3), noon.addSecs(1)) << OptionalDate(noon) << false;
        QTest::addRow("no added date: modified before")
            << file(QStringLiteral("a"), noon.addSecs(-1)) << OptionalDate(noon) << true;
        QTest::addRow("no added date: modified at the cutoff")
            << file(QStringLiteral("a"), noon) << OptionalDate(noon) << false;
    }

    void keptBack()
    {
        QFETCH(ScannedFile, scanned);
        QFETCH(OptionalDate, cutoff);
        QFETCH(bool, kept);
        const Paths expected = kept ? Paths({scanned.url}) : Paths();
        // The second file is a day newer than noon and must stay out of the result in each row.
        QCOMPARE(KeptBack::paths({scanned, file(QStringLiteral("new"), noon.addDays(1))}, cutoff), expected);
    }

    // A match needs the same path, file id and size, and a modification no later than the
    // put-back: equal times pass, one second later fails. Where the scan or the record lacks a
    // value to compare, the file does not count as unchanged.
    void restoredFiles_data()
    {
        const FileIdentity identity{.fileID = 7, .size = 100};
        QTest::addColumn<ScannedFile>("scanned");
        QTest::addColumn<QList<HistoryRecord>>("records");
        QTest::addColumn<bool>("unchanged");
        const HistoryRecord record = putBack(QStringLiteral("a.txt"), identity, noon);
        QTest::addRow("modified at the put-back") << file(QStringLiteral("a.txt"), noon) << QList{record} << true;
        QTest::addRow("modified a second later")
            << file(QStringLiteral("a.txt"), noon.addSecs(1)) << QList{record} << false;
        QTest::addRow("same path, another size")
            << file(QStringLiteral("a.txt"), noon, std::nullopt, FileIdentity{.fileID = 7, .size = 101})
            << QList{record} << false;
        QTest::addRow("same path, another file")
            << file(QStringLiteral("a.txt"), noon, std::nullopt, FileIdentity{.fileID = 8, .size = 100})
            << QList{record} << false;
        QTest::addRow("no identity") << file(QStringLiteral("a.txt"), noon, std::nullopt, std::nullopt)
                                     << QList{record} << false;
        QTest::addRow("a record without restoredAt")
            << file(QStringLiteral("a.txt"), noon) << QList{putBack(QStringLiteral("a.txt"), identity, std::nullopt)}
            << false;
        QTest::addRow("a record without restoredIdentity")
            << file(QStringLiteral("a.txt"), noon) << QList{putBack(QStringLiteral("a.txt"), std::nullopt, noon)}
            << false;
        // The file is a day newer than the first record allows, but the second record's time
        // equals it. One matching record is enough, so the search must not stop at the first with
        // the same path.
        QTest::addRow("a later put-back of the same path matches")
            << file(QStringLiteral("a.txt"), noon.addDays(1))
            << QList{record, putBack(QStringLiteral("a.txt"), identity, noon.addDays(1))} << true;
        QTest::addRow("another path") << file(QStringLiteral("b.txt"), noon) << QList{record} << false;
    }

    void restoredFiles()
    {
        QFETCH(ScannedFile, scanned);
        QFETCH(QList<HistoryRecord>, records);
        QFETCH(bool, unchanged);
        const Paths expected = unchanged ? Paths({scanned.url}) : Paths();
        QCOMPARE(RestoredFiles::paths({entryOf(records)}, {scanned}), expected);
    }
};

ZIRU_TEST_MAIN(HistoryRulesTest)
#include "tst_HistoryRules.moc"
