pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A readable measure for long screens: content at most 720 points wide with 40 points
// on either side, centred in the width offered.
Item {
    id: root

    default property alias content: column.data
    readonly property real columnWidth: Math.max(0, Math.min(720, root.width - 80))

    implicitWidth: 800
    implicitHeight: column.childrenRect.height

    Item {
        id: column
        x: (root.width - root.columnWidth) / 2
        width: root.columnWidth
        height: root.height
    }
}
