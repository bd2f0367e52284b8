pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Where files go: the user's rules or month folders, month sub-folders for rule moves,
// and the folder for files no rule matches, with a dialog to type a name of one's own.
SettingsSection {
    id: root

    required property Preferences preferences
    required property SettingsModel settings

    readonly property bool byDate: root.preferences.mode === TidySettings.OrganizeMode.byDate
    // The name typed in the dialog; kept until the next "Choose a Name…".
    property string nameDraft

    function openNaming() {
        root.nameDraft = root.preferences.unmatchedFolder;
        namingDialog.open();
    }

    title: qsTr("Sorting")

    SettingRow {
        first: true
        title: qsTr("Organise files by")
        help: SettingsTexts.organizeModeHelp(root.preferences.mode)

        PopUpMenu {
            objectName: "organizeMenu"
            accessibilityTitle: qsTr("Organise files by")
            value: SettingsTexts.organizeModeLabel(root.preferences.mode)

            PlainMenuItem {
                objectName: "organizeOption"
                text: SettingsTexts.organizeModeLabel(TidySettings.OrganizeMode.byType)
                checkable: true
                checked: root.preferences.mode === TidySettings.OrganizeMode.byType
                onTriggered: {
                    root.preferences.mode = TidySettings.OrganizeMode.byType;
                    // A click flips `checked` itself: follow the stored mode again.
                    checked = Qt.binding(() => root.preferences.mode === TidySettings.OrganizeMode.byType);
                }
            }
            PlainMenuItem {
                objectName: "organizeOption"
                text: SettingsTexts.organizeModeLabel(TidySettings.OrganizeMode.byDate)
                checkable: true
                checked: root.preferences.mode === TidySettings.OrganizeMode.byDate
                onTriggered: {
                    root.preferences.mode = TidySettings.OrganizeMode.byDate;
                    // A click flips `checked` itself: follow the stored mode again.
                    checked = Qt.binding(() => root.preferences.mode === TidySettings.OrganizeMode.byDate);
                }
            }
        }
    }

    SettingRow {
        title: qsTr("Group by month")
        help: SettingsTexts.groupByMonthHelp(root.preferences.mode)

        ToggleSwitch {
            objectName: "groupByMonthSwitch"
            label: qsTr("Group by month")
            hint: SettingsTexts.groupByMonthHelp(root.preferences.mode)
            on: root.preferences.groupByMonth
            enabled: !root.byDate
            onSwitched: on => root.preferences.groupByMonth = on
        }
    }

    SettingRow {
        title: qsTr("Files no rule matches go to")

        PopUpMenu {
            id: unmatchedMenu
            objectName: "unmatchedMenu"
            accessibilityTitle: qsTr("Files no rule matches go to")
            value: SettingsTexts.unmatchedFolderLabel(root.preferences.unmatchedFolder,
                                                      root.preferences.watchedFolders)
            symbol: "folder"
            enabled: !root.byDate

            MenuSeparator {}
            PlainMenuItem {
                objectName: "chooseNameItem"
                text: qsTr("Choose a Name…")
                onTriggered: root.openNaming()
            }
        }
    }

    // The options change with the stored name, so they are made here and put into the
    // menu ahead of the separator.
    Instantiator {
        model: SettingsTexts.unmatchedFolderOptions(root.preferences.unmatchedFolder)

        delegate: PlainMenuItem {
            id: option

            required property string modelData

            objectName: "unmatchedOption"
            text: SettingsTexts.unmatchedFolderLabel(option.modelData, root.preferences.watchedFolders)
            checkable: true
            checked: root.preferences.unmatchedFolder === option.modelData
            onTriggered: {
                root.settings.setUnmatchedFolder(option.modelData);
                option.checked = Qt.binding(() => root.preferences.unmatchedFolder === option.modelData);
            }
        }
        onObjectAdded: (index, object) => unmatchedMenu.menu.insertItem(index, object)
        onObjectRemoved: (index, object) => unmatchedMenu.menu.removeItem(object)
    }

    Dialog {
        id: namingDialog
        objectName: "namingDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: 360
        modal: true
        padding: 20
        closePolicy: Popup.CloseOnEscape
        onOpened: nameField.forceActiveFocus()
        // The title names the dialog to a screen reader; the heading below draws it.
        title: qsTr("Files no rule matches go to")
        header: Item {}

        T.Overlay.modal: Rectangle {
            color: Theme.scrim
        }
        background: Rectangle {
            radius: 12
            color: Theme.raised
            border.width: 0.5
            border.color: Theme.hairlineStrong
        }

        contentItem: Column {
            spacing: 12

            PlainText {
                width: parent.width
                text: qsTr("Files no rule matches go to")
                textStyle: Theme.GroupTitle
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
            }
            PlainText {
                width: parent.width
                text: qsTr("A folder inside each watched folder. Leave the name empty to keep these files where they are.")
                textStyle: Theme.Meta
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            TextField {
                id: nameField
                objectName: "nameField"
                width: parent.width
                text: root.nameDraft
                placeholderText: qsTr("Folder name")
                color: Theme.primaryInk
                placeholderTextColor: Theme.ink3
                onTextEdited: root.nameDraft = nameField.text
                Keys.onReturnPressed: saveButton.clicked()
                Keys.onEnterPressed: saveButton.clicked()
                background: Rectangle {
                    implicitHeight: 28
                    radius: 6
                    color: Theme.surface
                    border.width: nameField.activeFocus ? 2 : 0.5
                    border.color: nameField.activeFocus ? Theme.accentColor : Theme.hairlineStrong
                }
                Accessible.name: qsTr("Folder name")
            }
            Row {
                anchors.right: parent.right
                spacing: 8

                PillButton {
                    objectName: "cancelNameButton"
                    text: qsTr("Cancel")
                    variant: PillButton.Secondary
                    onClicked: namingDialog.close()
                }
                PillButton {
                    id: saveButton
                    objectName: "saveNameButton"
                    text: qsTr("Save")
                    variant: PillButton.Primary
                    onClicked: {
                        root.settings.setUnmatchedFolder(root.nameDraft);
                        namingDialog.close();
                    }
                }
            }
        }
    }
}
