pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The tinted square tile of a category, the Trash, a folder or an automatic action.
// Decorative: the row around it carries the words.
Item {
    id: root

    property categoryStyle style: Theme.categoryStyle("folder")
    property real size: 28
    readonly property color ink: Theme.colours[root.style.ink]

    implicitWidth: root.size
    implicitHeight: root.size
    width: root.size
    height: root.size
    Accessible.ignored: true

    TintedBackground {
        anchors.fill: parent
        radius: root.size * 0.25
        ink: root.ink
    }

    Symbol {
        anchors.centerIn: parent
        name: root.style.symbol
        size: root.size * 0.46
        color: root.ink
    }
}
