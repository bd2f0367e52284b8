#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// How far the user has come through onboarding, and what followed it.
struct OnboardingProgress
{
    enum class Stage { notStarted, folders, preview, completed };

    Stage stage = Stage::notStarted;
    // Move tidies counted after onboarding was completed.
    qint64 manualTidies = 0;
    std::optional<QDateTime> completedAt = {};
    // The optional-settings window has been shown.
    bool suggestionsShown = false;

    // Nothing is scanned or watched before the folders step is done.
    [[nodiscard]] bool allowsScanning() const { return stage == Stage::preview || stage == Stage::completed; }
    [[nodiscard]] bool isCompleted() const { return stage == Stage::completed; }
    // Whether to offer the optional-settings window now: after the third manual tidy,
    // or three calendar days in `zone` after onboarding was completed.
    [[nodiscard]] bool isSuggestionsPromptDue(const QDateTime &now, const QTimeZone &zone) const;

    friend bool operator==(const OnboardingProgress &, const OnboardingProgress &) = default;
};

[[nodiscard]] QString toString(OnboardingProgress::Stage stage);
// Exactly the four case names; none for any other text.
[[nodiscard]] std::optional<OnboardingProgress::Stage> onboardingStageFromString(const QString &text);
[[nodiscard]] const QList<OnboardingProgress::Stage> &allOnboardingStages();
