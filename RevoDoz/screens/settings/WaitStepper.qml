pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Minus and plus for a whole number in a range, one focus stop; Up and Down step too.
// It reports a step through `stepped` and shows the owner's `shown` value.
SpinBox {
    id: root

    property int shown
    property string label
    // What assistive technology reads as the value, e.g. "5 minutes".
    property string spokenValue

    // Set once made: the range clamping the first value is no step.
    property bool completed: false

    signal stepped(int value)

    function stepBy(delta) {
        const target = Math.max(root.from, Math.min(root.to, root.shown + delta));
        if (root.enabled && target !== root.shown)
            root.stepped(target);
    }

    value: root.shown
    // Any change of the value is a step: a click, a key, or assistive technology setting
    // the value itself.
    onValueChanged: {
        if (!root.completed || root.value === root.shown)
            return;
        const chosen = root.value;
        // The owner stores the value; show what it stored.
        root.value = Qt.binding(() => root.shown);
        if (root.enabled)
            root.stepped(chosen);
    }

    Component.onCompleted: root.completed = true
    editable: false
    stepSize: 1
    padding: 0
    spacing: 0
    implicitWidth: 58
    implicitHeight: 24
    opacity: root.enabled ? 1 : 0.4
    focusPolicy: Qt.StrongFocus

    // Nothing to type into. A content item would take the focus from the stepper, and a
    // screen reader would name nothing when Tab reaches it.
    contentItem: null
    background: Rectangle {
        radius: 6
        color: Theme.raised
        border.width: 0.5
        border.color: Theme.hairlineStrong

        HairlineRule {
            anchors.centerIn: parent
            vertical: true
            height: parent.height - 8
        }
        FocusRing {
            target: parent
            shown: root.visualFocus
            outset: 2
            radius: 8
        }
    }
    down.indicator: Item {
        x: 0
        width: root.width / 2
        height: root.height
        opacity: root.value > root.from ? 1 : 0.35
        Accessible.ignored: true

        Symbol {
            anchors.centerIn: parent
            name: "minus"
            size: 10
            color: Theme.primaryInk
        }
    }
    up.indicator: Item {
        x: root.width / 2
        width: root.width / 2
        height: root.height
        opacity: root.value < root.to ? 1 : 0.35
        Accessible.ignored: true

        Symbol {
            anchors.centerIn: parent
            name: "plus"
            size: 10
            color: Theme.primaryInk
        }
    }

    Accessible.role: Accessible.SpinBox
    Accessible.name: root.label
    Accessible.description: root.spokenValue
    // An assistive Increase or Decrease steps and saves, as the plus and minus do.
    Accessible.onIncreaseAction: root.stepBy(1)
    Accessible.onDecreaseAction: root.stepBy(-1)
}
