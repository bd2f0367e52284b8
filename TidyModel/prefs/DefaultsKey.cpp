#include "DefaultsKey.h"

using namespace Qt::StringLiterals;

QString toString(DefaultsKey key)
{
    switch (key) {
    case DefaultsKey::dataSchemaVersion:
        return u"dataSchemaVersion"_s;
    case DefaultsKey::watchedFolders:
        return u"watchedFolders"_s;
    case DefaultsKey::organizeMode:
        return u"organizeMode"_s;
    case DefaultsKey::autoTidy:
        return u"autoTidy"_s;
    case DefaultsKey::watching:
        return u"watching"_s;
    case DefaultsKey::minimumAgeSeconds:
        return u"minimumAgeSeconds"_s;
    case DefaultsKey::autoTidyWaitMinutes:
        return u"autoTidyWaitMinutes"_s;
    case DefaultsKey::unmatchedFolder:
        return u"unmatchedFolder"_s;
    case DefaultsKey::groupByMonth:
        return u"groupByMonth"_s;
    case DefaultsKey::appearance:
        return u"appearance"_s;
    case DefaultsKey::notifyAfterAutoTidy:
        return u"notifyAfterAutoTidy"_s;
    case DefaultsKey::onboardingStage:
        return u"onboardingStage"_s;
    case DefaultsKey::manualTidyCount:
        return u"manualTidyCount"_s;
    case DefaultsKey::onboardingCompletedAt:
        return u"onboardingCompletedAt"_s;
    case DefaultsKey::suggestionsShown:
        return u"suggestionsShown"_s;
    case DefaultsKey::automaticCutoff:
        return u"automaticCutoff"_s;
    case DefaultsKey::dismissedSuggestions:
        return u"dismissedSuggestions"_s;
    case DefaultsKey::snoozedSuggestions:
        return u"snoozedSuggestions"_s;
    case DefaultsKey::carriedSuggestions:
        return u"carriedSuggestions"_s;
    case DefaultsKey::installHintShown:
        return u"installHintShown"_s;
    }
    Q_UNREACHABLE();
}

std::optional<DefaultsKey> defaultsKeyFromString(const QString &text)
{
    for (DefaultsKey key : allDefaultsKeys()) {
        if (toString(key) == text)
            return key;
    }
    return std::nullopt;
}

const QList<DefaultsKey> &allDefaultsKeys()
{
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
