pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A hairline between two card rows, starting `inset` points in.
Item {
    id: root

    property real inset: 0

    width: parent ? parent.width : 0
    implicitHeight: 0.5
    height: 0.5
    Accessible.ignored: true

    Rectangle {
        x: root.inset
        width: root.width - root.inset
        height: root.height
        color: Theme.hairline
    }
}
