pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Texts

// The question before files go to the Trash, inside the window. It keeps the question
// it was opened with, so "Move to Trash" answers what the user read even if the
// model's question has changed or gone since.
Dialog {
    id: root

    // The MoveConfirmation shown.
    property var presented: undefined

    signal confirmed(var confirmation)
    signal cancelled()

    // Set by "Move to Trash" just before the dialog closes; any other close cancels.
    property bool _confirming: false

    function ask(confirmation) {
        root.presented = confirmation
        root._confirming = false
        root.open()
    }

    modal: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(420, parent ? parent.width - 48 : 420)
    padding: 20
    closePolicy: Popup.CloseOnEscape
    title: root.presented !== undefined ? Texts.moveConfirmationTitle(root.presented) : ""

    background: Rectangle {
        color: Theme.raised
        radius: 14
        border.width: 1
        border.color: Theme.hairlineStrong
    }
    header: PlainText {
        objectName: "trashQuestionTitle"
        padding: 20
        bottomPadding: 0
        text: root.title
        textStyle: Theme.GroupTitle
        wrapMode: Text.Wrap
    }
    contentItem: PlainText {
        text: qsTr("They go to the Trash. “Undo” puts them back.")
        textStyle: Theme.Body
        wrapMode: Text.Wrap
    }
    footer: Item {
        implicitHeight: buttons.height + 20
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 20
            spacing: 8
            PillButton {
                objectName: "trashCancelButton"
                text: qsTr("Cancel")
                variant: PillButton.Secondary
                onClicked: root.close()
            }
            PillButton {
                objectName: "trashConfirmButton"
                text: qsTr("Move to Trash")
                variant: PillButton.Destructive
                onClicked: {
                    root._confirming = true
                    root.close()
                }
            }
        }
    }

    onClosed: {
        if (root._confirming)
            root.confirmed(root.presented)
        else
            root.cancelled()
        root._confirming = false
    }
}
