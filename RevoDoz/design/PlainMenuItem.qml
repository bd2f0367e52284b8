pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A menu entry whose title is never read as markup: titles can hold names.
MenuItem {
    id: root

    contentItem: PlainText {
        leftPadding: root.indicator && root.checkable ? root.indicator.width + root.spacing : 0
        text: root.text
        textStyle: Theme.Body
        ink: root.highlighted ? Theme.white : Theme.primaryInk
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 28
        radius: 5
        color: root.highlighted ? Theme.accentColor : "transparent"
    }
    Accessible.role: Accessible.MenuItem
    Accessible.name: root.text
    // An assistive press chooses the entry, as a click does (and closes the menu).
    Accessible.onPressAction: if (root.enabled) root.triggered()
}
