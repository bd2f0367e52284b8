#pragma once

#include "RuleDraft.h"

#include <QObject>

#include <array>
#include <optional>

// The main window's screens, in sidebar order.
enum class Screen { review, rules, history, settings };

inline constexpr std::array allScreens{Screen::review, Screen::rules, Screen::history, Screen::settings};

// How models and menu commands steer the main window without holding a view. Requests
// are one-shot: the view that serves one takes it, reading and clearing it in one
// step; a second request before that replaces the first. Main thread only.
class Navigation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::optional<Screen> screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool suggestionsRequested READ suggestionsRequested WRITE setSuggestionsRequested NOTIFY
                   suggestionsRequestedChanged)
    Q_PROPERTY(std::optional<RuleDraft> ruleEditorRequest READ ruleEditorRequest WRITE setRuleEditorRequest NOTIFY
                   ruleEditorRequestChanged)

public:
    explicit Navigation(QObject *parent = nullptr);

    // None: nothing selected.
    [[nodiscard]] std::optional<Screen> screen() const { return m_screen; }
    void setScreen(const std::optional<Screen> &screen);
    void show(Screen screen);

    // The optional-settings window should be opened.
    [[nodiscard]] bool suggestionsRequested() const { return m_suggestionsRequested; }
    void setSuggestionsRequested(bool requested);
    void requestSuggestions();
    bool takeSuggestionsRequest();

    // The draft the rule editor should open with.
    [[nodiscard]] const std::optional<RuleDraft> &ruleEditorRequest() const { return m_ruleEditorRequest; }
    void setRuleEditorRequest(const std::optional<RuleDraft> &draft);
    void openRuleEditor(const RuleDraft &draft);
    std::optional<RuleDraft> takeRuleEditorRequest();

Q_SIGNALS:
    void screenChanged();
    void suggestionsRequestedChanged();
    void ruleEditorRequestChanged();

private:
    std::optional<Screen> m_screen = Screen::review;
    bool m_suggestionsRequested = false;
    std::optional<RuleDraft> m_ruleEditorRequest;
};
