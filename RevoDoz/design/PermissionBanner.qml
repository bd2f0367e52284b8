pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// Asks for folder access: a gold lock at the top, the message, and one button. Inline puts
// a secondary button beside the message; stacked puts a raised button under it.
Rectangle {
    id: root

    enum Layout { Inline, Stacked }

    property string message
    property string actionTitle
    property int layout: PermissionBanner.Inline

    signal triggered()

    readonly property bool stacked: root.layout === PermissionBanner.Stacked

    implicitWidth: 24 + 16 + 12 + messageText.implicitWidth + (root.stacked ? 0 : 12 + button.implicitWidth)
    implicitHeight: 24 + (root.stacked ? messageText.implicitHeight + 8 + button.implicitHeight
                                       : Math.max(messageText.implicitHeight, button.implicitHeight))
    radius: 14
    color: Theme.surface
    Accessible.role: Accessible.Grouping

    FontMetrics {
        id: lineMetrics
        font: messageText.font
    }

    Symbol {
        id: lock
        x: 12
        // Beside the first line of the message.
        y: messageText.y + (lineMetrics.height - height) / 2
        name: "lock.fill"
        size: 14
        color: Theme.catGold
    }

    PlainText {
        id: messageText
        x: lock.x + 16 + 12
        y: 12
        width: root.width - x - 12 - (root.stacked ? 0 : button.width + 12)
        text: root.message
        textStyle: Theme.Body
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }

    PillButton {
        id: button
        x: root.stacked ? messageText.x : root.width - 12 - width
        y: root.stacked ? messageText.y + messageText.height + 8 : 12
        text: root.actionTitle
        variant: root.stacked ? PillButton.Raised : PillButton.Secondary
        onClicked: root.triggered()
    }
}
