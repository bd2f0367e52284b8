pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Ziru.Design
import Ziru.Models
import Ziru.Screens

// Every watched folder with its state and a button to stop watching it, and "Add
// Folder…" with the system's folder chooser. A folder the application must not watch
// (its own data folder, the Trash) stays on screen with the reason until dismissed.
SettingsSection {
    id: root

    objectName: "watchedFoldersSection"

    required property SettingsModel settings

    function chooseFolder() {
        folderDialog.open();
    }

    // What the chooser gave: watched, or kept on screen with the reason it is refused.
    function addChosenFolder(url) {
        root.settings.addFolder(url);
    }

    title: qsTr("Watched folders")

    Repeater {
        model: root.settings.watchedFolderRows

        delegate: FolderRow {
            required property var modelData
            required property int index

            objectName: "folderRow"
            folder: modelData
            first: index === 0
            onStopWatching: path => root.settings.stopWatching(path)
            onFix: root.settings.openFolderAccessSettings()
        }
    }

    FolderRow {
        objectName: "refusedFolderRow"
        visible: root.settings.refusedFolder !== undefined
        folder: root.settings.refusedFolder ?? { id: "", name: "", message: "", accessKind: 0, looseFiles: 0 }
        refused: true
        first: root.settings.watchedFolderRows.length === 0
        onDismiss: root.settings.clearRefusedFolder()
    }

    Item {
        width: parent ? parent.width : 0
        height: addButton.implicitHeight + 20

        HairlineRule {
            visible: root.settings.watchedFolderRows.length > 0 || root.settings.refusedFolder !== undefined
            x: 12
            width: parent.width - 24
        }
        TextLinkButton {
            id: addButton
            objectName: "addFolderButton"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add Folder…")
            symbol: "plus"
            onClicked: root.chooseFolder()
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: qsTr("Add Folder")
        currentFolder: FileManager.homeFolder
        onAccepted: root.addChosenFolder(folderDialog.selectedFolder)
    }
}
