pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A labelled row of the Settings form: the title and an optional help text on the
// leading side, the row's control on the trailing side.
Item {
    id: root

    property string title
    // Already built by the caller; empty for none.
    property string help
    default property alias control: controlHolder.data
    // The first row of a section draws no hairline above itself.
    property bool first: false

    width: parent ? parent.width : implicitWidth
    implicitWidth: labels.implicitWidth + controlHolder.width + 48
    implicitHeight: Math.max(labels.implicitHeight, controlHolder.height) + 20

    HairlineRule {
        visible: !root.first
        x: 12
        width: root.width - 24
    }

    Column {
        id: labels
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: controlHolder.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            objectName: "rowTitle"
            width: parent.width
            text: root.title
            wrapMode: Text.WordWrap
        }
        PlainText {
            objectName: "rowHelp"
            width: parent.width
            visible: root.help.length > 0
            text: root.help
            textStyle: Theme.Meta
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }

    Item {
        id: controlHolder
        readonly property Item first: controlHolder.children.length > 0 ? controlHolder.children[0] : null
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: controlHolder.first ? controlHolder.first.width : 0
        height: controlHolder.first ? controlHolder.first.height : 0
    }
}
