#include "TidyRecovery.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace TidyRecovery {

namespace {

// Recovery only removes files: a finished copy's source, our partial copies and
// trash records.
void noteRemoved(const OwnChangeLog *changes, const QString &path)
{
    if (changes)
        changes->notePath(path, OwnChangeLog::Change::fileRemoved | OwnChangeLog::Change::attributesSet);
}

QString candidateAt(const QString &path, int index)
{
    return index == 1 ? path : FileMoves::collisionCandidate(path, index);
}

// Where the file with `identity` now lies among `path` and its numbered names. The
// names are taken in order, so the search ends at the first one that is free.
std::optional<QString> findByIdentity(const QString &path, const FileIdentity &identity)
{
    for (int index = 1; index <= FileMoves::maxCollisionAttempts + 1; ++index) {
        const QString candidate = candidateAt(path, index);
        const std::optional<FileIdentity> found = FileIdentity::current(candidate);
        if (found && *found == identity)
            return candidate;
        if (!found && !FileMoves::exists(candidate))
            return std::nullopt;
    }
    return std::nullopt;
}

bool isRegularFile(const QString &path)
{
    struct stat st {};
    return ::lstat(FileMoves::nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool removeFile(const QString &path, const OwnChangeLog *changes)
{
    if (::unlink(FileMoves::nativePath(path).constData()) != 0)
        return false;
    noteRemoved(changes, path);
    return true;
}

QString realPath(const QString &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(FileMoves::nativePath(path).constData(), resolved))
        return {};
    return QFile::decodeName(resolved);
}

// The trashes a file may have gone to, as the system trash chooses them: the home
// trash, and the top-directory trashes of the file's own file system.
struct TrashPlace
{
    QString folder;
    QString infoPath; // the Path its .trashinfo names the file by
};

QList<TrashPlace> trashPlacesFor(const QString &source)
{
    QList<TrashPlace> places;
    if (const QString dataHome = TidyLocations::standardDataHome(); !dataHome.isEmpty())
        places.append({.folder = dataHome + QStringLiteral("/Trash"), .infoPath = Text::standardized(source)});
    const QString folder = realPath(Text::parentPath(source));
    if (folder.isEmpty())
        return places;
    const QString topdir = TrashFolders::mountPointOf(folder);
    const QString real = Text::appendingPathComponent(folder, Text::lastPathComponent(source));
    const QString relative = topdir == QLatin1String("/") ? real.mid(1) : real.mid(topdir.size() + 1);
    const QString uid = QString::number(::getuid());
    places.append({.folder = Text::appendingPathComponent(topdir, QStringLiteral(".Trash/") + uid), .infoPath = relative});
    places.append({.folder = Text::appendingPathComponent(topdir, QStringLiteral(".Trash-") + uid), .infoPath = relative});
    return places;
}

// Whether the .trashinfo at `infoFile` is one the tidy wrote for `infoPath`: it
// names that file and was written no earlier than the tidy began. A write cut
// short leaves the start of that text, or nothing, made since the tidy began.
bool isOurTrashInfo(const QString &infoFile, const QString &infoPath, const QDateTime &tidyDate)
{
    QFile file(infoFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const QByteArray start = QByteArrayLiteral("[Trash Info]\nPath=")
                             + QFile::encodeName(infoPath).toPercentEncoding("/") + QByteArrayLiteral("\nDeletionDate=");
    // Dates of whole seconds; the tidy's is UTC, the Trash's local time.
    const QDateTime earliest = tidyDate.toLocalTime().addSecs(-1);
    if (text.startsWith(start)) {
        const QByteArray date = text.mid(start.size()).split('\n').constFirst();
        const QDateTime deleted = QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate);
        return deleted.isValid() && deleted >= earliest;
    }
    return start.startsWith(text) && QFileInfo(infoFile).lastModified() >= earliest;
}

// Where a Trash move put the file, if it got there; removes the .trashinfo files the
// tidy wrote for it when it did not.
std::optional<QString> findInTrash(const JournalMove &move, const QDateTime &tidyDate, RecoveryReport &report,
                                   const OwnChangeLog *changes)
{
    std::optional<QString> found;
    const QString name = Text::lastPathComponent(move.from);
    for (const TrashPlace &place : trashPlacesFor(move.from)) {
        const QString files = place.folder + QStringLiteral("/files");
        const QString info = place.folder + QStringLiteral("/info");
        for (int index = 1; index <= FileMoves::maxCollisionAttempts + 1; ++index) {
            const QString item = candidateAt(Text::appendingPathComponent(files, name), index);
            const QString infoFile = info + QLatin1Char('/') + Text::lastPathComponent(item)
                                     + QStringLiteral(".trashinfo");
            const bool itemThere = FileMoves::exists(item);
            const bool infoThere = FileMoves::exists(infoFile);
            if (!itemThere && !infoThere)
                break;
            if (itemThere) {
                if (!found && move.identity && FileIdentity::current(item) == move.identity)
                    found = item;
                continue;
            }
            if (isOurTrashInfo(infoFile, place.infoPath, tidyDate) && removeFile(infoFile, changes))
                ++report.removedLeftovers;
        }
    }
    return found;
}

// Our temporary copies in the folders the plan moves files into.
void removeTemporaryCopies(const JournalPlan &plan, RecoveryReport &report, const OwnChangeLog *changes)
{
    QSet<QString> folders;
    for (const JournalMove &move : plan.moves) {
        if (move.action == RuleAction::move)
            folders.insert(Text::parentPath(move.to));
    }
    for (const QString &folder : std::as_const(folders)) {
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            const QString path = Text::appendingPathComponent(folder, name);
            if (FileMoves::isTemporaryCopyName(name) && isRegularFile(path) && removeFile(path, changes))
                ++report.removedLeftovers;
        }
    }
}

// What became of a move the journal has no outcome for.
std::optional<HistoryRecord> findMove(qsizetype index, const JournalContents &journal, bool finish,
                                      RecoveryReport &report, const OwnChangeLog *changes)
{
    const JournalMove &move = journal.plan.moves.at(index);
    if (move.action == RuleAction::trash) {
        const std::optional<QString> trashed = findInTrash(move, journal.plan.date, report, changes);
        if (!trashed)
            return std::nullopt;
        return HistoryRecord{
            .from = move.from, .to = *trashed, .identity = move.identity, .outcome = RecordOutcome::trashed()};
    }

    if (const auto copy = journal.copies.constFind(index); copy != journal.copies.constEnd()) {
        const std::optional<QString> placed = findByIdentity(move.to, *copy);
        if (!placed)
            return std::nullopt; // never put in place: the file is still at its source
        const std::optional<FileIdentity> source = FileIdentity::current(move.from);
        if (source && source == move.identity) {
            // Complete under its final name, the source not yet removed.
            if (!finish)
                return std::nullopt;
            if (!removeFile(move.from, changes))
                return std::nullopt;
            ++report.finishedCopies;
        }
        return HistoryRecord{.from = move.from, .to = *placed, .identity = *copy, .outcome = RecordOutcome::moved()};
    }

    if (!move.identity)
        return std::nullopt; // a file planned without identity cannot be told apart
    const std::optional<QString> moved = findByIdentity(move.to, *move.identity);
    if (!moved)
        return std::nullopt;
    return HistoryRecord{.from = move.from, .to = *moved, .identity = move.identity, .outcome = RecordOutcome::moved()};
}

} // namespace

