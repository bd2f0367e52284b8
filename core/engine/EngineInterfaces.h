#pragma once

#include "engine/CancelToken.h"
#include "engine/EngineTypes.h"
#include "files/FolderScanner.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <optional>

// How the models reach the engine. Every operation is awaited and never fails;
// arguments are taken by value because they outlive the caller's frame.

class ScanPerforming
{
public:
    virtual ~ScanPerforming() = default;
    // None when `cancel` was set before anything was moved.
    [[nodiscard]] virtual QCoro::Task<std::optional<ScanOutcome>> scan(ScanRequest request, CancelToken cancel) = 0;
};

class TidyPerforming : public ScanPerforming
{
public:
    [[nodiscard]] virtual QCoro::Task<HistorySnapshot> history() = 0;
    // None when nothing was attempted.
    [[nodiscard]] virtual QCoro::Task<std::optional<TidyResult>> tidy(QList<PlannedMove> moves, HistoryKind kind) = 0;
    // None when there is no history yet or no entry with `id`.
    [[nodiscard]] virtual QCoro::Task<std::optional<UndoOutcome>> undo(QUuid id) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<UndoTarget>> latestUndoTarget() = 0;
    // Only entries that are stored and can be undone appear.
    [[nodiscard]] virtual QCoro::Task<QHash<QUuid, UndoAvailability>> undoAvailability(QList<QUuid> ids) = 0;
};

class FolderAccessProbing
{
public:
    virtual ~FolderAccessProbing() = default;
    [[nodiscard]] virtual QCoro::Task<FolderAccess> folderAccess(QString folder) = 0;
};
