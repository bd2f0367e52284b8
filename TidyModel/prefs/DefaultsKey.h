#pragma once

#include "text/EnumText.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace DefaultsKeyEnums {
Q_NAMESPACE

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
Q_ENUM_NS(DefaultsKey)

} // namespace DefaultsKeyEnums

// The keys of the user-defaults domain; each key's text is its case name.
using DefaultsKeyEnums::DefaultsKey;

[[nodiscard]] const QList<DefaultsKey> &allDefaultsKeys();
