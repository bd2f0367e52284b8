pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// One optional setting: a tile, its title and explanation, and a switch. `switched`
// reports the user's choice; `isOn` shows the owner's value.
Item {
    id: root

    property string symbol
    property string title
    property string detail
    property bool isOn: false

    signal switched(bool on)

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: Math.max(28, texts.implicitHeight) + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: root.title

    CategorySquircle {
        id: tile
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        style: Theme.style(root.symbol, Theme.AccentInk)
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
        }
        PlainText {
            width: parent.width
            text: root.detail
            textStyle: Theme.Meta
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    ToggleSwitch {
        id: toggle
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        label: root.title
        hint: root.detail
        on: root.isOn
        onSwitched: on => root.switched(on)
    }
}
