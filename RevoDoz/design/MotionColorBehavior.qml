pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A colour change animated with a shared curve; off under Reduce Motion.
Behavior {
    id: root

    property int duration: Motion.quickSpringDuration
    property int easingType: Motion.quickSpringEasing

    enabled: !Motion.reduce
    ColorAnimation {
        duration: root.duration
        easing.type: root.easingType
    }
}
