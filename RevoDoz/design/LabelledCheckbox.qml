pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A checkbox with its words beside it, drawn as the selection checkbox is. Dimmed while
// disabled; the accent ring shows keyboard focus. An assistive press or toggle does what a
// click does: the box flips and `toggled` follows.
CheckBox {
    id: root

    function flip() {
        if (!root.enabled)
            return;
        root.toggle();
        root.toggled();
    }

    padding: 0
    spacing: 6
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    indicator: SelectionCheckbox {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        selection: root.checked ? "all" : "nothing"
        opacity: root.enabled ? 1 : 0.4

        FocusRing {
            target: parent
            shown: root.visualFocus
            outset: 2
            radius: 6
        }
    }
    contentItem: PlainText {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        verticalAlignment: Text.AlignVCenter
        opacity: root.enabled ? 1 : 0.4
        Accessible.ignored: true
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root.flip()
    Accessible.onToggleAction: root.flip()
}
