/*
 * Checks that a tidy or an undo cut short by a kill is brought to a consistent end at the next
 * start. A test plans moves with a Fixture, begins a journal, carries out part of the work by hand
 * or through the Mover, and drops the journal to stand for the kill. Fixture::recover then loads
 * the history and runs the recovery, and the test compares the report, the history entries and the
 * files on disk. The order matters: the journal must begin before files move, and be dropped
 * before recovery reads it.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "engine/JournaledTidy.h"
#include "files/FileIdentity.h"
#include "fs/FileMoves.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "history/TidyJournal.h"
#include "history/TidyRecovery.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A Downloads and a Documents folder, the data folder and a trash of their own.
struct Fixture
{
    // Must stay the first member: the paths below are initialised from it in the order of
    // declaration, and its destructor removes the whole tree when the test ends.
    QTemporaryDir root;
    QString downloads = root.path() + u"/Downloads"_s;
    QString documents = root.path() + u"/Documents"_s;
    QString data = root.path() + u"/data"_s;
    QString dataHome = root.path() + u"/xdg"_s;

    // Documents is deliberately not created here, so a plan into Documents/PDF has two missing
    // folders unless the test makes them first. Tests about createdDirectories depend on this.
    Fixture()
    {
        QDir().mkpath(downloads);
        QDir().mkpath(data);
        // The variable belongs to the whole process and outlives the fixture; the next Fixture
        // overwrites it. It must be set before a test uses SystemTrash, so that trashed files land
        // below dataHome and not in the trash of whoever runs the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }

    [[nodiscard]] TidyLocations locations() const { return TidyLocations::make(root.path(), data); }

    // A file in Downloads planned into Documents/PDF (or to the Trash).
    [[nodiscard]] PlannedMove add(const QString &name, const QByteArray &bytes, RuleAction action = RuleAction::move)
    {
        // The file is written before its identity is taken, because the plan must hold the
        // identity of the file as it was planned. A test that rewrites the file afterwards makes
        // the plan stale on purpose. For a trash move the destination is just the planned name;
        // the trash may choose another.
        const QString from = downloads + u"/"_s + name;
        writeFile(from, bytes);
        const QString folder = action == RuleAction::trash ? locations().trashFolder : documents + u"/PDF"_s;
        return {.source = from, .destination = folder + u"/"_s + name, .reason = u"PDF"_s,
                .action = action, .groupDirectory = folder, .sourceIdentity = FileIdentity::current(from)};
    }

    [[nodiscard]] std::shared_ptr<TidyJournal> begin(const QList<PlannedMove> &moves) const
    {
        // The missing folders are noted at this moment, so whatever a test creates earlier counts
        // as already there. A journal that cannot be begun comes back as null, which callers test
        // with QVERIFY before they use it.
        FsResult<std::shared_ptr<TidyJournal>> journal =
            TidyJournal::begin(data, JournalPlan::of(moves, HistoryKind::automatic, now()), nullptr);
        return journal ? *journal : nullptr;
    }

    // The next start: the history loads, then the journals are finished.
    RecoveryReport recover(std::unique_ptr<HistoryStore> &store) const
    {
        // The caller owns the new store and can look at it after the recovery. Passing the same
        // pointer twice stands for two starts in a row, since the second call loads the history
        // from disk again.
        store = std::make_unique<HistoryStore>(locations(), now());
        return TidyRecovery::run(*store, locations(), now());
    }

    [[nodiscard]] static QDateTime now()
    {
        // Fractions of a second are cut off, so 10:00:00.750 becomes 10:00:00.000. Two calls in
        // one test can still differ by a second, so tests should not expect them to be equal.
        return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    }
};

// A copy of `from` at `to` as the copy across file systems leaves it: a new file
// with the same bytes, noted in the journal before its rename into place.
void placeCopy(TidyJournal &journal, qsizetype index, const QString &from, const QString &to)
{
    // The temporary lies in the target's own folder, so the last step is a rename within one file
    // system. That keeps the inode, and the identity noted for the temporary still fits the file
    // at its final name.
    const QString temporary = Text::parentPath(to) + u"/.ziru-0123456789abcdef.partial"_s;
    writeFile(temporary, readFile(from));
    // Zero means the note was taken; another value is an error code. A failing check here returns
    // from this helper alone, so the calling test runs on, though it is marked as failed.
    QCOMPARE(journal.copyReady(index, temporary), 0);
    QVERIFY(FileMoves::renameNoReplace(temporary, to));
}

// A journal as any program could leave it: the plan's moves as JSON and the lines of its log.
QString writeJournal(const QString &data, const QJsonArray &moves, const QByteArray &log = {})
{
    // Goes around TidyJournal::begin on purpose, so that a test can put claims in the plan that
    // the program's own planning would not produce. Returns the path of the plan file; the log
    // lies beside it with the same stem.
    const QString stem = data + u"/tidy-journal-"_s + StoreIds::toText(QUuid::createUuid());
    // The prefix "tidy-journal-" is 13 characters long, so mid(13) leaves the bare id. The id in
    // the plan thus agrees with the one in the file name, and a refusal cannot come from a
    // mismatch between them.
    const QJsonObject plan{{u"date"_s, StoreDates::toText(QDateTime::currentDateTimeUtc().addSecs(-60))},
                           {u"id"_s, Text::lastPathComponent(stem).mid(13)},
                           {u"kind"_s, u"automatic"_s},
                           {u"missingFolders"_s, QJsonArray{}},
                           {u"moves"_s, moves},
                           {u"ruleNames"_s, QJsonArray{u"PDF"_s}},
                           {u"schemaVersion"_s, 1}};
    writeFile(stem + u".json"_s, QJsonDocument(plan).toJson());
    writeFile(stem + u".log"_s, log);
    return stem + u".json"_s;
}

// Without an identity the key is left out altogether, not written as null.
QJsonObject moveJson(const QString &from, const QString &to, const std::optional<FileIdentity> &identity,
                     const QString &action = u"move"_s)
{
    QJsonObject move{{u"action"_s, action}, {u"from"_s, from}, {u"to"_s, to}};
    if (identity)
        move.insert(u"identity"_s, identity->toJson());
    return move;
}

// The log holds one compact object per line, so the line feed is part of the format: it separates
// this note from the next one.
QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Gives a line such as {"copy":1,"identity":{...}}, where 1 is the position in the plan's moves.
// With no identity, an empty object stands in its place, so the key is there in either case.
QByteArray copyNote(qsizetype index, const std::optional<FileIdentity> &identity)
{
    return line({{u"copy"_s, qint64(index)}, {u"identity"_s, identity ? identity->toJson() : QJsonObject()}});
}

// Every file below `folder` but the journals and the history in `data`, with its
// bytes and inode: what recovery must leave as it is.
QMap<QString, QPair<QByteArray, ino_t>> filesBelow(const QString &folder, const QString &data)
{
    // The inode is kept beside the bytes so that a file replaced by an equal copy shows up as a
    // change. Two such maps compare equal when the same paths hold the same bytes in the same
    // files.
    QMap<QString, QPair<QByteArray, ino_t>> files;
    // Hidden is needed because the partial copies begin with a dot; without it, a wrongly removed
    // .ziru file would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        // Recovery is expected to change these files, so they would spoil the comparison. The
        // exception covers files directly in the data folder alone; a rules.json there is still
        // compared.
        if (Text::parentPath(path) == data && (name == u"history.json"_s || name.startsWith(u"tidy-journal-"_s)))
            continue;
        // Zeroed first, so that a failing lstat gives inode 0 and not a stray value.
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        files.insert(path, {readFile(path), st.st_ino});
    }
    return files;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs first and supplies
// the rows that the slot of the same name fetches, and the test runs once per row with fresh
// files.
class tst_TidyRecovery : public QObject
{
    Q_OBJECT

private slots:
    // Copy notes and outcomes reach the disk at different times. A copy note must be there as soon
    // as copyReady returns, since the source may go soon after; outcomes wait in memory until a
    // batch is full.
    void journalReadsBackWhatWasNoted()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "b"),
                                          f.add(u"c.pdf"_s, "c", RuleAction::trash)};
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        QVERIFY(journal);
        const HistoryRecord moved{.from = moves[0].source, .to = moves[0].destination,
                                  .identity = moves[0].sourceIdentity, .outcome = RecordOutcome::moved()};
        const HistoryRecord failed{.from = moves[1].source,
                                   .outcome = RecordOutcome::failed(FailureReason::of(FailureReason::Kind::fileBusy))};
        journal->recorded(0, moved);
        journal->recorded(1, failed);
        const QString temporary = f.documents + u"/copy"_s;
        writeFile(temporary, "b");
        // Noted after the two outcomes, yet it is the one that survives the reset below: the read
        // finds copies[1] but no records. Losing an outcome can be made good from the plan, losing
        // this note cannot.
        QCOMPARE(journal->copyReady(1, temporary), 0);
        journal.reset(); // the outcomes not yet written are lost, as in a kill

        QStringList plans = TidyJournal::planFiles(f.data);
        QCOMPARE(plans.size(), 1);
        std::optional<JournalContents> read = TidyJournal::read(plans.first());
        QVERIFY(read);
        QCOMPARE(read->plan.moves.size(), 3);
        QVERIFY(read->plan.moves[2].action == RuleAction::trash);
        QCOMPARE(read->plan.moves[0].identity, moves[0].sourceIdentity);
        // Parents come before their children, and the trash folder of c.pdf is not listed.
        // Documents was created by the test after the journal began, which does not alter what the
        // plan says.
        QCOMPARE(read->plan.missingFolders, (QStringList{f.documents, f.documents + u"/PDF"_s}));
        QCOMPARE(read->plan.ruleNames, QStringList{u"PDF"_s});
        QCOMPARE(read->records, (QHash<qsizetype, HistoryRecord>{}));
        QCOMPARE(read->copies.value(1), *FileIdentity::current(temporary));

        // Written in a batch once the tidy goes on; a batch cut off is ignored.
        journal = f.begin(moves);
        journal->recorded(0, moved);
        journal->recorded(1, failed);
        // With the two outcomes above, this makes exactly batchSize calls, which is what gets the
        // batch written. The filler claims index 2, but its record names a.pdf while the plan has
        // c.pdf there.
        for (qsizetype i = 2; i < TidyJournal::batchSize; ++i)
            journal->recorded(2, moved);
        // The first journal is still in the folder, so there are two plans now and the right one
        // has to be picked by its id.
        const QString plan = TidyJournal::planFiles(f.data).filter(StoreIds::toText(journal->plan().id)).first();
        journal.reset();
        // Taking five characters off removes ".json" and leaves the stem that plan and log share.
        QFile log(plan.chopped(5) + u".log"_s);
        QVERIFY(log.open(QIODevice::Append));
        // Opens an object that is never closed, as a write cut off by a kill would leave it. The
        // reader must keep the complete notes before it.
        log.write("{\n    \"entry\": \"" + StoreIds::toText(read->plan.id).toLatin1() + "\",\n    \"records\": [\n");
        log.close();
        read = TidyJournal::read(plan);
        QVERIFY(read);
        QCOMPARE(read->records.value(0), moved);
        QCOMPARE(read->records.value(1), failed);
        // A record that names another file than the plan's at that place is not believed.
        QVERIFY(!read->records.contains(2));
    }

    // The log holds what the plan does not say: a file moved to its planned place is
    // its index and outcome alone.
    void outcomesAreNotedShort()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "b")};
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        QVERIFY(journal);
        // Agrees with the plan in source, destination and identity, so nothing but the index and
        // the outcome is left to say.
        const HistoryRecord planned{.from = moves[0].source, .to = moves[0].destination,
                                    .identity = moves[0].sourceIdentity, .outcome = RecordOutcome::moved()};
        const QString renamed = f.documents + u"/PDF/b 2.pdf"_s;
        // Differs from the plan in two ways: the numbered name "b 2.pdf" and a new identity, as
        // after a copy. Just these two are added to its line, and reading fills in the source from
        // the plan.
        const HistoryRecord copied{.from = moves[1].source, .to = renamed,
                                   .identity = FileIdentity{.fileID = 7, .size = 1}, .outcome = RecordOutcome::moved()};
        journal->recorded(0, planned);
        journal->recorded(1, copied);
        // Two real outcomes and batchSize minus 2 fillers complete the batch. The fillers count
        // towards it although they leave no line behind.
        for (qsizetype i = 2; i < TidyJournal::batchSize; ++i)
            journal->recorded(i, planned); // no such move: not noted
        const QString plan = TidyJournal::planFiles(f.data).first();
        journal.reset();

        const QList<QByteArray> lines = readFile(plan.chopped(5) + u".log"_s).split('\n');
        // Two notes, each ended by a line feed, split into three pieces, the last one empty. A
        // third piece with text in it would mean that a filler had been written.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray(R"({"index":0,"outcome":"moved"})"));
        QCOMPARE(lines[1], R"({"identity":{"fileID":7,"size":1},"index":1,"outcome":"moved","to":")"
                               + renamed.toUtf8() + R"("})");
        QCOMPARE(lines[2], QByteArray());
        const std::optional<JournalContents> read = TidyJournal::read(plan);
        QVERIFY(read);
        QCOMPARE(read->records, (QHash<qsizetype, HistoryRecord>{{0, planned}, {1, copied}}));
        // The plan itself is one compact line.
        QCOMPARE(readFile(plan).count('\n'), 1);
    }

    // The journal may go only once the history holds the entry. Afterwards the data folder has
    // history.json and nothing else, so the next start finds no work.
    void finishedTidyLeavesNoJournal()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "b")};
        HistoryStore store(f.locations(), f.now());
        const std::optional<JournaledTidy::Result> done =
            JournaledTidy::run(moves, HistoryKind::reviewed, FolderTrash(f.root.path() + u"/bin"_s), store, f.data);
        QVERIFY(done);
        QCOMPARE(done->saveError, std::nullopt);
        QCOMPARE(done->entry.tidiedCount(), 2);
        QCOMPARE(store.entries().constLast().id, done->entry.id);
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
    }

    // A move that could not be found again after a kill must not begin. When the journal cannot be
    // written, the run gives back an entry with a save error and leaves files, folders and history
    // as they were.
    void tidyThatCannotBeRecordedMovesNothing()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a")};
        HistoryStore store(f.locations(), f.now());
        QVERIFY(QDir(f.data).removeRecursively());
        // A plain file in place of the folder makes creating anything below it fail, also for
        // root, whom removed write permission would not stop.
        writeFile(f.data, "a file where the data folder should be");
        const std::optional<JournaledTidy::Result> done =
            JournaledTidy::run(moves, HistoryKind::reviewed, FolderTrash(f.root.path() + u"/bin"_s), store, f.data);
        QVERIFY(done);
        QVERIFY(done->saveError);
        QCOMPARE(done->entry.tidiedCount(), 0);
        // The move still has its record, so the caller can show what was not done; it just does
        // not count as tidied.
        QCOMPARE(done->entry.records.size(), 1);
        QCOMPARE(readFile(moves[0].source), "a");
        QVERIFY(!QFile::exists(f.documents));
        QVERIFY(store.entries().isEmpty());
    }

    void killedTidyIsRecorded_data()
    {
        // The two rows lead recovery down different paths: one has just the plan and the files on
        // disk to go by, the other also has the log.
        QTest::addColumn<bool>("outcomesWritten");
        QTest::addRow("outcomes found again from the plan") << false;
        QTest::addRow("outcomes read from the journal") << true;
    }

    // Moved, moved to a numbered name, refused, not reached: the history says which.
    void killedTidyIsRecorded()
    {
        QFETCH(bool, outcomesWritten);
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "b"), f.add(u"c.pdf"_s, "c"),
                                          f.add(u"d.pdf"_s, "d")};
        // Taking the planned name forces the second move to "b 2.pdf". It also creates
        // Documents/PDF before the journal begins, which is why createdDirectories is expected to
        // be empty further down.
        writeFile(f.documents + u"/PDF/b.pdf"_s, "the user's own b");
        // Changed after planning: the Mover refuses it.
        writeFile(moves[2].source, "c, changed");
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        QVERIFY(journal);
        // The first three as the Mover does them; the fourth is never reached.
        const std::optional<HistoryEntry> done =
            Mover::apply(moves.first(3), HistoryKind::automatic, FolderTrash(f.root.path() + u"/bin"_s), f.now(),
                         nullptr, outcomesWritten ? journal.get() : nullptr);
        QVERIFY(done);
        QCOMPARE(done->tidiedCount(), 2);
        if (outcomesWritten) {
            journal->recorded(3, done->records[0]); // names another file: not believed
            // The Mover noted three outcomes and the line above a fourth; the loop adds batchSize
            // minus 4, so the batch is exactly full and gets written. These indexes lie outside
            // the plan of four moves.
            for (qsizetype i = 4; i < TidyJournal::batchSize; ++i)
                journal->recorded(i, done->records[0]);
        }
        journal.reset();

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        QCOMPARE(report.journals, 1);
        QCOMPARE(report.recordedEntries, 1);
        QCOMPARE(store->entries().size(), 1);
        const HistoryEntry &entry = store->entries().first();
        QCOMPARE(entry.tidiedCount(), 2);
        QCOMPARE(entry.records[0].to, f.documents + u"/PDF/a.pdf"_s);
        QCOMPARE(entry.records[1].to, f.documents + u"/PDF/b 2.pdf"_s);
        // The refusal is known only from the written outcome; a file at its source is
        // otherwise left out.
        QCOMPARE(entry.records.size(), outcomesWritten ? 3 : 2);
        if (outcomesWritten)
            QCOMPARE(entry.records[2], done->records[2]);
        QCOMPARE(entry.createdDirectories, QStringList{});
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
        // A store loaded afresh from disk gives the same entries, which shows that the recovered
        // entry was saved and not just held in memory.
        QCOMPARE(HistoryStore(f.locations(), f.now()).entries(), store->entries());

        // The undo of the recovered tidy is an undo like any other.
        const HistoryUndoResult undone = store->undo(entry.id, f.now());
        QCOMPARE(undone.report->restored, 2);
        // Two files were put back; c.pdf and d.pdf had never left. The user's own b.pdf stays,
        // since the record of the undo names "b 2.pdf".
        QCOMPARE(entries(f.downloads), (QStringList{u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s, u"d.pdf"_s}));
        QCOMPARE(entries(f.documents + u"/PDF"_s), QStringList{u"b.pdf"_s});
        QCOMPARE(readFile(f.documents + u"/PDF/b.pdf"_s), "the user's own b");
    }

    // The folders a tidy made are known from the plan's list of missing folders, taken before the
    // Mover ran. If recovery lost them, the undo would leave an empty Documents/PDF behind.
    void createdFoldersAreRecorded()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a")};
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        (void)Mover::apply(moves, HistoryKind::automatic, FolderTrash(f.root.path() + u"/bin"_s), f.now());
        journal.reset();
        std::unique_ptr<HistoryStore> store;
        (void)f.recover(store);
        QCOMPARE(store->entries().first().createdDirectories, (QStringList{f.documents, f.documents + u"/PDF"_s}));
        QCOMPARE(store->undo(store->entries().first().id, f.now()).report->restored, 1);
        QVERIFY(!QFile::exists(f.documents));
    }

    void nothingMovedLeavesTheHistoryAlone()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a")};
        // The user's own file with the same bytes where ours would go is not ours.
        writeFile(f.documents + u"/PDF/a.pdf"_s, "a");
        // The journal is dropped at the end of this statement, which leaves a plan without any
        // outcome: the kill came before the first move.
        QVERIFY(f.begin(moves));
        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        QCOMPARE(report.journals, 1);
        QCOMPARE(report.recordedEntries, 0);
        QVERIFY(store->entries().isEmpty());
        // Not even history.json is there: a recovery with nothing to add removes the journal
        // without saving a history.
        QCOMPARE(entries(f.data), QStringList{});
        QCOMPARE(readFile(moves[0].source), "a");
    }

    // The rows are the points at which a copy across file systems can be cut. Up to the rename the
    // source is the file that counts; after it the copy is complete, and recovery removes the
    // source if that is still there, provided the history can be saved.
    void copyAcross_data()
    {
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("sourceRemoved");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("sourceLeft");

        QTest::addRow("killed before the rename into place") << false << false << false << false << true;
        QTest::addRow("killed before the source went: finished") << true << false << false << true << false;
        QTest::addRow("killed after the source went") << true << true << false << true << false;
        QTest::addRow("history read-only: both copies stay") << true << false << true << false << true;
    }

    void copyAcross()
    {
        QFETCH(bool, placed);
        QFETCH(bool, sourceRemoved);
        QFETCH(bool, readOnly);
        QFETCH(bool, recorded);
        QFETCH(bool, sourceLeft);

        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "bytes of a")};
        const QString to = moves[0].destination;
        QDir().mkpath(Text::parentPath(to));
        // The row relies on schemaVersion 99 making the store treat its file as read-only. With no
        // way to record the move, recovery must not remove the source either.
        if (readOnly)
            writeFile(f.data + u"/history.json"_s, R"({"entries": [], "schemaVersion": 99})");
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        QVERIFY(journal);
        const QString temporary = Text::parentPath(to) + u"/.ziru-00000000deadbeef.partial"_s;
        if (placed) {
            placeCopy(*journal, 0, moves[0].source, to);
            if (sourceRemoved)
                QVERIFY(QFile::remove(moves[0].source));
        } else {
            // Just the first five of ten bytes, and no note in the journal, as when the copy was
            // still being written. Recovery knows the file by the form of its name and removes it.
            writeFile(temporary, "bytes");
        }
        // Not ours: the name is not one the copy gives.
        writeFile(Text::parentPath(to) + u"/.ziru-notours.partial"_s, "theirs");
        // Taken before recovery runs, so the later comparison shows that the record holds the
        // identity of the copy. That of the source would be useless to an undo, as it belongs to a
        // file that is gone.
        const std::optional<FileIdentity> copy = FileIdentity::current(to);
        journal.reset();

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        QCOMPARE(QFile::exists(moves[0].source), sourceLeft);
        QCOMPARE(readFile(sourceLeft ? moves[0].source : to), "bytes of a");
        if (placed)
            QCOMPARE(readFile(to), "bytes of a");
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(QFile::exists(Text::parentPath(to) + u"/.ziru-notours.partial"_s));
        // A read-only history keeps the journal for a start that can finish the tidy.
        QCOMPARE(TidyJournal::planFiles(f.data).size(), readOnly ? 1 : 0);
        QCOMPARE(store->entries().size(), recorded ? 1 : 0);
        // The checks below need an entry in the history, which the first and the last row do not
        // have.
        if (!recorded)
            return;
        // Counts the copies whose source recovery itself had to remove. It is 1 when the source
        // was still there and 0 when it had gone before the kill, though the move is recorded in
        // both cases.
        QCOMPARE(report.finishedCopies, sourceRemoved ? 0 : 1);
        const HistoryRecord &record = store->entries().first().records.first();
        QCOMPARE(record.to, to);
        QCOMPARE(record.identity, copy);
        QCOMPARE(Mover::availability(store->entries().first()), UndoAvailability::all(1));
        QCOMPARE(store->undo(store->entries().first().id, f.now()).report->restored, 1);
        QCOMPARE(readFile(moves[0].source), "bytes of a");
    }

    // Trashing takes two steps, the .trashinfo first and then the file, so a kill between them
    // leaves a .trashinfo without a file. Recovery must remove those of this tidy and leave the
    // ones of other programs.
    void trash()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"in.pdf"_s, "trashed", RuleAction::trash),
                                          f.add(u"out.pdf"_s, "kept", RuleAction::trash),
                                          f.add(u"cut.pdf"_s, "kept too", RuleAction::trash)};
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        QVERIFY(journal);
        const FsResult<QString> trashed = SystemTrash().trash(moves[0].source);
        QVERIFY(trashed);
        // Killed between the .trashinfo and the move of the second file.
        const QString info = f.dataHome + u"/Trash/info/"_s;
        // The Path names the planned source and the file is still there, which marks this
        // .trashinfo as a leftover. Percent encoding keeps the slashes, as the trash format wants
        // it; a space would become %20.
        writeFile(info + u"out.pdf.trashinfo"_s,
                  "[Trash Info]\nPath=" + QFile::encodeName(moves[1].source).toPercentEncoding("/")
                      + "\nDeletionDate=" + QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s).toLatin1()
                      + '\n');
        // Killed while its .trashinfo was being written.
        writeFile(info + u"cut.pdf.trashinfo"_s, "[Trash Info]\nPa");
        // Another program's, for another file of the same name.
        writeFile(info + u"out.pdf 2.trashinfo"_s, "[Trash Info]\nPath=/elsewhere/out.pdf\nDeletionDate=2026-01-01T10:00:00\n");
        journal.reset();

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        // The two are out.pdf and cut.pdf. The cut one has no complete Path line to compare, yet
        // it must go as well. That of in.pdf stays, because its file really is in the trash.
        QCOMPARE(report.removedLeftovers, 2);
        QCOMPARE(entries(f.dataHome + u"/Trash/info"_s), (QStringList{u"in.pdf.trashinfo"_s, u"out.pdf 2.trashinfo"_s}));
        QCOMPARE(readFile(moves[1].source), "kept");
        QCOMPARE(readFile(moves[2].source), "kept too");
        QCOMPARE(store->entries().size(), 1);
        const HistoryEntry entry = store->entries().first();
        QCOMPARE(entry.records.size(), 1);
        QCOMPARE(entry.records[0].outcome, RecordOutcome::trashed());
        // The record holds the place the trash gave the file, not the planned destination, since
        // the undo has to fetch it from there.
        QCOMPARE(entry.records[0].to, *trashed);
        QCOMPARE(store->undo(entry.id, f.now()).report->restored, 1);
        QCOMPARE(readFile(moves[0].source), "trashed");
        QCOMPARE(entries(f.dataHome + u"/Trash/info"_s), QStringList{u"out.pdf 2.trashinfo"_s});
    }

    void tidyAlreadyInTheHistoryIsNotAddedTwice()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a")};
        std::shared_ptr<TidyJournal> journal = f.begin(moves);
        HistoryStore store(f.locations(), f.now());
        std::optional<HistoryEntry> entry =
            Mover::apply(moves, HistoryKind::automatic, FolderTrash(f.root.path() + u"/bin"_s), f.now());
        // The saved entry carries the id of the journal, which ties the two together. This is the
        // state after the history was saved and before the journal was removed.
        entry->id = journal->plan().id;
        QCOMPARE(store.append(*entry, f.now()), std::nullopt);
        journal.reset(); // killed before the journal went

        std::unique_ptr<HistoryStore> recovered;
        (void)f.recover(recovered);
        QCOMPARE(recovered->entries(), store.entries());
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
    }

    void leftoversOfCutWritesAreRemoved()
    {
        Fixture f;
        const QString id = StoreIds::toText(QUuid::createUuid());
        // Temporaries with six or eight hexadecimal digits after the name are ours, and so is a
        // log without its plan. The names to keep differ in small ways: "backup" is not
        // hexadecimal, 123456789 has nine digits, and rules.json belongs to no journal or history.
        const QStringList ours = {u"history.json.1a2b3c"_s, u"tidy-journal-"_s + id + u".json.ffffffff"_s,
                                  u"tidy-journal-"_s + id + u".log"_s};
        // A name of ours followed by a line feed is someone else's.
        const QStringList kept = {u"history.json.backup"_s, u"history.json.123456789"_s, u"notes.txt"_s,
                                  u"rules.json.1a2b3c"_s, u"tidy-journal-"_s + id + u".log\n"_s,
                                  u"undo-journal-"_s + id + u".json.ffffffff\n"_s};
        for (const QString &name : ours + kept)
            writeFile(f.data + u"/"_s + name, "x");
        std::unique_ptr<HistoryStore> store;
        (void)f.recover(store);
        // The expected names are sorted because the folder listing is compared in order. It has no
        // history.json either, as nothing was recorded.
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(entries(f.data), expected);
    }

    void hostileJournal_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("the source as its own copy") << u"self"_s;
        QTest::addRow("a hard link as the copy") << u"link"_s;
        QTest::addRow("a copy of another size") << u"size"_s;
        QTest::addRow("a copy of the same size with other bytes") << u"bytes"_s;
        QTest::addRow("relative paths") << u"relative"_s;
        QTest::addRow("a source in the data folder") << u"data"_s;
        QTest::addRow("a destination in the trash") << u"trash"_s;
        QTest::addRow("an outcome outside the plan") << u"outside"_s;
    }

    // A journal whose claims cannot be proven: the next two starts record the one true
    // move, touch no other file, and keep the journal aside for whoever wrote it.
    void hostileJournal()
    {
        QFETCH(QString, what);
        Fixture f;
        // The one true move: a.pdf went to Documents/PDF before the kill.
        const PlannedMove a = f.add(u"a.pdf"_s, "a");
        QVERIFY(QDir().mkpath(f.documents + u"/PDF"_s));
        // A rename keeps the inode, so the identity taken in Downloads fits the file in
        // Documents/PDF. That is the proof by which this move can be recorded even though the log
        // does not mention it.
        QVERIFY(FileMoves::renameNoReplace(a.source, a.destination));
        const QString secret = f.root.path() + u"/secret.txt"_s;
        writeFile(secret, "the only copy of the user's secret");
        const QString elsewhere = f.documents + u"/secret.txt"_s;
        // The true move has index 0 and the doubtful one, added below, index 1, which is why the
        // notes in the log speak of 1.
        QJsonArray moves{moveJson(a.source, a.destination, a.sourceIdentity)};
        QByteArray log;
        if (what == u"self"_s) {
            // Finishing this copy would remove the source, which is the same file as the copy, and
            // the bytes would be gone.
            moves.append(moveJson(secret, secret, FileIdentity::current(secret)));
            log = copyNote(1, FileIdentity::current(secret));
        } else if (what == u"link"_s) {
            // Both names lead to one inode, so size and bytes agree without there being a second
            // copy.
            QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(elsewhere).constData()) == 0);
            moves.append(moveJson(secret, elsewhere, FileIdentity::current(secret)));
            log = copyNote(1, FileIdentity::current(elsewhere));
        } else if (what == u"size"_s || what == u"bytes"_s) {
            // In the second case the texts are equally long and differ in the case of one word, so
            // size alone cannot tell them apart. The noted identity is correct as well; nothing
            // but comparing the bytes shows that this is no copy.
            writeFile(elsewhere, what == u"size"_s ? QByteArray("short") : QByteArray("the only copy of the user's SECRET"));
            moves.append(moveJson(secret, elsewhere, FileIdentity::current(secret)));
            log = copyNote(1, FileIdentity::current(elsewhere));
        } else if (what == u"relative"_s) {
            // From the process's working folder, which holds a file with the name of our copies.
            writeFile(f.root.path() + u"/Documents/.ziru-0123456789abcdef.partial"_s, "the user's own");
            // Such paths would mean something else with every working folder. The working folder
            // is set so that they do lead to real files, and a recovery that followed them would
            // change something the snapshot can see.
            moves.append(moveJson(u"secret.txt"_s, u"Documents/secret.txt"_s, FileIdentity::current(secret)));
            QVERIFY(QDir::setCurrent(f.root.path()));
        } else if (what == u"data"_s) {
            // A true copy of the user's rules: the bytes match, but the source is ours to keep.
            const QString rules = f.data + u"/rules.json"_s;
            writeFile(rules, "{}");
            writeFile(f.documents + u"/rules.json"_s, "{}");
            moves.append(moveJson(rules, f.documents + u"/rules.json"_s, FileIdentity::current(rules)));
            log = copyNote(1, FileIdentity::current(f.documents + u"/rules.json"_s));
        } else if (what == u"trash"_s) {
            // Recovery clears partial copies from the folders it moves into. Here the trash is
            // named as such a folder and holds a file with a fitting name, which belongs to the
            // user and must stay.
            const QString trashed = f.locations().trashFolder + u"/.ziru-0123456789abcdef.partial"_s;
            writeFile(trashed, "a trashed file with the name of our copies");
            const PlannedMove b = f.add(u"b.pdf"_s, "b");
            moves.append(moveJson(b.source, f.locations().trashFolder + u"/b.pdf"_s, b.sourceIdentity));
        } else if (what == u"outside"_s) {
            const PlannedMove b = f.add(u"b.pdf"_s, "b");
            moves.append(moveJson(b.source, b.destination, b.sourceIdentity));
            // Claims that b.pdf went to secret.txt, a place the plan does not give. If it were
            // believed, an undo would move the secret into Downloads under the name b.pdf.
            log = line({{u"index"_s, 1}, {u"outcome"_s, u"moved"_s}, {u"to"_s, secret}});
        }
        const QString planFile = writeJournal(f.data, moves, log);
        // Taken after the journal is written and before the first start, so it also covers the
        // move of a.pdf that has already happened. Both starts together must leave this picture
        // unchanged.
        const auto before = filesBelow(f.root.path(), f.data);

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport first = f.recover(store);
        // Leaves the fixture's folder before the checks, since a failing check returns at once and
        // the folder is deleted with the fixture while later tests still need a valid working
        // folder.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QCOMPARE(first.setAside, 1);
        QCOMPARE(first.finishedCopies, 0);
        QCOMPARE(first.removedLeftovers, 0);
        const RecoveryReport second = f.recover(store);
        // An empty report: the first start renamed the journal, so the second finds none and does
        // not record a.pdf again.
        QCOMPARE(second, RecoveryReport{});
        QCOMPARE(filesBelow(f.root.path(), f.data), before);

        // Only the true move is on record.
        QCOMPARE(store->entries().size(), 1);
        const HistoryEntry entry = store->entries().first();
        QCOMPARE(entry.records.size(), 1);
        QCOMPARE(entry.records.first().from, a.source);
        QCOMPARE(entry.records.first().to, a.destination);
        // Kept aside, never deleted: the plan and its log under the names of a damaged store file.
        QCOMPARE(TidyJournal::planFiles(f.data), QStringList{});
        const QStringList kept = entries(f.data).filter(u".unreadable-"_s);
        // One journal counts once in the report but consists of two files, the plan and its log,
        // and both are kept.
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept.first().startsWith(Text::lastPathComponent(planFile).chopped(5)));

        // And its undo puts back only that file.
        QCOMPARE(store->undo(entry.id, f.now()).report->restored, 1);
        QCOMPARE(readFile(a.source), "a");
        QCOMPARE(readFile(secret), "the only copy of the user's secret");
    }

    // The names decide which files recovery reads or removes, so the whole name has to fit. An
    // empty Kind means that the file is not ours.
    void journalFileNames_data()
    {
        using Kind = std::optional<TidyJournal::FileKind>;
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        const QString id = u"8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90"_s;
        QTest::addRow("a tidy's plan") << u"tidy-journal-"_s + id + u".json"_s << Kind(TidyJournal::FileKind::plan);
        QTest::addRow("an undo's plan") << u"undo-journal-"_s + id + u".json"_s << Kind(TidyJournal::FileKind::plan);
        QTest::addRow("a log") << u"tidy-journal-"_s + id + u".log"_s << Kind(TidyJournal::FileKind::log);
        QTest::addRow("a plan being written")
            << u"undo-journal-"_s + id + u".json.1a2b3c4d"_s << Kind(TidyJournal::FileKind::temporary);
        // In many regular expression engines a closing dollar also matches before a final line
        // feed, so a pattern that ends that way would accept this name.
        QTest::addRow("a final line feed") << u"tidy-journal-"_s + id + u".json\n"_s << Kind();
        QTest::addRow("a line feed first") << u"\ntidy-journal-"_s + id + u".log"_s << Kind();
        QTest::addRow("a line feed after a temporary's digits")
            << u"tidy-journal-"_s + id + u".json.1a2b\n"_s << Kind();
        QTest::addRow("a lone surrogate after the name")
            << u"tidy-journal-"_s + id + u".json"_s + QChar(0xDC00) << Kind();
        // 35 characters of the id and the surrogate make 36 again, so the length is right and the
        // character alone has to be refused.
        QTest::addRow("a lone surrogate in the id")
            << u"tidy-journal-"_s + id.left(35) + QChar(0xD800) + u".json"_s << Kind();
        QTest::addRow("a lower-case id") << u"tidy-journal-"_s + id.toLower() + u".json"_s << Kind();
        // One digit more than the eight of the accepted temporary above.
        QTest::addRow("nine digits") << u"tidy-journal-"_s + id + u".json.123456789"_s << Kind();
        // Must not count as a plan, or each start would read the refused journal again and set it
        // aside once more.
        QTest::addRow("a journal set aside")
            << u"tidy-journal-"_s + id + u".unreadable-2026-11-05T14-03-22Z.json"_s << Kind();
    }

    void journalFileNames()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<TidyJournal::FileKind>, kind);
        QCOMPARE(TidyJournal::fileKind(name), kind);
    }

    // A journal left by the version before this one: an indented plan, and a log of
    // pretty-printed batches holding whole history records and the copy notes.
    void journalOfTheEarlierFormIsRecovered()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "bytes of b"),
                                          f.add(u"c.pdf"_s, "c")};
        // The folders are there by the time the plan is written, so the test has to list them as
        // missing itself. Otherwise the undo would not know that the tidy had made them.
        QVERIFY(QDir().mkpath(f.documents + u"/PDF"_s));
        // a was moved and its outcome written; b was copied across and put in place,
        // its source still there; c was moved, its outcome not yet written.
        QVERIFY(FileMoves::renameNoReplace(moves[0].source, moves[0].destination));
        writeFile(moves[1].destination, "bytes of b");
        QVERIFY(FileMoves::renameNoReplace(moves[2].source, moves[2].destination));
        const QString id = StoreIds::toText(QUuid::createUuid());
        QJsonArray planned;
        for (const PlannedMove &move : moves)
            planned.append(moveJson(move.source, move.destination, move.sourceIdentity));
        const QJsonObject plan{{u"date"_s, StoreDates::toText(f.now())},
                               {u"id"_s, id},
                               {u"kind"_s, u"automatic"_s},
                               {u"missingFolders"_s, QJsonArray{f.documents, f.documents + u"/PDF"_s}},
                               {u"moves"_s, planned},
                               {u"ruleNames"_s, QJsonArray{u"PDF"_s}},
                               {u"schemaVersion"_s, 1}};
        const HistoryRecord moved{.from = moves[0].source, .to = moves[0].destination,
                                  .identity = moves[0].sourceIdentity, .outcome = RecordOutcome::moved()};
        // One object holds a whole batch, and each record is complete, with its index beside it.
        // The short form has a line per outcome and leaves out what the plan says.
        const QJsonObject batch{{u"entry"_s, id},
                                {u"records"_s, QJsonArray{QJsonObject{{u"index"_s, 0}, {u"record"_s, moved.toJson()}}}}};
        // Here "copy" is an object with the identity and the index inside. In the short form it is
        // the bare index, with the identity next to it, so the reader has to tell the two apart by
        // the type of the value.
        const QJsonObject copy{
            {u"copy"_s, QJsonObject{{u"identity"_s, FileIdentity::current(moves[1].destination)->toJson()},
                                    {u"index"_s, 1}}},
            {u"entry"_s, id}};
        const QString stem = f.data + u"/tidy-journal-"_s + id;
        writeFile(stem + u".json"_s, StoreJson::encode(plan));
        writeFile(stem + u".log"_s, StoreJson::encode(batch) + '\n' + StoreJson::encode(copy) + '\n');

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        QCOMPARE(report.journals, 1);
        QCOMPARE(report.recordedEntries, 1);
        QCOMPARE(report.finishedCopies, 1);
        QCOMPARE(report.setAside, 0);
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
        // Downloads is empty because recovery removed the source of b.pdf, having found the copy
        // complete. The other two files had been moved away before.
        QCOMPARE(entries(f.downloads), QStringList{});
        const HistoryEntry &entry = store->entries().first();
        QCOMPARE(StoreIds::toText(entry.id), id);
        // Each of the three records has another origin: a comes from the batch in the log, b from
        // the copy note, and c from finding the planned file at its destination.
        QCOMPARE(entry.records.size(), 3);
        QCOMPARE(entry.records[0], moved);
        QCOMPARE(entry.records[1].to, moves[1].destination);
        QCOMPARE(entry.records[2].to, moves[2].destination);
        QCOMPARE(entry.createdDirectories, (QStringList{f.documents, f.documents + u"/PDF"_s}));
        QCOMPARE(store->undo(entry.id, f.now()).report->restored, 3);
        QCOMPARE(readFile(moves[1].source), "bytes of b");
    }

    void killedUndoIsRecorded_data()
    {
        QTest::addColumn<QString>("stop");
        // The number of files back in place once recovery is done, not at the kill.
        QTest::addColumn<int>("restored");
        QTest::addRow("before any put-back") << u"start"_s << 0;
        QTest::addRow("after one renamed back, not yet noted") << u"renamed"_s << 1;
        QTest::addRow("a copy back in place, the tidied file still there") << u"copied"_s << 1;
        QTest::addRow("a trashed file back, its .trashinfo still there") << u"trash"_s << 1;
        QTest::addRow("every file back and noted, the history not saved") << u"noted"_s << 3;
    }

    // An undo cut short: the next start records what came back and finishes a copy
    // back; a second undo brings the rest.
    void killedUndoIsRecorded()
    {
        QFETCH(QString, stop);
        QFETCH(int, restored);
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "bytes of b"),
                                          f.add(u"c.pdf"_s, "c", RuleAction::trash)};
        {
            HistoryStore store(f.locations(), f.now());
            const std::optional<JournaledTidy::Result> tidied =
                JournaledTidy::run(moves, HistoryKind::reviewed, SystemTrash(), store, f.data);
            QVERIFY(tidied && !tidied->saveError);
            QCOMPARE(tidied->entry.tidiedCount(), 3);
        }
        // Read from disk and copied, because the store that ran the tidy is gone by now. The test
        // goes on with what a new start would see.
        HistoryEntry entry = HistoryStore(f.locations(), f.now()).entries().first();
        const QString trashed = *entry.records[2].to;
        const QString trashInfo = f.dataHome + u"/Trash/info/c.pdf.trashinfo"_s;
        QVERIFY(QFile::exists(trashInfo));
        std::shared_ptr<TidyJournal> journal =
            *TidyJournal::begin(f.data, JournalPlan::undo(entry, f.now()), nullptr);
        if (stop == u"renamed"_s) {
            // Nothing is noted, so the file at its old place with the recorded identity is the one
            // sign that it came back.
            QVERIFY(FileMoves::renameNoReplace(*entry.records[0].to, moves[0].source));
        } else if (stop == u"copied"_s) {
            // As the copy across leaves it: noted, renamed into place, the other not removed.
            const QString temporary = f.downloads + u"/.ziru-0123456789abcdef.partial"_s;
            writeFile(temporary, "bytes of b");
            // Index 1 is b.pdf in the undo's plan as well as in the entry. The copy goes into
            // Downloads here, the reverse of a tidy, and the tidied file in Documents is the one
            // recovery has to remove.
            QCOMPARE(journal->copyReady(1, temporary), 0);
            QVERIFY(FileMoves::renameNoReplace(temporary, moves[1].source));
        } else if (stop == u"trash"_s) {
            // The file left the trash but its .trashinfo stayed, so recovery also has to remove
            // that; otherwise the trash would list a file it no longer has.
            QVERIFY(FileMoves::renameNoReplace(trashed, moves[2].source));
        } else if (stop == u"noted"_s) {
            HistoryEntry undone = entry;
            // Works on a copy of the entry and past the store, so the files come back while the
            // history on disk still says that nothing was undone.
            QCOMPARE(Mover::undo(undone, f.now(), nullptr, journal.get()).restored, 3);
            for (qsizetype i = 0; i < TidyJournal::batchSize; ++i)
                journal->recorded(99, undone.records[0]); // fills the batch, so it is written
        }
        journal.reset(); // the kill

        std::unique_ptr<HistoryStore> store;
        const RecoveryReport report = f.recover(store);
        QCOMPARE(report.journals, 1);
        // An undo that had put nothing back changes nothing in the history. Its journal is removed
        // all the same.
        QCOMPARE(report.recordedUndos, restored > 0 ? 1 : 0);
        QCOMPARE(report.finishedCopies, stop == u"copied"_s ? 1 : 0);
        QCOMPARE(report.setAside, 0);
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
        entry = store->entries().first();
        QCOMPARE(entry.restoredCount(), restored);
        // No file back leaves the entry active, three make it undone, and one gives
        // partiallyUndone(1, 3). The time of the complete undo is taken from the first record, as
        // the test cannot know it beforehand.
        QCOMPARE(entry.state, restored == 0   ? HistoryState::active()
                              : restored == 3 ? HistoryState::undone(entry.records[0].restoredAt.value_or(QDateTime()))
                                              : HistoryState::partiallyUndone(restored, 3));
        for (qsizetype i = 0; i < 3; ++i) {
            const HistoryRecord &record = entry.records[i];
            // Each file once: where the history says it is.
            QVERIFY(QFile::exists(record.from) == record.restoredAt.has_value());
            // With the check above, a file exists at exactly one of its two places: at "from" if
            // it has a restoredAt, at "to" if it has none.
            QVERIFY(QFile::exists(*record.to) != record.restoredAt.has_value());
            if (record.restoredAt)
                QCOMPARE(record.restoredIdentity, FileIdentity::current(record.from));
        }
        QCOMPARE(QFile::exists(trashInfo), QFile::exists(trashed));
        // The folder can go only when both a.pdf and b.pdf have left it, so it is still there
        // after a partial undo.
        QCOMPARE(QFileInfo::exists(f.documents), restored < 3);
        QVERIFY(!QFile::exists(f.downloads + u"/.ziru-0123456789abcdef.partial"_s));

        // The second undo brings the rest.
        const HistoryUndoResult rest = store->undo(entry.id, f.now());
        // With one file back the second undo restores two. In the last row all three are back
        // already and it restores none, without reporting an error.
        QCOMPARE(rest.report->restored, 3 - restored);
        QCOMPARE(rest.saveError, std::nullopt);
        QCOMPARE(readFile(moves[0].source), "a");
        QCOMPARE(readFile(moves[1].source), "bytes of b");
        QCOMPARE(readFile(moves[2].source), "c");
        QVERIFY(!QFileInfo::exists(f.documents));
        QVERIFY(!QFile::exists(trashInfo));
        QCOMPARE(entries(f.data), QStringList{u"history.json"_s});
    }

    // The counterpart of the tidy that cannot be recorded: without a journal the undo must not
    // begin. The store still has the entry in memory, so it knows what to undo and refuses because
    // of the data folder alone.
    void undoThatCannotBeRecordedPutsNothingBack()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a")};
        HistoryStore store(f.locations(), f.now());
        const std::optional<JournaledTidy::Result> tidied =
            JournaledTidy::run(moves, HistoryKind::reviewed, SystemTrash(), store, f.data);
        QVERIFY(tidied && !tidied->saveError);
        QVERIFY(QDir(f.data).removeRecursively());
        writeFile(f.data, "a file where the data folder should be");
        const HistoryUndoResult undone = store.undo(tidied->entry.id, f.now());
        QVERIFY(undone.saveError);
        QCOMPARE(undone.report->restored, 0);
        // The files not put back are listed under their old place in Downloads, not under where
        // they are now.
        QCOMPARE(undone.report->notRestored.keys(), QStringList{moves[0].source});
        QVERIFY(!QFile::exists(moves[0].source));
        QCOMPARE(readFile(moves[0].destination), "a");
        QCOMPARE(store.entries().first().restoredCount(), 0);
    }

    void moverNotesEveryStep()
    {
        Fixture f;
        const QList<PlannedMove> moves = {f.add(u"a.pdf"_s, "a"), f.add(u"b.pdf"_s, "b")};
        // Stands in for the journal and keeps just the indexes. Its copyReady returns 0, which
        // lets a copy go on.
        struct Notes final : MoveObserver
        {
            QList<qsizetype> indexes;
            int copyReady(qsizetype, const QString &) override { return 0; }
            void recorded(qsizetype index, const HistoryRecord &) override { indexes.append(index); }
        } notes;
        // The second move now has no source and must fail, yet its index is expected too: the
        // observer hears of failures as well as successes.
        QFile::remove(moves[1].source);
        const std::optional<HistoryEntry> entry = Mover::apply(
            moves, HistoryKind::reviewed, FolderTrash(f.root.path() + u"/bin"_s), f.now(), nullptr, &notes);
        QVERIFY(entry);
        QCOMPARE(notes.indexes, (QList<qsizetype>{0, 1}));
    }

    // If the journal cannot note a finished copy, the move has to stop before the rename, with the
    // source in place. A copy that is not on record could not be told from a file of the user
    // after a kill.
    void copyRefusedByTheRecordStaysAtItsSource()
    {
        QTemporaryDir destination;
        const auto source = folderOnOtherDevice(destination.path());
        if (!source)
            QSKIP("No writable folder on another file system (/dev/shm)");
        writeFile(source->filePath(u"a.txt"_s), "mine");
        // The error code doubles as evidence: ENOSPC is returned only if the temporary exists at
        // the time of the call. Getting ENOSPC back below shows both that the copy was written
        // first and that the code reaches the caller unchanged.
        const auto refuse = [](const QString &temporary) {
            return QFile::exists(temporary) ? ENOSPC : EINVAL;
        };
        const auto moved = FileMoves::moveToFreeName(source->filePath(u"a.txt"_s), destination.filePath(u"a.txt"_s),
                                                     nullptr, FileMoves::exists, nullptr, refuse);
        QVERIFY(!moved);
        QCOMPARE(moved.error().code, ENOSPC);
        QCOMPARE(readFile(source->filePath(u"a.txt"_s)), "mine");
        // The temporary copy has been cleared away too, so the refused move leaves no trace at the
        // destination.
        QCOMPARE(entries(destination.path()), QStringList{});
    }
};

ZIRU_TEST_MAIN(tst_TidyRecovery)
#include "tst_TidyRecovery.moc"
