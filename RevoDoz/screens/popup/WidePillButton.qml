pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A pill button stretched to a share of its row, with its title centred in it.
PillButton {
    id: root

    // Wide enough for the title at its natural padding.
    readonly property real naturalWidth: root.implicitContentWidth + 24

    // Its own measure, so that the centring padding never feeds back into it.
    implicitWidth: Math.max(44, root.naturalWidth)
    leftPadding: Math.max(12, (root.width - root.implicitContentWidth) / 2)
    rightPadding: root.leftPadding
}
