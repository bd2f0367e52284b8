#pragma once

#include "text/EnumText.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace OnboardingProgressEnums {
Q_NAMESPACE

enum class OnboardingStage { notStarted, folders, preview, completed };
Q_ENUM_NS(OnboardingStage)

} // namespace OnboardingProgressEnums

// How far the user has come through onboarding, and what followed it.
struct OnboardingProgress
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingProgress)
    Q_PROPERTY(OnboardingProgressEnums::OnboardingStage stage MEMBER stage)
    Q_PROPERTY(qint64 manualTidies MEMBER manualTidies)
    Q_PROPERTY(QVariant completedAt READ completedAtValue)
    Q_PROPERTY(bool suggestionsShown MEMBER suggestionsShown)

public:
    using Stage = OnboardingProgressEnums::OnboardingStage;

    Stage stage = Stage::notStarted;
    // Move tidies counted after onboarding was completed.
    qint64 manualTidies = 0;
    std::optional<QDateTime> completedAt = {};
    // The optional-settings window has been shown.
    bool suggestionsShown = false;

    // For QML: undefined when not completed.
    [[nodiscard]] QVariant completedAtValue() const { return completedAt ? QVariant(*completedAt) : QVariant(); }

    // Nothing is scanned or watched before the folders step is done.
    [[nodiscard]] bool allowsScanning() const { return stage == Stage::preview || stage == Stage::completed; }
    [[nodiscard]] bool isCompleted() const { return stage == Stage::completed; }
    // Whether to offer the optional-settings window now: after the third manual tidy,
    // or three calendar days in `zone` after onboarding was completed.
    [[nodiscard]] bool isSuggestionsPromptDue(const QDateTime &now, const QTimeZone &zone) const;

    friend bool operator==(const OnboardingProgress &, const OnboardingProgress &) = default;
};

[[nodiscard]] const QList<OnboardingProgress::Stage> &allOnboardingStages();
