pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The filter text matches no waiting file.
Item {
    id: root

    property string text
    required property ReviewModel review

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height * 0.6 - height) / 2
        width: Math.min(parent.width - 80, 720)
        spacing: 8

        PlainText {
            objectName: "noMatchesText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ReviewScreenTexts.noMatchesText(root.text)
            textStyle: Theme.GroupTitle
            wrapMode: Text.Wrap
        }
        PillButton {
            objectName: "clearFilterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Clear Filter")
            variant: PillButton.Ghost
            onClicked: root.review.filterText = ""
        }
    }
}
