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

    // A row that goes takes the focus of its button with it, and Tab would start again
    // from the top of the window: the next folder's button takes it, else Add Folder.
    function focusFrom(index) {
        for (let i = index; i < folderRows.count; ++i) {
            const row = folderRows.itemAt(i) as FolderRow;
            if (row && row.visible) {
                row.trailingButton.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
        addButton.forceActiveFocus(Qt.TabFocusReason);
    }

    title: qsTr("Watched folders")

    Repeater {
        id: folderRows
        model: root.settings.watchedFolderRows

        delegate: FolderRow {
            id: folderRow
            required property var modelData
            required property int index

            objectName: "folderRow"
            folder: modelData
            first: index === 0
            onStopWatching: path => {
                const index = folderRow.index;
                const hadFocus = folderRow.trailingButton.activeFocus;
                root.settings.stopWatching(path);
                if (hadFocus)
                    Qt.callLater(root.focusFrom, index);
            }
            onFix: root.settings.openFolderAccessSettings()
        }
    }

    FolderRow {
        id: refusedRow
        objectName: "refusedFolderRow"
        visible: root.settings.refusedFolder !== undefined
        folder: root.settings.refusedFolder ?? { id: "", name: "", message: "", accessKind: 0, looseFiles: 0 }
        refused: true
        first: root.settings.watchedFolderRows.length === 0
        onDismiss: {
            const hadFocus = refusedRow.trailingButton.activeFocus;
            root.settings.clearRefusedFolder();
            if (hadFocus)
                addButton.forceActiveFocus(Qt.TabFocusReason);
        }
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
