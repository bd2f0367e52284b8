pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A notice on a rounded surface panel: a coloured symbol, the message, and optionally
// one action button and a dismiss button on the trailing side.
Rectangle {
    id: root

    property string symbol: "info.circle"
    property string message
    property color tint: Theme.accentInk
    // The trailing button, or null for none.
    property NoticeAction action: null
    // Whether the dismiss button shows; pressing it emits dismissed().
    property bool dismissible: false
    property string dismissTitle: qsTr("Dismiss")

    signal dismissed()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: Theme.surface
    Accessible.role: Accessible.Grouping

    Row {
        id: row
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 15
            color: root.tint
        }
        PlainText {
            id: messageText
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 15 - row.spacing
                   - (actionButton.visible ? actionButton.width + row.spacing : 0)
                   - (dismissButton.visible ? dismissButton.width + row.spacing : 0)
            text: root.message
            textStyle: Theme.Body
            wrapMode: Text.Wrap
        }
        PillButton {
            id: actionButton
            anchors.verticalCenter: parent.verticalCenter
            visible: root.action !== null
            text: root.action ? root.action.title : ""
            hint: root.action ? root.action.hint : ""
            variant: root.action && root.action.isPrimary ? PillButton.Primary : PillButton.Secondary
            onClicked: root.action.triggered()
        }
        IconButton {
            id: dismissButton
            anchors.verticalCenter: parent.verticalCenter
            visible: root.dismissible
            symbol: "xmark"
            title: root.dismissTitle
            onClicked: root.dismissed()
        }
    }
}
