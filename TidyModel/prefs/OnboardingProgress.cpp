/*
 * Decides when the optional-settings window is due, from the stored progress and the caller's
 * clock and time zone, and lists the onboarding stages in order.
 */
#include "OnboardingProgress.h"

using namespace Qt::StringLiterals;

bool OnboardingProgress::isSuggestionsPromptDue(const QDateTime &now, const QTimeZone &zone) const
{
    if (!isCompleted() || suggestionsShown)
        return false;
    // Tested before the date, so a third tidy suffices even when no completion date is stored.
    if (manualTidies > 2)
        return true;
    if (!completedAt)
        return false;
    // Calendar days in the user's zone: across a daylight-saving change they are 71 or
    // 73 hours.
    const QDateTime due = completedAt->toTimeZone(zone).addDays(3);
    if (!due.isValid())
        return false;
    return now >= due;
}

const QList<OnboardingProgress::Stage> &allOnboardingStages()
{
    static const QList<OnboardingProgress::Stage> stages{
        OnboardingProgress::Stage::notStarted,
        OnboardingProgress::Stage::folders,
        OnboardingProgress::Stage::preview,
        OnboardingProgress::Stage::completed,
    };
    return stages;
}
