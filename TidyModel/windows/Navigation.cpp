/*
 * Holds the selected screen and two pending requests, and signals a change only when a value
 * really differs. Callers set a request, and the view that serves it takes it, which empties the
 * slot for the next one.
 */
#include "Navigation.h"

#include "text/EnumText.h"

#include <utility>

Navigation::Navigation(QObject *parent)
    : QObject(parent)
{
}

QVariant Navigation::screenValue() const
{
    // Review is number 0, so QML must test for undefined, not for a false value, to find out
    // whether a screen is selected.
    return m_screen ? QVariant(int(*m_screen)) : QVariant();
}

void Navigation::setScreen(const std::optional<Screen> &screen)
{
    if (m_screen == screen)
        return;
    m_screen = screen;
    Q_EMIT screenChanged();
}

void Navigation::show(Screen screen)
{
    if (isScreen(screen))
        setScreen(screen);
}

void Navigation::setSuggestionsRequested(bool requested)
{
    if (m_suggestionsRequested == requested)
        return;
    m_suggestionsRequested = requested;
    Q_EMIT suggestionsRequestedChanged();
}

void Navigation::requestSuggestions()
{
    setSuggestionsRequested(true);
}

bool Navigation::takeSuggestionsRequest()
{
    // Read first, because the next call clears the flag.
    const bool requested = m_suggestionsRequested;
    setSuggestionsRequested(false);
    return requested;
}

void Navigation::setRuleEditorRequest(const std::optional<RuleDraft> &draft)
{
    if (m_ruleEditorRequest == draft)
        return;
    m_ruleEditorRequest = draft;
    Q_EMIT ruleEditorRequestChanged();
}

QVariant Navigation::ruleEditorRequestValue() const
{
    return m_ruleEditorRequest ? QVariant::fromValue(*m_ruleEditorRequest) : QVariant();
}

void Navigation::openRuleEditor(const RuleDraft &draft)
{
    setRuleEditorRequest(draft);
}

std::optional<RuleDraft> Navigation::takeRuleEditorRequest()
{
    // The slot is emptied before the signal goes out, so a listener that tries to take the draft
    // again gets none.
    std::optional<RuleDraft> draft = std::exchange(m_ruleEditorRequest, std::nullopt);
    if (draft)
        Q_EMIT ruleEditorRequestChanged();
    return draft;
}
