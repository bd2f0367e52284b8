/*
 * Reads the tidy settings from JSON and writes them back. Reading starts from the defaults and
 * judges each key separately, so one damaged value does not cost the others. The small helpers
 * give none or a fallback when a value has the wrong type, and the wait time can also be derived
 * from an older key.
 */
#include "rules/TidySettings.h"

#include "fs/TidyLocations.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

const QList<OrganizeMode> &allOrganizeModes()
{
    // Built on the first call and kept, so the returned reference stays valid; a new mode must be
    // added by hand.
    static const QList<OrganizeMode> modes{OrganizeMode::byType, OrganizeMode::byDate};
    return modes;
}

const QList<AppearanceMode> &allAppearanceModes()
{
    static const QList<AppearanceMode> modes{AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark};
    return modes;
}

namespace {

bool boolOr(const QJsonObject &object, QLatin1StringView key, bool fallback)
{
    // Only a real JSON boolean counts: 1 or "true" gives the fallback.
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

// A JSON number that is a whole number within 64 bits; 3.5 or 1e30 is not an integer.
std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    constexpr double bound = 9223372036854775808.0; // 2^63
    // The range is checked before the cast, which is undefined for a double that does not fit. The
    // upper test is >= because 2^63 is one past the largest qint64, while -2^63 itself fits.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -bound || number >= bound)
        return std::nullopt;
    return qint64(number);
}

// All or nothing: one element that is not a string rejects the whole list, while an empty array
// reads as an empty list.
std::optional<QStringList> stringList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isString())
            return std::nullopt;
        list.append(element.toString());
    }
    return list;
}

int waitMinutes(const QJsonObject &object)
{
    // A whole number wins even when out of range, as it is clamped; 2.5 or a missing key goes on
    // to the seconds.
    if (const auto minutes = integer(object.value("autoTidyWaitMinutes"_L1)))
        return AutoTidyWait::clamp(*minutes);
    // Older settings kept only a minimum age in seconds; 10 was its untouched default.
    const QJsonValue seconds = object.value("minAgeSeconds"_L1);
    if (seconds.isDouble() && seconds.toDouble() != TidySettings::defaultMinAgeSeconds)
        return AutoTidyWait::minutesFromSeconds(seconds.toDouble());
    return AutoTidyWait::defaultMinutes;
}

} // namespace

TidySettings TidySettings::factory(const TidyLocations &locations)
{
    return {.watchedFolders = locations.defaultWatchedFolders};
}

std::optional<TidySettings> TidySettings::fromJson(const QJsonValue &value,
                                                   const std::optional<TidyLocations> &locations)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();

    // Rules already hold their defaults here, and watched folders are empty until set below.
    TidySettings settings;
    if (const auto folders = stringList(object.value("watchedFolders"_L1)))
        settings.watchedFolders = *folders;
    else if (locations)
        settings.watchedFolders = locations->defaultWatchedFolders;

    if (const QJsonValue rules = object.value("rules"_L1); rules.isArray()) {
        // Any array replaces the default rules, so a stored empty list stays empty. Unreadable
        // elements are dropped and the others keep their order.
        settings.rules.clear();
        for (const QJsonValue &element : rules.toArray()) {
            if (auto rule = Lossy<Rule>::fromJson(element).value)
                settings.rules.append(std::move(*rule));
        }
    }

    settings.mode = enumFromString<OrganizeMode>(object.value("mode"_L1).toString()).value_or(OrganizeMode::byType);
    // The fallbacks here repeat the member initializers in the header, so change both together.
    settings.autoMove = boolOr(object, "autoMove"_L1, false);
    settings.watching = boolOr(object, "watching"_L1, true);
    settings.autoTidyWaitMinutes = waitMinutes(object);
    // An empty text is accepted as a setting of its own; only a missing or mistyped value keeps
    // the default name.
    if (const QJsonValue other = object.value("otherFolder"_L1); other.isString())
        settings.otherFolder = other.toString();
    settings.subfoldersByMonth = boolOr(object, "subfoldersByMonth"_L1, false);
    settings.appearance =
        enumFromString<AppearanceMode>(object.value("appearance"_L1).toString()).value_or(AppearanceMode::system);
    settings.notifyOnAutoTidy = boolOr(object, "notifyOnAutoTidy"_L1, true);
    return settings;
}

// The minimum age is written, but fromJson never restores it to its field; it consults the key
// only when the wait minutes do not read as an integer.
QJsonObject TidySettings::toJson() const
{
    QJsonArray ruleArray;
    for (const Rule &rule : rules)
        ruleArray.append(rule.toJson());
    return {
        {"watchedFolders"_L1, QJsonArray::fromStringList(watchedFolders)},
        {"rules"_L1, ruleArray},
        {"mode"_L1, toString(mode)},
        {"autoMove"_L1, autoMove},
        {"watching"_L1, watching},
        {"minAgeSeconds"_L1, minAgeSeconds},
        {"autoTidyWaitMinutes"_L1, autoTidyWaitMinutes},
        {"otherFolder"_L1, otherFolder},
        {"subfoldersByMonth"_L1, subfoldersByMonth},
        {"appearance"_L1, toString(appearance)},
        {"notifyOnAutoTidy"_L1, notifyOnAutoTidy},
    };
}
