pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Dialogs
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The one place where a rule is made or changed, over the window while the editor
// holds a draft. Nothing reaches the rules until Add Rule, Save, Delete Rule or Move
// Above; Cancel and Escape throw the edits away.
Dialog {
    id: root

    required property RuleDraftEditor editor

    readonly property alias nameField: nameField
    readonly property alias typesField: typesField
    readonly property alias prefixesField: prefixesField
    readonly property alias saveButton: saveButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteQuestion: deleteQuestion
    readonly property alias folderDialog: folderDialog

    function save() {
        if (root.editor.canSave)
            root.editor.save();
    }

    modal: true
    width: 540
    padding: 24
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    focus: true
    visible: root.editor.isOpen
    // The dialog's name to assistive technology; the heading inside shows it.
    title: root.editor.title
    header: Item {}

    onOpened: nameField.forceActiveFocus(Qt.OtherFocusReason)
    // Escape, or the window taking the sheet away: the edits are dropped.
    onClosed: root.editor.close()

    FocusReturn {
        popup: root
    }

    background: Rectangle {
        radius: 14
        color: Theme.canvas
        border.width: 1
        border.color: Theme.hairlineStrong
    }
    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    component RowLabel: PlainText {
        width: 110
        horizontalAlignment: Text.AlignRight
        Accessible.ignored: true
    }
    component Hint: PlainText {
        width: parent ? parent.width : 0
        textStyle: Theme.Meta
        wrapMode: Text.Wrap
    }

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        Keys.onReturnPressed: root.save()
        Keys.onEnterPressed: root.save()

        Column {
            id: column
            width: parent.width
            spacing: 24

            Column {
                width: parent.width
                spacing: 4
                PlainText {
                    objectName: "sheetTitle"
                    text: root.editor.title
                    font.pixelSize: 22
                    font.bold: true
                    font.letterSpacing: -0.6
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    width: parent.width
                    text: qsTr("Files that match go to the folder you pick, or to the Trash.")
                    textStyle: Theme.Meta
                    wrapMode: Text.Wrap
                }
            }

            Column {
                id: grid
                readonly property real contentWidth: width - 110 - 12
                width: parent.width
                spacing: 14

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("Name"); anchors.verticalCenter: parent.verticalCenter }
                    TextField {
                        id: nameField
                        objectName: "nameField"
                        width: grid.contentWidth
                        placeholderText: qsTr("e.g. Old installers")
                        text: root.editor.name
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.primaryInk
                        placeholderTextColor: Theme.ink3
                        background: Rectangle {
                            radius: 6
                            color: Theme.surface
                            border.width: nameField.activeFocus ? 2 : 1
                            border.color: nameField.activeFocus ? Theme.accentColor : Theme.hairlineStrong
                        }
                        onTextEdited: root.editor.name = nameField.text
                        Accessible.name: qsTr("Name")
                    }
                }

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("File types"); y: 8 }
                    Column {
                        width: grid.contentWidth
                        spacing: 4
                        TokenField {
                            id: typesField
                            objectName: "typesField"
                            width: parent.width
                            noun: qsTr("file type")
                            prompt: qsTr("Add types, like pdf, docx")
                            tokens: root.editor.extensions
                            separators: root.editor.typeSeparators
                            text: root.editor.typedTypes
                            onTextChanged: root.editor.typedTypes = typesField.text
                            onCommitRequested: text => typesField.pointOut(root.editor.addTypes(text))
                            onRemoveRequested: token => root.editor.removeType(token)
                        }
                        Hint { text: qsTr("Separate with commas or spaces. Capitals don’t matter.") }
                    }
                }

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("Name starts with"); y: 8 }
                    Column {
                        width: grid.contentWidth
                        spacing: 4
                        TokenField {
                            id: prefixesField
                            objectName: "prefixesField"
                            width: parent.width
                            noun: qsTr("start of the name")
                            prompt: qsTr("Add names, like Screenshot, Invoice")
                            tokens: root.editor.namePrefixes
                            separators: root.editor.prefixSeparators
                            text: root.editor.typedPrefixes
                            onTextChanged: root.editor.typedPrefixes = prefixesField.text
                            onCommitRequested: text => prefixesField.pointOut(root.editor.addPrefixes(text))
                            onRemoveRequested: token => root.editor.removePrefix(token)
                        }
                        Hint { text: qsTr("Start of the name. Separate with commas. Capitals don’t matter.") }
                        Hint {
                            objectName: "screenshotNote"
                            visible: root.editor.showsScreenshotNote
                            text: qsTr("Screenshots in other languages are caught too.")
                        }
                    }
                }

                Row {
                    objectName: "matchRow"
                    visible: root.editor.showsMatchRow
                    spacing: 12
                    RowLabel { text: qsTr("Match"); anchors.verticalCenter: matchColumn.top; anchors.verticalCenterOffset: 14 }
                    Column {
                        id: matchColumn
                        width: grid.contentWidth
                        spacing: 4
                        SegmentedControl {
                            id: matchChoice
                            objectName: "matchChoice"
                            width: 320
                            label: qsTr("Match")
                            selection: root.editor.matchesAny
                            options: [
                                { value: false, title: qsTr("Both must match") },
                                { value: true, title: qsTr("Either one is enough") }
                            ]
                            onActivated: value => root.editor.matchesAny = value
                            Accessible.description: matchHint.text
                        }
                        Hint {
                            id: matchHint
                            text: root.editor.matchesAny ? qsTr("A file needs a matching type or a matching name.")
                                                         : qsTr("A file needs a matching type and a matching name.")
                        }
                    }
                }

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("Only if"); anchors.verticalCenter: parent.verticalCenter }
                    Row {
                        spacing: 8
                        LabelledCheckbox {
                            id: olderThan
                            objectName: "olderThanBox"
                            anchors.verticalCenter: parent.verticalCenter
                            checked: root.editor.usesAge
                            enabled: !root.editor.isTrash
                            text: qsTr("older than")
                            onToggled: {
                                root.editor.usesAge = olderThan.checked;
                                olderThan.checked = Qt.binding(() => root.editor.usesAge);
                            }
                        }
                        TextField {
                            id: ageField
                            objectName: "ageField"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 64
                            enabled: root.editor.usesAge
                            horizontalAlignment: TextInput.AlignRight
                            text: root.editor.ageText
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.primaryInk
                            opacity: enabled ? 1 : 0.5
                            background: Rectangle {
                                radius: 6
                                color: Theme.surface
                                border.width: ageField.activeFocus ? 2 : 1
                                border.color: ageField.activeFocus ? Theme.accentColor : Theme.hairlineStrong
                            }
                            onTextEdited: root.editor.ageText = ageField.text
                            // Return in the age field does not save.
                            Keys.onReturnPressed: event => event.accepted = true
                            Keys.onEnterPressed: event => event.accepted = true
                            Accessible.name: qsTr("Days old")
                        }
                        AgeStepper {
                            objectName: "ageStepper"
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: root.editor.usesAge
                            opacity: enabled ? 1 : 0.5
                            shown: root.editor.ageDays
                            from: root.editor.minimumAgeDays
                            to: root.editor.maximumAgeDays
                            label: qsTr("Days old")
                            onStepRequested: delta => root.editor.stepAge(delta)
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("days")
                        }
                    }
                }

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("Then"); anchors.verticalCenter: parent.verticalCenter }
                    SegmentedControl {
                        objectName: "actionChoice"
                        width: 320
                        label: qsTr("Then")
                        selection: root.editor.isTrash
                        options: [
                            { value: false, title: qsTr("Move to a folder") },
                            { value: true, title: qsTr("Move to Trash") }
                        ]
                        onActivated: value => root.editor.isTrash = value
                    }
                }

                Row {
                    spacing: 12
                    RowLabel { text: qsTr("Folder"); anchors.verticalCenter: parent.verticalCenter }
                    RuleDestinationChoice {
                        width: grid.contentWidth
                        editor: root.editor
                        onChooseFolderRequested: folderDialog.open()
                    }
                }
            }

            RuleEditorStatusCard {
                width: parent.width
                editor: root.editor
            }

            Item {
                width: parent.width
                height: saveButton.implicitHeight
                PillButton {
                    id: deleteButton
                    objectName: "deleteButton"
                    visible: !root.editor.isNew
                    variant: PillButton.DestructiveGhost
                    text: qsTr("Delete Rule")
                    onClicked: deleteQuestion.open()
                }
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    PillButton {
                        objectName: "cancelButton"
                        variant: PillButton.Secondary
                        text: qsTr("Cancel")
                        onClicked: root.editor.close()
                    }
                    PillButton {
                        id: saveButton
                        objectName: "saveButton"
                        variant: PillButton.Primary
                        text: root.editor.isNew ? qsTr("Add Rule") : qsTr("Save")
                        enabled: root.editor.canSave
                        onClicked: root.save()
                    }
                }
            }
        }
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("Choose Folder")
        currentFolder: FileManager.homeFolder
        onAccepted: root.editor.chooseFolder(folderDialog.selectedFolder)
    }

    // Cancel has the focus: Return never deletes unless Delete Rule has it, and Escape
    // closes this question, not the sheet under it.
    Dialog {
        id: deleteQuestion
        objectName: "deleteQuestion"
        modal: true
        // The title names the dialog to a screen reader; the heading below draws it.
        title: RulesTexts.deleteQuestion(root.editor.name)
        header: Item {}
        anchors.centerIn: parent
        width: 360
        padding: 20
        onOpened: {
            keepButton.forceActiveFocus(Qt.TabFocusReason);
            // Opened again, the popup hands its last focus back for itself: the ring
            // shows only for a keyboard's focus.
            keepButton.focusReason = Qt.TabFocusReason;
        }

        FocusReturn {
            popup: deleteQuestion
        }

        background: Rectangle {
            radius: 12
            color: Theme.raised
            border.width: 1
            border.color: Theme.hairlineStrong
        }
        contentItem: Column {
            width: deleteQuestion.availableWidth
            spacing: 12
            PlainText {
                objectName: "deleteTitle"
                width: parent.width
                text: RulesTexts.deleteQuestion(root.editor.name)
                font.bold: true
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            PlainText {
                width: parent.width
                text: qsTr("Your files aren’t affected. Files it matched will be sorted by type.")
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                PillButton {
                    id: keepButton
                    objectName: "keepButton"
                    variant: PillButton.Secondary
                    text: qsTr("Cancel")
                    onClicked: deleteQuestion.close()
                }
                PillButton {
                    objectName: "confirmDeleteButton"
                    variant: PillButton.Destructive
                    text: qsTr("Delete Rule")
                    onClicked: {
                        deleteQuestion.close();
                        root.editor.deleteRule();
                    }
                }
            }
        }
    }
}
