pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// Any content on a rounded panel in the surface colour; no shadow, no outline.
Rectangle {
    id: root

    default property alias content: holder.data
    property real padding: 16

    implicitWidth: holder.childrenRect.width + 2 * root.padding
    implicitHeight: holder.childrenRect.height + 2 * root.padding
    radius: 14
    color: Theme.surface

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.height - 2 * root.padding
    }
}
