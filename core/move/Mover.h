#pragma once

#include "history/FailureReason.h"
#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class MoveObserver;
class OwnChangeLog;
class Trashing;

// The only part of the system that changes the user's folders. Holds no state;
// nothing it does throws, and a failure of one file never stops the others.
namespace Mover {

// A refusal of the Mover's own; it becomes the failed outcome of the file's record.
struct MoveError
{
    FailureReason reason = {};

    friend bool operator==(const MoveError &, const MoveError &) = default;
};

// `path` when nothing is there, else the first free name of the collision rule
// ("Report 2.pdf", "README 2", "archive.tar 2.gz"). None past the search bound.
[[nodiscard]] std::optional<QString> uniqueURL(const QString &path);

// Folders under which removable volumes are mounted: "*" stands for any one name
// (the user's own folder under /media and /run/media).
[[nodiscard]] QStringList defaultMountRoots();

// Whether `folder` lies directly in one of `mountRoots` (patterns as above).
[[nodiscard]] bool isDirectlyInMountRoot(const QString &folder, const QStringList &mountRoots);

// Makes sure `folder` exists, creating it with its missing parents, and appends each
// folder it created to `created` (outermost first, each once). Refuses with
// destinationUnavailable, creating nothing, when the outermost missing folder lies
// directly in a mount root: that volume is not mounted.
[[nodiscard]] std::optional<MoveError> prepareFolder(const QString &folder, QStringList &created,
                                                     const OwnChangeLog *changes = nullptr);
[[nodiscard]] std::optional<MoveError> prepareFolder(const QString &folder, QStringList &created,
                                                     const OwnChangeLog *changes, const QStringList &mountRoots);

// Carries out the moves in order, each file checked against its planned identity
// first, and returns the tidy as one entry; none for an empty list. `observer`, when
// given, hears of every step as it happens.
[[nodiscard]] std::optional<HistoryEntry> apply(const QList<PlannedMove> &moves, HistoryKind kind,
                                                const Trashing &trash, const QDateTime &date,
                                                const OwnChangeLog *changes = nullptr,
                                                MoveObserver *observer = nullptr);

// Puts back what is still where the tidy left it and unchanged, fills in the
// restored fields of those records, removes created folders that are empty again
// and sets the entry's state. `observer`, when given, hears of every put-back as
// it happens, by the index of its record.
[[nodiscard]] UndoReport undo(HistoryEntry &entry, const QDateTime &date, const OwnChangeLog *changes = nullptr,
                              MoveObserver *observer = nullptr);

// Removes the folders the entry's tidy created that hold nothing but ".DS_Store",
// inner folders first; the others stay. A step of `undo`.
void removeEmptiedFolders(const HistoryEntry &entry, const OwnChangeLog *changes = nullptr);

// The entry's state from its counts after an undo at `date` put back at least one file.
[[nodiscard]] HistoryState stateAfterUndo(const HistoryEntry &entry, const QDateTime &date);

// How much of `entry` can still be put back. Reads the disk, changes nothing.
[[nodiscard]] UndoAvailability availability(const HistoryEntry &entry);

} // namespace Mover
