#pragma once

#include <QList>
#include <QString>

#include <optional>

// The keys of the user-defaults domain; each key's text is its case name.
enum class DefaultsKey {
    dataSchemaVersion,
    watchedFolders,
    organizeMode,
    autoTidy,
    watching,
    minimumAgeSeconds, // left by the prototype; read once and removed
    autoTidyWaitMinutes,
    unmatchedFolder,
    groupByMonth,
    appearance,
    notifyAfterAutoTidy,
    onboardingStage,
    manualTidyCount,
    onboardingCompletedAt,
    suggestionsShown,
    automaticCutoff,
    dismissedSuggestions,
    snoozedSuggestions,
    carriedSuggestions,
    installHintShown,
};

[[nodiscard]] QString toString(DefaultsKey key);
// Exactly the case names; none for any other text.
[[nodiscard]] std::optional<DefaultsKey> defaultsKeyFromString(const QString &text);
[[nodiscard]] const QList<DefaultsKey> &allDefaultsKeys();
