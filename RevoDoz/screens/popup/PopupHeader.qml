pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The top row: the application's mark and name, then the watching status.
Item {
    id: root

    // The PopoverState of the moment.
    required property var popoverState

    implicitHeight: 20
    implicitWidth: mark.width + 8 + name.implicitWidth + 8 + status.implicitWidth

    AppTile {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        size: 20
    }

    PlainText {
        id: name
        anchors.left: mark.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        // The name as the desktop shows it, never translated.
        text: Qt.application.displayName
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    StatusFooter {
        id: status
        objectName: "status"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - name.x - name.implicitWidth - 8)
        clip: true
        status: {
            switch (root.popoverState.status) {
            case SidebarFooterEnums.StatusKind.checking: return StatusFooter.Checking
            case SidebarFooterEnums.StatusKind.paused: return StatusFooter.Paused
            case SidebarFooterEnums.StatusKind.blocked: return StatusFooter.Blocked
            default: return StatusFooter.Watching
            }
        }
        text: ShellTexts.statusTitle(root.popoverState)
    }
}
