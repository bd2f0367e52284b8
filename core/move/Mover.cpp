#include "Mover.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "move/MoveObserver.h"
#include "fs/Trashing.h"
#include "text/Text.h"

#include <QFile>
#include <QSet>
#include <QUuid>

#include <cerrno>
#include <dirent.h>
#include <unistd.h>

#include <variant>

namespace Mover {

namespace {

const QString dsStore = QStringLiteral(".DS_Store");

// The no-replace rename is itself the test for a taken name, so no lookup is made
// before it: one path walk less per file.
bool takenByRename(const QString &)
{
    return false;
}

MoveError refusal(FailureReason::Kind kind)
{
    return {.reason = FailureReason::of(kind)};
}

MoveError fromFsError(const FsError &error)
{
    return {.reason = FailureReason::fromError(error)};
}

using Change = OwnChangeLog::Change;

void noteIn(const OwnChangeLog *changes, const QString &path, OwnChangeLog::Changes what)
{
    if (changes)
        changes->notePath(path, what);
}

// The next component of `text` from `at` on, empty ones passed over; empty at the end.
QStringView nextComponent(QStringView text, qsizetype &at)
{
    while (at < text.size() && text[at] == QLatin1Char('/'))
        ++at;
    const qsizetype start = at;
    while (at < text.size() && text[at] != QLatin1Char('/'))
        ++at;
    return text.sliced(start, at - start);
}

// Component by component, "*" standing for any one, without splitting either text:
// each folder a tidy creates is checked against every mount root (bench_Mover).
bool matchesPattern(QStringView folder, QStringView pattern)
{
    qsizetype inFolder = 0;
    qsizetype inPattern = 0;
    for (;;) {
        const QStringView part = nextComponent(folder, inFolder);
        const QStringView wanted = nextComponent(pattern, inPattern);
        if (part.isEmpty() || wanted.isEmpty())
            return part.isEmpty() && wanted.isEmpty();
        if (wanted != QLatin1String("*") && wanted != part)
            return false;
    }
}

// The file at the planned source must be there and, when the plan recorded its
// identity, still be that file. The identity is read fresh: a cached one would let
// a file replaced since the scan be moved.
std::optional<MoveError> checkSource(const PlannedMove &move)
{
    if (move.sourceIdentity) {
        const std::optional<FileIdentity> now = FileIdentity::current(move.source);
        if (now && *now == *move.sourceIdentity)
            return std::nullopt;
        return refusal(FileMoves::exists(move.source) ? FailureReason::Kind::differentFile
                                                      : FailureReason::Kind::sourceGone);
    }
    if (!FileMoves::exists(move.source))
        return refusal(FailureReason::Kind::sourceGone);
    return std::nullopt;
}

// The destination folders one tidy has already made or found. Thousands of files
// share a handful of folders, so each folder is checked once, not once per file; a
// folder removed meanwhile shows as ENOENT from the rename and is prepared again.
class ReadyFolders
{
public:
    [[nodiscard]] bool contains(const QString &destination)
    {
        const QStringView key = keyOf(destination);
        if (key.isEmpty())
            return false;
        // Files of one folder come in a row: the last folder found is compared first.
        if (key == m_last)
            return true;
        const auto found = m_keys.constFind(key);
        if (found == m_keys.constEnd())
            return false;
        m_last = *found;
        return true;
    }
    void insert(const QString &destination)
    {
        if (const QStringView key = keyOf(destination); !key.isEmpty())
            m_last = *m_keys.insert(key);
    }
    void remove(const QString &destination)
    {
        const QStringView key = keyOf(destination);
        m_keys.remove(key);
        if (key == m_last)
            m_last = {};
    }

private:
    // The text before the name, which stands for the same folder whatever plain
    // name follows; empty, and never kept, where it might not (a name such as "..").
    static QStringView keyOf(const QString &destination)
    {
        // Not the root's: its key would be empty.
        const QStringView key = Text::textBeforeName(destination);
        return key.isEmpty() ? QStringView() : key;
    }

