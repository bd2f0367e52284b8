#pragma once

#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"
#include "plan/Planner.h"
#include "rules/TidySettings.h"
#include "store/JSONStoreFile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The values that cross the engine's boundary. All are copies the caller owns.

// What a caller asks a scan to do.
struct ScanRequest
{
    TidySettings settings = {};
    bool autoTidy = false;        // Automatic mode is on
    bool autoTidyAllowed = false; // the application allows automatic tidying now
    // Files that arrived before it are never tidied automatically.
    std::optional<QDateTime> automaticCutoff = {};

    friend bool operator==(const ScanRequest &, const ScanRequest &) = default;
};

// The result of one tidy.
struct TidyResult
{
    HistoryEntry entry = {};      // one record per requested move
    QList<PlannedMove> moves = {}; // as requested, in order
    // Why the history could not be saved; the moves stay done either way.
    std::optional<QString> historySaveError = {};
    QList<HistoryEntry> history = {}; // the stored entries after the tidy

    friend bool operator==(const TidyResult &, const TidyResult &) = default;
};

// What a scan found and did.
struct ScanOutcome
{
    // Its next eligible date lowered to the earliest automatic wake date.
    PlanResult plan = {};
    QList<PlannedMove> pending = {}; // what Review lists
    // The scan's own automatic tidy, when it had at least one move to attempt.
    std::optional<TidyResult> autoTidy = {};
    // Automatic mode is on, may not run now, and there is something to move.
    bool autoTidyPaused = false;
    // Only while Automatic mode is off: source path to the end of its wait, for
    // every move that is not held back.
    QHash<QString, QDateTime> automaticDue = {};

    friend bool operator==(const ScanOutcome &, const ScanOutcome &) = default;
};

// The result of one undo. The report is present whenever the entry was found,
// also when the history could not be saved afterwards: the files were put back.
struct UndoOutcome
{
    std::optional<UndoReport> report = {};
    std::optional<QString> historySaveError = {}; // present exactly when the history was not saved
    QList<HistoryEntry> history = {};

    friend bool operator==(const UndoOutcome &, const UndoOutcome &) = default;
};

// The newest tidy that can still be undone; its availability is all or some.
struct UndoTarget
{
    QUuid entryID = {};
    UndoAvailability availability = {};

    friend bool operator==(const UndoTarget &, const UndoTarget &) = default;
};

// The history as loaded: oldest first.
struct HistorySnapshot
{
    QList<HistoryEntry> entries = {};
    std::optional<StoreLoadIssue> loadIssue = {};

    friend bool operator==(const HistorySnapshot &, const HistorySnapshot &) = default;
};
