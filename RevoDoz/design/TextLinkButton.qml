pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A button drawn as plain accent text in the surrounding font, with an optional symbol
// before the text.
Button {
    id: root

    // Symbol key; empty: the text alone.
    property string symbol

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: !root.enabled ? 0.4 : root.down ? 0.6 : 1

    contentItem: PlainText {
        leftPadding: root.symbol.length > 0 ? glyph.width + 4 : 0
        text: root.text
        font: root.font
        ink: Theme.accentInk
        Accessible.ignored: true

        Symbol {
            id: glyph
            objectName: "linkSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: 12
            color: Theme.accentInk
        }
    }
    background: Item {}

    FocusRing {
        target: root
        shown: root.visualFocus
        outset: 2
        radius: 4
    }

    Keys.onReturnPressed: event => ButtonKeys.press(root, event)
    Keys.onEnterPressed: event => ButtonKeys.press(root, event)

    Accessible.role: Accessible.Link
    Accessible.name: root.text
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
