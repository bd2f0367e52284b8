pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Screens
import Ziru.Texts

// One file of a tidy: its name, where it went, whether it came back, and a way to show it.
Item {
    id: root

    required property var item
    readonly property bool canReveal: root.item.currentPath.length > 0 && !root.item.failed
    readonly property string status: HistoryTexts.fileStatus(root.item)

    implicitHeight: Math.max(28, line.implicitHeight)
    Accessible.role: Accessible.ListItem
    Accessible.name: [root.item.name, root.item.destination, root.status].filter(part => part.length > 0).join(", ")

    Row {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: "image://fileicon/" + encodeURIComponent(root.item.name)
            asynchronous: true
            Accessible.ignored: true
        }
        PlainText {
            id: name
            objectName: "fileName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, line.width - 28 - 8 - destination.shownWidth - trailing.width - 12)
            text: NameTexts.oneLine(root.item.name)
            textStyle: Theme.Body
            elide: Text.ElideMiddle
            maximumLineCount: 1
            Accessible.ignored: true
        }
        Row {
            id: destination
            readonly property real shownWidth: visible ? width + 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            visible: root.item.destination.length > 0
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.right"
                size: 10
                color: Theme.secondaryInk
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(60, line.width * 0.35))
                text: root.item.destination
                textStyle: Theme.Meta
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.status.length > 0
            text: root.status
            textStyle: Theme.Meta
            Accessible.ignored: true
        }
        IconButton {
            objectName: "reveal"
            visible: root.canReveal
            symbol: "magnifyingglass"
            title: qsTr("Show in File Manager")
            onClicked: FileRevealer.reveal(root.item.currentPath)
        }
    }
}
