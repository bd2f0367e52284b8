pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// An entry of the primary menu: its title, never read as markup, and the shortcut that
// does the same from anywhere in the program. An assistive press chooses it.
MenuItem {
    id: root

    // As the user types it ("Ctrl+1").
    property string shortcut

    contentItem: Item {
        implicitWidth: title.implicitWidth + (keys.visible ? keys.implicitWidth + 24 : 0)
        implicitHeight: title.implicitHeight

        PlainText {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Theme.Body
            ink: root.highlighted ? Theme.white : Theme.primaryInk
            opacity: root.enabled ? 1 : 0.4
            Accessible.ignored: true
        }
        PlainText {
            id: keys
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.shortcut.length > 0
            text: root.shortcut
            textStyle: Theme.Meta
            ink: root.highlighted ? Theme.white : Theme.secondaryInk
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 28
        radius: 5
        color: root.highlighted ? Theme.accentColor : "transparent"
    }

    Accessible.role: Accessible.MenuItem
    Accessible.name: root.text
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
