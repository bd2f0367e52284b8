#pragma once

#include "RuleDraft.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <array>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace NavigationEnums {
Q_NAMESPACE
QML_ELEMENT

// Not "Screen": QML's tools read that name after a dot as QtQuick's Screen.
enum class MainScreen { review, rules, history, settings };
Q_ENUM_NS(MainScreen)

} // namespace NavigationEnums

// The main window's screens, in sidebar order.
using Screen = NavigationEnums::MainScreen;

inline constexpr std::array allScreens{Screen::review, Screen::rules, Screen::history, Screen::settings};

// QML may hand any number for a screen.
[[nodiscard]] constexpr bool isScreen(Screen screen)
{
    return std::find(allScreens.begin(), allScreens.end(), screen) != allScreens.end();
}

// How models and menu commands steer the main window without holding a view. Requests
// are one-shot: the view that serves one takes it, reading and clearing it in one
// step; a second request before that replaces the first. Main thread only.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    // QML forms of the optional values: undefined when absent (see README.md).
    Q_PROPERTY(QVariant screen READ screenValue NOTIFY screenChanged)
    Q_PROPERTY(bool suggestionsRequested READ suggestionsRequested WRITE setSuggestionsRequested NOTIFY
                   suggestionsRequestedChanged)
    Q_PROPERTY(QVariant ruleEditorRequest READ ruleEditorRequestValue NOTIFY ruleEditorRequestChanged)

public:
    explicit Navigation(QObject *parent = nullptr);

    // None: nothing selected.
    [[nodiscard]] std::optional<Screen> screen() const { return m_screen; }
    [[nodiscard]] QVariant screenValue() const;
    void setScreen(const std::optional<Screen> &screen);
    // Ignores a value that names no screen.
    Q_INVOKABLE void show(NavigationEnums::MainScreen screen);

    // The optional-settings window should be opened.
    [[nodiscard]] bool suggestionsRequested() const { return m_suggestionsRequested; }
    void setSuggestionsRequested(bool requested);
    Q_INVOKABLE void requestSuggestions();
    Q_INVOKABLE bool takeSuggestionsRequest();

    // The draft the rule editor should open with.
    [[nodiscard]] const std::optional<RuleDraft> &ruleEditorRequest() const { return m_ruleEditorRequest; }
    [[nodiscard]] QVariant ruleEditorRequestValue() const;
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
