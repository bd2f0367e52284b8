pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The one-row notice under the mode switch: the last tidy with Undo, a failure with
// Show Details, or a short notice after an Undo or after "Only New Files", which goes
// by itself after 4 seconds of the popup being open.
Rectangle {
    id: root

    required property PopoverModel popover
    // The PopoverStrip of the moment.
    required property var strip
    // The time relative times are measured from.
    required property date now

    readonly property string kind: root.strip !== undefined && root.strip !== null ? root.strip.kind : ""
    readonly property bool showsUndo: root.kind === "lastTidy"
    readonly property bool showsDetails: root.kind === "failed"
    readonly property bool canUndo: root.kind === "lastTidy" && root.strip.last.availability !== "none"
    // The notice this strip shows, by the model's current notice, so that a new notice
    // with the same counts still starts a full interval.
    readonly property var noticeKey: {
        if (root.kind === "undone" && root.popover.undone !== undefined)
            return "undone:" + root.popover.undone.id
        if (root.kind === "keptInReview" && root.popover.keptNotice !== undefined)
            return "kept:" + root.popover.keptNotice.id
        return undefined
    }

    // Ctrl+Z: only while the last tidy shows and something of it can go back.
    function undoShortcut() {
        if (!root.showsUndo || !undoButton.enabled)
            return false
        undoButton.clicked()
        return true
    }

    implicitHeight: Math.max(lines.implicitHeight, action.implicitHeight, 20) + 20
    radius: 12
    color: Theme.surface
    Accessible.role: Accessible.Grouping

    NoticeTimer {
        id: timer
        key: root.noticeKey
        interval: 4000
        onExpired: key => {
            if (key !== root.noticeKey)
                return
            const id = key.slice(key.indexOf(":") + 1)
            if (key.startsWith("undone:"))
                root.popover.dismissUndone(id)
            else
                root.popover.dismissKeptNotice(id)
        }
    }

    CategorySquircle {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        style: root.kind === "failed" ? Theme.style("exclamationmark", Theme.CatGold)
                                      : Theme.style("checkmark", Theme.AccentInk)
    }

    Column {
        id: lines
        objectName: "stripLines"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: action.left
        anchors.rightMargin: root.showsUndo || root.showsDetails ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: detail.text.length > 0 ? title.text + ", " + detail.text : title.text

        PlainText {
            id: title
            objectName: "stripTitle"
            width: lines.width
            text: PopupTexts.stripTitle(root.strip)
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            // As many lines as it takes: a failure's reassuring second sentence must not go.
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        PlainText {
            id: detail
            objectName: "stripDetail"
            width: lines.width
            visible: text.length > 0
            text: PopupTexts.stripDetail(root.strip, root.now)
            textStyle: Theme.Meta
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
        }
    }

    Item {
        id: action
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsUndo || root.showsDetails
        implicitWidth: root.showsUndo ? undoButton.implicitWidth : root.showsDetails ? detailsButton.implicitWidth : 0
        implicitHeight: root.showsUndo ? undoButton.implicitHeight : detailsButton.implicitHeight
        width: implicitWidth
        height: implicitHeight

        PillButton {
            id: undoButton
            objectName: "undoButton"
            visible: root.showsUndo
            text: qsTr("Undo")
            symbol: "arrow.uturn.backward"
            variant: PillButton.Raised
            size: PillButton.Compact
            // Nothing left to put back, or an Undo already on its way.
            enabled: root.canUndo && !root.popover.isUndoing
            Accessible.name: PopupTexts.undoLastTidyLabel(root.strip)
            onClicked: root.popover.undoLastTidy()

            PlainToolTip {
                visible: undoButton.hovered
                text: PopupTexts.undoLastTidyLabel(root.strip)
            }
        }
        PillButton {
            id: detailsButton
            objectName: "showDetailsButton"
            visible: root.showsDetails
            text: qsTr("Show Details")
            variant: PillButton.Ghost
            size: PillButton.Compact
            onClicked: root.popover.showFailureDetails()
        }
    }
}
