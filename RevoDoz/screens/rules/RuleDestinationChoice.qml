pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// Where a Move rule sends files: a sub-folder of the watched folder the file lies in,
// named here, or one folder the user picks. Switching never forgets the other one.
Row {
    id: root

    required property RuleDraftEditor editor

    signal chooseFolderRequested()

    spacing: 8

    PopUpMenu {
        id: menu
        objectName: "destinationMenu"
        anchors.verticalCenter: parent.verticalCenter
        enabled: !root.editor.isTrash
        symbol: "folder"
        value: root.editor.destination.length > 0 ? root.editor.destination : qsTr("Inside the watched folder")
        accessibilityTitle: qsTr("Folder")
        Accessible.name: qsTr("Folder")
        Accessible.description: root.editor.destination.length > 0 ? root.editor.destination : root.editor.folder

        PlainMenuItem {
            objectName: "insideItem"
            text: qsTr("A folder inside the watched folder")
            checkable: true
            checked: root.editor.destination.length === 0
            onTriggered: root.editor.useWatchedFolder()
        }
        PlainMenuItem {
            objectName: "chooseItem"
            text: qsTr("Choose Folder…")
            checkable: true
            checked: root.editor.destination.length > 0
            onTriggered: root.chooseFolderRequested()
        }
    }
    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.editor.isTrash
        text: qsTr("Not needed for Trash")
        textStyle: Theme.Meta
    }
    TextField {
        id: folderName
        objectName: "folderNameField"
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.editor.isTrash && root.editor.destination.length === 0
        width: Math.max(120, root.width - menu.width - root.spacing)
        placeholderText: qsTr("Folder name")
        // Unfocused, a long name shows its beginning.
        autoScroll: folderName.activeFocus
        text: root.editor.folder
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.primaryInk
        placeholderTextColor: Theme.ink3
        background: Rectangle {
            radius: 6
            color: Theme.surface
            border.width: folderName.activeFocus ? 2 : 1
            border.color: folderName.activeFocus ? Theme.accentColor : Theme.hairlineStrong
        }
        onTextEdited: root.editor.folder = folderName.text
        Accessible.name: qsTr("Folder name")
    }
}
