pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// In place of the day sections when no tidy moved a file of that name.
Item {
    id: root

    property string searchText
    signal clearFilter()

    implicitHeight: column.implicitHeight + 112

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: 8

        PlainText {
            objectName: "noResultsTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: HistoryTexts.noResultsTitle(root.searchText)
            textStyle: Theme.GroupTitle
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Check the spelling, or search for part of the name.")
            textStyle: Theme.Meta
        }
        PillButton {
            objectName: "clearFilter"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: PillButton.Ghost
            text: qsTr("Clear Filter")
            onClicked: root.clearFilter()
            Accessible.name: qsTr("Clear Filter")
        }
    }
}
