/*
 * Runs HistoryStore and HistoryFile against real files in temporary folders: a missing history,
 * appending, pruning, undoing, and files that are damaged, newer or impossible to write. A typical
 * test prepares history.json, opens a store, acts on it, then compares the entries in memory with
 * what is on disk, often through a second store opened on the same folder. The current time is
 * handed to the store as an argument, so expected dates, age limits and file names are fixed.
 * QtTest feeds a function ending in _data to the test of the same name, one run per row.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "files/FileIdentity.h"
#include "fs/FileMoves.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <limits>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Whole seconds in UTC, because the file keeps dates in that form: a time with milliseconds would
// no longer compare equal after a store is reopened. The names expected for files set aside are
// built from it too.
const QDateTime now = QDateTime(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC);

// Tells a replaced file from an untouched one even when the bytes are the same, since a new file
// moved over the old one brings its own inode. Gives 0 when the path cannot be examined, and does
// not follow a symbolic link.
ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// ZIRU_TEST_DATA has to be a string literal, as it is joined to the one beside it by the
// preprocessor's rules.
QByteArray fixture(const char *name)
{
    return readFile(QStringLiteral(ZIRU_TEST_DATA "/history/") + QLatin1String(name));
}

// Entries told apart by their id's last number.
HistoryEntry entryAt(const QDateTime &date, int number)
{
    // The number is padded with zeros to the twelve digits of the id's last group, so 7 ends in
    // 000000000007 and the id stays well formed. The fileID is 2^53 + 1, the first whole number a
    // double cannot hold; going through one anywhere would change it and break the comparisons.
    return HistoryEntry{.id = QUuid(u"00000000-0000-4000-8000-%1"_s.arg(number, 12, 10, QLatin1Char('0'))),
                        .date = date,
                        .kind = HistoryKind::automatic,
                        .ruleNames = {u"Documents"_s},
                        .records = {HistoryRecord{.from = u"/home/ana/Downloads/%1.pdf"_s.arg(number),
                                                  .to = u"/home/ana/Documents/%1.pdf"_s.arg(number),
                                                  .identity = FileIdentity{.fileID = 9007199254740993ull, .size = 1},
                                                  .outcome = RecordOutcome::moved()}}};
}

// Undoes the padding of entryAt(): the last twelve characters are read as a decimal number. The
// order of the entries is kept, so one comparison checks both which entries are left and how they
// are sorted.
QList<int> numbers(const QList<HistoryEntry> &entries)
{
    QList<int> result;
    for (const HistoryEntry &entry : entries)
        result.append(entry.id.toString(QUuid::WithoutBraces).right(12).toInt());
    return result;
}

// Goes through the envelope and not through a store, so a test can lay down entries that are out
// of order, too many or about to expire.
void writeHistory(const QString &path, const QList<HistoryEntry> &entries)
{
    writeFile(path, StoreJson::encode(HistoryFile::Envelope{.entries = entries}.toJson()));
}

// Members are initialised in the order they are declared, and each one reads the one before it, so
// they must not be reordered. The data folder is only named here, not created. The directory is
// deleted with this object, so declare it before the stores that use it.
struct Folder
{
    QTemporaryDir dir;
    TidyLocations locations = TidyLocations::make(dir.path(), dir.path() + u"/data"_s);
    QString history = locations.dataFolder + u"/history.json"_s;
};

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file; without it the
// meta-object code is missing and the private slots cannot be found and run as tests.
class tst_HistoryStore : public QObject
{
    Q_OBJECT

private slots:
    // Opening a store where nothing has been saved is no issue and leaves the disk alone, down to
    // the data folder itself. The first append creates both folder and file.
    void missingFileThenFirstAppend()
    {
        Folder folder;
        HistoryStore store(folder.locations, now);
        QVERIFY(store.entries().isEmpty());
        QCOMPARE(store.loadIssue(), std::nullopt);
        QVERIFY(!FileMoves::exists(folder.locations.dataFolder));

        QCOMPARE(store.append(entryAt(now, 1), now), std::nullopt);

        const QByteArray bytes = readFile(folder.history);
        // This only shows that the store and the envelope agree. The literal fragments below pin
        // the format itself, so a change made to both at once is still noticed.
        QCOMPARE(bytes, StoreJson::encode(HistoryFile::Envelope{.entries = store.entries()}.toJson()));
        QVERIFY2(bytes.startsWith("{\n    \"entries\": [\n"), bytes.constData());
        QVERIFY(bytes.endsWith("    \"schemaVersion\": 2\n}\n"));
        QVERIFY(bytes.contains("\"date\": \"2026-11-05T14:03:22Z\""));
        // Written digit for digit; by way of a double it would come out as 9007199254740992.
        QVERIFY(bytes.contains("\"fileID\": 9007199254740993"));
        QVERIFY(bytes.contains("\"id\": \"00000000-0000-4000-8000-000000000001\""));
        const HistoryStore reopened(folder.locations, now);
        QCOMPARE(reopened.entries(), QList{entryAt(now, 1)});
        QCOMPARE(reopened.loadIssue(), std::nullopt);
    }

    // The file is written without building its QJsonObject; the bytes are the same
    // as through it, for every field and state an entry can have.
    void fileBytesMatchTheEnvelope_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        const std::optional<HistoryEntry> stored = HistoryEntry::fromJson(QJsonDocument::fromJson(fixture("entry.json")).object());
        // The row for the stored fixture dereferences this value, so the function must stop here
        // if the fixture does not decode.
        QVERIFY(stored);

        // Collects the less common values in one entry: no rule names, created directories,
        // failures with and without a text, and records that have only a source and an outcome.
        HistoryEntry failures = entryAt(now, 2);
        failures.kind = HistoryKind::reviewed;
        failures.ruleNames = {};
        failures.createdDirectories = {u"/home/ana/Documents/PDF"_s, u"/home/ana/Documents/PDF/2026"_s};
        for (const FailureReason &reason :
             {FailureReason::of(FailureReason::Kind::noPermission), FailureReason::of(FailureReason::Kind::differentFile),
              FailureReason::other(u"No space left on device"_s), FailureReason::other({})})
            failures.records.append(HistoryRecord{.from = u"/home/ana/x"_s, .outcome = RecordOutcome::failed(reason)});
        // A failed outcome read without a reason is written as "other".
        failures.records.append(HistoryRecord{.from = u"/home/ana/y"_s,
                                              .outcome = {.kind = RecordOutcome::Kind::failed}});
        failures.state = HistoryState::partiallyUndone(1, 7);

        // Only the first record has its restored fields set, so one entry shows them both present
        // and absent. The identity with 0 and -1 covers a zero and a negative number.
        HistoryEntry undone = entryAt(now.addSecs(5), 3);
        undone.kind = HistoryKind::onboarding;
        undone.records[0].restoredPath = u"/home/ana/Downloads/3 2.pdf"_s;
        undone.records[0].restoredAt = now.addSecs(60);
        undone.records[0].restoredIdentity = FileIdentity{.fileID = 0, .size = -1};
        undone.records.append(HistoryRecord{.from = u"/home/ana/trashed"_s, .to = u"/home/ana/.local/share/Trash/files/t"_s,
                                            .outcome = RecordOutcome::trashed()});
        undone.state = HistoryState::undone(now.addSecs(60));

        // Covers what JSON has to escape as well as what it does not: quotes, a backslash, a tab
        // and a line break, an accented letter, a surrogate pair, a high surrogate with no
        // partner, and DEL.
        HistoryEntry texts = entryAt(now, 4);
        texts.ruleNames = {u"Quotes \" and \\ back"_s, QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x93\x84"), u"tab\there"_s};
        texts.records[0].from = u"/home/ana/line\nbreak"_s + QChar(0xd800) + QChar(0x7f);
        // Larger than qint64 can hold, so both ways of writing must treat the top bit alike.
        texts.records[0].identity = FileIdentity{.fileID = std::numeric_limits<std::uint64_t>::max(), .size = 0};

        QTest::addRow("no entries") << QList<HistoryEntry>{};
        QTest::addRow("the stored fixture") << QList{*stored};
        QTest::addRow("every state and outcome") << QList{entryAt(now, 1), failures, undone};
        QTest::addRow("texts that need escaping") << QList{texts};
    }

    void fileBytesMatchTheEnvelope()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QCOMPARE(HistoryFile::encode(entries), StoreJson::encode(HistoryFile::Envelope{.entries = entries}.toJson()));
    }

    void prune_data()
    {
        // An entry's place in this list becomes its number in prune(), and "kept" lists those
        // numbers in the order expected afterwards. A negative age lies in the future.
        QTest::addColumn<QList<qint64>>("secondsBefore");
        QTest::addColumn<QList<int>>("kept");
        const qint64 days30 = HistoryFile::retention;
        // The limit itself is inclusive: entry 0 is exactly as old as allowed and stays, entry 1
        // is one second older and goes, entry 2 is new.
        QTest::addRow("exactly 30 days stays, a second older goes") << QList<qint64>{days30, days30 + 1, 0}
                                                                    << QList<int>{0, 2};
        QTest::addRow("sorted oldest first") << QList<qint64>{10, 30, 20} << QList<int>{1, 2, 0};
        // Entry 1 is the oldest and moves to the front; 0, 2 and 3 share a date and stay in that
        // order, which needs a stable sort.
        QTest::addRow("equal dates keep their order") << QList<qint64>{5, 9, 5, 5} << QList<int>{1, 0, 2, 3};
        QTest::addRow("a date in the future stays") << QList<qint64>{-60, 0} << QList<int>{1, 0};
        QTest::addRow("nothing") << QList<qint64>{} << QList<int>{};
    }

    void prune()
    {
        QFETCH(QList<qint64>, secondsBefore);
        QFETCH(QList<int>, kept);
        QList<HistoryEntry> entries;
        for (qsizetype i = 0; i < secondsBefore.size(); ++i)
            entries.append(entryAt(now.addSecs(-secondsBefore[i]), int(i)));
        QCOMPARE(numbers(HistoryFile::prune(entries, now)), kept);
    }

    // Limits are applied in memory when a store is created, but the file keeps its old bytes until
    // something is saved.
    void creationKeepsNewest1000AndWritesNothing()
    {
        Folder folder;
        QList<HistoryEntry> entries;
        // Dates run from 1005 seconds before now to 1 second before. Dropping the five oldest
        // leaves numbers 5 to 1004, hence the first date of -1000 and the last of -1 below.
        for (int i = 0; i < 1005; ++i)
            entries.append(entryAt(now.addSecs(-1005 + i), i));
        // Out of date order in the file: sorted in memory.
        std::swap(entries[10], entries[1000]);
        writeHistory(folder.history, entries);
        const QByteArray before = readFile(folder.history);

        HistoryStore store(folder.locations, now);

        QCOMPARE(store.entries().size(), 1000);
        QCOMPARE(store.entries().first().date, now.addSecs(-1000));
        QCOMPARE(store.entries().last().date, now.addSecs(-1));
        // The first and last dates alone would not reveal the swapped pair, as both of those
        // entries lie inside the kept range.
        QVERIFY(std::is_sorted(store.entries().begin(), store.entries().end(),
                               [](const HistoryEntry &a, const HistoryEntry &b) { return a.date < b.date; }));
        QCOMPARE(readFile(folder.history), before);

        QCOMPARE(store.save(), std::nullopt);
        const HistoryStore reopened(folder.locations, now);
        QCOMPARE(reopened.entries(), store.entries());
    }

    void appendPrunesAndSorts()
    {
        Folder folder;
        // Entry 1 sits exactly on the age limit, so it survives at this time and falls out one
        // second later.
        writeHistory(folder.history, {entryAt(now.addSecs(-HistoryFile::retention), 1), entryAt(now.addSecs(-10), 2)});
        HistoryStore store(folder.locations, now);
        QCOMPARE(numbers(store.entries()), QList<int>({1, 2}));

        // Older than every other entry: first, not last.
        QCOMPARE(store.append(entryAt(now.addSecs(-100), 3), now), std::nullopt);
        QCOMPARE(numbers(store.entries()), QList<int>({1, 3, 2}));

        // One second later, entry 1 is past the limit; an entry older than 30 days
        // is dropped at once, and the file is still written.
        const QDateTime later = now.addSecs(1);
        // The entry appended next is dropped again and leaves no trace in the file, so a changed
        // inode is what shows that a write took place.
        const ino_t inode = inodeOf(folder.history);
        QCOMPARE(store.append(entryAt(later.addSecs(-HistoryFile::retention - 1), 4), later), std::nullopt);
        QCOMPARE(numbers(store.entries()), QList<int>({3, 2}));
        QVERIFY(inodeOf(folder.history) != inode);
        QCOMPARE(numbers(HistoryStore(folder.locations, later).entries()), QList<int>({3, 2}));
    }

    void appendKeepsAtMost1000()
    {
        Folder folder;
        QList<HistoryEntry> entries;
        // Dates run from 2000 to 1001 seconds before now, with number 0 the oldest. Appending
        // number 1000 makes 1001 entries, so 0 is dropped and 1 becomes the first.
        for (int i = 0; i < 1000; ++i)
            entries.append(entryAt(now.addSecs(-2000 + i), i));
        writeHistory(folder.history, entries);
        HistoryStore store(folder.locations, now);

        QCOMPARE(store.append(entryAt(now, 1000), now), std::nullopt);
        QCOMPARE(store.entries().size(), 1000);
        QCOMPARE(numbers(store.entries()).first(), 1);
        QCOMPARE(numbers(store.entries()).last(), 1000);

        // Older than all 1000: not among the newest, so gone again.
        QCOMPARE(store.append(entryAt(now.addSecs(-5000), 5000), now), std::nullopt);
        // At 5000 seconds the new entry is far from the age limit; the limit on the count is what
        // removes it.
        QCOMPARE(numbers(store.entries()).first(), 1);
    }

    // A history written by a newer version can be looked at and changed in memory, while each
    // attempt to save returns the read-only error and the file stays as it was.
    void newerVersionIsShownButNeverWritten()
    {
        Folder folder;
        const QByteArray original = fixture("newer.json");
        writeFile(folder.history, original);
        const ino_t inode = inodeOf(folder.history);

        HistoryStore store(folder.locations, now);

        QCOMPARE(store.loadIssue(), std::optional(StoreLoadIssue::newerVersion(3)));
        QVERIFY(store.isReadOnly());
        // Unpruned and in the file's order, the entry from 2020 included.
        QCOMPARE(store.entries().size(), 2);
        QCOMPARE(store.entries()[1].date, QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));

        const HistorySaveError readOnly{.cause = StoreError::readOnly};
        QCOMPARE(store.append(entryAt(now, 9), now), std::optional(readOnly));
        // Append still adds and prunes in memory: the entry from 2020 goes.
        QCOMPARE(store.entries().size(), 2);
        QCOMPARE(store.entries()[1].id, entryAt(now, 9).id);
        // Undo still runs on a read-only store: the entry is found, so there is a report, and the
        // failed save is returned beside it.
        const HistoryUndoResult undone = store.undo(store.entries()[0].id, now);
        QVERIFY(undone.report);
        QCOMPARE(undone.saveError, std::optional(readOnly));
        QCOMPARE(store.save(), std::optional(readOnly));

        // Three ways a write could show: other bytes, the same bytes in a new file, or an extra
        // file beside it, hidden ones included.
        QCOMPARE(readFile(folder.history), original);
        QCOMPARE(inodeOf(folder.history), inode);
        QCOMPARE(QDir(folder.locations.dataFolder).entryList(QDir::Files | QDir::Hidden), QStringList{u"history.json"_s});
    }

    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("an entry without a state") << fixture("missing-state.json");
        // JSONStoreFile takes a file with no version as current, yet this history without one is
        // expected to end up unreadable.
        QTest::addRow("no schemaVersion") << fixture("versionless.json");
        QTest::addRow("not JSON") << QByteArray("{\"entries\": [");
        // This row and the next are valid JSON of the wrong shape, so parsing alone does not
        // settle whether a file is readable.
        QTest::addRow("an array") << QByteArray("[]");
        QTest::addRow("entries not an array") << QByteArray("{\"entries\": {}, \"schemaVersion\": 2}");
        QTest::addRow("a date with fractions")
            << fixture("missing-state.json").replace("2026-11-05T14:03:22Z", "2026-11-05T14:03:22.5Z");
    }

    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        Folder folder;
        writeFile(folder.history, bytes);

        HistoryStore store(folder.locations, now);

        // The name carries the time given to the constructor, with dashes in place of the colons.
        const QString kept = folder.locations.dataFolder + u"/history.unreadable-2026-11-05T14-03-22Z.json"_s;
        QCOMPARE(store.loadIssue(), std::optional(StoreLoadIssue::unreadable(kept)));
        QVERIFY(!store.isReadOnly());
        QVERIFY(store.entries().isEmpty());
        QCOMPARE(readFile(kept), bytes);
        // Once the damaged file has moved, its old path is free. The store may therefore write
        // again, and the append below starts a new history without touching the kept copy.
        QVERIFY(!FileMoves::exists(folder.history));

        QCOMPARE(store.append(entryAt(now, 1), now), std::nullopt);
        const HistoryStore reopened(folder.locations, now);
        QCOMPARE(reopened.loadIssue(), std::nullopt);
        QCOMPARE(numbers(reopened.entries()), QList<int>{1});
    }

    void undoAfterRestart()
    {
        Folder folder;
        const QString downloads = folder.dir.filePath(u"Downloads"_s);
        QList<PlannedMove> moves;
        for (const QString &name : {u"a.pdf"_s, u"b.pdf"_s}) {
            // Each file holds its own name, so the content read after the undo proves which file
            // came back. The identity is taken after this write, since it describes the file on
            // disk.
            writeFile(downloads + u"/"_s + name, name.toUtf8());
            moves.append(PlannedMove{.source = downloads + u"/"_s + name,
                                     .destination = downloads + u"/PDF/"_s + name,
                                     .group = u"PDF"_s,
                                     .reason = u"PDF"_s,
                                     .groupDirectory = downloads + u"/PDF"_s,
                                     .sourceIdentity = FileIdentity::current(downloads + u"/"_s + name)});
        }
        const std::optional<HistoryEntry> entry =
            Mover::apply(moves, HistoryKind::automatic, FolderTrash(u"/nonexistent"_s), now);
        QVERIFY(entry);
        {
            // The inner scope ends this store before the next one opens, so the undo below can
            // rely only on what was saved.
            HistoryStore store(folder.locations, now);
            QCOMPARE(store.append(*entry, now), std::nullopt);
        }

        HistoryStore restarted(folder.locations, now.addSecs(60));
        QCOMPARE(restarted.entries(), QList{*entry});
        const HistoryUndoResult result = restarted.undo(entry->id, now.addSecs(60));

        // The fields not named here keep their defaults, so this also asserts that there was no
        // save error and nothing was left unrestored.
        QCOMPARE(result, (HistoryUndoResult{.report = UndoReport{.restored = 2}}));
        QCOMPARE(readFile(downloads + u"/a.pdf"_s), QByteArray("a.pdf"));
        // The folder did not exist before the move, so undoing the move takes it away again as
        // well.
        QVERIFY(!FileMoves::exists(downloads + u"/PDF"_s));
        const HistoryStore again(folder.locations, now.addSecs(120));
        // The state holds the time of the undo, not that of the move or of this reopening.
        QCOMPARE(again.entries().first().state, HistoryState::undone(now.addSecs(60)));
        QCOMPARE(again.entries().first().records[0].restoredPath, std::optional(downloads + u"/a.pdf"_s));
    }

    void undoOfUnknownIdWritesNothing()
    {
        Folder folder;
        HistoryStore store(folder.locations, now);
        // With no matching entry there is neither a report nor a save error, and no file is
        // created.
        QCOMPARE(store.undo(QUuid::createUuid(), now), HistoryUndoResult{});
        QVERIFY(!FileMoves::exists(folder.history));
    }

    // The files were put back even though the history could not be written: the
    // report still says so.
    void saveFailureKeepsTheReport()
    {
        QTemporaryDir dir;
        // A regular file stands where a folder is needed, so the data folder below it cannot be
        // created and saving fails with ENOTDIR. This works for root too, unlike removing write
        // permission.
        writeFile(dir.filePath(u"blocker"_s), "a file where the data folder's parent should be");
        const TidyLocations locations = TidyLocations::make(dir.path(), dir.filePath(u"blocker/data"_s));
        HistoryStore store(locations, now);
        // For loading, a path that leads through a plain file counts as a missing history, not as
        // a damaged one.
        QCOMPARE(store.loadIssue(), std::nullopt);

        const std::optional<HistorySaveError> failed = store.append(entryAt(now, 1), now);

        QVERIFY(failed);
        const FsError *error = std::get_if<FsError>(&failed->cause);
        QVERIFY(error);
        QCOMPARE(error->code, ENOTDIR);
        QVERIFY(failed->message().contains(error->message));
        // The entry stays in memory although it could not be saved.
        QCOMPARE(store.entries().size(), 1);

        const HistoryUndoResult undone = store.undo(entryAt(now, 1).id, now);
        QVERIFY(undone.report);
        // The entry's paths are made up, so its single record has nothing to put back and is
        // listed as not restored. The report and the save error still arrive together.
        QCOMPARE(undone.report->notRestored.size(), 1);
        QVERIFY(undone.saveError);
    }

    void readOnlyMessage()
    {
        QCOMPARE(HistorySaveError{.cause = StoreError::readOnly}.message(),
                 u"The file couldn't be saved because it is read-only."_s);
    }
};

ZIRU_TEST_MAIN(tst_HistoryStore)
#include "tst_HistoryStore.moc"
