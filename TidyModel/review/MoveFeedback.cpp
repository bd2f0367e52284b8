/*
 * Works out the figures for move feedback: how many files a pending question would send to the
 * Trash, and how the failures of one tidy sum up.
 */
#include "MoveFeedback.h"

#include "text/Text.h"

#include <algorithm>

int MoveConfirmation::trashCount() const
{
    // A Trash group counts whole, without a look at each action. In a selection of five moves with
    // two to the Trash, the result is 2.
    if (kind == Kind::trashGroup)
        return int(moves.size());
    return int(std::count_if(moves.cbegin(), moves.cend(),
                             [](const PlannedMove &move) { return move.action == RuleAction::trash; }));
}

std::optional<FailureSummary> FailureSummary::of(const HistoryEntry &entry)
{
    // Reasons in order of their first failure; a tidy fails with a handful at most.
    struct Tally
    {
        FailureReason reason;
        int count = 0;
        QString firstName;
    };
    QList<Tally> tallies;
    int count = 0;
    for (const HistoryRecord &record : entry.records) {
        if (record.outcome.kind != RecordOutcome::Kind::failed)
            continue;
        // A failure recorded without a reason is tallied under the default one, so it still
        // counts.
        const FailureReason reason = record.outcome.failure.value_or(FailureReason{});
        ++count;
        const auto found = std::find_if(tallies.begin(), tallies.end(),
                                        [&reason](const Tally &tally) { return tally.reason == reason; });
        if (found != tallies.end())
            ++found->count;
        else
            tallies.append({.reason = reason, .count = 1, .firstName = Text::lastPathComponent(record.from)});
    }
    if (count == 0)
        return std::nullopt;

    // A count above zero guarantees at least one tally, so first() is valid.
    const Tally *most = &tallies.first();
    for (const Tally &tally : std::as_const(tallies)) {
        // Strictly greater keeps the earlier reason on a tie: tallies of 2, 3 and 3 pick the
        // second.
        if (tally.count > most->count)
            most = &tally;
    }
    return FailureSummary{.count = count,
                          .reason = most->reason,
                          .fileName = count == 1 ? std::optional(most->firstName) : std::nullopt};
}
