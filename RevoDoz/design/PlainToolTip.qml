pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A tooltip whose text is never read as markup (the attached ToolTip guesses rich text).
ToolTip {
    id: root

    delay: 600
    padding: 6
    contentItem: PlainText {
        text: root.text
        textStyle: Theme.Meta
        color: Theme.primaryInk
        elide: Text.ElideNone
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Theme.raised
        radius: 6
        border.width: 1
        border.color: Theme.hairlineStrong
    }
}
