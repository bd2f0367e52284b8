#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

// Suggestion keys the user put aside, each with the date they did so. An entry is in
// force for `keyLifetime` seconds either side of its date; then the suggestion may
// come back. Preferences hold one for dismissals (90 days) and one for snoozes (7 days).
struct SuggestionDismissals
{
    static constexpr qsizetype maximumCount = 100;
    static constexpr double dismissLifetime = 7776000; // 90 days
    static constexpr double snoozeLifetime = 604800;   // 7 days

    QMap<QString, QDateTime> dates;
    double keyLifetime = snoozeLifetime;

    // Symmetric in time: an entry dated in the future (clock set back) also counts.
    [[nodiscard]] bool isDismissed(const QString &key, const QDateTime &now) const;

    // A copy with `key` recorded at `date`, lapsed entries dropped and at most
    // `maximumCount` entries kept (the oldest go first).
    [[nodiscard]] SuggestionDismissals dismissing(const QString &key, const QDateTime &date) const;

    friend bool operator==(const SuggestionDismissals &, const SuggestionDismissals &) = default;
};
