pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A switch that shows `on` and reports the user's flip through `switched`; the owner
// stores the value and `on` follows. Its label is only for assistive technology.
Switch {
    id: root

    property bool on
    property string label
    property string hint

    signal switched(bool on)

    function flip() {
        if (!root.enabled)
            return;
        root.switched(!root.on);
        // The press changed `checked` itself: show the stored value again.
        root.checked = Qt.binding(() => root.on);
    }

    checked: root.on
    implicitWidth: 38
    implicitHeight: 22
    padding: 0
    focusPolicy: Qt.StrongFocus
    opacity: root.enabled ? 1 : 0.4
    onToggled: root.flip()

    indicator: Rectangle {
        implicitWidth: 38
        implicitHeight: 22
        radius: 11
        color: root.checked ? Theme.accentColor : Theme.hairlineStrong
        Accessible.ignored: true

        Rectangle {
            x: root.checked ? parent.width - width - 2 : 2
            y: 2
            width: 18
            height: 18
            radius: 9
            color: Theme.white
            MotionBehavior on x {}
        }

        FocusRing {
            target: parent
            shown: root.visualFocus
            outset: 3
            radius: 14
        }
    }
    contentItem: Item {}

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.description: root.hint
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root.flip()
    Accessible.onToggleAction: root.flip()
}
