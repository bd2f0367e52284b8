#include "TidyRecovery.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "fs/ProtectedFolders.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

// Whether a journal can be believed, gathered while it is recovered: one that says
// anything recovery cannot prove is set aside, not removed.
struct Doubt
{
    bool any = false;
    void note() { any = true; }
};

bool isAbsolute(const QString &path)
{
    return path.startsWith(QLatin1Char('/'));
}

// Whether `path` is `planned` or one of its numbered names ("B 2.E", "B 3.E" …).
bool isPlannedName(const QString &path, const QString &planned)
{
    if (path == planned)
        return true;
    if (Text::parentPath(path) != Text::parentPath(planned))
        return false;
    const QString name = Text::lastPathComponent(path);
    const QString plannedName = Text::lastPathComponent(planned);
    const QString extension = Text::pathExtension(plannedName);
    const QString base = Text::deletingPathExtension(plannedName) + QLatin1Char(' ');
    const QString end = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    if (name.size() <= base.size() + end.size() || !name.startsWith(base) || !name.endsWith(end))
        return false;
    const QStringView digits = QStringView(name).sliced(base.size(), name.size() - base.size() - end.size());
    if (digits.size() > 6 || digits.startsWith(u'0'))
        return false;
    bool ok = false;
    const int number = digits.toInt(&ok);
    // The number is exactly what the collision rule writes there.
    return ok && number >= 2 && number <= FileMoves::maxCollisionAttempts + 1
           && FileMoves::collisionCandidate(planned, number) == path;
}

