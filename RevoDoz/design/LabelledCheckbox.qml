pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A checkbox with its words beside it, drawn as the selection checkbox is. Dimmed while
// disabled; the accent ring shows keyboard focus.
CheckBox {
    id: root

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
}
