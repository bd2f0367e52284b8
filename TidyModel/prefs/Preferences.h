#pragma once

#include "OnboardingProgress.h"
#include "PreferencesStore.h"

#include "rules/Rule.h"
#include "rules/TidySettings.h"
#include "suggest/RuleSuggestion.h"
#include "suggest/SuggestionDismissals.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace PreferenceEnums {
Q_NAMESPACE

enum class Preference {
    watchedFolders,
    mode,
    autoTidy,
    watching,
    autoTidyWaitMinutes,
    unmatchedFolder,
    groupByMonth,
    appearance,
    notifyAfterAutoTidy,
    onboarding,
    suggestionDismissals,
    suggestionSnoozes,
    carriedSuggestions,
};
Q_ENUM_NS(Preference)

} // namespace PreferenceEnums

// QML names the settings' enumerations TidySettings.OrganizeMode.byDate, TidySettings.AppearanceMode.dark.
namespace TidySettingsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TidySettingsEnums)
QML_NAMED_ELEMENT(TidySettings)
} // namespace TidySettingsForeign

// The kinds of change Preferences reports, each named after its property.
using PreferenceEnums::Preference;

[[nodiscard]] const QList<Preference> &allPreferences();

// The mode `steps` places further in the order system, light, dark; stops at either end.
[[nodiscard]] AppearanceMode stepped(AppearanceMode mode, qint64 steps);

// What the user sets, and the small memories kept between runs. Once loaded, every
// change is written through to the store and reported through `onChange`; before
// the load, and while it applies the stored values, nothing is written or reported.
// Main thread only.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QStringList watchedFolders READ watchedFolders WRITE setWatchedFolders NOTIFY watchedFoldersChanged)
    Q_PROPERTY(TidySettingsEnums::OrganizeMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool autoTidy READ autoTidy WRITE setAutoTidy NOTIFY autoTidyChanged)
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)
    Q_PROPERTY(int autoTidyWaitMinutes READ autoTidyWaitMinutes WRITE setAutoTidyWaitMinutes
                   NOTIFY autoTidyWaitMinutesChanged)
    // QML form of the optional cutoff: undefined when absent (see README.md).
    Q_PROPERTY(QVariant automaticCutoff READ automaticCutoffValue NOTIFY automaticCutoffChanged)
    Q_PROPERTY(bool installHintShown READ installHintShown NOTIFY installHintShownChanged)
    Q_PROPERTY(QString unmatchedFolder READ unmatchedFolder WRITE setUnmatchedFolder NOTIFY unmatchedFolderChanged)
    Q_PROPERTY(bool groupByMonth READ groupByMonth WRITE setGroupByMonth NOTIFY groupByMonthChanged)
    Q_PROPERTY(TidySettingsEnums::AppearanceMode appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool notifyAfterAutoTidy READ notifyAfterAutoTidy WRITE setNotifyAfterAutoTidy
                   NOTIFY notifyAfterAutoTidyChanged)
    Q_PROPERTY(OnboardingProgress onboarding READ onboarding WRITE setOnboarding NOTIFY onboardingChanged)
    // The suggestion memories are no property: no view reads them, models do in C++.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    explicit Preferences(const PreferencesStore &store, QObject *parent = nullptr);

    [[nodiscard]] QStringList watchedFolders() const { return m_watchedFolders; }
    [[nodiscard]] OrganizeMode mode() const { return m_mode; }
    [[nodiscard]] bool autoTidy() const { return m_autoTidy; }
    [[nodiscard]] bool watching() const { return m_watching; }
    [[nodiscard]] int autoTidyWaitMinutes() const { return m_autoTidyWaitMinutes; }
    [[nodiscard]] std::optional<QDateTime> automaticCutoff() const { return m_automaticCutoff; }
    [[nodiscard]] QVariant automaticCutoffValue() const
    {
        return m_automaticCutoff ? QVariant(*m_automaticCutoff) : QVariant();
    }
    [[nodiscard]] bool installHintShown() const { return m_installHintShown; }
    [[nodiscard]] QString unmatchedFolder() const { return m_unmatchedFolder; }
    [[nodiscard]] bool groupByMonth() const { return m_groupByMonth; }
    [[nodiscard]] AppearanceMode appearance() const { return m_appearance; }
    [[nodiscard]] bool notifyAfterAutoTidy() const { return m_notifyAfterAutoTidy; }
    [[nodiscard]] OnboardingProgress onboarding() const { return m_onboarding; }
    [[nodiscard]] SuggestionDismissals suggestionDismissals() const { return m_suggestionDismissals; }
    [[nodiscard]] SuggestionDismissals suggestionSnoozes() const { return m_suggestionSnoozes; }
    [[nodiscard]] QList<CarriedSuggestion> carriedSuggestions() const { return m_carriedSuggestions; }
    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }

    [[nodiscard]] const PreferencesStore &store() const { return m_store; }

    void setWatchedFolders(const QStringList &folders);
    void setMode(OrganizeMode mode);
    void setAutoTidy(bool autoTidy);
    void setWatching(bool watching);
    // Brought into 1...60; an out-of-range value is reported even when the field stays.
    void setAutoTidyWaitMinutes(int minutes);
    // Any text, the empty one included.
    void setUnmatchedFolder(const QString &folder);
    void setGroupByMonth(bool groupByMonth);
    void setAppearance(AppearanceMode appearance);
    void setNotifyAfterAutoTidy(bool notify);
    void setOnboarding(const OnboardingProgress &progress);
    void setSuggestionDismissals(const SuggestionDismissals &dismissals);
    void setSuggestionSnoozes(const SuggestionDismissals &snoozes);
    // Kept whole in memory; only the first three are stored.
    void setCarriedSuggestions(const QList<CarriedSuggestion> &suggestions);

    // Reads every stored value and assigns it, writing and reporting nothing.
    void load();

    [[nodiscard]] TidySettings settings(const QList<Rule> &rules) const;

    // The cutoff only ever moves later. Does nothing before the load.
    void turnOnAutomatic(const std::optional<QDateTime> &cutoff);
    // Counts only once onboarding is completed.
    void countManualTidy();
    void markInstallHintShown();
    // Standardised first; a folder already watched is not added again.
    void addWatchedFolder(const QString &path);
    // Removes entries equal to exactly this text.
    void removeWatchedFolder(const QString &path);

    // Absolute, without "." and ".." components or a trailing slash; a relative path
    // is taken against the current folder.
    [[nodiscard]] static QString standardizedFolder(const QString &path);

