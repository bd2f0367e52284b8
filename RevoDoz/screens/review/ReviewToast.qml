pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// After a Move: how many files moved, and Undo for exactly that tidy. It goes by itself
// after 4 seconds, never while the pointer rests on it or its Undo has keyboard focus;
// each time that ends, the full 4 seconds begin again. Its Undo waits for the undo and
// then says what came back before the toast goes.
Item {
    id: root

    required property ReviewModel review
    required property HistoryModel history
    // The MoveToast shown, or undefined.
    property var toast: undefined
    property int interval: 4000

    // What the Undo brought back, once it has finished; the toast then says it and
    // goes after the usual time.
    property string undoResult: ""
    readonly property bool undoing: root.toast !== undefined && root.history.undoingIds.indexOf(root.toast.id) >= 0
    readonly property alias undoButton: undo

    signal announce(string text)

    implicitWidth: row.implicitWidth + 16 + 8
    implicitHeight: Math.max(44, row.implicitHeight + 8)
    width: implicitWidth
    height: implicitHeight

    onToastChanged: root.undoResult = ""

    FloatingBarSurface {
        anchors.fill: parent
    }

    HoverHandler {
        id: hover
    }

    NoticeTimer {
        id: timer
        key: root.toast === undefined ? undefined : root.toast.id + (root.undoResult.length > 0 ? "/undone" : "")
        interval: root.interval
        paused: hover.hovered || undo.activeFocus || root.undoing
        onExpired: (key) => {
            if (root.toast !== undefined && key.startsWith(root.toast.id))
                root.review.dismissToast(root.toast.id)
        }
    }

    Connections {
        target: root.history
        function onUndoFinished(id, report) {
            if (root.toast === undefined || id !== root.toast.id)
                return
            if (report === undefined || report === null) {
                root.review.dismissToast(id)
                return
            }
            // Everything that was left came back (nothing, when the tidy had been undone
            // elsewhere meanwhile): the toast goes at once. Otherwise it stays to say what
            // did not, then goes after the usual time.
            if (report.notRestored === 0) {
                root.review.dismissToast(id)
                return
            }
            const restored = typeof report.restored === "number" ? report.restored : report.restored.length
            root.undoResult = ReviewScreenTexts.undoResultText(restored, report.notRestored)
            root.announce(root.undoResult)
        }
    }

    Row {
        id: row
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: 16
            color: Theme.green
        }
        PlainText {
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.undoResult.length > 0 ? root.undoResult
                  : root.toast !== undefined ? ReviewTexts.moveToastText(root.toast) : ""
            textStyle: Theme.Body
        }
        PillButton {
            id: undo
            objectName: "toastUndoButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.undoResult.length === 0
            text: qsTr("Undo")
            variant: PillButton.Ghost
            loading: root.undoing
            enabled: root.toast !== undefined && !root.undoing
            onClicked: root.history.undo(root.toast.id)
        }
    }
}
