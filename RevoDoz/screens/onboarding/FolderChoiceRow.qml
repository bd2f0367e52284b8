pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// One folder the user may have watched: its name, what piles up there or what the
// access check found, and a switch.
Item {
    id: root

    // An onboarding folder (id, name, isOn, isChecking, isDenied, hasProblem).
    required property var folder

    // The user flipped the switch.
    signal switched(bool on)
    // Show the folder that could not be read.
    signal openSettings()

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: Math.max(28, texts.implicitHeight) + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: root.folder.name

    CategorySquircle {
        id: tile
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        style: Theme.style(root.folder.id.endsWith("/Downloads") ? "arrow.down.circle" : "desktopcomputer", Theme.AccentInk)
    }

    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: trailing.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            width: parent.width
            text: root.folder.name
            textStyle: Theme.GroupTitle
        }
        Row {
            visible: root.folder.isDenied
            spacing: 8
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock.fill"
                    size: 12
                    color: Theme.catGold
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("No access")
                    textStyle: Theme.Body
                    color: Theme.catGold
                }
            }
            TextLinkButton {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Show in File Manager")
                font: Theme.font(Theme.Body)
                onClicked: root.openSettings()
            }
        }
        PlainText {
            visible: !root.folder.isDenied
            width: parent.width
            text: root.folder.hasProblem ? qsTr("Folder not found") : FirstRunTexts.folderBlurbText(root.folder.id)
            textStyle: Theme.Meta
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.folder.isChecking
            running: root.folder.isChecking
        }
        ToggleSwitch {
            id: toggle
            objectName: "folderSwitch"
            anchors.verticalCenter: parent.verticalCenter
            label: root.folder.name
            on: root.folder.isOn
            onSwitched: on => root.switched(on)
        }
    }
}
