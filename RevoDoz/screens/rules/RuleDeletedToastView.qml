pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The small floating notice after a rule was deleted: its name and Undo. It goes by
// itself after 6 seconds, not while the pointer rests on it or Undo has focus.
Rectangle {
    id: root

    // A RuleDeletedToast.
    required property var toast

    readonly property bool paused: hover.hovered || undoButton.activeFocus
    readonly property alias undoButton: undoButton

    signal undoRequested(string toastId)
    signal dismissRequested(string toastId)

    implicitWidth: layout.implicitWidth + 32
    implicitHeight: 40
    radius: 20
    color: Theme.raised
    border.width: 1
    border.color: Theme.hairlineStrong

    HoverHandler {
        id: hover
    }

    NoticeTimer {
        id: timer
        key: root.toast ? root.toast.id : undefined
        interval: 6000
        paused: root.paused
        onExpired: key => root.dismissRequested(key)
    }

    Row {
        id: layout
        anchors.centerIn: parent
        spacing: 12

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "trash"
            size: 13
            color: Theme.secondaryInk
        }
        PlainText {
            objectName: "message"
            anchors.verticalCenter: parent.verticalCenter
            text: root.toast ? root.toast.message : ""
        }
        HairlineRule {
            anchors.verticalCenter: parent.verticalCenter
            vertical: true
            width: Theme.highContrast ? Math.max(1, thickness) : thickness
            height: 16
            color: Theme.hairlineStrong
        }
        AbstractButton {
            id: undoButton
            objectName: "undoButton"
            Keys.onReturnPressed: event => ButtonKeys.press(undoButton, event)
            Keys.onEnterPressed: event => ButtonKeys.press(undoButton, event)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Undo")
            focusPolicy: Qt.StrongFocus
            implicitWidth: undoText.implicitWidth
            implicitHeight: 24
            contentItem: PlainText {
                id: undoText
                text: undoButton.text
                font.weight: Font.DemiBold
                ink: Theme.accentInk
                verticalAlignment: Text.AlignVCenter
            }
            FocusRing {
                target: undoButton
                shown: undoButton.visualFocus
                outset: 3
                radius: 4
            }
            onClicked: root.undoRequested(root.toast.id)
            Accessible.role: Accessible.Button
            Accessible.name: undoButton.text
            Accessible.onPressAction: undoButton.clicked()
        }
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: root.toast ? root.toast.message : ""
}
