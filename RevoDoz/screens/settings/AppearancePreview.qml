pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A miniature of one look: its background with three bars, the last in the accent.
Rectangle {
    id: root

    property bool dark: false
    // Moves the bars, so that a clipped half shows the middle of the look.
    property real contentX: 0

    width: 68
    height: 44
    radius: 8
    color: Qt.rgba(root.dark ? 0.16 : 0.97, root.dark ? 0.16 : 0.97, root.dark ? 0.16 : 0.97, 1)
    Accessible.ignored: true

    Column {
        x: 8 + root.contentX
        y: 8
        spacing: 4

        Repeater {
            model: [30, 40, 18]

            delegate: Rectangle {
                required property int modelData
                required property int index

                width: modelData
                height: 4
                radius: 2
                color: index === 2 ? Theme.accentColor
                                   : Qt.rgba(root.dark ? 0.34 : 0.82, root.dark ? 0.34 : 0.82, root.dark ? 0.34 : 0.82, 1)
            }
        }
    }
}
