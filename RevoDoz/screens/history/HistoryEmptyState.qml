pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// What History shows before the first tidy, with the way to Review.
Item {
    id: root

    signal openReview()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 420)
        spacing: 12

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "clock.arrow.circlepath"
            size: 40
            color: Theme.ink3
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No tidies yet.")
            textStyle: Theme.GroupTitle
            Accessible.role: Accessible.Heading
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: HistoryTexts.emptyMessage()
            textStyle: Theme.Meta
        }
        PillButton {
            objectName: "openReview"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: PillButton.Secondary
            symbol: "tray.full"
            text: qsTr("Open Review")
            onClicked: root.openReview()
            Accessible.name: qsTr("Open Review")
        }
    }
}
