pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Ziru.Design
import Ziru.Models
import Ziru.Texts
import Ziru.Screens

// "Keep it this way?": three optional settings offered once after the first run. The
// choices live in the suggestions model and apply only on Save; Not Now applies nothing.
// While a save runs both buttons are disabled, so it runs once; the window closes when
// the save has finished.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    required property AppModel app
    readonly property SuggestionsModel suggestions: root.app.suggestions

    title: qsTr("Keep it this way?")
    color: Theme.canvas
    flags: Qt.Dialog
    width: content.implicitWidth
    height: content.implicitHeight
    minimumWidth: content.implicitWidth
    maximumWidth: content.implicitWidth
    minimumHeight: content.implicitHeight
    maximumHeight: content.implicitHeight

    function notNow() {
        if (!root.suggestions.isSaving)
            root.close();
    }

    function save() {
        if (!root.suggestions.isSaving)
            root.suggestions.save();
    }

    Connections {
        target: root.suggestions
        function onSaved() {
            root.close();
        }
    }

    FocusScope {
        id: content
        objectName: "optionalSettingsContent"
        anchors.fill: parent
        focus: true
        implicitWidth: 520
        implicitHeight: column.implicitHeight + 80
        Keys.onEscapePressed: root.notNow()
        Keys.onReturnPressed: root.save()
        Keys.onEnterPressed: root.save()

        Column {
            id: column
            x: 40
            y: 40
            width: 440
            spacing: 16

            OnboardingHeadline {
                objectName: "optionalHeadline"
                width: parent.width
                first: qsTr("Want %1 to").arg(Qt.application.displayName)
                second: qsTr("keep it this way?")
                Accessible.name: SettingsTexts.optionalSettingsHeadline()
            }
            PlainText {
                width: parent.width
                text: qsTr("These are all optional. You can change them in Settings any time.")
                textStyle: Theme.Subhead
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }

            Rectangle {
                width: parent.width
                height: choices.implicitHeight + 8
                radius: 14
                color: Theme.surface

                Column {
                    id: choices
                    x: 16
                    y: 4
                    width: parent.width - 32

                    OptionalChoiceRow {
                        objectName: "automatic"
                        symbol: "bolt"
                        title: qsTr("Ziru automatically")
                        detail: SettingsTexts.automaticWaitDetail(root.suggestions.waitMinutes)
                        on: root.suggestions.tidyAutomatically
                        onSwitched: on => root.suggestions.tidyAutomatically = on
                    }
                    BacklogChoice {
                        objectName: "backlogChoice"
                        visible: root.suggestions.showsBacklogChoice
                        count: root.suggestions.waitingCount
                        answer: root.suggestions.backlogAnswer
                        onChosen: answer => root.suggestions.backlogAnswer = answer
                    }
                    HairlineRule {
                        x: 40
                        width: parent.width - 40
                    }
                    OptionalChoiceRow {
                        objectName: "notify"
                        symbol: "bell"
                        title: qsTr("Notify after an automatic tidy")
                        //: Reuse the translated button label verbatim.
                        detail: qsTr("A banner with an “Undo” button")
                        on: root.suggestions.notifyAfterTidy
                        onSwitched: on => root.suggestions.notifyAfterTidy = on
                    }
                    HairlineRule {
                        x: 40
                        width: parent.width - 40
                    }
                    OptionalChoiceRow {
                        objectName: "openAtLogin"
                        symbol: "power"
                        title: qsTr("Open at login")
                        detail: qsTr("So your Desktop stays tidy after a restart")
                        on: root.suggestions.openAtLogin
                        onSwitched: on => root.suggestions.openAtLogin = on
                    }
                    InstallHintNote {
                        objectName: "installHint"
                        visible: root.suggestions.showsInstallHint
                        location: root.suggestions.installLocation
                    }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 8

                PillButton {
                    objectName: "notNowButton"
                    text: qsTr("Not Now")
                    variant: PillButton.Secondary
                    size: PillButton.Large
                    enabled: !root.suggestions.isSaving
                    onClicked: root.notNow()
                }
                PillButton {
                    objectName: "saveButton"
                    text: qsTr("Save")
                    variant: PillButton.Primary
                    size: PillButton.Large
                    enabled: !root.suggestions.isSaving
                    loading: root.suggestions.isSaving
                    onClicked: root.save()
                }
            }
        }
    }
}
