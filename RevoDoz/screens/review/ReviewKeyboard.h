#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The keys of the Review list and screen: one decision table, so that a row, the
// screen and the tests all read the same rules. Ctrl stands where other desktops
// use Command. The whole group toggles with Shift+Space: GNOME gives Alt+Space to the
// window menu and KDE to KRunner, so it would never reach us there.
class ReviewKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Where the key was pressed.
    enum class Target {
        FileRow,     // a focused file row
        HeaderRow,   // a focused group header
        ShowMoreRow, // a focused "Show N More" or "Show Fewer" row
        Screen,      // anywhere else on the screen, filter field not focused
        Filter,    // the screen's filter field
    };
    Q_ENUM(Target)

    // What the key asks for; `Ignored` lets it travel on to the enclosing items.
    enum class Action {
        Ignored,
        ToggleFile,
        ToggleGroup,
        ToggleExpanded,
        AskToTrashGroup,
        Move,
        SelectAll,
        SelectNone,
    };
    Q_ENUM(Action)

    explicit ReviewKeyboard(QObject *parent = nullptr);

    // The first matching row of the table wins; the modifier set must match exactly.
    // Only Ctrl, Alt, Shift and Meta count; the keypad flag does not. A repeat of a
    // held key is ignored, so holding Space toggles once.
    [[nodiscard]] static Action decide(int key, Qt::KeyboardModifiers modifiers, bool isAutoRepeat, Target target);

    Q_INVOKABLE static ReviewKeyboard::Action action(int key, int modifiers, bool isAutoRepeat,
                                                     ReviewKeyboard::Target target)
    {
        return decide(key, Qt::KeyboardModifiers(modifiers), isAutoRepeat, target);
    }
};
