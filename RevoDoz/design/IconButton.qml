pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A borderless button showing one symbol. Its title is its accessible name and its
// tooltip, so it is never announced by the symbol's name.
Button {
    id: root

    property string symbol
    property string title
    property real symbolSize: 11
    property color ink: Theme.secondaryInk
    property real side: 28

    implicitWidth: root.side
    implicitHeight: root.side
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: root.enabled ? (root.down ? 0.6 : 1) : 0.4

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: root.symbolSize
            color: root.ink
        }
    }
    background: Item {}

    FocusRing {
        target: root
        shown: root.visualFocus
        radius: 6
    }

    // Made on the first hover: most buttons are never hovered, and a window's first frame
    // need not wait for their tooltips.
    property PlainToolTip toolTip: null
    onHoveredChanged: {
        if (root.hovered && !root.toolTip) {
            root.toolTip = toolTipComponent.createObject(root)
            // Among the button's own objects, as a declared one would be.
            root.data.push(root.toolTip)
        }
    }
    Component {
        id: toolTipComponent
        PlainToolTip {
            visible: root.hovered && root.title.length > 0
            text: root.title
        }
    }

    Keys.onReturnPressed: event => ButtonKeys.press(root, event)
    Keys.onEnterPressed: event => ButtonKeys.press(root, event)

    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
