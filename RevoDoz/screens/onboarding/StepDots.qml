pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// One dot per step; the current step's dot is a wide accent capsule.
Row {
    id: root

    // The step's number: 0 welcome, 1 folders, 2 preview, 3 success.
    property int step: 0

    spacing: 6

    Accessible.role: Accessible.StaticText
    Accessible.name: OnboardingTexts.stepDotsLabel(root.step)

    Repeater {
        model: 4
        delegate: Rectangle {
            id: dot

            required property int index
            readonly property bool current: dot.index === root.step

            width: dot.current ? 18 : 6
            height: 6
            radius: 3
            color: dot.current ? Theme.accentColor : Theme.hairlineStrong
            Accessible.ignored: true

            MotionBehavior on width {
                duration: Motion.quickEaseOutDuration
                easingType: Motion.quickEaseOutEasing
            }
            MotionColorBehavior on color {}
        }
    }
}
