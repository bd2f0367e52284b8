pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design

// A short pulse of the target, to 106 % and back, each time trigger changes. No pulse for a
// trigger of 0 or under Reduce Motion: the scale then simply ends at 1.
QtObject {
    id: root

    required property Item target
    property int trigger: 0

    readonly property SequentialAnimation pulse: SequentialAnimation {
        NumberAnimation {
            target: root.target
            property: "scale"
            to: Motion.pulseScale
            duration: Motion.quickSpringDuration / 2
            easing.type: Motion.quickSpringEasing
        }
        NumberAnimation {
            target: root.target
            property: "scale"
            to: 1
            duration: Motion.quickSpringDuration / 2
            easing.type: Motion.quickSpringEasing
        }
    }

    onTriggerChanged: {
        root.pulse.stop();
        if (root.trigger === 0 || Motion.reduce) {
            root.target.scale = 1;
            return;
        }
        root.pulse.start();
    }
}
