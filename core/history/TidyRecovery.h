#pragma once

#include "history/HistoryEntry.h"
#include "history/TidyJournal.h"

#include <QDateTime>
#include <QString>

class HistoryStore;
class OwnChangeLog;
struct TidyLocations;

// What finishing the tidies and undos cut short did.
struct RecoveryReport
{
    int journals = 0;          // tidies and undos found unfinished
    int recordedEntries = 0;   // entries added to the history for tidies
    int recordedUndos = 0;     // entries whose put-backs were added to the history
    int finishedCopies = 0;    // copies to another file system whose source was then removed
    int removedLeftovers = 0;  // temporary copies, orphan .trashinfo files and journal leftovers
    int setAside = 0;          // journals kept aside: unreadable, or saying what could not be proven

    friend bool operator==(const RecoveryReport &, const RecoveryReport &) = default;
};

// Finishes the story of every tidy and undo that a crash, a kill or a power cut
// stopped, from the journals they left in the data folder, so that every file is in
// one place and the history says where. Each file a plan names is looked for by its
// identity: at its source, at its destination (or a numbered name of it), or in the
// Trash. Only what a journal names is touched, and only what can be proven:
// - a plan's paths must be absolute and outside the data folder and the trashes (a
//   Trash move's source outside); an undo's moves must be the history's records;
// - an outcome the log notes counts only at the planned place or a numbered name of
//   it (for a Trash move: in a trash the file could go to);
// - the source of a copy to another file system is removed only when the copy is
//   another file with the source's size and bytes.
// A journal that claims anything else, or that does not read, is set aside as a
// damaged store file is, never deleted; what it proves is still recorded.
namespace TidyRecovery {

// Runs at start, before the first scan, with the data folder owned by this process:
// recovers every journal in the data folder except those still being written, and
// adds what happened to `store` (a tidy unless the store already holds it; an
// undo's put-backs into its entry). A journal goes once that is saved, or when
// nothing of it happened; it stays for the next start when the history cannot be
// saved, and a read-only history finishes nothing (it is only shown what happened).
RecoveryReport run(HistoryStore &store, const TidyLocations &locations, const QDateTime &now,
                   const OwnChangeLog *changes = nullptr);

} // namespace TidyRecovery
