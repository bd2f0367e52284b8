#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/FolderGuard.h"
#include "engine/SerialExecutor.h"
#include "fs/DataFolderLock.h"
#include "fs/TidyLocations.h"

#include <QDateTime>

#include <functional>
#include <memory>

class HistoryStore;
class OwnChangeLog;
class Trashing;

// The one way in for every scan, tidy, undo and history query. Requests run on the
// engine's own thread one at a time, in the order they arrive; the history store
// is touched only there.
class TidyEngine final : public TidyPerforming, public FolderAccessProbing
{
public:
    using Clock = std::function<QDateTime()>;

    // `clock` gives the scan's current date; the other operations read the
    // system's. `ownChanges` receives every change the engine makes on disk.
    TidyEngine(TidyLocations locations, std::shared_ptr<const Trashing> trash, Clock clock,
               std::shared_ptr<const OwnChangeLog> ownChanges = {});
    // Waits for the requests already made.
    ~TidyEngine() override;

    TidyEngine(const TidyEngine &) = delete;
    TidyEngine &operator=(const TidyEngine &) = delete;

    // Loads the history on first use, taking the data folder for the life of the
    // engine. When another process owns it, the history is read as it is and comes
    // with the load issue inUse, and this engine neither tidies nor undoes.
    [[nodiscard]] QCoro::Task<HistorySnapshot> history() override;
    [[nodiscard]] QCoro::Task<std::optional<ScanOutcome>> scan(ScanRequest request, CancelToken cancel) override;
    [[nodiscard]] QCoro::Task<FolderAccess> folderAccess(QString folder) override;
    [[nodiscard]] QCoro::Task<std::optional<TidyResult>> tidy(QList<PlannedMove> moves, HistoryKind kind) override;
    [[nodiscard]] QCoro::Task<std::optional<UndoOutcome>> undo(QUuid id) override;
    [[nodiscard]] QCoro::Task<std::optional<UndoTarget>> latestUndoTarget() override;
    [[nodiscard]] QCoro::Task<QHash<QUuid, UndoAvailability>> undoAvailability(QList<QUuid> ids) override;

private:
    // These run on the engine's thread only.
    HistorySnapshot loadHistory();
    std::optional<ScanOutcome> runScan(const ScanRequest &request, const CancelToken &cancel);
    std::optional<TidyResult> runTidy(const QList<PlannedMove> &moves, HistoryKind kind);
    std::optional<UndoOutcome> runUndo(const QUuid &id);
    std::optional<UndoTarget> findLatestUndoTarget() const;
    QHash<QUuid, UndoAvailability> findUndoAvailability(const QList<QUuid> &ids) const;

    const TidyLocations m_locations;
    const std::shared_ptr<const Trashing> m_trash;
    const Clock m_clock;
    const std::shared_ptr<const OwnChangeLog> m_ownChanges;
    std::unique_ptr<HistoryStore> m_historyStore; // created by the first history request
    DataFolderLock m_dataFolder;                  // taken by the first history request
    bool m_mayChangeFiles = false;                // the data folder is this engine's
    FolderGuard m_guard;
    // Last, so that it finishes its jobs before the state they use goes away.
    SerialExecutor m_executor;
};
