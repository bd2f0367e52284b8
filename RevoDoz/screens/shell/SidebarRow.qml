pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// One row of the sidebar: a symbol, a title shown as it is, and a count badge when
// `badge` is not empty. Choosing it emits chosen(); the list around it holds the focus.
// A plain item, not a button: Qt 6.4 reads every button as a push button whatever its
// Accessible.role, and a screen reader should meet a row of a navigation list.
Item {
    id: root

    required property string key
    property string title
    property string symbol
    // The count in the locale's digits; empty: no badge.
    property string badge
    property bool selected: false
    // The list has keyboard focus: the selected row shows the focus ring.
    property bool listHasFocus: false
    readonly property bool hovered: pointer.containsMouse

    signal chosen(string key)

    implicitWidth: 200
    implicitHeight: 28

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.chosen(root.key)
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: root.hovered && !root.selected
        color: Theme.surfaceHover
        Accessible.ignored: true
    }
    RowSelectionFill {
        anchors.fill: parent
        radius: 6
        visible: root.selected
        listHasFocus: root.listHasFocus
    }

    Symbol {
        id: icon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: 15
        color: root.selected ? Theme.accentInk : Theme.secondaryInk
    }
    PlainText {
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: badgeCapsule.visible ? badgeCapsule.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        objectName: "rowTitle"
        // A watched folder's name may hold a line break.
        text: NameTexts.oneLine(root.title)
        textStyle: Theme.Body
        Accessible.ignored: true
    }
    Rectangle {
        id: badgeCapsule
        objectName: "badge"
        visible: root.badge.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(20, badgeText.implicitWidth + 12)
        height: 18
        radius: 9
        color: Theme.surface
        Accessible.ignored: true

        PlainText {
            id: badgeText
            anchors.centerIn: parent
            text: root.badge
            textStyle: Theme.Meta
            Accessible.ignored: true
        }
    }

    // A row of the navigation list, selected while its screen shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: root.badge.length > 0 ? root.title + ", " + root.badge : root.title
    Accessible.selected: root.selected
    Accessible.selectable: true
    // The list keeps the keyboard focus; a screen reader follows its selected row.
    Accessible.focusable: true
    Accessible.focused: root.selected && root.listHasFocus
    Accessible.onPressAction: root.chosen(root.key)
}
