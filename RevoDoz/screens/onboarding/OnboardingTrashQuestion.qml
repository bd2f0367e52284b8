pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// Whether the files of the first tidy may go to the Trash. Shown while the review
// holds the question; only "Move to Trash" answers it, any other way out cancels.
Dialog {
    id: root

    // The pending question (a MoveConfirmation), undefined while none waits.
    property var question
    // The question as shown; the answer is given for this one.
    property var presented

    signal confirmed(var presented)
    signal cancelled()

    readonly property bool hasQuestion: root.question !== undefined && root.question !== null
    property bool answered: false

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 360
    padding: 20

    onHasQuestionChanged: {
        if (root.hasQuestion) {
            root.presented = root.question
            root.answered = false
            root.open()
        } else {
            root.answered = true
            root.close()
        }
    }
    Component.onCompleted: if (root.hasQuestion) { root.presented = root.question; root.open() }
    onClosed: {
        if (!root.answered)
            root.cancelled()
        root.answered = false
    }

    background: Rectangle {
        radius: 14
        color: Theme.raised
        border.width: 1
        border.color: Theme.hairlineStrong
    }

    header: Item {
        implicitHeight: titleText.implicitHeight + 20
        PlainText {
            id: titleText
            x: 20
            y: 20
            width: parent.width - 40
            text: root.presented !== undefined && root.presented !== null
                  ? Texts.moveConfirmationTitle(root.presented) : ""
            textStyle: Theme.GroupTitle
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.role: Accessible.Heading
        }
    }

    contentItem: PlainText {
        //: Message of the question before the first tidy sends files to the Trash. Reuse the translated button label verbatim.
        text: qsTr("They go to the Trash. “Undo” puts them back.")
        textStyle: Theme.Body
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 20
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 0
            spacing: 8

            PillButton {
                objectName: "cancelTrash"
                text: qsTr("Cancel")
                variant: PillButton.Secondary
                onClicked: root.close()
            }
            PillButton {
                objectName: "confirmTrash"
                text: qsTr("Move to Trash")
                variant: PillButton.Destructive
                onClicked: {
                    root.answered = true
                    const presented = root.presented
                    root.close()
                    root.confirmed(presented)
                }
            }
        }
    }
}
