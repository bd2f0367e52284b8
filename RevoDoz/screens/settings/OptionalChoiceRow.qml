pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// One choice of the "Keep it this way?" window: a symbol tile, a title with a detail
// line under it, and a switch on the trailing side.
Item {
    id: root

    property string symbol
    property string title
    property string detail
    property bool on

    signal switched(bool on)

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(32, texts.implicitHeight) + 24

    Rectangle {
        id: tile
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 7
        color: Qt.rgba(Theme.accentInk.r, Theme.accentInk.g, Theme.accentInk.b, Theme.tintOpacity)
        Accessible.ignored: true

        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: 14
            color: Theme.accentInk
        }
    }

    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            width: parent.width
            text: root.title
            textStyle: Theme.GroupTitle
            wrapMode: Text.WordWrap
        }
        PlainText {
            width: parent.width
            text: root.detail
            textStyle: Theme.Meta
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }

    ToggleSwitch {
        id: toggle
        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        label: root.title
        hint: root.detail
        on: root.on
        onSwitched: on => root.switched(on)
    }
}
