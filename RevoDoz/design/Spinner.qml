pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The small indeterminate progress indicator: an arc that turns while running.
Item {
    id: root

    property bool running: true
    property real size: 13
    property color color: Theme.secondaryInk

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Busy")

    // The ticks exist only while shown: most spinners wait hidden in buttons that are
    // not busy, and a window's first frame should not make them.
    Repeater {
        model: root.visible ? 8 : 0
        delegate: Rectangle {
            id: tick
            required property int index
            x: root.width / 2 - width / 2
            y: 0
            width: Math.max(1.5, root.size / 8)
            height: root.size * 0.3
            radius: width / 2
            color: root.color
            opacity: 0.25 + 0.75 * (tick.index / 7)
            transform: Rotation {
                origin.x: tick.width / 2
                origin.y: root.height / 2
                angle: tick.index * 45
            }
        }
    }

    RotationAnimator on rotation {
        running: root.running && root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
