pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Two small buttons that step a number of days. Our own control rather than a
// SpinBox: the typed age may be 0 or no number at all, and a SpinBox would clamp it
// away before the editor can say what is wrong.
FocusScope {
    id: root

    // What the typed age reads as: 0 when it is no number.
    property int shown: 0
    // The range the steps keep to, as assistive technology reads it.
    property int from: 0
    property int to: 0
    property string label

    signal stepRequested(int delta)

    // The value assistive technology reads and sets. Setting it is a step to that value,
    // as the arrows would take; what shows is what the owner then stores.
    property int value: root.shown
    onValueChanged: {
        if (root.value === root.shown)
            return
        const delta = root.value - root.shown
        root.value = Qt.binding(() => root.shown)
        if (root.enabled)
            root.stepRequested(delta)
    }

    implicitWidth: 22
    implicitHeight: 28
    activeFocusOnTab: true

    Keys.onUpPressed: root.stepRequested(1)
    Keys.onDownPressed: root.stepRequested(-1)

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.hairlineStrong
    }
    Column {
        anchors.fill: parent
        Repeater {
            model: [1, -1]
            delegate: AbstractButton {
                id: stepButton
                required property int modelData
                width: root.width
                height: root.height / 2
                focusPolicy: Qt.NoFocus
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "chevron.down"
                        size: 8
                        rotation: stepButton.modelData > 0 ? 180 : 0
                        color: root.enabled ? Theme.primaryInk : Theme.ink3
                    }
                }
                background: Rectangle {
                    color: stepButton.down ? Theme.surfaceHover : "transparent"
                    radius: 6
                }
                autoRepeat: true
                onClicked: root.stepRequested(stepButton.modelData)
                Accessible.ignored: true
            }
        }
    }
    FocusRing {
        target: root
        shown: root.activeFocus
        radius: 6
    }

    Accessible.role: Accessible.SpinBox
    Accessible.name: root.label
    Accessible.description: String(root.shown)
    // Like the arrows under the pointer: nothing while the age is off.
    Accessible.onIncreaseAction: if (root.enabled) root.stepRequested(1)
    Accessible.onDecreaseAction: if (root.enabled) root.stepRequested(-1)
}
