#pragma once

#include "fs/TidyLocations.h"
#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

// The engine's own refusal to tidy the data folder or a trash, below the Settings
// model's: a hand-edited preferences file or a link must not reach the rules and
// history files. Used on the engine's thread only.
class FolderGuard
{
public:
    explicit FolderGuard(TidyLocations locations) : m_locations(std::move(locations)) {}

    // `folders` without the protected ones, in order. Each skipped folder is logged
    // once for the life of the guard.
    [[nodiscard]] QStringList watchable(const QStringList &folders);

    using Apply = std::function<std::optional<HistoryEntry>(const QList<PlannedMove> &)>;
    // Runs `apply` with the moves whose source lies outside the protected folders;
    // the others fail as refused, and the entry keeps one record per move in order.
    [[nodiscard]] std::optional<HistoryEntry> applyOutside(const QList<PlannedMove> &moves, HistoryKind kind,
                                                           const QDateTime &date, const Apply &apply);

private:
    void logSkipped(const QString &folder);

    const TidyLocations m_locations;
    QSet<QString> m_logged;
};
