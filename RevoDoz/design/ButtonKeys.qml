pragma Singleton
import QtQuick

// Return and Enter press the focused button, as Space does; with a modifier the key is
// a shortcut and goes on to the screen. Every focusable button of ours routes both here:
// Qt's buttons answer Space alone, and a dialog would take Return as its default action.
QtObject {
    function press(button, event) {
        event.accepted = button.enabled && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (event.accepted)
            button.clicked()
    }
}
