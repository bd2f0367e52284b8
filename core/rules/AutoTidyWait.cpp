#include "rules/AutoTidyWait.h"

#include <algorithm>
#include <cmath>

namespace AutoTidyWait {

int clamp(qint64 minutes)
{
    return int(std::clamp<qint64>(minutes, minimumMinutes, maximumMinutes));
}

int minutesFromSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return defaultMinutes;
    // Bounded before the conversion so that huge values cannot overflow it.
    const double minutes = std::clamp(std::ceil(seconds / 60.0), 0.0, 1000.0);
    return clamp(qint64(minutes));
}

int migratedMinutes(double seconds)
{
    return minutesFromSeconds(seconds);
}

} // namespace AutoTidyWait
