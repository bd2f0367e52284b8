#pragma once

#include "DefaultsKey.h"
#include "JsonSettingsFormat.h"
#include "OnboardingProgress.h"

#include "fs/TidyLocations.h"
#include "rules/Rule.h"
#include "rules/TidySettings.h"
#include "suggest/RuleSuggestion.h"
#include "suggest/SuggestionDismissals.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// Dates in the user-defaults domain: seconds, with a fraction, since
// 2001-01-01T00:00:00Z (negative before it).
namespace ReferenceDate {

[[nodiscard]] QDateTime origin();
[[nodiscard]] double secondsSince(const QDateTime &date);
// None for seconds that are not finite or that name no representable date.
[[nodiscard]] std::optional<QDateTime> date(double seconds);

} // namespace ReferenceDate

// The only reader and writer of the user-defaults domain. Copies share the domain.
// Every operation runs on the main thread; writes are not confirmed.
struct PreferencesStore
{
    // The application's domain name; the settings file stands for that domain.
    static inline const QString applicationDomain = QStringLiteral("app.larkspan.ziru");

    std::shared_ptr<UserDefaults> defaults;
    TidySettings factory;
    // None: the domain cannot be read as a whole, and no key counts as stored there.
    std::optional<QString> domainName;

    // Builds the factory settings from `locations` and registers their nine keys.
    [[nodiscard]] static PreferencesStore make(std::shared_ptr<UserDefaults> defaults, const TidyLocations &locations,
                                               const std::optional<QString> &domainName = applicationDomain);

    // The nine settings keys with values from `settings`.
    [[nodiscard]] static QVariantMap registeredDefaults(const TidySettings &settings);

    // Every value checked; a value of the wrong form gives the factory value.
    [[nodiscard]] TidySettings loadSettings(const QList<Rule> &rules) const;
    // A setting equal to its factory value is removed, so that it reads the registered value.
    void saveSettings(const TidySettings &settings) const;
    // Stores only the keys whose value differs from `previous`; never removes one.
    void saveChanges(const TidySettings &settings, const TidySettings &previous) const;

    // Turns the prototype's "minimumAgeSeconds" into the wait, unless a wait is
    // already stored, and removes it.
    void migrateMinimumAge() const;
    // An installation with stored settings or with data starts with onboarding
    // completed; a stored stage is never overwritten.
    void seedOnboarding(bool hasData, const QDateTime &now) const;

    // 0 when absent.
    [[nodiscard]] qint64 dataSchemaVersion() const;
    void setDataSchemaVersion(qint64 version) const;

    [[nodiscard]] OnboardingProgress loadOnboarding() const;
    void saveOnboarding(const OnboardingProgress &progress) const;

    [[nodiscard]] SuggestionDismissals loadDismissals() const;
    [[nodiscard]] SuggestionDismissals loadSnoozes() const;
    // Only the dates: the lifetime belongs to the memory.
    void saveDismissals(const QMap<QString, QDateTime> &dates) const;
    void saveSnoozes(const QMap<QString, QDateTime> &dates) const;

    // At most three, in order.
    [[nodiscard]] QList<CarriedSuggestion> loadCarriedSuggestions() const;
    void saveCarriedSuggestions(const QList<CarriedSuggestion> &suggestions) const;

    [[nodiscard]] std::optional<QDateTime> loadAutomaticCutoff() const;
    void saveAutomaticCutoff(const std::optional<QDateTime> &cutoff) const;

    [[nodiscard]] bool installHintShown() const;
    void markInstallHintShown() const;

    // Typed reads of the stored, else registered, value; none for a value of another form.
    // A boolean is also read from exactly the number 1 or 0.
    [[nodiscard]] std::optional<bool> boolValue(DefaultsKey key) const;
    // 5 and 5.0 both give 5; a fraction gives none.
    [[nodiscard]] std::optional<qint64> integerValue(DefaultsKey key) const;
    [[nodiscard]] std::optional<double> doubleValue(DefaultsKey key) const;
    [[nodiscard]] std::optional<QString> textValue(DefaultsKey key) const;

    // Whether the domain itself stores `key`; registered values never count.
    [[nodiscard]] bool domainHasKey(const QString &key) const;

private:
    [[nodiscard]] QVariant object(DefaultsKey key) const;
    void setObject(DefaultsKey key, const QVariant &value) const;
    void removeObject(DefaultsKey key) const;
    [[nodiscard]] SuggestionDismissals loadMemory(DefaultsKey key, double lifetime) const;
    void saveMemory(DefaultsKey key, const QMap<QString, QDateTime> &dates) const;
};
