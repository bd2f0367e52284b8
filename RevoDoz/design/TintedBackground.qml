pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A soft ground in one ink; its strength follows the colour scheme and Increase Contrast.
// Fill its parent (or size it) behind the content; radius height / 2 gives a capsule.
Rectangle {
    id: root

    property color ink: Theme.accentColor
    // A factor on the scheme's tint opacity.
    property real strength: 1

    color: Qt.alpha(root.ink, Math.min(1, Theme.tintOpacity * root.strength))
    Accessible.ignored: true
}
