pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Screens

// One row of the Review list, as wide as the list: its slice of the group's card in the
// reading column, the keyboard highlight, and the row's line (a group's header, one of
// its files, or the row that shows the rest of a long group) inside. All rows of a group
// share one card; the group's last row rounds it off and leaves a 12-point gap below.
Item {
    id: root

    required property int index
    required property string rowId
    required property string groupId
    required property bool isLastInGroup
    // "header", "file" or "more". A row keeps its kind for life: its id names it.
    property string kind
    // The row has the list's keyboard focus.
    property bool isCurrent: false
    property bool listHasFocus: false
    // The pointer rests on the row: a file row's card takes the hover fill.
    property bool hovered: false
    // The row's line, laid in the reading column at the row's height.
    default property alias line: lineHolder.data

    readonly property real rowHeight: root.kind === "header" ? 52 : 36
    readonly property real columnWidth: Math.max(0, Math.min(720, root.width - 80))
    readonly property real columnX: Math.max(40, (root.width - root.columnWidth) / 2)

    width: ListView.view ? ListView.view.width : 600
    height: root.rowHeight + (root.isLastInGroup ? 12 : 0)

    // A screen reader reads the rows in the order of the list's items. Every row that
    // moves or comes sorts them again, so once the last one of a change has its index
    // they are in the model's order.
    onIndexChanged: ReadingOrder.sort(root.parent)
    onParentChanged: ReadingOrder.sort(root.parent)

    RowCardShape {
        x: root.columnX
        width: root.columnWidth
        height: root.rowHeight
        roundTop: root.kind === "header"
        roundBottom: root.isLastInGroup
        color: root.hovered ? Theme.surfaceHover : Theme.surface
    }

    RowSelectionFill {
        visible: root.isCurrent && root.listHasFocus
        x: root.columnX
        width: root.columnWidth
        height: root.rowHeight
        radius: root.kind === "header" || root.isLastInGroup ? 14 : 4
        listHasFocus: true
        color: "transparent"
    }

    Item {
        id: lineHolder
        x: root.columnX
        width: root.columnWidth
        height: root.rowHeight
    }
}
