pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The capsule surface of the bars that float over the bottom of Review.
Rectangle {
    id: root

    radius: height / 2
    color: Theme.reduceTransparency ? Theme.raised : Qt.alpha(Theme.raised, 0.96)
    border.width: 1
    border.color: Theme.hairlineStrong
    Accessible.ignored: true
}
