pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A slice of a group card: rounded top corners on its first row, rounded bottom
// corners on its last. One rounded rectangle, reaching past the edge that stays square
// and clipped there, so a translucent fill is never painted twice.
Item {
    id: root

    property bool roundTop: false
    property bool roundBottom: false
    property color color: "transparent"
    property real radius: 14

    clip: root.roundTop !== root.roundBottom

    Rectangle {
        y: root.roundTop || !root.roundBottom ? 0 : -root.radius
        width: root.width
        height: root.height + (root.roundTop === root.roundBottom ? 0 : root.radius)
        radius: root.roundTop || root.roundBottom ? root.radius : 0
        color: root.color
    }
}
