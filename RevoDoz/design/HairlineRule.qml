pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A line in the hairline colour, one device pixel thick: half a point on a doubled screen,
// a whole point on a plain one. A thinner line falls between pixel centres, where the
// hardware renderer draws nothing at all.
Rectangle {
    id: root

    // Runs top to bottom instead of left to right.
    property bool vertical: false
    readonly property real thickness: 1 / Math.max(1, Screen.devicePixelRatio)

    implicitWidth: root.vertical ? root.thickness : 0
    implicitHeight: root.vertical ? 0 : root.thickness
    color: Theme.hairline
    Accessible.ignored: true
}