Q_SIGNALS:
    // After each reported change has been written.
    void preferenceChanged(Preference preference);
    void watchedFoldersChanged();
    void modeChanged();
    void autoTidyChanged();
    void watchingChanged();
    void autoTidyWaitMinutesChanged();
    void automaticCutoffChanged();
    void installHintShownChanged();
    void unmatchedFolderChanged();
    void groupByMonthChanged();
    void appearanceChanged();
    void notifyAfterAutoTidyChanged();
    void onboardingChanged();
    void suggestionDismissalsChanged();
    void suggestionSnoozesChanged();
    void carriedSuggestionsChanged();
    void isLoadedChanged();

private:
    template<typename T>
    bool assign(T &field, const T &value, void (Preferences::*changed)());
    template<typename T>
    void assignSetting(T &field, const T &value, void (Preferences::*changed)(), Preference kind);

    void didChange(Preference kind, bool changed);
    [[nodiscard]] bool mayWrite() const { return m_isLoaded && !m_isApplying; }
    void report(Preference kind);
    void setAutomaticCutoff(const std::optional<QDateTime> &cutoff);
    void setInstallHintShown(bool shown);
    void setSuggestionMemory(SuggestionDismissals &field, const SuggestionDismissals &memory,
                             void (Preferences::*changed)(), Preference kind);

    QStringList m_watchedFolders;
    OrganizeMode m_mode = OrganizeMode::byType;
    bool m_autoTidy = false;
    bool m_watching = true;
    int m_autoTidyWaitMinutes = AutoTidyWait::defaultMinutes;
    std::optional<QDateTime> m_automaticCutoff;
    bool m_installHintShown = false;
    QString m_unmatchedFolder = QStringLiteral("Other");
    bool m_groupByMonth = false;
    AppearanceMode m_appearance = AppearanceMode::system;
    bool m_notifyAfterAutoTidy = true;
    OnboardingProgress m_onboarding;
    SuggestionDismissals m_suggestionDismissals{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime};
    SuggestionDismissals m_suggestionSnoozes{.dates = {}, .keyLifetime = SuggestionDismissals::snoozeLifetime};
    QList<CarriedSuggestion> m_carriedSuggestions;
    bool m_isLoaded = false;

    PreferencesStore m_store;
    // The settings as last written or loaded: each change writes only what differs.
    TidySettings m_written;
    bool m_isApplying = false;
};
