#include "AutoTidyGate.h"

#include "files/Prefetch.h"

#include <algorithm>
#include <cmath>

namespace AutoTidyGate {

namespace {

// Ten thousand years either way: far past any wait, and far inside what a date and
// a 64-bit count of milliseconds hold.
constexpr double longestWaitSeconds = 10000.0 * 366 * 24 * 3600;

// Far enough ahead for the text to arrive before its turn.
constexpr qsizetype prefetchDistance = 8;

// A wait that is not a number gives a date that is no point in time (invalid),
// which is never due. A wait too long to add is cut to the longest one: converted
// as it stands it would overflow, into a date long past that makes the file due.
QDateTime plusSeconds(const QDateTime &date, double seconds)
{
    if (!date.isValid() || !std::isfinite(seconds))
        return {};
    const double bounded = std::clamp(seconds, -longestWaitSeconds, longestWaitSeconds);
    return date.addMSecs(std::llround(bounded * 1000.0));
}

// `firstSeenOf(move)`: the move's first-seen date, or null when it has none.
template<typename FirstSeen>
QHash<QString, QDateTime> wakeDatesWith(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                        const FirstSeen &firstSeenOf, double waitSeconds)
{
    QHash<QString, QDateTime> wake;
    wake.reserve(moves.size());
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const PlannedMove &move = moves.at(i);
        // Each key's text is read to hash and to count its new reference.
        if (i + prefetchDistance < moves.size())
            prefetchText(moves.at(i + prefetchDistance).source);
        if (heldBack.contains(move.source))
            continue;
        if (const QDateTime *seen = firstSeenOf(move))
            wake.insert(move.source, plusSeconds(*seen, waitSeconds));
    }
    return wake;
}

// `wakeOf(move)`: the move's wake date, or none.
template<typename Wake>
Split splitWith(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, const Wake &wakeOf,
                const QDateTime &now)
{
    Split result;
    for (const PlannedMove &move : moves) {
        if (heldBack.contains(move.source)) {
            result.heldBack.append(move);
            continue;
        }
        const std::optional<QDateTime> wake = wakeOf(move);
        const bool hasDate = wake && wake->isValid();
        if (hasDate && now.isValid() && *wake <= now) {
            result.movable.append(move);
            continue;
        }
        result.waiting.append(move);
        // A date that is no point in time would keep the wake-up from ever coming.
        if (hasDate && (!result.wakeAt || *wake < *result.wakeAt))
            result.wakeAt = *wake;
    }
    return result;
}

const QDateTime *carriedFirstSeen(const PlannedMove &move)
{
    return move.firstSeen.isValid() ? &move.firstSeen : nullptr;
}

} // namespace

QHash<QString, QDateTime> wakeDates(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                    double waitSeconds)
{
    return wakeDatesWith(moves, heldBack, carriedFirstSeen, waitSeconds);
}

QHash<QString, QDateTime> wakeDates(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                    const QHash<QString, QDateTime> &firstSeen, double waitSeconds)
{
    const auto seenOf = [&firstSeen](const PlannedMove &move) -> const QDateTime * {
        const auto seen = firstSeen.constFind(move.source);
        return seen == firstSeen.constEnd() ? nullptr : &*seen;
    };
    return wakeDatesWith(moves, heldBack, seenOf, waitSeconds);
}

Split split(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, bool mayTidyNow, const QDateTime &now,
            double waitSeconds)
{
    if (!mayTidyNow)
        return {.heldBack = moves};
    // Each move's own date: no table by path. The engine gives every move of one
    // source the same date.
    const auto wakeOf = [waitSeconds](const PlannedMove &move) -> std::optional<QDateTime> {
        if (const QDateTime *seen = carriedFirstSeen(move))
            return plusSeconds(*seen, waitSeconds);
        return std::nullopt;
    };
    return splitWith(moves, heldBack, wakeOf, now);
}

Split split(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, bool mayTidyNow,
            const QHash<QString, QDateTime> &firstSeen, const QDateTime &now, double waitSeconds)
{
    if (!mayTidyNow)
        return {.heldBack = moves};

    const QHash<QString, QDateTime> wake = wakeDates(moves, heldBack, firstSeen, waitSeconds);
    const auto wakeOf = [&wake](const PlannedMove &move) -> std::optional<QDateTime> {
        const auto found = wake.constFind(move.source);
        if (found == wake.constEnd())
            return std::nullopt;
        return *found;
    };
    return splitWith(moves, heldBack, wakeOf, now);
}

} // namespace AutoTidyGate
