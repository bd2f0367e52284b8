pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A hairline between two card rows, starting `inset` points in.
Item {
    id: root

    property real inset: 0

    width: parent ? parent.width : 0
    implicitHeight: line.thickness
    height: line.thickness
    Accessible.ignored: true

    HairlineRule {
        id: line
        x: root.inset
        width: root.width - root.inset
        height: root.height
    }
}
