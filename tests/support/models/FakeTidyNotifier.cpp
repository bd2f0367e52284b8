/*
 * Appends to one list per kind, so order across kinds is not kept.
 */
#include "FakeTidyNotifier.h"

void FakeTidyNotifier::notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry)
{
    tidied.append({.moves = moves, .entry = entry});
}

void FakeTidyNotifier::notifyUndone(int restored)
{
    undone.append(restored);
}
