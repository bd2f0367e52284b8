/*
 * Gives callers one fixed list of the DefaultsKey enumerators, in declaration order. It is kept by
 * hand, so a key added to the enum has to be added here too, or code that walks the list will pass
 * over it.
 */
#include "DefaultsKey.h"

using namespace Qt::StringLiterals;

const QList<DefaultsKey> &allDefaultsKeys()
{
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const QList<DefaultsKey> keys{
        DefaultsKey::dataSchemaVersion,
        DefaultsKey::watchedFolders,
        DefaultsKey::organizeMode,
        DefaultsKey::autoTidy,
        DefaultsKey::watching,
        DefaultsKey::minimumAgeSeconds,
        DefaultsKey::autoTidyWaitMinutes,
        DefaultsKey::unmatchedFolder,
        DefaultsKey::groupByMonth,
        DefaultsKey::appearance,
        DefaultsKey::notifyAfterAutoTidy,
        DefaultsKey::onboardingStage,
        DefaultsKey::manualTidyCount,
        DefaultsKey::onboardingCompletedAt,
        DefaultsKey::suggestionsShown,
        DefaultsKey::automaticCutoff,
        DefaultsKey::dismissedSuggestions,
        DefaultsKey::snoozedSuggestions,
        DefaultsKey::carriedSuggestions,
        DefaultsKey::installHintShown,
    };
    return keys;
}
