pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A number change animated with a shared curve; off under Reduce Motion, so the value jumps.
Behavior {
    id: root

    property int duration: Motion.quickSpringDuration
    property int easingType: Motion.quickSpringEasing

    enabled: !Motion.reduce
    NumberAnimation {
        duration: root.duration
        easing.type: root.easingType
    }
}
