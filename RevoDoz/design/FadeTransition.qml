pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The transition a view falls back to under Reduce Motion: a plain fade, in or out.
// Bind a view's transition as `Motion.reduce ? fade : slide`.
Transition {
    id: root

    // True for insertion (fade in), false for removal (fade out).
    property bool appearing: true

    NumberAnimation {
        property: "opacity"
        from: root.appearing ? 0 : 1
        to: root.appearing ? 1 : 0
        duration: Motion.quickEaseOutDuration
        easing.type: Motion.quickEaseOutEasing
    }
}
