pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts
import Ziru.Screens

// One watched folder: its icon, its name, one line about its state, and a button to
// stop watching it. A refused folder shows why it cannot be watched instead.
Item {
    id: root

    // A WatchedFolderRow.
    required property var folder
    property bool first: false
    // A folder the application refused: the message is the reason and the trailing
    // button dismisses it.
    property bool refused: false

    // Stop watching, or dismiss on a refused folder's row.
    readonly property alias trailingButton: trailing

    signal stopWatching(string path)
    signal fix()
    signal dismiss()

    readonly property int accessKind: root.folder.accessKind

    width: parent ? parent.width : 0
    implicitHeight: Math.max(36, labels.implicitHeight) + 16

    HairlineRule {
        visible: !root.first
        x: 12
        width: root.width - 24
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: trailing.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 6
            color: Theme.hairline
            Accessible.ignored: true

            Symbol {
                anchors.centerIn: parent
                name: FolderIcons.symbolFor(root.folder.id)
                size: 14
                color: root.refused ? Theme.secondaryInk : Theme.accentInk
            }
        }

        Column {
            id: labels
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 36
            spacing: 2

            PlainText {
                objectName: "folderName"
                width: parent.width
                text: NameTexts.oneLine(root.folder.name)
            }
            PlainText {
                objectName: "stateLine"
                width: parent.width
                visible: root.refused || root.accessKind !== SettingsEnums.FolderAccessKind.blocked
                text: root.refused ? root.folder.message
                    : root.accessKind === SettingsEnums.FolderAccessKind.readable ? SettingsTexts.looseFileCountText(root.folder.looseFiles)
                    : root.accessKind === SettingsEnums.FolderAccessKind.missing ? qsTr("Folder not found")
                    : qsTr("Can’t open this folder.")
                textStyle: Theme.Meta
                color: root.refused ? Theme.danger : Theme.secondaryInk
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            Row {
                objectName: "blockedLine"
                visible: !root.refused && root.accessKind === SettingsEnums.FolderAccessKind.blocked
                spacing: 8

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "lock.fill"
                        size: 11
                        color: Theme.catGold
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("No access")
                        textStyle: Theme.Meta
                        color: Theme.catGold
                    }
                }
                TextLinkButton {
                    id: fixButton
                    objectName: "fixButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Fix…")
                    Accessible.description: fixTip.text
                    onClicked: root.fix()

                    PlainToolTip {
                        id: fixTip
                        visible: fixButton.hovered
                        text: qsTr("Show the folder in the file manager, where its permissions can be changed")
                    }
                }
            }
        }
    }

    IconButton {
        id: trailing
        objectName: root.refused ? "dismissRefusedButton" : "stopButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        symbol: root.refused ? "xmark" : "minus.circle"
        symbolSize: 14
        title: root.refused ? qsTr("Dismiss") : SettingsTexts.stopWatchingTitle(root.folder.name)
        onClicked: root.refused ? root.dismiss() : root.stopWatching(root.folder.id)
    }
}
