pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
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
    // A row keeps its kind for life: its id names it.
    property int kind: ReviewRowEnums.RowContentKind.file
    // The row has the list's keyboard focus.
    property bool isCurrent: false
    property bool listHasFocus: false
    // The pointer rests on the row: a file row's card takes the hover fill.
    property bool hovered: false
    // The row's line, laid in the reading column at the row's height.
    default property alias line: lineHolder.data

    readonly property real rowHeight: root.kind === ReviewRowEnums.RowContentKind.header ? 52 : 36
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
        roundTop: root.kind === ReviewRowEnums.RowContentKind.header
        roundBottom: root.isLastInGroup
        color: root.hovered ? Theme.surfaceHover : Theme.surface
    }

    // The keyboard highlight, made when the row first is the focused list's current row:
    // at most one row shows it at a time, and most never do. Over the card, under the
    // line (which stands one step up).
    property RowSelectionFill selectionFill: null
    readonly property bool showsSelection: root.isCurrent && root.listHasFocus
    function makeSelectionFill() {
        if (root.showsSelection && !root.selectionFill)
            root.selectionFill = selectionFillComponent.createObject(root)
    }
    onShowsSelectionChanged: root.makeSelectionFill()
    Component.onCompleted: root.makeSelectionFill()
    Component {
        id: selectionFillComponent
        RowSelectionFill {
            visible: root.showsSelection
            x: root.columnX
            width: root.columnWidth
            height: root.rowHeight
            radius: root.kind === ReviewRowEnums.RowContentKind.header || root.isLastInGroup ? 14 : 4
            listHasFocus: true
            color: "transparent"
        }
    }

    Item {
        id: lineHolder
        z: 1
        x: root.columnX
        width: root.columnWidth
        height: root.rowHeight
    }
}
