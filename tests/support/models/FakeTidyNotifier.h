/*
 * Keeps tidy and undo notifications in separate lists for a test to read back.
 */
#pragma once

#include "AppServices.h"

#include <QList>

// Records every notification asked for.
class FakeTidyNotifier final : public TidyNotifying
{
public:
    struct Tidied
    {
        QList<PlannedMove> moves = {};
        HistoryEntry entry = {};

        // Compares both the moves and the entry, including its id and date.
        friend bool operator==(const Tidied &, const Tidied &) = default;
    };

    void notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry) override;
    void notifyUndone(int restored) override;

    QList<Tidied> tidied;
    QList<int> undone;
};
