pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// A small capsule label tinted in the colour of what it stands for: 20 points high,
// 8 points of padding, an optional symbol 4 points before the text.
Item {
    id: root

    enum Tone { Category, Gray, Red }

    property string text
    property int tone: Chip.Gray
    // The style whose ink a Category tone takes; its symbol is not shown.
    property categoryStyle style: Theme.categoryStyle("folder")
    property string symbol
    // The widest the chip grows; a longer text ends in an ellipsis.
    property real maximumWidth: Infinity
    readonly property color ink: {
        switch (root.tone) {
        case Chip.Category:
            return Theme.colours[root.style.ink];
        case Chip.Red:
            return Theme.colours[Theme.CatRed];
        default:
            return Theme.colours[Theme.CatGraphite];
        }
    }

    readonly property real symbolSpace: root.symbol.length > 0 ? 9 + 4 : 0

    implicitWidth: Math.min(root.maximumWidth, root.symbolSpace + label.implicitWidth + 16)
    implicitHeight: 20
    width: implicitWidth
    height: 20

    TintedBackground {
        anchors.fill: parent
        radius: height / 2
        ink: root.ink
    }

    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: 9
            color: root.ink
        }
        PlainText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - 16 - root.symbolSpace))
            text: root.text
            textStyle: Theme.Chip
            ink: root.ink
            maximumLineCount: 1
            Accessible.ignored: root.Accessible.ignored
        }
    }
}
