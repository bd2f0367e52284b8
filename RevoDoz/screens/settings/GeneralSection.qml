pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Appearance, Open at login with what can stand in its way, the update checks, and
// two buttons: show the welcome window again, and restore the default rules, after a
// confirmation when there are rules to lose.
SettingsSection {
    id: root

    required property Preferences preferences
    required property SettingsModel settings
    required property UpdatesModel updates
    required property RuleBook rules
    required property WindowPresence presence

    title: qsTr("General")

    SettingRow {
        first: true
        title: qsTr("Appearance")

        AppearancePicker {
            objectName: "appearancePicker"
            selection: root.preferences.appearance
            onActivated: mode => root.preferences.appearance = mode
        }
    }

    SettingRow {
        objectName: "loginItemRow"
        title: qsTr("Open at login")
        help: SettingsTexts.loginItemHelpText(root.settings.loginItemFailed, root.settings.loginItem)

        ToggleSwitch {
            objectName: "loginItemSwitch"
            label: qsTr("Open at login")
            on: root.settings.isOpenAtLogin
            onSwitched: on => root.settings.setOpenAtLogin(on)
        }
    }

    Item {
        objectName: "loginItemsLinkRow"
        visible: root.settings.loginItem === SystemState.LoginItemStatus.requiresApproval
        width: parent ? parent.width : 0
        height: visible ? openLoginItems.implicitHeight + 16 : 0

        TextLinkButton {
            id: openLoginItems
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Open Startup Settings…")
            onClicked: root.settings.openLoginItemsSettings()
        }
    }

    // Only a build with an update feed has anything to check on a schedule.
    SettingRow {
        objectName: "updatesSwitchRow"
        visible: root.updates.offersAutomaticChecks
        title: qsTr("Check for updates automatically")
        help: SettingsTexts.updatesHelpText(root.updates.checkHost, root.updates.showsMoveToUpdateNote)

        ToggleSwitch {
            objectName: "updatesSwitch"
            label: qsTr("Check for updates automatically")
            hint: SettingsTexts.updatesHelpText(root.updates.checkHost, root.updates.showsMoveToUpdateNote)
            on: root.updates.automaticallyChecks
            onSwitched: on => root.updates.automaticallyChecks = on
        }
    }

    // Without a feed: where new versions come from instead, and no switch.
    SettingRow {
        objectName: "systemUpdatesRow"
        visible: !root.updates.offersAutomaticChecks
        title: qsTr("Updates")
        help: SettingsTexts.updatesHelpText(root.updates.checkHost, root.updates.showsMoveToUpdateNote)
    }

    Item {
        width: parent ? parent.width : 0
        height: checkButton.implicitHeight + 16

        PillButton {
            id: checkButton
            objectName: "checkForUpdatesButton"
            // The pill's own padding lines its title up with the rows' titles.
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Check for Updates…")
            variant: PillButton.Ghost
            enabled: root.updates.canCheck
            onClicked: root.updates.checkForUpdates()
        }
    }

    Item {
        width: parent ? parent.width : 0
        height: buttons.implicitHeight + 20

        HairlineRule {
            x: 12
            width: parent.width - 24
        }
        Row {
            id: buttons
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            PillButton {
                objectName: "showWelcomeButton"
                text: qsTr("Show Welcome Again")
                variant: PillButton.Ghost
                onClicked: root.presence.open("onboarding")
            }
            PillButton {
                objectName: "restoreRulesButton"
                text: qsTr("Restore Default Rules…")
                variant: PillButton.DestructiveGhost
                // Without rules there is nothing to lose: restored at once.
                onClicked: {
                    if (root.rules.hasRules())
                        restoreDialog.open();
                    else
                        root.rules.restoreDefaults();
                }
            }
        }
    }

    AlertDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        title: qsTr("Restore the default rules?")
        message: qsTr("Your own rules will be removed. Your files aren’t affected.")
        acceptTitle: qsTr("Restore Default Rules")
        acceptIsDestructive: true
        onAnswered: accepted => {
            if (accepted)
                root.rules.restoreDefaults();
        }
    }

    AlertDialog {
        id: installDialog
        objectName: "installLocationDialog"
        title: SettingsTexts.installLocationTitle(root.settings.installLocation)
        message: SettingsTexts.installLocationAdvice()
        rejectTitle: qsTr("Not Now")
        acceptTitle: qsTr("Turn On Anyway")
        rejectIsDefault: true
        // Any way of closing it while the question is up answers "Not Now".
        onAnswered: accepted => {
            if (root.settings.isAskingAboutInstallLocation)
                root.settings.answerInstallLocationQuestion(accepted);
        }
    }

    Connections {
        target: root.settings
        function onIsAskingAboutInstallLocationChanged() {
            if (root.settings.isAskingAboutInstallLocation)
                installDialog.open();
            else
                installDialog.close();
        }
    }
}
