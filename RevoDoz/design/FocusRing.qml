pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The 2-point accent ring of a control that has keyboard focus. Always present, so it
// never changes the layout; it shows only for keyboard focus, takes no clicks and is silent.
Rectangle {
    id: root

    // The decorated control, whose size the ring takes.
    required property Item target
    // True while the control has keyboard focus (a control's visualFocus).
    property bool shown: false
    // How far the ring reaches beyond the control on every edge.
    property real outset: 0

    x: -root.outset
    y: -root.outset
    width: root.target.width + 2 * root.outset
    height: root.target.height + 2 * root.outset
    objectName: "focusRing"
    color: "transparent"
    border.width: 2
    border.color: Theme.accentColor
    opacity: root.shown ? 1 : 0
    enabled: false
    Accessible.ignored: true
}
