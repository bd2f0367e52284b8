pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A tooltip whose text is never read as markup (the attached ToolTip guesses rich text).
// It draws nothing while a menu is open, where it would cover the menu's entries.
ToolTip {
    id: root

    delay: 600
    padding: 6
    contentItem: PlainText {
        visible: !OpenMenus.any
        text: root.text
        textStyle: Theme.Meta
        color: Theme.primaryInk
        elide: Text.ElideNone
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        visible: !OpenMenus.any
        color: Theme.raised
        radius: 6
        border.width: 1
        border.color: Theme.hairlineStrong
    }
}
