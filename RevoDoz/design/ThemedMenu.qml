pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The menu that pop-up fields and dismiss controls open, in the theme's colours.
Menu {
    id: root

    padding: 5
    background: Rectangle {
        implicitWidth: 180
        color: Theme.raised
        radius: 8
        border.width: 1
        border.color: Theme.hairlineStrong
    }
}
