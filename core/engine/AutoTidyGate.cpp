#include "AutoTidyGate.h"

#include <algorithm>
#include <cmath>

namespace AutoTidyGate {

namespace {

// Ten thousand years either way: far past any wait, and far inside what a date and
// a 64-bit count of milliseconds hold.
constexpr double longestWaitSeconds = 10000.0 * 366 * 24 * 3600;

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

} // namespace

QHash<QString, QDateTime> wakeDates(const QList<PlannedMove> &moves, const QSet<QString> &heldBack,
                                    const QHash<QString, QDateTime> &firstSeen, double waitSeconds)
{
    QHash<QString, QDateTime> wake;
    for (const PlannedMove &move : moves) {
        if (heldBack.contains(move.source))
            continue;
        const auto seen = firstSeen.constFind(move.source);
        if (seen != firstSeen.constEnd())
            wake.insert(move.source, plusSeconds(*seen, waitSeconds));
    }
    return wake;
}

Split split(const QList<PlannedMove> &moves, const QSet<QString> &heldBack, bool mayTidyNow,
            const QHash<QString, QDateTime> &firstSeen, const QDateTime &now, double waitSeconds)
{
    if (!mayTidyNow)
        return {.heldBack = moves};

    const QHash<QString, QDateTime> wake = wakeDates(moves, heldBack, firstSeen, waitSeconds);
    Split result;
    for (const PlannedMove &move : moves) {
        if (heldBack.contains(move.source)) {
            result.heldBack.append(move);
            continue;
        }
        const auto found = wake.constFind(move.source);
        const bool hasDate = found != wake.constEnd() && found->isValid();
        if (hasDate && now.isValid() && *found <= now) {
            result.movable.append(move);
            continue;
        }
        result.waiting.append(move);
        // A date that is no point in time would keep the wake-up from ever coming.
        if (hasDate && (!result.wakeAt || *found < *result.wakeAt))
            result.wakeAt = *found;
    }
    return result;
}

} // namespace AutoTidyGate
