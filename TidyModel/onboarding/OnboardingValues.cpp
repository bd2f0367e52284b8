/*
 * Converts the onboarding enumerations to and from text and answers two questions about a folder's
 * access check. Each reverse lookup runs its candidates through the matching toString, so a case's
 * spelling stands in one switch and both directions agree. Input that matches no case gives an
 * empty optional.
 */
#include "OnboardingValues.h"

QString toString(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::welcome:
        return QStringLiteral("welcome");
    case OnboardingStep::folders:
        return QStringLiteral("folders");
    case OnboardingStep::preview:
        return QStringLiteral("preview");
    case OnboardingStep::success:
        return QStringLiteral("success");
    }
    // Each case returns, so only a number cast to a step outside the enumeration could get here,
    // which is undefined behaviour. onboardingStepFromRawValue tests a number before it is used as
    // a step.
    Q_UNREACHABLE();
}

std::optional<OnboardingStep> onboardingStepFromString(const QString &text)
{
    for (const OnboardingStep step : allOnboardingSteps) {
        // The comparison is exact and case-sensitive: "folders" matches, "Folders" does not.
        if (toString(step) == text)
            return step;
    }
    return std::nullopt;
}

std::optional<OnboardingStep> onboardingStepFromRawValue(int rawValue)
{
    for (const OnboardingStep step : allOnboardingSteps) {
        // 2 gives preview, while -1 and 4 match nothing.
        if (int(step) == rawValue)
            return step;
    }
    return std::nullopt;
}

bool OnboardingFolder::isDenied() const
{
    // The kind is tested first because `access` means something only for a result.
    return check.kind == Check::Kind::result && check.access.state == FolderAccess::State::denied;
}

bool OnboardingFolder::hasProblem() const
{
    return check.kind == Check::Kind::result && check.access.state != FolderAccess::State::ok;
}

QString toString(OnboardingFolder::Check::Kind kind)
{
    switch (kind) {
    case OnboardingFolder::Check::Kind::notChecked:
        return QStringLiteral("notChecked");
    case OnboardingFolder::Check::Kind::checking:
        return QStringLiteral("checking");
    case OnboardingFolder::Check::Kind::result:
        return QStringLiteral("result");
    }
    Q_UNREACHABLE();
}

std::optional<OnboardingFolder::Check::Kind> onboardingCheckKindFromString(const QString &text)
{
    using Kind = OnboardingFolder::Check::Kind;
    // A kind left out of this list would still turn into text but not back.
    for (const Kind kind : {Kind::notChecked, Kind::checking, Kind::result}) {
        if (toString(kind) == text)
            return kind;
    }
    return std::nullopt;
}

QString toString(OnboardingUndo::Kind kind)
{
    switch (kind) {
    case OnboardingUndo::Kind::available:
        return QStringLiteral("available");
    case OnboardingUndo::Kind::undone:
        return QStringLiteral("undone");
    case OnboardingUndo::Kind::unavailable:
        return QStringLiteral("unavailable");
    }
    Q_UNREACHABLE();
}

std::optional<OnboardingUndo::Kind> onboardingUndoKindFromString(const QString &text)
{
    using Kind = OnboardingUndo::Kind;
    for (const Kind kind : {Kind::available, Kind::undone, Kind::unavailable}) {
        if (toString(kind) == text)
            return kind;
    }
    return std::nullopt;
}
