pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The hairline over a file or show-more row, 16 points in from the leading edge.
Rectangle {
    id: root

    x: 16
    y: 0
    width: parent ? parent.width - 16 : 0
    height: 0.5
    color: Theme.hairline
    Accessible.ignored: true
}