// Whether the file at `copy` is a finished copy of the one at `source`: another file
// (not the source under a second name), of the same size, with the same bytes.
bool isProvenCopy(const QString &copy, const QString &source)
{
    struct Fd
    {
        int fd;
        ~Fd()
        {
            if (fd >= 0)
                ::close(fd);
        }
    };
    const Fd a{::open(FileMoves::nativePath(copy).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    const Fd b{::open(FileMoves::nativePath(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat sa {};
    struct stat sb {};
    if (a.fd < 0 || b.fd < 0 || ::fstat(a.fd, &sa) != 0 || ::fstat(b.fd, &sb) != 0)
        return false;
    if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        || sa.st_size != sb.st_size)
        return false;
    constexpr qsizetype chunk = 1 << 16;
    std::vector<char> bufferA(chunk);
    std::vector<char> bufferB(chunk);
    const auto readFull = [](int fd, char *into, qsizetype size) -> qsizetype {
        qsizetype done = 0;
        while (done < size) {
            const ssize_t n = ::read(fd, into + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            done += n;
        }
        return done;
    };
    for (;;) {
        const qsizetype na = readFull(a.fd, bufferA.data(), chunk);
        const qsizetype nb = readFull(b.fd, bufferB.data(), chunk);
        if (na < 0 || na != nb || std::memcmp(bufferA.data(), bufferB.data(), size_t(na)) != 0)
            return false;
        if (na < chunk)
            return true;
    }
}

// The paths a plan may name: absolute, and outside the data folder and the
// trashes, judged once per folder.
class PlanCheck
{
public:
    explicit PlanCheck(const TidyLocations &locations) : m_locations(locations) {}

    [[nodiscard]] bool isProtectedFolder(const QString &folder)
    {
        auto found = m_protected.constFind(folder);
        if (found == m_protected.constEnd())
            found = m_protected.insert(folder, ProtectedFolders::kindOf(folder, m_locations).has_value());
        return *found;
    }

    // A tidy's move: a Trash move's destination is the trash itself.
    [[nodiscard]] bool accepts(const JournalMove &move)
    {
        if (!isAbsolute(move.from) || !isAbsolute(move.to) || isProtectedFolder(Text::parentPath(move.from)))
            return false;
        if (move.action == RuleAction::trash)
            return true;
        return move.from != move.to && !isProtectedFolder(Text::parentPath(move.to));
    }

private:
    const TidyLocations &m_locations;
    QHash<QString, bool> m_protected;
};

// Our temporary copies in the folders the accepted moves put files into.
void removeTemporaryCopies(const JournalPlan &plan, const QList<bool> &accepted, RecoveryReport &report,
                           const OwnChangeLog *changes)
{
    QSet<QString> folders;
    for (qsizetype index = 0; index < plan.moves.size(); ++index) {
        const JournalMove &move = plan.moves.at(index);
        if (accepted.at(index) && move.action == RuleAction::move)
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

// Whether a Trash move's noted place is in a trash the system trash would have used.
bool isTrashPlaceOf(const QString &place, const QString &source)
{
    const QString folder = Text::parentPath(place);
    const QList<TrashPlace> places = trashPlacesFor(source);
    return std::any_of(places.begin(), places.end(), [&folder](const TrashPlace &trash) {
        return Text::standardized(trash.folder + QStringLiteral("/files")) == Text::standardized(folder);
    });
}

// What became of a move the journal has no outcome for.
std::optional<HistoryRecord> findMove(qsizetype index, const JournalContents &journal, bool finish,
                                      RecoveryReport &report, Doubt &doubt, const OwnChangeLog *changes)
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
            // Complete under its final name, the source not yet removed: the source goes
            // only once the copy is proven to hold its bytes.
            if (!finish)
                return std::nullopt;
            if (!isProvenCopy(*placed, move.from)) {
                doubt.note();
                return std::nullopt;
            }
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

// Whether an outcome the log notes stays within the plan.
bool isWithinPlan(const HistoryRecord &record, const JournalMove &move)
{
    switch (record.outcome.kind) {
    case RecordOutcome::Kind::failed:
        return !record.to;
    case RecordOutcome::Kind::moved:
        return move.action == RuleAction::move && record.to && isPlannedName(*record.to, move.to);
    case RecordOutcome::Kind::trashed:
        return move.action == RuleAction::trash && record.to && isTrashPlaceOf(*record.to, move.from);
    }
    return false;
}

// What happened in the tidy `journal` describes, as its history entry. With
// `finish`, a copy to another file system that is complete under its final name
// while the source is still there (with its planned identity) is finished by
// removing the source; without, both stay. Removes our temporary copies in the
// plan's destination folders and the .trashinfo files we wrote for a file that
// never reached the Trash.
HistoryEntry recoverTidy(const JournalContents &journal, bool finish, PlanCheck &check, RecoveryReport &report,
                         Doubt &doubt, const OwnChangeLog *changes)
{
    const JournalPlan &plan = journal.plan;
    HistoryEntry entry{.id = plan.id, .date = plan.date, .kind = plan.kind, .ruleNames = plan.ruleNames};
    QList<bool> accepted;
    accepted.reserve(plan.moves.size());
    QSet<QString> destinationFolders;
    for (const JournalMove &move : plan.moves) {
        accepted.append(check.accepts(move));
        if (!accepted.constLast())
            doubt.note();
        else if (move.action == RuleAction::move)
            destinationFolders.insert(Text::parentPath(move.to));
    }
    // A file planned twice is found twice: only its first record is kept.
    QSet<QString> claimed;
    for (qsizetype index = 0; index < plan.moves.size(); ++index) {
        if (!accepted.at(index))
            continue;
        std::optional<HistoryRecord> record;
        if (const auto known = journal.records.constFind(index); known != journal.records.constEnd()) {
            if (!isWithinPlan(*known, plan.moves.at(index))) {
                // An undo would later move that file into the watched folder.
                doubt.note();
                continue;
            }
            record = *known;
        } else {
            record = findMove(index, journal, finish, report, doubt, changes);
        }
        if (!record || (record->to && claimed.contains(*record->to)))
            continue;
        if (record->to)
            claimed.insert(*record->to);
        entry.records.append(std::move(*record));
    }
    // Missing when planned and there now: made by the tidy. Only folders on the way to
    // a planned destination are taken; an undo removes them when empty.
    for (const QString &folder : plan.missingFolders) {
        const bool onTheWay =
            isAbsolute(folder) && std::any_of(destinationFolders.begin(), destinationFolders.end(), [&](const QString &to) {
                return to == folder || to.startsWith(folder + QLatin1Char('/'));
            });
        if (!onTheWay) {
            doubt.note();
            continue;
        }
        if (QFileInfo(folder).isDir())
            entry.createdDirectories.append(folder);
    }
    removeTemporaryCopies(plan, accepted, report, changes);
    return entry;
}

// Puts into `entry` the put-backs of the undo `journal` describes, finishing a copy
// to another file system as a tidy's is finished. Returns how many it found.
int recoverUndo(const JournalContents &journal, HistoryEntry &entry, bool finish, PlanCheck &check,
                RecoveryReport &report, Doubt &doubt, const OwnChangeLog *changes)
{
    const JournalPlan &plan = journal.plan;
    QList<bool> accepted(plan.moves.size(), false);
    int restored = 0;
    for (qsizetype index = 0; index < plan.moves.size(); ++index) {
        const JournalMove &move = plan.moves.at(index);
        // Only the history's own records are put back, to where they came from.
        HistoryRecord *record = move.record >= 0 && move.record < entry.records.size()
                                    ? &entry.records[move.record]
                                    : nullptr;
        if (!record || !record->outcome.isTidied() || record->to != move.from || record->from != move.to
            || move.action != RuleAction::move || !isAbsolute(move.from) || !isAbsolute(move.to)
            || check.isProtectedFolder(Text::parentPath(move.to))) {
            doubt.note();
            continue;
        }
        accepted[index] = true;
        if (record->restoredAt)
            continue; // saved before the journal could go

        std::optional<QString> placed;
        std::optional<FileIdentity> identity;
        if (const auto known = journal.records.constFind(index); known != journal.records.constEnd()) {
            if (!known->restoredPath || !isPlannedName(*known->restoredPath, move.to)) {
                doubt.note();
                continue;
            }
            placed = known->restoredPath;
            identity = known->restoredIdentity;
        } else if (const auto copy = journal.copies.constFind(index); copy != journal.copies.constEnd()) {
            placed = findByIdentity(move.to, *copy);
            if (!placed)
                continue;
            const std::optional<FileIdentity> source = FileIdentity::current(move.from);
            if (source && source == move.identity) {
                if (!finish)
                    continue;
                if (!isProvenCopy(*placed, move.from)) {
                    doubt.note();
                    continue;
                }
                if (!removeFile(move.from, changes))
                    continue;
                ++report.finishedCopies;
            }
            identity = *copy;
        } else {
            if (!move.identity)
                continue;
            placed = findByIdentity(move.to, *move.identity);
            if (!placed)
                continue;
            identity = move.identity;
        }
        record->restoredPath = placed;
        record->restoredAt = plan.date;
        record->restoredIdentity = identity;
        // The desktop's Trash must not go on listing a file that is no longer in it.
        if (record->outcome.kind == RecordOutcome::Kind::trashed && !FileMoves::exists(move.from))
            (void)SystemTrash::forgetTrashInfo(move.from, changes);
        ++restored;
    }
    removeTemporaryCopies(plan, accepted, report, changes);
    if (restored > 0) {
        // The undo may have stopped before the folders its files left were removed.
        Mover::removeEmptiedFolders(entry, changes);
        entry.state = Mover::stateAfterUndo(entry, plan.date);
    }
    return restored;
}

// The journal is done with: removed when it told the truth, else kept aside.
void closeJournal(const QString &planFile, const Doubt &doubt, const QDateTime &now, RecoveryReport &report,
           const OwnChangeLog *changes)
{
    if (!doubt.any) {
        TidyJournal::remove(planFile, changes);
        return;
    }
    TidyJournal::setAside(planFile, now, changes);
    ++report.setAside;
}

} // namespace

RecoveryReport run(HistoryStore &store, const TidyLocations &locations, const QDateTime &now,
                   const OwnChangeLog *changes)
{
    RecoveryReport report;
    const QString &dataFolder = locations.dataFolder;
    report.removedLeftovers += TidyJournal::removeLeftovers(dataFolder, changes);
    PlanCheck check(locations);
    const bool finish = !store.isReadOnly();
    for (const QString &planFile : TidyJournal::planFiles(dataFolder)) {
        // Held until this journal is done with; none while its own tidy still runs.
        const std::optional<TidyJournal::Claim> claim = TidyJournal::claim(planFile);
        if (!claim)
            continue;
        const std::optional<JournalContents> journal = TidyJournal::read(planFile);
        if (!journal) {
            // Written atomically, so never half a plan: kept for whoever can read it.
            TidyJournal::setAside(planFile, now, changes);
            ++report.setAside;
            continue;
        }
        ++report.journals;
        Doubt doubt;
        const QList<HistoryEntry> &entries = store.entries();

        if (journal->plan.isUndo()) {
            const QUuid &id = journal->plan.undoOf;
            const auto stored =
                std::find_if(entries.begin(), entries.end(), [&id](const HistoryEntry &entry) { return entry.id == id; });
            if (stored == entries.end()) {
                // No such tidy on record: nothing of it can be told apart from a user's files.
                doubt.note();
                closeJournal(planFile, doubt, now, report, changes);
                continue;
            }
            HistoryEntry entry = *stored;
            const int restored = recoverUndo(*journal, entry, finish, check, report, doubt, changes);
            if (store.isReadOnly()) {
                if (restored > 0)
                    (void)store.replace(entry); // shown for this session
                continue;
            }
            if (restored > 0) {
                if (store.replace(entry))
                    continue; // kept for the next start; finding the files again changes nothing
                ++report.recordedUndos;
            }
            closeJournal(planFile, doubt, now, report, changes);
            continue;
        }

        const QUuid &id = journal->plan.id;
        if (std::any_of(entries.begin(), entries.end(), [&id](const HistoryEntry &entry) { return entry.id == id; })) {
            // Saved before the journal could go: all of it happened and is on record.
            TidyJournal::remove(planFile, changes);
            continue;
        }
        const HistoryEntry entry = recoverTidy(*journal, finish, check, report, doubt, changes);
        if (store.isReadOnly()) {
            // Shown for this session; the journal waits for a history that can be written.
            if (entry.tidiedCount() > 0)
                (void)store.append(entry, now);
            continue;
        }
        if (entry.tidiedCount() > 0) {
            if (store.append(entry, now))
                continue; // kept for the next start; finding the files again changes nothing
            ++report.recordedEntries;
        }
        closeJournal(planFile, doubt, now, report, changes);
    }
    return report;
}

} // namespace TidyRecovery
