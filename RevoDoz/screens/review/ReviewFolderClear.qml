pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The folder chosen in the sidebar has nothing waiting, while other folders do.
Item {
    id: root

    property string folder
    required property ReviewModel review
    property bool trayAvailable: true

    signal showAllFolders()

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 560)
        spacing: 8

        PlainText {
            objectName: "folderClearTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ReviewTexts.headlineText(root.review.headline)
            textStyle: Theme.Display
            wrapMode: Text.Wrap
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Nothing loose here. Other folders have files waiting.")
            textStyle: Theme.Subhead
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: tip.visible ? tip.height + 4 : 0
            MenuBarTipLine {
                id: tip
                objectName: "menuBarTip"
                y: 4
                width: parent.width
                visible: root.review.menuBarTip !== undefined
                tip: root.review.menuBarTip ?? "allClear"
                trayAvailable: root.trayAvailable
                horizontalAlignment: Text.AlignHCenter
            }
        }
        PillButton {
            objectName: "showAllFoldersButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Show All Folders")
            variant: PillButton.Ghost
            onClicked: root.showAllFolders()
        }
    }
}
