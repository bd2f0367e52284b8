pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The title block of a screen: a large title, a subtitle under it, and trailing controls
// that sit on the title's first baseline, at least 12 points away.
Item {
    id: root

    property string title
    property string subtitle
    // Set by a caller that changes the title or subtitle as part of an animation:
    // the characters that change then roll to their new value.
    property bool animatesChanges: false
    default property alias trailing: trailingHolder.data

    implicitWidth: titles.implicitWidth + 12 + trailingHolder.width
    implicitHeight: Math.max(titles.implicitHeight, trailingHolder.y + trailingHolder.height)

    Column {
        id: titles
        anchors.left: parent.left
        anchors.right: trailingHolder.left
        anchors.rightMargin: 12
        spacing: 8

        RollingText {
            id: titleText
            objectName: "title"
            width: parent.width
            text: root.title
            textStyle: Theme.Display
            animatesChanges: root.animatesChanges
        }
        RollingText {
            objectName: "subtitle"
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            textStyle: Theme.Subhead
            animatesChanges: root.animatesChanges
        }
    }

    Item {
        id: trailingHolder
        readonly property Item first: trailingHolder.children.length > 0 ? trailingHolder.children[0] : null
        anchors.right: parent.right
        width: trailingHolder.childrenRect.width
        height: trailingHolder.childrenRect.height
        y: titleText.baselineOffset - (trailingHolder.first ? trailingHolder.first.baselineOffset : 0)
    }
}
