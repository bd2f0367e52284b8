pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A button drawn as plain accent text in the surrounding font.
Button {
    id: root

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: !root.enabled ? 0.4 : root.down ? 0.6 : 1

    contentItem: PlainText {
        text: root.text
        font: root.font
        ink: Theme.accentInk
        Accessible.ignored: true
    }
    background: Item {}

    FocusRing {
        target: root
        shown: root.visualFocus
        outset: 2
        radius: 4
    }

    // Return presses the focused button, as Space does; with a modifier it is a shortcut.
    function pressByKey(event) {
        event.accepted = root.enabled && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (event.accepted)
            root.clicked()
    }
    Keys.onReturnPressed: event => root.pressByKey(event)
    Keys.onEnterPressed: event => root.pressByKey(event)

    Accessible.role: Accessible.Link
    Accessible.name: root.text
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
