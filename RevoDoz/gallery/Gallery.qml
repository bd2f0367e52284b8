pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

ApplicationWindow {
    id: root

    // Page names, each a file <name>.qml of this module.
    required property list<string> pages
    // Only the page, no list of pages: for screenshots.
    property bool bare: false
    property int currentIndex: 0
    readonly property real pageHeight: loader.height + 2 * 32

    width: 900
    height: 720
    visible: true
    title: "Ziru Gallery"
    color: Theme.canvas

    Rectangle {
        id: sidebar
        visible: !root.bare
        width: root.bare ? 0 : 200
        height: parent.height
        color: Theme.surface

        ListView {
            anchors.fill: parent
            anchors.margins: 8
            model: root.pages
            delegate: ItemDelegate {
                id: entry
                required property string modelData
                required property int index
                width: ListView.view.width
                highlighted: entry.index === root.currentIndex
                contentItem: PlainText {
                    text: entry.modelData.replace(/Page$/, "")
                    textStyle: Theme.Body
                }
                onClicked: root.currentIndex = entry.index
            }
        }
    }

    ScrollView {
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        contentWidth: availableWidth
        contentHeight: loader.height + 64

        Loader {
            id: loader
            x: 32
            y: 32
            width: parent.width - 64
            source: root.pages.length > 0 ? Qt.resolvedUrl("pages/" + root.pages[root.currentIndex] + ".qml") : ""
        }
    }
}