HistoryEntry recover(const JournalContents &journal, bool finish, RecoveryReport &report, const OwnChangeLog *changes)
{
    const JournalPlan &plan = journal.plan;
    HistoryEntry entry{.id = plan.id, .date = plan.date, .kind = plan.kind, .ruleNames = plan.ruleNames};
    // A file planned twice is found twice: only its first record is kept.
    QSet<QString> claimed;
    for (qsizetype index = 0; index < plan.moves.size(); ++index) {
        std::optional<HistoryRecord> record;
        if (const auto known = journal.records.constFind(index); known != journal.records.constEnd())
            record = *known;
        else
            record = findMove(index, journal, finish, report, changes);
        if (!record || (record->to && claimed.contains(*record->to)))
            continue;
        if (record->to)
            claimed.insert(*record->to);
        entry.records.append(std::move(*record));
    }
    // Missing when planned and there now: made by the tidy.
    for (const QString &folder : plan.missingFolders) {
        if (QFileInfo(folder).isDir())
            entry.createdDirectories.append(folder);
    }
    removeTemporaryCopies(plan, report, changes);
    return entry;
}

RecoveryReport run(HistoryStore &store, const QString &dataFolder, const QDateTime &now, const OwnChangeLog *changes)
{
    RecoveryReport report;
    report.removedLeftovers += TidyJournal::removeLeftovers(dataFolder, changes);
    for (const QString &planFile : TidyJournal::planFiles(dataFolder)) {
        const std::optional<JournalContents> journal = TidyJournal::read(planFile);
        if (!journal) {
            // Written atomically, so never half a plan; one that does not read tells nothing.
            TidyJournal::remove(planFile, changes);
            continue;
        }
        ++report.journals;
        const QList<HistoryEntry> &entries = store.entries();
        const QUuid &id = journal->plan.id;
        if (std::any_of(entries.begin(), entries.end(), [&id](const HistoryEntry &entry) { return entry.id == id; })) {
            // Saved before the journal could go: all of it happened and is on record.
            TidyJournal::remove(planFile, changes);
            continue;
        }
        const HistoryEntry entry = recover(*journal, !store.isReadOnly(), report, changes);
        if (store.isReadOnly()) {
            // Shown for this session; the journal waits for a history that can be written.
            if (entry.tidiedCount() > 0)
                (void)store.append(entry, now);
            continue;
        }
        if (entry.tidiedCount() == 0) {
            TidyJournal::remove(planFile, changes);
            continue;
        }
        if (store.append(entry, now))
            continue; // kept for the next start; finding the files again changes nothing
        ++report.recordedEntries;
        TidyJournal::remove(planFile, changes);
    }
    return report;
}

} // namespace TidyRecovery