    // Views into the destinations of the tidy's moves, which outlive this: no
    // folder's text is copied, whichever file comes next (bench_Mover).
    QSet<QStringView> m_keys;
    QStringView m_last;
};

// Where the file now lies, or why it stayed.
std::variant<HistoryRecord, MoveError> carryOut(const PlannedMove &move, const Trashing &trash,
                                                QStringList &created, ReadyFolders &ready,
                                                const OwnChangeLog *changes,
                                                const FileMoves::BeforePlacing &beforePlacing)
{
    if (std::optional<MoveError> refused = checkSource(move))
        return *refused;

    if (move.action == RuleAction::trash) {
        const FsResult<QString> trashed = trash.trash(move.source);
        if (!trashed)
            return fromFsError(trashed.error());
        return HistoryRecord{.from = move.source,
                             .to = *trashed,
                             .identity = FileIdentity::current(*trashed),
                             .outcome = RecordOutcome::trashed()};
    }

    const auto prepare = [&]() -> std::optional<MoveError> {
        std::optional<MoveError> refused = prepareFolder(Text::parentPath(move.destination), created, changes);
        if (!refused)
            ready.insert(move.destination);
        return refused;
    };
    const bool known = ready.contains(move.destination);
    if (!known) {
        if (std::optional<MoveError> refused = prepare())
            return *refused;
    }
    // The free name is found and taken in one step: a name taken meanwhile gets the
    // next one, never a replacement.
    bool renamed = false;
    FsResult<QString> moved =
        FileMoves::moveToFreeName(move.source, move.destination, changes, takenByRename, &renamed, beforePlacing);
    if (!moved && known && moved.error().code == ENOENT) {
        // The folder was there for an earlier file and may have gone since: made
        // again, and recorded, as for the first file that needed it.
        ready.remove(move.destination);
        if (std::optional<MoveError> refused = prepare())
            return *refused;
        moved = FileMoves::moveToFreeName(move.source, move.destination, changes, takenByRename, &renamed,
                                          beforePlacing);
    }
    if (!moved)
        return fromFsError(moved.error());
    // A rename keeps inode, birth time and size: the identity just checked is the
    // moved file's. A copy is a new file and is read afresh.
    const bool checked = renamed && move.sourceIdentity;
    return HistoryRecord{.from = move.source,
                         .to = *moved,
                         .identity = checked ? move.sourceIdentity : FileIdentity::current(*moved),
                         .outcome = RecordOutcome::moved()};
}

// Whether the file at `to` is still the one the record left there.
std::optional<FailureReason> checkTidied(const HistoryRecord &record)
{
    const QString &at = *record.to;
    if (!record.identity) {
        if (FileMoves::exists(at))
            return std::nullopt;
        return FailureReason::of(FailureReason::Kind::destinationUnavailable);
    }
    const std::optional<FileIdentity> now = FileIdentity::current(at);
    if (!now) {
        return FailureReason::of(FileMoves::exists(at) ? FailureReason::Kind::differentFile
                                                       : FailureReason::Kind::destinationUnavailable);
    }
    if (*now != *record.identity)
        return FailureReason::of(FailureReason::Kind::differentFile);
    return std::nullopt;
}

// The names in `folder`, hidden ones included; none when it cannot be listed.
std::optional<QStringList> listing(const QString &folder)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    QStringList names;
    while (const dirent *item = ::readdir(dir)) {
        const char *name = item->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}

// Removes a folder the tidy created once nothing but ".DS_Store" is left in it.
// Only the ".DS_Store" entries seen are removed, then the folder with rmdir, never
// a recursive delete: a file that arrives after the listing must stay, and rmdir
// fails on a folder that is no longer empty.
void removeIfEmpty(const QString &folder, const OwnChangeLog *changes)
{
    const std::optional<QStringList> names = listing(folder);
    if (!names)
        return;
    for (const QString &name : *names) {
        if (name != dsStore)
            return;
    }
    for (const QString &name : *names) {
        const QString path = Text::appendingPathComponent(folder, name);
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            noteIn(changes, path, Change::fileRemoved | Change::attributesSet);
    }
    if (::rmdir(QFile::encodeName(folder).constData()) == 0)
        noteIn(changes, folder, Change::folderRemoved);
}

HistoryState stateOf(const HistoryEntry &entry, const QDateTime &date)
{
    const int restored = entry.restoredCount();
    const int tidied = entry.tidiedCount();
    if (restored == 0)
        return HistoryState::active();
    if (restored < tidied)
        return HistoryState::partiallyUndone(restored, tidied);
    return HistoryState::undone(date);
}

} // namespace

QStringList defaultMountRoots()
{
    return {QStringLiteral("/mnt"), QStringLiteral("/media"), QStringLiteral("/media/*"),
            QStringLiteral("/run/media"), QStringLiteral("/run/media/*")};
}

bool isDirectlyInMountRoot(const QString &folder, const QStringList &mountRoots)
{
    const QString parent = Text::parentPath(Text::standardized(folder));
    for (const QString &root : mountRoots) {
        if (matchesPattern(parent, root))
            return true;
    }
    return false;
}

std::optional<MoveError> prepareFolder(const QString &folder, QStringList &created, const OwnChangeLog *changes)
{
    return prepareFolder(folder, created, changes, defaultMountRoots());
}

std::optional<MoveError> prepareFolder(const QString &folder, QStringList &created, const OwnChangeLog *changes,
                                       const QStringList &mountRoots)
{
    if (FileMoves::exists(folder))
        return std::nullopt;

    QStringList missing;
    for (QString current = Text::standardized(folder);
         !current.isEmpty() && current != QLatin1String("/") && !FileMoves::exists(current);
         current = Text::parentPath(current))
        missing.prepend(current);

    if (!missing.isEmpty() && isDirectlyInMountRoot(missing.first(), mountRoots))
        return refusal(FailureReason::Kind::destinationUnavailable);

    const FsStatus made = FileMoves::makePath(folder, changes);
    for (const QString &path : std::as_const(missing)) {
        // After a failure, the folders made before it stay and are recorded, so an
        // undo can remove them again.
        if (!made && !FileMoves::exists(path))
            break;
        if (!created.contains(path))
            created.append(path);
    }
    if (!made)
        return fromFsError(made.error());
    return std::nullopt;
}

std::optional<HistoryEntry> apply(const QList<PlannedMove> &moves, HistoryKind kind, const Trashing &trash,
                                  const QDateTime &date, const OwnChangeLog *changes, MoveObserver *observer)
{
    if (moves.isEmpty())
        return std::nullopt;

    HistoryEntry entry{.id = QUuid::createUuid(), .date = date, .kind = kind};
    entry.records.reserve(moves.size());
    // Each move notes its two names.
    if (changes)
        changes->expect(2 * moves.size());
    QSet<QString> seenReasons;
    ReadyFolders ready;
    qsizetype index = 0;
    FileMoves::BeforePlacing beforePlacing;
    if (observer)
        beforePlacing = [observer, &index](const QString &temporary) { return observer->copyReady(index, temporary); };
    const QString *lastReason = nullptr;
    for (const PlannedMove &move : moves) {
        // Files of one rule mostly come in a row: no lookup while the rule stays.
        if (!lastReason || *lastReason != move.reason) {
            lastReason = &move.reason;
            if (!seenReasons.contains(move.reason)) {
                seenReasons.insert(move.reason);
                entry.ruleNames.append(move.reason);
            }
        }
        std::variant<HistoryRecord, MoveError> done =
            carryOut(move, trash, entry.createdDirectories, ready, changes, beforePlacing);
        if (auto *record = std::get_if<HistoryRecord>(&done))
            entry.records.append(std::move(*record));
        else
            entry.records.append(HistoryRecord{
                .from = move.source, .outcome = RecordOutcome::failed(std::get<MoveError>(done).reason)});
        if (observer)
            observer->recorded(index, entry.records.constLast());
        ++index;
    }
    return entry;
}

UndoReport undo(HistoryEntry &entry, const QDateTime &date, const OwnChangeLog *changes, MoveObserver *observer)
{
    UndoReport report;
    // A file whose name a folder of this tidy took waits until the folders are
    // removed: it gets its own name back when the undo empties that folder.
    const QSet<QString> created(entry.createdDirectories.cbegin(), entry.createdDirectories.cend());
    QList<qsizetype> waiting;
    qsizetype index = -1;
    FileMoves::BeforePlacing beforePlacing;
    if (observer)
        beforePlacing = [observer, &index](const QString &temporary) { return observer->copyReady(index, temporary); };
    const auto putBack = [&](qsizetype i) {
        HistoryRecord &record = entry.records[i];
        index = i;
        if (std::optional<FailureReason> refused = checkTidied(record)) {
            report.notRestored.insert(record.from, *refused);
            return;
        }

        const QString &current = *record.to;
        const QString parent = Text::parentPath(record.from);
        if (!FileMoves::exists(parent)) {
            if (const FsStatus made = FileMoves::makePath(parent, changes); !made) {
                report.notRestored.insert(record.from, FailureReason::fromError(made.error()));
                return;
            }
        }
        const FsResult<QString> back =
            FileMoves::moveToFreeName(current, record.from, changes, FileMoves::exists, nullptr, beforePlacing);
        if (!back) {
            report.notRestored.insert(record.from, FailureReason::fromError(back.error()));
            return;
        }
        // The desktop's Trash must not go on listing a file that is no longer in it.
        // A trash that is only a folder has no .trashinfo, which is refused and fine.
        if (record.outcome.kind == RecordOutcome::Kind::trashed)
            (void)SystemTrash::forgetTrashInfo(current, changes);

        if (*back != record.from)
            report.renamed.insert(record.from, *back);
        record.restoredPath = *back;
        record.restoredAt = date;
        record.restoredIdentity = FileIdentity::current(*back);
        ++report.restored;
        if (observer)
            observer->recorded(i, record);
    };
    for (qsizetype i = entry.records.size() - 1; i >= 0; --i) {
        const HistoryRecord &record = entry.records.at(i);
        if (!record.isUndoable())
            continue;
        if (created.contains(Text::standardized(record.from)) && FileMoves::exists(record.from))
            waiting.append(i);
        else
            putBack(i);
    }

    removeEmptiedFolders(entry, changes);
    if (!waiting.isEmpty()) {
        // Where such a folder stayed, because it holds something else, the file
        // comes back under the next free name. The folders these files leave go too.
        for (const qsizetype i : std::as_const(waiting))
            putBack(i);
        removeEmptiedFolders(entry, changes);
    }

    // An undo that puts nothing back leaves the state alone: a finished undo keeps
    // the date it was finished on.
    if (report.restored > 0)
        entry.state = stateOf(entry, date);
    return report;
}

void removeEmptiedFolders(const HistoryEntry &entry, const OwnChangeLog *changes)
{
    // Last to first: a folder inside another was created after it and goes first.
    for (qsizetype i = entry.createdDirectories.size() - 1; i >= 0; --i)
        removeIfEmpty(entry.createdDirectories[i], changes);
}

HistoryState stateAfterUndo(const HistoryEntry &entry, const QDateTime &date)
{
    return stateOf(entry, date);
}

UndoAvailability availability(const HistoryEntry &entry)
{
    int candidates = 0;
    int present = 0;
    for (const HistoryRecord &record : entry.records) {
        if (!record.isUndoable())
            continue;
        ++candidates;
        if (!checkTidied(record))
            ++present;
    }
    if (present == 0)
        return UndoAvailability::none();
    if (present == candidates)
        return UndoAvailability::all(present);
    return UndoAvailability::some(present, candidates);
}

} // namespace Mover
