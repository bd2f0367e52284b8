#pragma once

#include "history/HistoryEntry.h"

#include <QString>

// Told of each step of a tidy or an undo as the Mover takes it, so that it can be kept
// on record while it runs. Called on the Mover's thread, in the order of the steps;
// the index is the move's for a tidy, the history record's for an undo.
class MoveObserver
{
public:
    virtual ~MoveObserver() = default;

    // The copy of step `index` to another file system is complete at `temporary`
    // and about to be renamed into place. 0 lets it go on; an errno stops that
    // step, which then fails and leaves the file where it was.
    [[nodiscard]] virtual int copyReady(qsizetype index, const QString &temporary) = 0;

    // Step `index` is done: `record` is what the history will say of it (for an
    // undo: with its restored fields; a put-back that failed is not told).
    virtual void recorded(qsizetype index, const HistoryRecord &record) = 0;
};
