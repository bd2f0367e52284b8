pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A flat accent tint: 10 % in light, 18 % in dark and with increased contrast.
Rectangle {
    id: root

    color: Qt.alpha(Theme.accentColor, Theme.accentFillOpacity)
    Accessible.ignored: true
}
