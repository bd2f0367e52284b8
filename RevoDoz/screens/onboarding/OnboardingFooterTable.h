#pragma once

#include "OnboardingSteps.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the first-run window's footer and frame depend on, read off the model.
struct OnboardingFooterInput
{
    OnboardingStep step = OnboardingStep::welcome;
    bool isProbing = false;
    bool canContinue = false;
    bool allSelectedDenied = false;
    bool isPlanPending = false;
    bool isBlocked = false;
    bool isAllTidy = false;
    bool isMoving = false;
    int selectedCount = 0;
    int hiddenGroupCount = 0;

    friend bool operator==(const OnboardingFooterInput &, const OnboardingFooterInput &) = default;
};

// One footer button, left to right. `action` names what a press does: "getStarted",
// "back", "continueFolders", "leave" (complete and close), "move" or "reviewAll".
struct OnboardingFooterButton
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingFooterButton)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(bool primary MEMBER primary CONSTANT)
    Q_PROPERTY(bool isDefault MEMBER isDefault CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)

public:
    QString action = {};
    QString title = {};
    QString symbol = {};
    QString hint = {};
    bool primary = false;
    // Takes Return.
    bool isDefault = false;
    bool enabled = true;
    bool loading = false;

    friend bool operator==(const OnboardingFooterButton &, const OnboardingFooterButton &) = default;
};

namespace OnboardingFooterTable {

inline constexpr int windowWidth = 640;

// The buttons of the step, in the order the footer shows them.
[[nodiscard]] QList<OnboardingFooterButton> buttons(const OnboardingFooterInput &input);

// The window's fixed height: the preview grows with the suggested rules it offers.
[[nodiscard]] int windowHeight(OnboardingStep step, int suggestionCount);
// The preview needs the room of its plan; every other step has an even margin.
[[nodiscard]] int topPadding(OnboardingStep step);

} // namespace OnboardingFooterTable
