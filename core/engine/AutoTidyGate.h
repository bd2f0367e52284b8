#pragma once

#include "plan/PlannedMove.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Decides which planned moves Automatic mode may tidy now: a new file waits for the
// automatic wait from the time it was first seen, and held-back files never go
// automatically. Reads no clock, file or setting of its own. Moves are known by
// their source path.
//
// Each operation comes in two forms: the first-seen dates carried by the moves
// (PlannedMove::firstSeen, as the planner fills them; an invalid date counts as none),
// or given as a map from source path to date.
namespace AutoTidyGate {

struct Split
{
    QList<PlannedMove> movable = {};  // due now
    QList<PlannedMove> heldBack = {}; // never tidied automatically; listed for Review
    QList<PlannedMove> waiting = {};  // not due yet
    std::optional<QDateTime> wakeAt = {}; // the earliest wake date among the waiting moves

    friend bool operator==(const Split &, const Split &) = default;
};

// First-seen date plus `waitSeconds` for every move that is not held back and has a
// first-seen date; a later move of the same source replaces an earlier one.
[[nodiscard]] QHash<QString, QDateTime> wakeDates(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                                  double waitSeconds);
[[nodiscard]] QHash<QString, QDateTime> wakeDates(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                                  const QHash<QString, QDateTime> &firstSeen, double waitSeconds);

// Each list keeps the order of `moves`. When automatic tidying may not run, every
// move is held back.
[[nodiscard]] Split split(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, bool mayTidyNow,
                          const QDateTime &now, double waitSeconds);
[[nodiscard]] Split split(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, bool mayTidyNow,
                          const QHash<QString, QDateTime> &firstSeen, const QDateTime &now, double waitSeconds);

} // namespace AutoTidyGate
