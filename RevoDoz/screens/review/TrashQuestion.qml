pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Screens
import Ziru.Texts

// The question before files go to the Trash, inside the window. It follows the
// pending question: opens for a new one and closes when it goes (answered elsewhere).
// It keeps the question it was opened with, so "Move to Trash" answers what the user
// read even if the pending question has changed or gone since. Cancel has the focus when
// it opens; Return and Space press the focused button, Escape cancels, and the focus goes
// back where it was once it closes.
Dialog {
    id: root

    // The pending MoveConfirmation; undefined or null while none waits.
    property var question
    // The MoveConfirmation shown.
    property var presented: undefined

    signal confirmed(var confirmation)
    // The user closed the question without answering it.
    signal cancelled()

    // Set by "Move to Trash" just before the dialog closes; any other close cancels.
    property bool _confirming: false
    // Set when the question went away by itself: nothing to cancel then.
    property bool _withdrawn: false

    function _follow() {
        const asked = root.question
        if (asked !== undefined && asked !== null) {
            if (!root.opened || root.presented !== asked) {
                root.presented = asked
                root._confirming = false
                root.open()
            }
        } else if (root.visible) {
            root._withdrawn = true
            root.close()
        }
    }
    onQuestionChanged: root._follow()
    Component.onCompleted: root._follow()
    onOpened: {
        cancelButton.forceActiveFocus(Qt.TabFocusReason)
        // Opened again, the popup hands its last focus back for itself: the ring shows
        // only for a keyboard's focus.
        cancelButton.focusReason = Qt.TabFocusReason
    }

    FocusReturn {
        popup: root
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
        Accessible.role: Accessible.Heading
    }
    contentItem: PlainText {
        //: Message of the question before files go to the Trash. Reuse the translated button label verbatim.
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
                id: cancelButton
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
        const confirming = root._confirming
        const withdrawn = root._withdrawn
        root._confirming = false
        root._withdrawn = false
        if (confirming)
            root.confirmed(root.presented)
        else if (!withdrawn)
            root.cancelled()
    }
}
