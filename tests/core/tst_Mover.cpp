#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "files/FileIdentity.h"
#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "fs/Trashing.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QDir>

#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The identity is read from disk during this call. A source that does not exist can still be
// planned; the tidy then records a failure for it, which the availability test relies on.
PlannedMove plan(const QString &source, const QString &destination, const QString &reason = u"Documents"_s,
                 RuleAction action = RuleAction::move)
{
    return PlannedMove{.source = source,
                       .destination = destination,
                       .group = {},
                       .reason = reason,
                       .action = action,
                       .groupDirectory = Text::parentPath(destination),
                       .sourceIdentity = FileIdentity::current(source)};
}

// The undo date lies one hour later, at 15:03:22, so a record stamped with the wrong one of the
// two dates fails its comparison.
const QDateTime tidyDate = QDateTime(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC);
const QDateTime undoDate = tidyDate.addSecs(3600);

// A trash that puts items in a folder under a name of its own choosing, or refuses.
class FakeTrash final : public Trashing
{
public:
    // A refusal of 0 means the trash works; any other value is the errno it reports for each item.
    explicit FakeTrash(QString folder, int refusal = 0) : m_folder(std::move(folder)), m_refusal(refusal) {}
    FsResult<QString> trash(const QString &path) const override
    {
        // The refusal comes before anything touches the disk, so the file is still at its source
        // when the tidy records the failure.
        if (m_refusal)
            return FsError::fromErrno(m_refusal, path);
        // The new name has nothing in common with the source or the plan, so a test can tell
        // whether the record holds the path returned here or one worked out beforehand.
        return FileMoves::moveToFreeName(path, m_folder + u"/renamed by trash.bin"_s);
    }

private:
    QString m_folder;
    int m_refusal;
};

// Apply always takes a trash. This one goes with plans that contain only moves, so it is not
// expected to receive an item.
const FolderTrash unusedTrash(u"/nonexistent-trash"_s);

// A trash that refuses every item, but first changes the disk as another program
// might in the middle of a tidy.
class InterferingTrash final : public Trashing
{
public:
    explicit InterferingTrash(std::function<void()> change) : m_change(std::move(change)) {}
    FsResult<QString> trash(const QString &path) const override
    {
        // The change has to run before the refusal is returned. That places it after the moves
        // planned before this item and ahead of those planned after it.
        m_change();
        return FsError::fromErrno(EACCES, path);
    }

private:
    std::function<void()> m_change;
};

} // namespace

class tst_Mover : public QObject
{
    Q_OBJECT

private slots:
    // A copy to another file system is a new file: its record carries the copy's
    // identity, so that undo recognises it; a rename keeps the checked one.
    void recordsTheIdentityOfWhatLiesAtTheDestination()
    {
        QTemporaryDir dir;
        const auto other = folderOnOtherDevice(dir.path());
        // Without a second file system both moves would be renames and the case of a copied file
        // would not occur, so the test is skipped.
        if (!other)
            QSKIP("No writable folder on another file system (/dev/shm)");
        writeFile(dir.path() + u"/near.pdf"_s, "near");
        writeFile(dir.path() + u"/far.pdf"_s, "far");
        const QList<PlannedMove> moves = {plan(dir.path() + u"/near.pdf"_s, dir.path() + u"/PDF/near.pdf"_s),
                                          plan(dir.path() + u"/far.pdf"_s, other->path() + u"/PDF/far.pdf"_s)};

        std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::reviewed, unusedTrash, tidyDate);

