pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The rounded surface that holds the rows of a step; the rows bring their own
// vertical padding.
Rectangle {
    id: root

    default property alias content: column.data

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight
    radius: 14
    color: Theme.surface

    Column {
        id: column
        x: 16
        width: root.width - 32
        spacing: 0
    }
}
