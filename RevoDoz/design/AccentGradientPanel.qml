pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic
import QtQuick.Shapes

// The accent panel: from back to front the canvas, a soft diagonal accent gradient,
// the content and a 1-point accent outline inside the edge. The gradient lies over the
// opaque canvas so that it shows.
Item {
    id: root

    default property alias content: holder.data
    property real radius: 14
    property real padding: 0

    implicitWidth: holder.childrenRect.width + 2 * root.padding
    implicitHeight: holder.childrenRect.height + 2 * root.padding

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.canvas
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: root.width
                y2: root.height
                GradientStop { position: 0; color: Qt.alpha(Theme.accentColor, Theme.accentFillOpacity) }
                GradientStop { position: 1; color: Qt.alpha(Theme.accentColor, Theme.gradientEndOpacity) }
            }
            startX: root.radius
            startY: 0
            PathLine { x: root.width - root.radius; y: 0 }
            PathArc { x: root.width; y: root.radius; radiusX: root.radius; radiusY: root.radius }
            PathLine { x: root.width; y: root.height - root.radius }
            PathArc { x: root.width - root.radius; y: root.height; radiusX: root.radius; radiusY: root.radius }
            PathLine { x: root.radius; y: root.height }
            PathArc { x: 0; y: root.height - root.radius; radiusX: root.radius; radiusY: root.radius }
            PathLine { x: 0; y: root.radius }
            PathArc { x: root.radius; y: 0; radiusX: root.radius; radiusY: root.radius }
        }
    }

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.height - 2 * root.padding
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(Theme.accentColor, Theme.outlineOpacity)
        Accessible.ignored: true
    }
}
