pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Screens

// A small modal question with two answers. The default answer has the focus when it
// opens, and it is never a destructive one; Return and Space press the focused button,
// Escape cancels, and closing it any other way counts as cancelling. The focus goes back
// where it was once it closes. `answered` comes once per showing.
Dialog {
    id: root

    property string message
    property string acceptTitle
    property string rejectTitle: qsTr("Cancel")
    property bool acceptIsDestructive: false
    // The cancelling answer is the default (for a question whose safe answer is "no").
    property bool rejectIsDefault: false
    property bool answeredOnce: false
    // A destructive answer is never the default.
    readonly property bool safeIsDefault: root.rejectIsDefault || root.acceptIsDestructive

    signal answered(bool accepted)

    function choose(accepted) {
        if (root.answeredOnce)
            return;
        root.answeredOnce = true;
        root.close();
        root.answered(accepted);
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 380
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape
    header: Item {}
    footer: Item {}
    onAboutToShow: root.answeredOnce = false
    onOpened: {
        const button = root.safeIsDefault ? rejectButton : acceptButton;
        button.forceActiveFocus(Qt.TabFocusReason);
        // Opened again, the popup hands its last focus back for itself: the ring shows
        // only for a keyboard's focus.
        button.focusReason = Qt.TabFocusReason;
    }
    onClosed: root.choose(false)

    FocusReturn {
        popup: root
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25)
    }
    background: Rectangle {
        radius: 12
        color: Theme.raised
        border.width: 0.5
        border.color: Theme.hairlineStrong
    }

    contentItem: FocusScope {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.title
        Accessible.description: root.message
        // Only when no button has the focus: the buttons take Return themselves.
        Keys.onReturnPressed: root.choose(!root.safeIsDefault)
        Keys.onEnterPressed: root.choose(!root.safeIsDefault)

        Column {
            id: column
            width: parent.width
            spacing: 12

            PlainText {
                objectName: "alertTitle"
                width: parent.width
                text: root.title
                textStyle: Theme.GroupTitle
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
            PlainText {
                objectName: "alertMessage"
                width: parent.width
                visible: root.message.length > 0
                text: root.message
                textStyle: Theme.Meta
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            Row {
                anchors.right: parent.right
                spacing: 8

                PillButton {
                    id: rejectButton
                    objectName: "rejectButton"
                    text: root.rejectTitle
                    variant: root.rejectIsDefault ? PillButton.Primary : PillButton.Secondary
                    onClicked: root.choose(false)
                }
                PillButton {
                    id: acceptButton
                    objectName: "acceptButton"
                    text: root.acceptTitle
                    variant: root.acceptIsDestructive ? PillButton.Destructive
                           : root.rejectIsDefault ? PillButton.Secondary : PillButton.Primary
                    onClicked: root.choose(true)
                }
            }
        }
    }
}
