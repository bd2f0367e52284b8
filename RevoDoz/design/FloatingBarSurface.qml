pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The capsule behind a bar or toast that floats over content. With reduced transparency
// it is an opaque Raised fill; otherwise a translucent fill with a soft shadow, much
// stronger in the dark scheme. Both have a half-point Hairline border. Put it behind
// the content and give it the content's size; the content brings its own padding.
Item {
    id: root

    readonly property bool opaque: Theme.reduceTransparency
    // Of the shadow's darkest ring.
    readonly property real shadowOpacity: Theme.dark ? 0.45 : 0.12

    Accessible.ignored: true

    // A shadow of radius 14 offset 8 down, drawn as rings that fade outwards.
    Item {
        objectName: "shadow"
        anchors.fill: parent
        visible: !root.opaque

        Repeater {
            model: 7

            Rectangle {
                required property int index

                readonly property real spread: 2 * (index + 1)
                x: -spread
                y: 8 - spread
                width: root.width + 2 * spread
                height: root.height + 2 * spread
                radius: height / 2
                color: "black"
                opacity: root.shadowOpacity * 0.3 * (1 - index / 7)
            }
        }
    }

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: height / 2
        color: root.opaque ? Theme.raised : Qt.alpha(Theme.raised, 0.86)
    }

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 0.5
        border.color: Theme.hairline
    }
}
