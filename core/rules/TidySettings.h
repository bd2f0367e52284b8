#pragma once

#include "fs/TidyLocations.h"
#include "rules/AutoTidyWait.h"
#include "rules/Rule.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The meta-object of this header's enumerations: their case names are their stored texts.
namespace TidySettingsEnums {
Q_NAMESPACE

enum class OrganizeMode { byType, byDate };
Q_ENUM_NS(OrganizeMode)

enum class AppearanceMode { system, light, dark };
Q_ENUM_NS(AppearanceMode)

} // namespace TidySettingsEnums

using TidySettingsEnums::AppearanceMode;
using TidySettingsEnums::OrganizeMode;

[[nodiscard]] const QList<OrganizeMode> &allOrganizeModes();

[[nodiscard]] const QList<AppearanceMode> &allAppearanceModes();

// One element of a leniently read list: none when the element does not read,
// so that a list can drop it and keep the rest.
template<typename T>
struct Lossy
{
    std::optional<T> value;

    [[nodiscard]] static Lossy fromJson(const QJsonValue &json) { return {.value = T::fromJson(json)}; }

    friend bool operator==(const Lossy &, const Lossy &) = default;
};

// The complete configuration one scan runs with.
struct TidySettings
{
    static constexpr double defaultMinAgeSeconds = 10;

    QStringList watchedFolders;
    QList<Rule> rules = Rule::defaults();
    OrganizeMode mode = OrganizeMode::byType;
    bool autoMove = false;
    bool watching = true;
    // Not stored: every read gives defaultMinAgeSeconds.
    double minAgeSeconds = defaultMinAgeSeconds;
    int autoTidyWaitMinutes = AutoTidyWait::defaultMinutes;
    // Empty: files no rule takes stay where they are.
    QString otherFolder = QStringLiteral("Other");
    bool subfoldersByMonth = false;
    AppearanceMode appearance = AppearanceMode::system;
    bool notifyOnAutoTidy = true;

    // The settings a new user starts with.
    [[nodiscard]] static TidySettings factory(const TidyLocations &locations);

    // Every key on its own: a missing, null or mistyped key gets its default.
    // `locations` only give the default watched folders (none without them).
    // None only when `value` is not an object.
    [[nodiscard]] static std::optional<TidySettings> fromJson(const QJsonValue &value,
                                                              const std::optional<TidyLocations> &locations = {});
    // All eleven keys.
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const TidySettings &, const TidySettings &) = default;
};
