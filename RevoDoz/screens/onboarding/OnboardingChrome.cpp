/*
 * Recomputes the footer and frame from the onboarding model whenever one of its connected signals
 * fires. The path is model signal, update, inputOf, then OnboardingFooterTable, whose results are
 * cached for the properties to read. Without a model the default input applies, which is the
 * welcome step.
 */
#include "OnboardingChrome.h"

#include "OnboardingModel.h"

OnboardingChrome::OnboardingChrome(QObject *parent)
    : QObject(parent)
{
    update();
}

void OnboardingChrome::setOnboarding(OnboardingModel *onboarding)
{
    if (m_onboarding == onboarding)
        return;
    // Without this the former model would keep triggering update.
    if (m_onboarding)
        disconnect(m_onboarding, nullptr, this, nullptr);
    m_onboarding = onboarding;
    if (m_onboarding) {
        for (const auto signal : {&OnboardingModel::stepChanged, &OnboardingModel::isProbingChanged,
                                  &OnboardingModel::canContinueChanged, &OnboardingModel::foldersChanged,
                                  &OnboardingModel::previewChanged, &OnboardingModel::isMovingChanged,
                                  &OnboardingModel::suggestionsChanged})
            connect(m_onboarding, signal, this, &OnboardingChrome::update);
    }
    Q_EMIT onboardingChanged();
    update();
}

// A value added here also needs its change signal in the list in setOnboarding, or the footer
// keeps the old state until another signal fires.
OnboardingFooterInput OnboardingChrome::inputOf(const OnboardingModel &model)
{
    return {.step = model.step(),
            .isProbing = model.isProbing(),
            .canContinue = model.canContinue(),
            .allSelectedDenied = model.allSelectedDenied(),
            .isPlanPending = model.isPlanPending(),
            .isBlocked = model.isBlocked(),
            .isAllTidy = model.isAllTidy(),
            .isMoving = model.isMoving(),
            .selectedCount = model.selectedCount(),
            .hiddenGroupCount = model.hiddenGroupCount()};
}

void OnboardingChrome::update()
{
    const OnboardingFooterInput input = m_onboarding ? inputOf(*m_onboarding) : OnboardingFooterInput{};
    const int suggestions = m_onboarding ? m_onboarding->suggestionCount() : 0;
    const QList<OnboardingFooterButton> buttons = OnboardingFooterTable::buttons(input);
    const int height = OnboardingFooterTable::windowHeight(input.step, suggestions);
    const int padding = OnboardingFooterTable::topPadding(input.step);
    // In the preview, going from one suggestion to two changes the height from 644 to 670 and is
    // announced; going from two to three leaves it at 670 and, with equal buttons, stays silent.
    if (buttons == m_buttons && height == m_windowHeight && padding == m_topPadding)
        return;
    // Stored before the signal, so that a handler reading the properties gets the new values.
    m_buttons = buttons;
    m_windowHeight = height;
    m_topPadding = padding;
    Q_EMIT changed();
}
