#pragma once

#include "history/HistoryEntry.h"

#include <QString>

// Told of each step of a tidy as the Mover takes it, so that the tidy can be kept on
// record while it runs. Called on the Mover's thread, in the order of the moves.
class MoveObserver
{
public:
    virtual ~MoveObserver() = default;

    // The copy of move `index` to another file system is complete at `temporary`
    // and about to be renamed into place. 0 lets it go on; an errno stops that
    // move, which then fails and leaves the file where it was.
    [[nodiscard]] virtual int copyReady(qsizetype index, const QString &temporary) = 0;

    // Move `index` is done: `record` is what the history will say of it.
    virtual void recorded(qsizetype index, const HistoryRecord &record) = 0;
};
