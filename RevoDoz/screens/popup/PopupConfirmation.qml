pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The question before files go to the Trash, as a card in place of the buttons. The
// same question as the Review screen's: answering here answers it there. Escape
// cancels; there is no default button, so Return confirms nothing.
Rectangle {
    id: root

    required property PopoverModel popover
    // The MoveConfirmation the popover state holds.
    required property var confirmation

    // Shown with its focus ring: Return presses Cancel, the answer that moves nothing.
    function focusCancel() {
        cancelButton.forceActiveFocus(Qt.TabFocusReason)
        cancelButton.focusReason = Qt.TabFocusReason
    }

    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: Theme.surface
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    Keys.onEscapePressed: event => {
        root.popover.cancelConfirmation()
        event.accepted = true
    }

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Column {
            width: column.width
            spacing: 4

            PlainText {
                id: title
                objectName: "confirmationTitle"
                width: parent.width
                text: PopupTexts.confirmationTitle(root.confirmation)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            PlainText {
                width: parent.width
                //: Reuse the translated button label verbatim.
                text: qsTr("They go to the Trash. “Undo” puts them back.")
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
            }
        }

        Row {
            spacing: 8

            WidePillButton {
                id: cancelButton
                objectName: "cancelButton"
                width: (column.width - 8) / 2
                text: qsTr("Cancel")
                variant: PillButton.Secondary
                size: PillButton.Large
                onClicked: root.popover.cancelConfirmation()
            }
            WidePillButton {
                objectName: "moveToTrashButton"
                width: (column.width - 8) / 2
                text: qsTr("Move to Trash")
                variant: PillButton.Destructive
                size: PillButton.Large
                onClicked: root.popover.confirmTrash(root.confirmation)
            }
        }
    }
}
