pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Three tiles over the list: this week's files, the most common kind, how long history lasts.
Row {
    id: root

    required property var facts
    readonly property real tileWidth: (root.width - 2 * root.spacing) / 3

    spacing: 12

    HistoryFactTile {
        width: root.tileWidth
        label: qsTr("This week")
        value: CountTexts.fileCountText(root.facts.weekCount)
    }
    HistoryFactTile {
        width: root.tileWidth
        label: qsTr("Most common")
        value: HistoryTexts.mostCommonText(root.facts.mostCommon)
    }
    HistoryFactTile {
        width: root.tileWidth
        label: qsTr("History kept for")
        value: CountTexts.dayCountText(root.facts.keptDays)
    }
}
