pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// A slice of a group card: rounded top corners on its first row, rounded bottom
// corners on its last. Built from a rounded and a square rectangle laid over each
// other, so the square one hides the corners that must stay square.
Item {
    id: root

    property bool roundTop: false
    property bool roundBottom: false
    property color color: "transparent"
    property real radius: 14

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.roundTop || root.roundBottom ? root.radius : 0
        color: root.color
    }
    Rectangle {
        // Covers the corners of the side that stays square.
        visible: root.roundTop !== root.roundBottom
        x: 0
        y: root.roundTop ? root.height / 2 : 0
        width: root.width
        height: root.height / 2
        color: root.color
    }
}
