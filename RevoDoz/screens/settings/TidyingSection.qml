pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// When files move: Ask first or Automatic (through the mode switch, which may ask about
// files already waiting), the wait before an automatic tidy, and the notification after one.
SettingsSection {
    id: root

    required property Preferences preferences
    required property SettingsModel settings
    required property AutomaticModeSwitch automatic

    title: qsTr("Tidying")

    SettingRow {
        first: true
        title: qsTr("When new files arrive")
        help: qsTr("Ask first shows new files in Review. Automatic tidies them for you, and you can undo.")

        SegmentedControl {
            objectName: "modeControl"
            width: 220
            label: qsTr("When new files arrive")
            options: [
                { value: false, title: qsTr("Ask first") },
                { value: true, title: qsTr("Automatic") }
            ]
            // The stored setting, not the request: a pending question keeps Ask first.
            selection: root.preferences.autoTidy
            onActivated: value => root.automatic.request(value, "settings")
        }
    }

    SettingRow {
        objectName: "waitRow"
        visible: root.preferences.autoTidy
        height: visible ? implicitHeight : 0
        title: qsTr("Wait before tidying")
        help: qsTr("New files are left alone for this long, so downloads can finish.")

        Row {
            spacing: 8

            PlainText {
                objectName: "waitText"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.minuteCountText(root.preferences.autoTidyWaitMinutes)
                font.family: Theme.fontFamily
                font.pixelSize: 13
                Accessible.ignored: true
            }
            WaitStepper {
                objectName: "waitStepper"
                anchors.verticalCenter: parent.verticalCenter
                from: 1
                to: 60
                shown: root.preferences.autoTidyWaitMinutes
                label: qsTr("Wait before tidying")
                spokenValue: Texts.minuteCountText(root.preferences.autoTidyWaitMinutes)
                onStepped: minutes => root.preferences.autoTidyWaitMinutes = minutes
            }
        }
    }

    SettingRow {
        objectName: "notifyRow"
        title: qsTr("Notify after an automatic tidy")
        help: SettingsTexts.notifyHelpText(root.settings.notificationsDenied)

        ToggleSwitch {
            objectName: "notifySwitch"
            label: qsTr("Notify after an automatic tidy")
            on: root.settings.notifyAfterTidy
            enabled: !root.settings.notificationsDenied
            onSwitched: on => root.settings.setNotifyAfterTidy(on)
        }
    }

    // Hidden where no tool of the desktop opens the notification settings.
    Item {
        objectName: "turnOnRow"
        visible: root.settings.notificationsDenied && root.settings.canOpenNotificationSettings
        width: parent ? parent.width : 0
        height: visible ? turnOn.implicitHeight + 20 : 0

        HairlineRule {
            x: 12
            width: parent.width - 24
        }
        TextLinkButton {
            id: turnOn
            objectName: "turnOnButton"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Turn On…")
            onClicked: root.settings.openNotificationSettings()
        }
    }
}
