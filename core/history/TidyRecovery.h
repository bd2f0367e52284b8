#pragma once

#include "history/HistoryEntry.h"
#include "history/TidyJournal.h"

#include <QDateTime>
#include <QString>

class HistoryStore;
class OwnChangeLog;

// What finishing the tidies cut short did.
struct RecoveryReport
{
    int journals = 0;          // tidies found unfinished
    int recordedEntries = 0;   // entries added to the history for them
    int finishedCopies = 0;    // copies to another file system whose source was then removed
    int removedLeftovers = 0;  // temporary copies, orphan .trashinfo files and journal leftovers

    friend bool operator==(const RecoveryReport &, const RecoveryReport &) = default;
};

// Finishes the story of every tidy that a crash, a kill or a power cut stopped,
// from the journals it left in the data folder. Each file the plan names is looked
// for by its identity: at its source, at its destination (or a numbered name of
// it), or in the Trash; what actually happened goes into the history, so that it
// shows and can be undone. Only what the journal names is touched.
namespace TidyRecovery {

// What happened in the tidy `journal` describes, as its history entry. With
// `finish`, a copy to another file system that is complete under its final name
// while the source is still there (with its planned identity) is finished by
// removing the source; without, both stay. Removes our temporary copies in the
// plan's destination folders and the .trashinfo files we wrote for a file that
// never reached the Trash.
[[nodiscard]] HistoryEntry recover(const JournalContents &journal, bool finish, RecoveryReport &report,
                                   const OwnChangeLog *changes = nullptr);

// Runs `recover` for every journal in the data folder and adds what happened to
// `store` (unless it already holds that tidy). A journal goes once its tidy is
// saved, or when nothing of it happened; it stays for the next start when the
// history cannot be saved, and a read-only history finishes nothing (it is only
// shown what happened). Run once at start, before the first scan.
RecoveryReport run(HistoryStore &store, const QString &dataFolder, const QDateTime &now,
                   const OwnChangeLog *changes = nullptr);

} // namespace TidyRecovery
