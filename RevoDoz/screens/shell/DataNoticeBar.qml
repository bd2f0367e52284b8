pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The stored-data notices at the top of the main window's content, one dismissible
// banner each, in the order DataHealth gives them. Without a notice it takes no space.
Item {
    id: root

    required property DataHealth health

    readonly property var notices: root.health.notices
    readonly property bool hasNotices: root.notices.length > 0

    implicitWidth: column.implicitWidth + 64
    implicitHeight: root.hasNotices ? column.implicitHeight + 16 : 0
    visible: root.hasNotices

    Column {
        id: column
        x: 32
        y: 16
        width: root.width - 64
        spacing: 8

        Repeater {
            model: root.notices

            NoticeBanner {
                required property var modelData

                objectName: "notice_" + modelData.id
                width: column.width
                symbol: "exclamationmark.triangle"
                message: ShellTexts.noticeMessage(modelData)
                tint: Theme.catGold
                dismissible: true
                dismissTitle: qsTr("Dismiss")
                onDismissed: root.health.dismiss(modelData.id)
                Accessible.name: qsTr("Notice")
                Accessible.description: message
            }
        }
    }
}
