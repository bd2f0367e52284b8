#pragma once

#include <QtGlobal>

// The wait before Automatic mode tidies a new file, in whole minutes.
namespace AutoTidyWait {

inline constexpr int defaultMinutes = 5;
inline constexpr int minimumMinutes = 1;
inline constexpr int maximumMinutes = 60;

// Brought into minimumMinutes...maximumMinutes.
[[nodiscard]] int clamp(qint64 minutes);

// Seconds rounded up to whole minutes, then clamped; defaultMinutes when not finite.
[[nodiscard]] int minutesFromSeconds(double seconds);

// The conversion of the old seconds preference; the same as minutesFromSeconds.
[[nodiscard]] int migratedMinutes(double seconds);

} // namespace AutoTidyWait