        QVERIFY(entry);
        QCOMPARE(entry->records.size(), 2);
        // For both files the record has to describe what now lies at the destination, since that
        // is what a later undo compares with.
        for (const HistoryRecord &record : entry->records) {
            QCOMPARE(record.outcome, RecordOutcome::moved());
            QVERIFY(record.identity);
            QCOMPARE(record.identity, FileIdentity::current(*record.to));
        }
        QCOMPARE(entry->records[0].identity, moves[0].sourceIdentity);
        // The copied file differs from the planned one. Had the record kept the planned identity,
        // the undo below would take the copy for a different file and leave it there.
        QVERIFY(entry->records[1].identity != moves[1].sourceIdentity);
        QCOMPARE(Mover::undo(*entry, undoDate), (UndoReport{.restored = 2}));
        QCOMPARE(readFile(dir.path() + u"/far.pdf"_s), QByteArray("far"));
    }

    void applyEmptyListGivesNothing()
    {
        QTemporaryDir dir;
        // No plans give no entry at all, not an entry with an empty record list.
        QVERIFY(!Mover::apply({}, HistoryKind::reviewed, unusedTrash, tidyDate));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void applyRecordsMovesAndCreatedFolders()
    {
        QTemporaryDir dir;
        const QString desktop = dir.path() + u"/Desktop"_s;
        // Each file holds its own name as content, so a later read shows which file arrived.
        for (const char *name : {"a.png", "b.pdf", "c.png"})
            writeFile(desktop + u"/"_s + QLatin1String(name), name);
        const QString month = desktop + u"/Invoices/2026-11"_s;
        const QList<PlannedMove> moves = {plan(desktop + u"/a.png"_s, month + u"/a.png"_s, u"Images"_s),
                                          plan(desktop + u"/b.pdf"_s, month + u"/b.pdf"_s, u"Documents"_s),
                                          plan(desktop + u"/c.png"_s, month + u"/c.png"_s, u"Images"_s)};
        OwnChangeLog changes;

        const std::optional<HistoryEntry> entry =
            Mover::apply(moves, HistoryKind::automatic, unusedTrash, tidyDate, &changes);

        QVERIFY(entry);
        QVERIFY(!entry->id.isNull());
        QCOMPARE(entry->date, tidyDate);
        QVERIFY(entry->kind == HistoryKind::automatic);
        // The reasons are Images, Documents, Images. Each name is kept once, in the order of its
        // first use, so the result has two names for three files.
        QCOMPARE(entry->ruleNames, QStringList({u"Images"_s, u"Documents"_s}));
        // Both missing levels are listed, outer before inner. The desktop folder existed already
        // and must not be listed, or an undo might remove a folder the tidy did not make.
        QCOMPARE(entry->createdDirectories, QStringList({desktop + u"/Invoices"_s, month}));
        QCOMPARE(entry->state, HistoryState::active());
        QCOMPARE(entry->records.size(), 3);
        // The identity has to match both the file now at the destination and the one taken while
        // planning, because a rename within one file system keeps the file itself.
        for (qsizetype i = 0; i < moves.size(); ++i) {
            const HistoryRecord &record = entry->records[i];
            QCOMPARE(record.from, moves[i].source);
            QCOMPARE(record.to, std::optional(moves[i].destination));
            QCOMPARE(record.outcome, RecordOutcome::moved());
            QCOMPARE(record.identity, FileIdentity::current(moves[i].destination));
            QCOMPARE(record.identity, moves[i].sourceIdentity);
            QVERIFY(!FileMoves::exists(moves[i].source));
        }
        QCOMPARE(readFile(month + u"/b.pdf"_s), QByteArray("b.pdf"));
        // The log is asked by folder and name, not by full path: the same file counts as gone from
        // its old folder and arrived in the new one.
        QVERIFY(changes.matches(desktop, u"a.png"_s, OwnChangeLog::Change::renamedAway));
        QVERIFY(changes.matches(month, u"a.png"_s, OwnChangeLog::Change::arrived));
        QVERIFY(changes.matches(desktop, u"Invoices"_s, OwnChangeLog::Change::folderMade));
    }

    // What happened to the file between planning and the tidy decides its record;
    // the file after it is moved either way.
    void applyRefusesChangedFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<RecordOutcome>("outcome");
        QTest::addRow("unchanged") << u"none"_s << RecordOutcome::moved();
        QTest::addRow("deleted before the move") << u"delete"_s
                                                 << RecordOutcome::failed(FailureReason::of(FailureReason::Kind::sourceGone));
        QTest::addRow("rewritten with a new size")
            << u"grow"_s << RecordOutcome::failed(FailureReason::of(FailureReason::Kind::differentFile));
        QTest::addRow("replaced by another file of the same size")
            << u"replace"_s << RecordOutcome::failed(FailureReason::of(FailureReason::Kind::differentFile));
        QTest::addRow("replaced by a folder")
            << u"folder"_s << RecordOutcome::failed(FailureReason::of(FailureReason::Kind::differentFile));
        // With no identity to compare there is nothing to refuse, so the rewritten file is moved
        // like an unchanged one.
        QTest::addRow("no identity recorded, file rewritten") << u"noIdentity"_s << RecordOutcome::moved();
    }

    void applyRefusesChangedFiles()
    {
        QFETCH(QString, change);
        QFETCH(RecordOutcome, outcome);
        QTemporaryDir dir;
        const QString first = dir.filePath(u"first.txt"_s);
        const QString second = dir.filePath(u"second.txt"_s);
        writeFile(first, "first");
        writeFile(second, "second");
        // Both plans are made before the change below, so they carry the identities of the
        // original files. This one is not const because one row removes its identity.
        PlannedMove firstMove = plan(first, dir.filePath(u"out/first.txt"_s));
        const PlannedMove secondMove = plan(second, dir.filePath(u"out/second.txt"_s));

        if (change == u"delete"_s) {
            QVERIFY(QFile::remove(first));
        } else if (change == u"grow"_s || change == u"noIdentity"_s) {
            // The content grows from 5 to 16 bytes while the file stays the same one, so its size
            // gives the change away.
            writeFile(first, "first, rewritten");
            if (change == u"noIdentity"_s)
                firstMove.sourceIdentity.reset();
        } else if (change == u"replace"_s) {
            // "FIRST" is 5 bytes like "first", so the size cannot tell them apart. The replacement
            // is written while the old file still exists, so the two cannot share an inode number.
            writeFile(dir.filePath(u"other"_s), "FIRST");
            QVERIFY(QFile::remove(first));
            QVERIFY(QFile::rename(dir.filePath(u"other"_s), first));
        } else if (change == u"folder"_s) {
            QVERIFY(QFile::remove(first));
            QVERIFY(QDir().mkdir(first));
        }

        const std::optional<HistoryEntry> entry =
            Mover::apply({firstMove, secondMove}, HistoryKind::reviewed, unusedTrash, tidyDate);

        QVERIFY(entry);
        QCOMPARE(entry->records[0].outcome, outcome);
        // A failed record names no destination and no identity, which leaves an undo nothing to
        // look for. The source stays where it is, except in the row that deleted it.
        if (!outcome.isTidied()) {
            QCOMPARE(entry->records[0].to, std::nullopt);
            QCOMPARE(entry->records[0].identity, std::nullopt);
            QCOMPARE(FileMoves::exists(first), change != u"delete"_s);
        }
        // A failure is recorded for its own file and does not stop the rest of the tidy.
        QCOMPARE(entry->records[1].outcome, RecordOutcome::moved());
        QCOMPARE(readFile(dir.filePath(u"out/second.txt"_s)), QByteArray("second"));
    }

    // The plan named them "a.pdf" and "a 2.pdf"; "a.pdf" appeared at the destination
    // since, so each takes the next free name instead of replacing anything.
    void applyTakesNextFreeNameWhenTakenMeanwhile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"Documents/PDF"_s);
        writeFile(dir.filePath(u"Desktop/a.pdf"_s), "desktop");
        writeFile(dir.filePath(u"Downloads/a.pdf"_s), "downloads");
        const QList<PlannedMove> moves = {plan(dir.filePath(u"Desktop/a.pdf"_s), pdf + u"/a.pdf"_s),
                                          plan(dir.filePath(u"Downloads/a.pdf"_s), pdf + u"/a 2.pdf"_s)};
        // This is written after planning, so the first plan aims at a name that was free then and
        // is taken now.
        writeFile(pdf + u"/a.pdf"_s, "already there");

        const std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::reviewed, unusedTrash, tidyDate);

        QVERIFY(entry);
        QCOMPARE(entry->records[0].to, std::optional(pdf + u"/a 2.pdf"_s));
        // The first file took "a 2.pdf", the very name planned for the second. The number is added
        // to the planned name as it stands, so "a 2" becomes "a 2 2" and not "a 3".
        QCOMPARE(entry->records[1].to, std::optional(pdf + u"/a 2 2.pdf"_s));
        QCOMPARE(readFile(pdf + u"/a.pdf"_s), QByteArray("already there"));
        QCOMPARE(readFile(pdf + u"/a 2.pdf"_s), QByteArray("desktop"));
        QCOMPARE(readFile(pdf + u"/a 2 2.pdf"_s), QByteArray("downloads"));
        // Writing the file in the way already made the folder, so the tidy had none to create.
        QVERIFY(entry->createdDirectories.isEmpty());
    }

    // A destination folder is checked once per tidy; one that goes away after the
    // first file went in is made again for the next, and recorded as made.
    void applyWhenTheDestinationFolderChangesMidway_data()
    {
        QTest::addColumn<bool>("existedBefore");
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::addRow("made by the tidy, then moved away") << false << false;
        QTest::addRow("there before, then moved away") << true << false;
        QTest::addRow("made by the tidy, then a file in its place") << false << true;
    }

    void applyWhenTheDestinationFolderChangesMidway()
    {
        QFETCH(bool, existedBefore);
        QFETCH(bool, fileInItsPlace);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"Documents/PDF"_s);
        for (const char *name : {"a.pdf", "x.deb", "b.pdf"})
            writeFile(dir.filePath(QLatin1String(name)), name);
        if (existedBefore)
            QVERIFY(QDir().mkpath(out));
        // The lambda holds references to the locals above, which outlive the trash. A failing
        // QVERIFY in it leaves only the lambda; the tidy and the test carry on.
        const InterferingTrash trash([&] {
            // The folder is renamed with a.pdf already inside, so the path the tidy has checked
            // once no longer exists when b.pdf is due.
            QVERIFY(QFile::rename(out, dir.filePath(u"Documents/Moved away"_s)));
            if (fileInItsPlace)
                writeFile(out, "in the way");
        });
        // The order matters: the trash item sits between the two moves, so its refusal changes the
        // disk after a.pdf went in and before b.pdf follows.
        const QList<PlannedMove> moves = {plan(dir.filePath(u"a.pdf"_s), out + u"/a.pdf"_s),
                                          plan(dir.filePath(u"x.deb"_s), {}, u"Old"_s, RuleAction::trash),
                                          plan(dir.filePath(u"b.pdf"_s), out + u"/b.pdf"_s)};

        const std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::reviewed, trash, tidyDate);

        QVERIFY(entry);
        // The record keeps the path the file was given during the tidy, although the whole folder
        // has been moved away since.
        QCOMPARE(entry->records[0].to, std::optional(out + u"/a.pdf"_s));
        QCOMPARE(readFile(dir.filePath(u"Documents/Moved away/a.pdf"_s)), QByteArray("a.pdf"));
        // Index 2 is b.pdf. The refused x.deb has a record of its own at index 1, so the records
        // stay in step with the plans.
        const HistoryRecord &second = entry->records[2];
        if (fileInItsPlace) {
            // With a file where the folder should be, the folder cannot be made again. The error
            // has no reason of its own and is passed on as the system's message, and b.pdf stays
            // at its source.
            QCOMPARE(second.outcome, RecordOutcome::failed(FailureReason::other(FsError::fromErrno(ENOTDIR, {}).message)));
            QCOMPARE(readFile(dir.filePath(u"b.pdf"_s)), QByteArray("b.pdf"));
        } else {
            QCOMPARE(second.outcome, RecordOutcome::moved());
            QCOMPARE(second.to, std::optional(out + u"/b.pdf"_s));
            QCOMPARE(second.identity, FileIdentity::current(out + u"/b.pdf"_s));
            QCOMPARE(readFile(out + u"/b.pdf"_s), QByteArray("b.pdf"));
        }
        // If the folder was there before, only its second making belongs to the tidy and Documents
        // is not listed. Otherwise both levels are listed, and the folder appears once even when
        // it was made twice.
        const QStringList made = existedBefore ? QStringList{out} : QStringList{dir.filePath(u"Documents"_s), out};
        QCOMPARE(entry->createdDirectories, made);
    }

    void applyRecordsWhereTheTrashPutTheFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"old.deb"_s);
        writeFile(file, "old");
        QVERIFY(QDir().mkdir(dir.filePath(u"trash"_s)));
        const FakeTrash trash(dir.filePath(u"trash"_s));

        const std::optional<HistoryEntry> entry = Mover::apply(
            {plan(file, dir.filePath(u"planned/old.deb"_s), u"Old installers"_s, RuleAction::trash)},
            HistoryKind::automatic, trash, tidyDate);

        QVERIFY(entry);
        const QString inTrash = dir.filePath(u"trash/renamed by trash.bin"_s);
        QCOMPARE(entry->records[0].outcome, RecordOutcome::trashed());
        // The recorded path is the one the trash returned. The planned destination plays no part,
        // and an undo could not find the file under it.
        QCOMPARE(entry->records[0].to, std::optional(inTrash));
        QCOMPARE(entry->records[0].identity, FileIdentity::current(inTrash));
        // A plan for the trash may carry a destination, but no folder is made for it.
        QVERIFY(!FileMoves::exists(dir.filePath(u"planned"_s)));
    }

    void applyTurnsSystemErrorsIntoReasons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<FailureReason>("reason");
        // Two different system errors, a refused access and a read-only file system, share one
        // reason.
        QTest::addRow("permission") << EACCES << FailureReason::of(FailureReason::Kind::noPermission);
        QTest::addRow("read-only volume") << EROFS << FailureReason::of(FailureReason::Kind::noPermission);
        QTest::addRow("busy") << EBUSY << FailureReason::of(FailureReason::Kind::fileBusy);
        // The expected message is built with an empty path while the real error carries the file's
        // path, so the message itself may not contain the path.
        QTest::addRow("anything else") << ENOSPC << FailureReason::other(FsError::fromErrno(ENOSPC, {}).message);
    }

    void applyTurnsSystemErrorsIntoReasons()
    {
        QFETCH(int, code);
        QFETCH(FailureReason, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"file.bin"_s);
        writeFile(file, "x");
        // The folder passed here is not used, because a trash with a refusal code returns before
        // it would move anything.
        const FakeTrash refusing(dir.path(), code);

        const std::optional<HistoryEntry> entry =
            Mover::apply({plan(file, {}, u"Old"_s, RuleAction::trash)}, HistoryKind::automatic, refusing, tidyDate);

        QVERIFY(entry);
        QCOMPARE(entry->records[0].outcome, RecordOutcome::failed(reason));
        QVERIFY(FileMoves::exists(file));
    }

    void applyFailsOnNameTooLongAndKeepsFoldersMadeSoFar()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"file.txt"_s);
        writeFile(file, "x");
        const QString outer = dir.filePath(u"Invoices"_s);
        // The usual limit for one name is 255 bytes, so a folder name of 300 letters cannot be
        // made, while its parent can.
        const QString destination = outer + u"/"_s + QString(300, u'n') + u"/file.txt"_s;

        const std::optional<HistoryEntry> entry =
            Mover::apply({plan(file, destination)}, HistoryKind::reviewed, unusedTrash, tidyDate);

        QVERIFY(entry);
        QCOMPARE(entry->records[0].outcome,
                 RecordOutcome::failed(FailureReason::of(FailureReason::Kind::nameTooLong)));
        // The outer folder was made before the inner one failed. It has to be recorded although no
        // file reached it, so that an undo can clean it up.
        QCOMPARE(entry->createdDirectories, QStringList{outer});
        QVERIFY(FileMoves::exists(file));
    }

    void mountRoots_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inMountRoot");
        QTest::addRow("under /mnt") << u"/mnt/backup"_s << true;
        QTest::addRow("a user's removable volume") << u"/media/ana/USB"_s << true;
        // This folder counts as lying directly under /media, while a volume one level deeper
        // counts through its own user folder, so both levels give true.
        QTest::addRow("the user folder under /media itself") << u"/media/ana"_s << true;
        QTest::addRow("under /run/media") << u"/run/media/ana/USB"_s << true;
        // A folder inside a volume is no longer a direct child of a mount root, however close the
        // path looks.
        QTest::addRow("inside a volume") << u"/media/ana/USB/Photos"_s << false;
        QTest::addRow("home") << u"/home/ana/Documents"_s << false;
        // The path is cleaned before the check: "/mnt/x/../backup" becomes "/mnt/backup", a direct
        // child of /mnt.
        QTest::addRow("not standardised") << u"/mnt/x/../backup"_s << true;
        QTest::addRow("a mount root itself") << u"/mnt"_s << false;
        QTest::addRow("the user folder under /run/media") << u"/run/media/ana"_s << true;
        // The comparison goes by whole path components, so sharing the first letters with /mnt is
        // not enough.
        QTest::addRow("a name that only starts like a root") << u"/mntx/backup"_s << false;
        QTest::addRow("the root") << u"/"_s << false;
    }

    void mountRoots()
    {
        QFETCH(QString, folder);
        QFETCH(bool, inMountRoot);
        QCOMPARE(Mover::isDirectlyInMountRoot(folder, Mover::defaultMountRoots()), inMountRoot);
    }

    void prepareFolderRefusesUnmountedVolume()
    {
        QTemporaryDir dir;
        // The pattern stands for each folder directly under media, so media/ana is a mount root
        // here and media/ana/Backup is taken for a volume. That way the test needs no real mount.
        const QStringList roots = {dir.path() + u"/media/*"_s};
        QVERIFY(QDir().mkpath(dir.filePath(u"media/ana"_s)));
        QStringList created;

        // Backup does not exist, which means the volume is not mounted. Creating it would put the
        // files on the disk that holds the mount point and not on the volume.
        const std::optional<Mover::MoveError> refused =
            Mover::prepareFolder(dir.filePath(u"media/ana/Backup/Photos"_s), created, nullptr, roots);

        QCOMPARE(refused, std::optional(Mover::MoveError{FailureReason::of(FailureReason::Kind::destinationUnavailable)}));
        QVERIFY(created.isEmpty());
        // Nothing may be left behind, since a folder made by the refused call would look like a
        // mounted volume the next time.
        QVERIFY(entries(dir.filePath(u"media/ana"_s)).isEmpty());

        // Mounted: only the sub-folder is missing, and it is made.
        QVERIFY(QDir().mkdir(dir.filePath(u"media/ana/Backup"_s)));
        QCOMPARE(Mover::prepareFolder(dir.filePath(u"media/ana/Backup/Photos"_s), created, nullptr, roots),
                 std::nullopt);
        // The volume folder was there before the call, so only Photos belongs in the list.
        QCOMPARE(created, QStringList{dir.filePath(u"media/ana/Backup/Photos"_s)});
    }

    void prepareFolderRefusesUnmountedVolumeUnderMnt()
    {
        // The random part makes sure that no such folder exists. Id128 writes the UUID as plain
        // hex digits, without braces or dashes.
        const QString volume = u"/mnt/ziru-not-mounted-"_s + QUuid::createUuid().toString(QUuid::Id128);
        QStringList created;
        // No roots are passed, so the default ones apply to the real /mnt. The refusal has to come
        // before any attempt to create a folder, and the next checks confirm that none was made.
        QCOMPARE(Mover::prepareFolder(volume + u"/Photos"_s, created),
                 std::optional(Mover::MoveError{FailureReason::of(FailureReason::Kind::destinationUnavailable)}));
        QVERIFY(!FileMoves::exists(volume));
        QVERIFY(created.isEmpty());
    }

    void prepareFolderRecordsEachFolderOnce()
    {
        QTemporaryDir dir;
        // The list starts with an entry from earlier, because the function appends to the caller's
        // list and must not clear it.
        QStringList created = {dir.filePath(u"earlier"_s)};
        // The path is cleaned to "a/b/c", which adds a, a/b and a/b/c. The second call finds them
        // all and adds nothing, and the third finds a and adds only a/d.
        QCOMPARE(Mover::prepareFolder(dir.filePath(u"a/b/../b/c"_s), created), std::nullopt);
        QCOMPARE(Mover::prepareFolder(dir.filePath(u"a/b/c"_s), created), std::nullopt);
        QCOMPARE(Mover::prepareFolder(dir.filePath(u"a/d"_s), created), std::nullopt);
        QCOMPARE(created, QStringList({dir.filePath(u"earlier"_s), dir.filePath(u"a"_s), dir.filePath(u"a/b"_s),
                                       dir.filePath(u"a/b/c"_s), dir.filePath(u"a/d"_s)}));
    }

    void undoPutsEverythingBackAndRemovesCreatedFolders()
    {
        QTemporaryDir dir;
        const QString desktop = dir.filePath(u"Desktop"_s);
        writeFile(desktop + u"/a.pdf"_s, "a");
        writeFile(desktop + u"/b.pdf"_s, "b");
        const QString month = desktop + u"/Invoices/2026-11"_s;
        std::optional<HistoryEntry> entry =
            Mover::apply({plan(desktop + u"/a.pdf"_s, month + u"/a.pdf"_s), plan(desktop + u"/b.pdf"_s, month + u"/b.pdf"_s)},
                         HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        // A .DS_Store file does not count as content, so the folder made by the tidy can still be
        // removed.
        writeFile(month + u"/.DS_Store"_s, "finder");
        QCOMPARE(Mover::availability(*entry), UndoAvailability::all(2));
        OwnChangeLog changes;

        // Undo changes the entry it is given, setting its state and the restore fields of its
        // records, so the entry cannot be const here.
        const UndoReport report = Mover::undo(*entry, undoDate, &changes);

        QCOMPARE(report, (UndoReport{.restored = 2}));
        QCOMPARE(entry->state, HistoryState::undone(undoDate));
        for (const HistoryRecord &record : std::as_const(entry->records)) {
            QCOMPARE(record.restoredPath, std::optional(record.from));
            QCOMPARE(record.restoredAt, std::optional(undoDate));
            // Going back is a rename again, so the restored file keeps the identity recorded by
            // the tidy.
            QCOMPARE(record.restoredIdentity, record.identity);
        }
        QCOMPARE(readFile(desktop + u"/a.pdf"_s), QByteArray("a"));
        // Both Invoices and the month folder inside it are gone, and only the two files are left.
        QCOMPARE(entries(desktop), QStringList({u"a.pdf"_s, u"b.pdf"_s}));
        QVERIFY(changes.matches(desktop, u"Invoices"_s, OwnChangeLog::Change::folderRemoved));
        QVERIFY(changes.matches(desktop, u"a.pdf"_s, OwnChangeLog::Change::arrived));
        QCOMPARE(Mover::availability(*entry), UndoAvailability::none());

        // A second undo finds nothing left to do.
        QCOMPARE(Mover::undo(*entry, undoDate.addSecs(1), nullptr), UndoReport{});
        QCOMPARE(entry->restoredCount(), 2);
        // The second undo ran one second later but restored nothing, so the state keeps the date
        // of the first.
        QCOMPARE(entry->state, HistoryState::undone(undoDate));
    }

    void undoUnderNextFreeNameWhenFromIsTaken()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(u"report.pdf"_s);
        writeFile(from, "old");
        std::optional<HistoryEntry> entry = Mover::apply({plan(from, dir.filePath(u"PDF/report.pdf"_s))},
                                                         HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        // The old path is taken after the tidy by an unrelated file, which the undo must not
        // overwrite.
        writeFile(from, "new file of the same name");

        const UndoReport report = Mover::undo(*entry, undoDate);

        const QString renamed = dir.filePath(u"report 2.pdf"_s);
        // The report maps the original path to the one actually used, so report.pdf is paired with
        // "report 2.pdf", and the file still counts as restored.
        QCOMPARE(report, (UndoReport{.restored = 1, .renamed = {{from, renamed}}}));
        QCOMPARE(entry->records[0].restoredPath, std::optional(renamed));
        QCOMPARE(readFile(renamed), QByteArray("old"));
        QCOMPARE(readFile(from), QByteArray("new file of the same name"));
    }

    // A file named like the folder a rule fills ("Images", no extension) went on to
    // another folder, and that name then became the tidy's new folder. The undo
    // empties the folder, so the file gets its own name back; a folder that keeps
    // something the user added keeps its name, and the file takes the next one.
    void undoGivesBackANameThatTheTidysFolderTook_data()
    {
        QTest::addColumn<QString>("folder");   // the tidy's destination folder, under Downloads
        QTest::addColumn<bool>("userAddsFile"); // into that folder, after the tidy
        QTest::addColumn<QStringList>("left");  // Downloads after the undo
        QTest::addColumn<QString>("cameBackAs");

        QTest::addRow("the folder is emptied") << u"Images"_s << false
                                               << QStringList{u"Images"_s, u"photo.jpg"_s} << u"Images"_s;
        // Two levels have to disappear here: first 2026-11, then Images, and only then is the name
        // free for the file.
        QTest::addRow("its folder inside is emptied too")
            << u"Images/2026-11"_s << false << QStringList{u"Images"_s, u"photo.jpg"_s} << u"Images"_s;
        QTest::addRow("the folder keeps a file of the user's")
            << u"Images"_s << true << QStringList{u"Images"_s, u"Images 2"_s, u"photo.jpg"_s} << u"Images 2"_s;
    }

    void undoGivesBackANameThatTheTidysFolderTook()
    {
        QFETCH(QString, folder);
        QFETCH(bool, userAddsFile);
        QFETCH(QStringList, left);
        QFETCH(QString, cameBackAs);

        QTemporaryDir dir;
        const QString downloads = dir.filePath(u"Downloads"_s);
        const QString images = downloads + u"/Images"_s;
        // This path is a file at first. The first plan moves it away, which frees the name for the
        // folder that the second plan needs.
        writeFile(images, "a file without extension");
        writeFile(downloads + u"/photo.jpg"_s, "jpg");
        std::optional<HistoryEntry> entry =
            Mover::apply({plan(images, downloads + u"/Other/Images"_s, u"Other"_s),
                          plan(downloads + u"/photo.jpg"_s, downloads + u'/' + folder + u"/photo.jpg"_s, u"Images"_s)},
                         HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        QCOMPARE(entry->tidiedCount(), 2);
        // The name now belongs to a folder, which is the conflict the undo has to resolve.
        QVERIFY(QFileInfo(images).isDir());
        if (userAddsFile)
            writeFile(images + u"/mine.txt"_s, "mine");

        // Neither order of the records would do with folder cleanup left to the end: photo.jpg has
        // to leave and the emptied folder has to go before the name of the other file is settled.
        const UndoReport report = Mover::undo(*entry, undoDate);

        QCOMPARE(report.restored, 2);
        QVERIFY(report.notRestored.isEmpty());
        const QString back = downloads + u'/' + cameBackAs;
        // A file that gets its own name back is not listed as renamed, so the map is empty in the
        // first two rows.
        QCOMPARE(report.renamed, cameBackAs == u"Images"_s ? (QMap<QString, QString>{})
                                                            : (QMap<QString, QString>{{images, back}}));
        QCOMPARE(entries(downloads), left);
        QCOMPARE(readFile(back), QByteArray("a file without extension"));
        QCOMPARE(readFile(downloads + u"/photo.jpg"_s), QByteArray("jpg"));
        QCOMPARE(entry->records[0].restoredPath, std::optional(back));
        QCOMPARE(entry->state, HistoryState::undone(undoDate));
        if (userAddsFile)
            QCOMPARE(readFile(images + u"/mine.txt"_s), QByteArray("mine"));
    }

    // One of three files was edited in its new place: two come back, and a later
    // undo tries only the third.
    void undoInParts()
    {
        QTemporaryDir dir;
        QList<PlannedMove> moves;
        // Each file holds its own name as content, so b.txt starts with 5 bytes, the size it is
        // cut back to further down.
        for (const QString &name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}) {
            writeFile(dir.filePath(name), name.toUtf8());
            moves.append(plan(dir.filePath(name), dir.filePath(u"Text/"_s + name)));
        }
        std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        const QString edited = dir.filePath(u"Text/b.txt"_s);
        // The text grows to 13 bytes, so the file no longer matches its recorded identity and is
        // left out of the count.
        writeFile(edited, "b.txt, edited");
        QCOMPARE(Mover::availability(*entry), UndoAvailability::some(2, 3));

        const UndoReport first = Mover::undo(*entry, undoDate);

        QCOMPARE(first.restored, 2);
        // The report is keyed by the original path, not by the place where the file lies now.
        QCOMPARE(first.notRestored,
                 (QMap<QString, FailureReason>{{dir.filePath(u"b.txt"_s), FailureReason::of(FailureReason::Kind::differentFile)}}));
        QCOMPARE(entry->state, HistoryState::partiallyUndone(2, 3));
        QVERIFY(FileMoves::exists(edited));
        // The folder still holds the edited file, so the first undo may not remove it.
        QVERIFY(FileMoves::exists(dir.filePath(u"Text"_s)));

        // Back to its old size: the same file again.
        QVERIFY(QFile::resize(edited, 5));
        const QDateTime later = undoDate.addDays(1);
        const UndoReport second = Mover::undo(*entry, later);

        // The report counts only what this call brought back, so it says 1 although all three
        // files are home now.
        QCOMPARE(second, (UndoReport{.restored = 1}));
        // A record that is already restored keeps its date, while the state of the whole entry
        // takes the date of the undo that finished it.
        QCOMPARE(entry->records[0].restoredAt, std::optional(undoDate));
        QCOMPARE(entry->records[1].restoredAt, std::optional(later));
        QCOMPARE(entry->state, HistoryState::undone(later));
        // The folder was made by the tidy and is empty only now, so its cleanup has to be tried
        // again in a later undo.
        QVERIFY(!FileMoves::exists(dir.filePath(u"Text"_s)));
    }

    void undoOfFilesMovedAwayLeavesEverything()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"a.txt"_s), "a");
        writeFile(dir.filePath(u"b.txt"_s), "b");
        std::optional<HistoryEntry> entry =
            Mover::apply({plan(dir.filePath(u"a.txt"_s), dir.filePath(u"Text/a.txt"_s)),
                          plan(dir.filePath(u"b.txt"_s), dir.filePath(u"Text/b.txt"_s))},
                         HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        // The files stay in the same folder under other names. Undo looks only at the recorded
        // path and does not search for them.
        QVERIFY(QFile::rename(dir.filePath(u"Text/a.txt"_s), dir.filePath(u"Text/renamed a.txt"_s)));
        QVERIFY(QFile::rename(dir.filePath(u"Text/b.txt"_s), dir.filePath(u"Text/renamed b.txt"_s)));
        const HistoryEntry before = *entry;

        const UndoReport report = Mover::undo(*entry, undoDate);

        const FailureReason unavailable = FailureReason::of(FailureReason::Kind::destinationUnavailable);
        QCOMPARE(report, (UndoReport{.notRestored = {{dir.filePath(u"a.txt"_s), unavailable},
                                                     {dir.filePath(u"b.txt"_s), unavailable}}}));
        // An undo that restores nothing leaves the entry as it was, state included, so it can be
        // tried again later.
        QCOMPARE(*entry, before);
        QCOMPARE(entries(dir.filePath(u"Text"_s)), QStringList({u"renamed a.txt"_s, u"renamed b.txt"_s}));
        QCOMPARE(Mover::availability(*entry), UndoAvailability::none());
    }

    // Records without an identity (imported ones) go back when something is there.
    void undoOfRecordsWithoutIdentity()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"Text/here.txt"_s), "here");
        // The records are built by hand and leave the outcome at its default, which has to count
        // as undoable for the checks below to hold.
        HistoryEntry entry{.records = {
                               HistoryRecord{.from = dir.filePath(u"gone.txt"_s), .to = dir.filePath(u"Text/gone.txt"_s)},
                               HistoryRecord{.from = dir.filePath(u"Old/here.txt"_s), .to = dir.filePath(u"Text/here.txt"_s)},
                           }};
        // Without an identity only the presence of a file counts: here.txt exists and gone.txt
        // does not, so 1 of 2 can go back.
        QCOMPARE(Mover::availability(entry), UndoAvailability::some(1, 2));

        const UndoReport report = Mover::undo(entry, undoDate);

        QCOMPARE(report.restored, 1);
        QCOMPARE(report.notRestored.value(dir.filePath(u"gone.txt"_s)),
                 FailureReason::of(FailureReason::Kind::destinationUnavailable));
        // The folder Old does not exist before the undo, which has to make the missing parent to
        // put the file back.
        QCOMPARE(readFile(dir.filePath(u"Old/here.txt"_s)), QByteArray("here"));
        // The restored identity is read from the file at its old place, since the record had none
        // to carry over.
        QCOMPARE(entry.records[1].restoredIdentity, FileIdentity::current(dir.filePath(u"Old/here.txt"_s)));
        QCOMPARE(entry.state, HistoryState::partiallyUndone(1, 2));
    }

    void undoFailureLeavesFileAtItsDestination()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"Inbox/a.txt"_s), "a");
        std::optional<HistoryEntry> entry = Mover::apply({plan(dir.filePath(u"Inbox/a.txt"_s), dir.filePath(u"Text/a.txt"_s))},
                                                         HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        // The folder the file came from is now a file: it cannot go back there.
        QVERIFY(QDir(dir.filePath(u"Inbox"_s)).removeRecursively());
        writeFile(dir.filePath(u"Inbox"_s), "in the way");

        const UndoReport report = Mover::undo(*entry, undoDate);

        QCOMPARE(report.restored, 0);
        // The failure is reported under the original path, with the general reason, since a file
        // in place of a folder has no reason of its own.
        QVERIFY(report.notRestored.value(dir.filePath(u"Inbox/a.txt"_s)).kind == FailureReason::Kind::other);
        QCOMPARE(readFile(dir.filePath(u"Text/a.txt"_s)), QByteArray("a"));
        // With nothing restored the state stays active and does not become partially undone with a
        // count of 0.
        QCOMPARE(entry->state, HistoryState::active());
    }

    void createdFolderCleanup_data()
    {
        QTest::addColumn<QStringList>("innerNames");
        QTest::addColumn<QStringList>("outerNames");
        QTest::addColumn<bool>("innerStays");
        QTest::addColumn<bool>("outerStays");
        QTest::addRow("both empty: inner first, then outer") << QStringList{} << QStringList{} << false << false;
        // Each folder counts as empty with .DS_Store alone in it, so that file is removed together
        // with its folder.
        QTest::addRow("only .DS_Store in each") << QStringList{u".DS_Store"_s} << QStringList{u".DS_Store"_s} << false
                                                << false;
        // The inner folder keeps notes.txt, and so the outer one is not empty either: it still
        // holds the inner folder. That is why both stay.
        QTest::addRow("a file the user added stays")
            << QStringList{u".DS_Store"_s, u"notes.txt"_s} << QStringList{} << true << true;
        // The inner folder is empty and goes; .hidden keeps the outer one. Only .DS_Store is
        // passed over in these rows, not hidden files in general.
        QTest::addRow("a hidden file counts as a file") << QStringList{} << QStringList{u".hidden"_s} << false << true;
    }

    void createdFolderCleanup()
    {
        QFETCH(QStringList, innerNames);
        QFETCH(QStringList, outerNames);
        QFETCH(bool, innerStays);
        QFETCH(bool, outerStays);
        QTemporaryDir dir;
        const QString outer = dir.filePath(u"Invoices"_s);
        const QString inner = outer + u"/2026-11"_s;
        QVERIFY(QDir().mkpath(inner));
        for (const QString &name : innerNames)
            writeFile(inner + u"/"_s + name, "x");
        for (const QString &name : outerNames)
            writeFile(outer + u"/"_s + name, "x");
        // The entry has no records, so the cleanup has to run even when there is no file to bring
        // back. The folders are listed outer first, as a tidy records them, and have to be removed
        // in reverse.
        HistoryEntry entry{.createdDirectories = {outer, inner}};

        (void)Mover::undo(entry, undoDate);

        QCOMPARE(FileMoves::exists(inner), innerStays);
        QCOMPARE(FileMoves::exists(outer), outerStays);
        // A folder that stays keeps its .DS_Store too, so the cleanup may not delete that file
        // before it knows that nothing else is inside.
        if (innerStays)
            QCOMPARE(entries(inner), innerNames);
    }

    void trashRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"old installer.deb"_s);
        writeFile(file, "installer bytes");
        const SystemTrash trash;
        std::optional<HistoryEntry> entry =
            Mover::apply({plan(file, {}, u"Old installers"_s, RuleAction::trash)}, HistoryKind::automatic, trash, tidyDate);
        QVERIFY(entry);
        // The trash follows the freedesktop.org layout, with the item under files and a
        // description of the same name under info. XDG_DATA_HOME has to be set, or this path would
        // start at the root.
        const QString trashFolder = qEnvironmentVariable("XDG_DATA_HOME") + u"/Trash"_s;
        const QString inTrash = trashFolder + u"/files/old installer.deb"_s;
        const QString info = trashFolder + u"/info/old installer.deb.trashinfo"_s;
        QCOMPARE(entry->records[0].outcome, RecordOutcome::trashed());
        QCOMPARE(entry->records[0].to, std::optional(inTrash));
        QVERIFY(FileMoves::exists(info));
        // The description stores the original path percent-encoded with the slashes kept, so the
        // space in the name appears as "%20".
        QVERIFY(readFile(info).contains("Path=" + QFile::encodeName(file).toPercentEncoding("/")));
        QCOMPARE(Mover::availability(*entry), UndoAvailability::all(1));

        const UndoReport report = Mover::undo(*entry, undoDate);

        QCOMPARE(report, (UndoReport{.restored = 1}));
        QCOMPARE(readFile(file), QByteArray("installer bytes"));
        QVERIFY(!FileMoves::exists(inTrash));
        // The description has to go together with the item, otherwise the trash would go on
        // listing a file that is no longer in it.
        QVERIFY(!FileMoves::exists(info));
        QCOMPARE(entry->state, HistoryState::undone(undoDate));
    }

    void availability_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("edited");
        QTest::addColumn<UndoAvailability>("expected");
        QTest::addRow("all in place") << 0 << 0 << UndoAvailability::all(3);
        QTest::addRow("one deleted") << 1 << 0 << UndoAvailability::some(2, 3);
        // Of three tidied files one is gone and one no longer matches its identity, which leaves 3
        // - 1 - 1 = 1.
        QTest::addRow("one deleted, one edited") << 1 << 1 << UndoAvailability::some(1, 3);
        QTest::addRow("all gone") << 3 << 0 << UndoAvailability::none();
    }

    void availability()
    {
        QFETCH(int, deleted);
        QFETCH(int, edited);
        QFETCH(UndoAvailability, expected);
        QTemporaryDir dir;
        QList<PlannedMove> moves;
        for (int i = 0; i < 3; ++i) {
            const QString name = u"f%1.txt"_s.arg(i);
            writeFile(dir.filePath(name), "content");
            moves.append(plan(dir.filePath(name), dir.filePath(u"Text/"_s + name)));
        }
        // A failed record is never a candidate.
        moves.append(plan(dir.filePath(u"missing.txt"_s), dir.filePath(u"Text/missing.txt"_s)));
        // The entry has four records but only three tidied files, and the expected totals count 3.
        const std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::reviewed, unusedTrash, tidyDate);
        QVERIFY(entry);
        // The first records lose their files and the next ones are edited: with 1 and 1, record 0
        // is deleted, record 1 edited and record 2 left alone. The sum may not exceed 3, because
        // the fourth record failed and has no destination to dereference.
        for (int i = 0; i < deleted; ++i)
            QVERIFY(QFile::remove(*entry->records[i].to));
        for (int i = deleted; i < deleted + edited; ++i)
            writeFile(*entry->records[i].to, "edited content");

        QCOMPARE(Mover::availability(*entry), expected);
    }
};

ZIRU_TEST_MAIN(tst_Mover)
#include "tst_Mover.moc"
