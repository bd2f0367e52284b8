pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The background of a selected row: a soft accent tint; a 2-point ring 2 points inside
// while the list has keyboard focus; a 1-point border under increased contrast otherwise.
// Ring and border are in the accent's ink: the accent itself hardly stands out from its
// own tint in the dark scheme.
Rectangle {
    id: root

    property bool listHasFocus: false
    // Corner radius of the ring; the caller makes it 2 points smaller than the fill's.
    property real ringRadius: Math.max(0, root.radius - 2)

    color: Qt.alpha(Theme.accentColor, Theme.selectionTintOpacity)
    border.width: !root.listHasFocus && Theme.highContrast ? 1 : 0
    border.color: Theme.accentInk
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        visible: root.listHasFocus
        radius: root.ringRadius
        color: "transparent"
        border.width: 2
        border.color: Theme.accentInk
    }
}
