pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// A tidy's files: the first 20, then "Show All" for the rest.
Column {
    id: root

    property var items: []
    property bool showsAll: false
    readonly property int limit: 20

    leftPadding: 56
    rightPadding: 16
    bottomPadding: 12
    spacing: 0

    Repeater {
        model: root.showsAll || root.items.length <= root.limit ? root.items : root.items.slice(0, root.limit)
        delegate: HistoryFileLine {
            required property var modelData
            width: root.width - root.leftPadding - root.rightPadding
            item: modelData
        }
    }

    Item {
        visible: !root.showsAll && root.items.length > root.limit
        width: showAll.implicitWidth
        height: visible ? showAll.implicitHeight + 4 : 0

        PillButton {
            id: showAll
            objectName: "showAll"
            y: 4
            variant: PillButton.Ghost
            tracksHover: false
            text: HistoryTexts.showAllFilesTitle(root.items.length)
            onClicked: root.showsAll = true
            Accessible.name: showAll.text
        }
    }
}
