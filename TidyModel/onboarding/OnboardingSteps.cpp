/*
 * Maps raw numbers to onboarding steps and judges a folder's access check, where only a finished
 * result can count as denied or as a problem.
 */
#include "OnboardingSteps.h"

std::optional<OnboardingStep> onboardingStepFromRawValue(int rawValue)
{
    for (const OnboardingStep step : allOnboardingSteps) {
        if (int(step) == rawValue)
            return step;
    }
    return std::nullopt;
}

bool OnboardingFolder::isDenied() const
{
    return check.kind == Check::Kind::result && check.access.state == FolderAccess::State::denied;
}

bool OnboardingFolder::hasProblem() const
{
    return check.kind == Check::Kind::result && check.access.state != FolderAccess::State::ok;
}
