/*
 * Offers QML a ready-made footer and window frame, with the onboarding model as the one property
 * it can set. The buttons, height and top padding share a single change signal, since they are
 * computed and replaced together. The getters return cached values and compute nothing.
 */
#pragma once

#include "OnboardingFooterTable.h"
#include "OnboardingModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The first-run window's footer buttons and frame, following the onboarding model.
class OnboardingChrome : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OnboardingModel *onboarding READ onboarding WRITE setOnboarding NOTIFY onboardingChanged)
    Q_PROPERTY(QList<OnboardingFooterButton> buttons READ buttons NOTIFY changed)
    Q_PROPERTY(int windowWidth READ windowWidth CONSTANT)
    Q_PROPERTY(int windowHeight READ windowHeight NOTIFY changed)
    Q_PROPERTY(int topPadding READ topPadding NOTIFY changed)

public:
    explicit OnboardingChrome(QObject *parent = nullptr);

    [[nodiscard]] OnboardingModel *onboarding() const { return m_onboarding; }
    void setOnboarding(OnboardingModel *onboarding);
    [[nodiscard]] const QList<OnboardingFooterButton> &buttons() const { return m_buttons; }
    [[nodiscard]] int windowWidth() const { return OnboardingFooterTable::windowWidth; }
    [[nodiscard]] int windowHeight() const { return m_windowHeight; }
    [[nodiscard]] int topPadding() const { return m_topPadding; }

    // The model's values the footer reads.
    [[nodiscard]] static OnboardingFooterInput inputOf(const OnboardingModel &model);

Q_SIGNALS:
    void onboardingChanged();
    // Once per real change of the buttons or the frame.
    void changed();

private:
    // Safe to call at any time, with or without a model; it emits changed only when a cached value
    // differs.
    void update();

    // Not owned: reads as null once the model is destroyed.
    QPointer<OnboardingModel> m_onboarding;
    QList<OnboardingFooterButton> m_buttons;
    // Starts as the welcome step's frame, 560 high with 56 of padding, matching what update
    // computes without a model.
    int m_windowHeight = OnboardingFooterTable::windowHeight(OnboardingStep::welcome, 0);
    int m_topPadding = OnboardingFooterTable::topPadding(OnboardingStep::welcome);
};
