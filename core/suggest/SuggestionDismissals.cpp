/*
 * Answers whether a key is still put aside, and records a new one by building a fresh map instead
 * of changing the current one. Recording filters out lapsed entries, then adds the key, then trims
 * to the maximum, in that order, so lapsed entries take no place from live ones.
 */
#include "suggest/SuggestionDismissals.h"

#include "text/Text.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

double lifetimeMsecs(double seconds)
{
    return seconds * 1000.0;
}

} // namespace

bool SuggestionDismissals::isDismissed(const QString &key, const QDateTime &now) const
{
    const auto it = dates.constFind(key);
    if (it == dates.constEnd())
        return false;
    const qint64 distance = qAbs(it.value().msecsTo(now));
    return double(distance) < lifetimeMsecs(keyLifetime);
}

SuggestionDismissals SuggestionDismissals::dismissing(const QString &key, const QDateTime &date) const
{
    SuggestionDismissals result{.dates = {}, .keyLifetime = keyLifetime};
    // Only entries older than the lifetime lapse; one dated after `date` stays however
    // far ahead it lies and can only leave through the count limit below.
    for (auto it = dates.constBegin(); it != dates.constEnd(); ++it) {
        if (double(it.value().msecsTo(date)) < lifetimeMsecs(keyLifetime))
            result.dates.insert(it.key(), it.value());
    }
    // Added after the filter, so a key that is already there gets the new date and still counts
    // once.
    result.dates.insert(key, date);

    const qsizetype surplus = result.dates.size() - maximumCount;
    if (surplus > 0) {
        QList<std::pair<QDateTime, QString>> byAge;
        byAge.reserve(result.dates.size());
        for (auto it = result.dates.constBegin(); it != result.dates.constEnd(); ++it)
            byAge.append({it.value(), it.key()});
        // Entries with the same date are ordered by key, so which of them is removed is
        // predictable. With 101 entries the surplus is 1 and only the first goes.
        std::sort(byAge.begin(), byAge.end(), [](const auto &a, const auto &b) {
            if (a.first != b.first)
                return a.first < b.first;
            return Text::plainLess(a.second, b.second);
        });
        for (qsizetype i = 0; i < surplus; ++i)
            result.dates.remove(byAge.at(i).second);
    }
    return result;
}
