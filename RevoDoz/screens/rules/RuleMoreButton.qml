pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The round ellipsis button at the end of a rule row. It keeps its place while
// hidden, so the row never shifts; hidden, it takes no clicks. Assistive technology
// reaches its commands through the row's context menu instead.
AbstractButton {
    id: root

    property bool isShown: false

    signal openRequested()

    implicitWidth: 24
    implicitHeight: 24
    enabled: root.isShown
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: root.isShown ? 1 : 0

    Behavior on opacity {
        enabled: !Motion.reduce
        NumberAnimation {
            duration: Motion.quickEaseOutDuration
            easing.type: Motion.quickEaseOutEasing
        }
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.primaryInk
        opacity: root.down ? (Theme.dark ? 0.18 : 0.14) : root.hovered ? (Theme.dark ? 0.12 : 0.08) : 0
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: "ellipsis"
            size: 13
            color: Theme.highContrast ? Theme.primaryInk : Theme.secondaryInk
        }
    }

    PlainToolTip {
        visible: root.hovered && root.isShown
        text: qsTr("More")
    }

    onClicked: root.openRequested()
    Accessible.ignored: true
}
