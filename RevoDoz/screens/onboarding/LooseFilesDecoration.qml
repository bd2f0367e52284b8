pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Seven tinted cards lying askew, like loose files on a desk. Decorative.
Row {
    id: root

    readonly property var inks: [Theme.CatBlue, Theme.CatGreen, Theme.CatTeal, Theme.CatGold,
        Theme.CatPink, Theme.CatPurple, Theme.CatIndigo]
    readonly property var angles: [-7, 5, -2, 8, -9, 4, 7]
    // Positive moves down; the drawing moves, not the row's layout.
    readonly property var offsets: [8, -14, 14, -6, 18, -16, 6]

    spacing: 16
    Accessible.ignored: true

    Repeater {
        model: 7
        delegate: Item {
            id: shape

            required property int index
            readonly property color ink: Theme.colours[root.inks[shape.index]]

            width: 50
            height: 62

            Item {
                width: shape.width
                height: shape.height
                y: root.offsets[shape.index]
                rotation: root.angles[shape.index]

                TintedBackground {
                    anchors.fill: parent
                    radius: 9
                    ink: shape.ink
                    strength: 1.6
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 9
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(shape.ink, 0.25)
                }
            }
        }
    }
}
