pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The second line of a suggested rule, the first layout that fits the width: the
// examples and the subline; the examples cut to 160 points and the subline; the
// subline alone; the subline wrapped onto two lines.
Item {
    id: root

    // Empty: no example part.
    property string examples
    property string subline

    readonly property string examplePart: root.examples.length > 0 ? root.examples + " · " : ""
    readonly property real sublineWidth: sublineMetrics.advanceWidth
    readonly property real exampleWidth: exampleMetrics.advanceWidth
    // 1 to 4, the alternative shown.
    readonly property int layout: {
        if (root.examplePart.length === 0)
            return root.sublineWidth <= root.width ? 3 : 4
        if (root.exampleWidth + root.sublineWidth <= root.width)
            return 1
        if (Math.min(root.exampleWidth, 160) + root.sublineWidth <= root.width)
            return 2
        return root.sublineWidth <= root.width ? 3 : 4
    }

    implicitWidth: root.exampleWidth + root.sublineWidth
    implicitHeight: root.layout === 4 ? wrapped.implicitHeight : single.implicitHeight
    height: implicitHeight
    Accessible.ignored: true

    TextMetrics {
        id: sublineMetrics
        font: Theme.font(Theme.Meta)
        text: root.subline
    }
    TextMetrics {
        id: exampleMetrics
        font: Theme.font(Theme.Meta)
        text: root.examplePart
    }

    Row {
        visible: root.layout !== 4
        spacing: 0

        PlainText {
            visible: root.layout === 1 || root.layout === 2
            width: root.layout === 2 ? Math.min(implicitWidth, 160) : implicitWidth
            text: root.examplePart
            textStyle: Theme.Meta
            elide: Text.ElideMiddle
            Accessible.ignored: true
        }
        PlainText {
            id: single
            text: root.subline
            textStyle: Theme.Meta
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
    PlainText {
        id: wrapped
        visible: root.layout === 4
        width: root.width
        text: root.subline
        textStyle: Theme.Meta
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
