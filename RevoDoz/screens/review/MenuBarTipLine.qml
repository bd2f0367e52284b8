pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// The first-run line that tells where the application lives once the window closes.
Item {
    id: root

    // "filesWaiting" or "allClear".
    property string tip: "filesWaiting"
    property bool trayAvailable: true
    property int horizontalAlignment: Text.AlignLeft

    readonly property string text: ReviewScreenTexts.menuBarTipText(root.tip, root.trayAvailable)

    implicitWidth: icon.width + 4 + label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Symbol {
        id: icon
        x: root.horizontalAlignment === Text.AlignHCenter
           ? Math.max(0, (root.width - icon.width - 4 - label.width) / 2) : 0
        // On the first line of the text.
        y: Math.max(0, (lineMetrics.height - height) / 2)
        name: "tray.glyph"
        size: 12
        color: Theme.accentInk
    }
    FontMetrics {
        id: lineMetrics
        font: label.font
    }
    PlainText {
        id: label
        x: icon.x + icon.width + 4
        width: Math.min(label.implicitWidth, root.width - icon.width - 4)
        text: root.text
        textStyle: Theme.Meta
        ink: Theme.ink3
        color: Theme.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Accessible.ignored: true
    }
}
