#pragma once

#include "history/HistoryEntry.h"
#include "history/HistoryStore.h"
#include "plan/PlannedMove.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class OwnChangeLog;
class Trashing;

// A tidy as the engine runs it: the plan on record in the data folder before the
// first move, each outcome noted as it goes, the entry added to the history at the
// end, then the record dropped. A tidy cut short is finished at the next start
// (TidyRecovery).
namespace JournaledTidy {

struct Result
{
    HistoryEntry entry = {};
    std::optional<HistorySaveError> saveError = {};

    friend bool operator==(const Result &, const Result &) = default;
};

// None for an empty list. When the plan cannot be put on record nothing moves:
// every record fails with the reason and the error is the result's save error.
// The entry is added to `store` only when it moved or trashed a file.
[[nodiscard]] std::optional<Result> run(const QList<PlannedMove> &moves, HistoryKind kind, const Trashing &trash,
                                        HistoryStore &store, const QString &dataFolder,
                                        const OwnChangeLog *changes = nullptr);

} // namespace JournaledTidy
