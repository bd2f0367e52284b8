pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Shown instead of the rules while files go into month folders, which pauses them.
Column {
    id: root

    signal openSettingsRequested()

    spacing: 16

    ScreenHeader {
        width: root.width
        title: qsTr("Rules")
        subtitle: qsTr("Month folders are on, so rules are paused.")
    }
    Card {
        width: root.width
        height: Math.max(36, texts.implicitHeight) + 32

        CategorySquircle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            style: Theme.style("calendar", Theme.AccentInk)
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: openSettings.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            PlainText {
                width: parent.width
                text: qsTr("Using month folders")
                textStyle: Theme.GroupTitle
            }
            PlainText {
                width: parent.width
                text: qsTr("Files are put in folders like 2026-11, so rules are paused. In Settings, change “Organise files by” to “Your rules” to use rules.")
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
            }
        }
        PillButton {
            id: openSettings
            objectName: "openSettingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            variant: PillButton.Secondary
            text: qsTr("Open Settings")
            onClicked: root.openSettingsRequested()
        }
    }
}
