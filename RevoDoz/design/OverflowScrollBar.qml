pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A vertical scroll bar that stays in sight while the content is taller than its view, so
// that content under a fade or below the edge is seen to be there; none when all fits.
ScrollBar {
    id: root

    readonly property bool overflows: root.size < 1

    orientation: Qt.Vertical
    policy: root.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    padding: 2
    minimumSize: 0.1

    contentItem: Rectangle {
        implicitWidth: root.hovered || root.pressed ? 8 : 6
        implicitHeight: 40
        radius: width / 2
        color: Theme.hairlineStrong
        opacity: root.policy === ScrollBar.AlwaysOn ? 1 : 0
    }
    background: Item {}
    Accessible.ignored: true
}
