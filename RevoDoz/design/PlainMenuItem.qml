pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A menu entry whose title is never read as markup: titles can hold names. The key that
// does the same stands at the trailing edge in the secondary ink; a destructive entry is
// drawn in the danger colour. While highlighted, everything is white on the accent.
MenuItem {
    id: root

    // As the user types it ("Ctrl+D"); empty: none shown.
    property string shortcut
    property bool destructive: false

    // Titles line up: when any entry of the menu can carry a check mark, all keep its room.
    readonly property bool keepsCheckRoom: root.checkable || (root.menu as ThemedMenu)?.hasCheckableEntries === true
    readonly property color titleInk: root.highlighted ? Theme.white : root.destructive ? Theme.danger : Theme.primaryInk

    leftPadding: 8
    rightPadding: 10

    indicator: Item {
        x: root.leftPadding
        width: root.keepsCheckRoom ? 16 : 0
        height: root.height
        opacity: root.enabled ? 1 : 0.4

        Symbol {
            anchors.centerIn: parent
            visible: root.checkable && root.checked
            name: "checkmark"
            size: 12
            color: root.titleInk
        }
    }

    // A submenu's entry points to where its menu opens.
    arrow: Symbol {
        x: root.width - width - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.subMenu !== null
        name: "chevron.right"
        size: 10
        color: root.titleInk
        opacity: root.enabled ? 1 : 0.4
    }

    contentItem: PlainText {
        leftPadding: root.keepsCheckRoom ? 16 + root.spacing : 0
        rightPadding: keys.visible ? keys.implicitWidth + 24 : root.subMenu ? 10 + 12 : 0
        text: root.text
        textStyle: Theme.Body
        ink: root.titleInk
        verticalAlignment: Text.AlignVCenter
        opacity: root.enabled ? 1 : 0.4
        Accessible.ignored: true

        PlainText {
            id: keys
            objectName: "menuItemShortcut"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shortcut.length > 0
            text: root.shortcut
            font: Theme.font(Theme.Body)
            // Set directly: the quieter text styles would keep the secondary ink on the accent.
            color: root.highlighted ? Theme.white : Theme.secondaryInk
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 28
        radius: 5
        color: root.highlighted ? Theme.accentColor : "transparent"
    }
    Accessible.role: Accessible.MenuItem
    Accessible.name: root.text
    Accessible.description: root.shortcut
    // An assistive press chooses the entry, as a click does (and closes the menu).
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
