pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The step dots and the step's buttons, as the footer table gives them.
Item {
    id: root

    property int step: 0
    // Onboarding footer buttons (action, title, symbol, hint, primary, isDefault, enabled, loading).
    property var buttons: []

    // A button was pressed; `action` names what to do.
    signal triggered(string action)

    // Return presses the default button, when it is enabled.
    function pressDefault() {
        for (let i = 0; i < root.buttons.length; ++i) {
            const button = root.buttons[i]
            if (button.isDefault && button.enabled && !button.loading) {
                root.triggered(button.action)
                return true
            }
        }
        return false
    }

    implicitHeight: 36
    height: 36

    StepDots {
        anchors.verticalCenter: parent.verticalCenter
        step: root.step
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Repeater {
            model: root.buttons
            delegate: PillButton {
                id: button

                required property var modelData

                objectName: "footer_" + button.modelData.action
                text: button.modelData.title
                symbol: button.modelData.symbol
                hint: button.modelData.hint
                variant: button.modelData.primary ? PillButton.Primary : PillButton.Secondary
                size: PillButton.Large
                loading: button.modelData.loading
                enabled: button.modelData.enabled
                focusPolicy: Qt.TabFocus
                onClicked: root.triggered(button.modelData.action)
            }
        }
    }
}
