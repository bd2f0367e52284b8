pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// One row of the Review list: a group's header, one of its files, or the row that
// shows the rest of a long group. All rows of a group share one card; a group's last
// row rounds the card off and leaves a 12-point gap below.
Item {
    id: root

    required property int index
    required property string rowId
    required property string groupId
    required property string kind
    required property bool isLastInGroup
    // header
    required property var name
    required property var category
    required property var isTrash
    required property var destinationPath
    required property var byMonth
    required property var olderThanDays
    required property var fileCount
    required property var selectedCount
    required property var selectionState
    required property var sourceTag
    // file
    required property var fileName
    required property var sourcePath
    required property var isIncluded
    required property var size
    required property var folderName
    // more
    required property var hidden
    required property var isExpanded

    required property ReviewModel review
    property bool showsSource: true
    // The row has the list's keyboard focus.
    property bool isCurrent: false
    property bool listHasFocus: false

    // Rows click to select; the list takes the focus and makes the row current.
    signal activated()

    readonly property bool isHeader: root.kind === "header"
    readonly property bool isFile: root.kind === "file"
    readonly property real rowHeight: root.isHeader ? 52 : 36

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 600
    height: root.rowHeight + (root.isLastInGroup ? 12 : 0)

    RowCardShape {
        id: card
        width: root.width
        height: root.rowHeight
        roundTop: root.isHeader
        roundBottom: root.isLastInGroup
        color: hover.hovered && root.isFile ? Theme.surfaceHover : Theme.surface
    }

    RowSelectionFill {
        visible: root.isCurrent && root.listHasFocus
        width: root.width
        height: root.rowHeight
        radius: root.isHeader || root.isLastInGroup ? 14 : 4
        listHasFocus: true
        color: "transparent"
    }

    HoverHandler {
        id: hover
        enabled: root.isFile
    }

    // One line per kind, all present, one shown: a recycled delegate may change kind.
    GroupHeaderLine {
        visible: root.isHeader
        width: root.width
        height: root.rowHeight
        groupId: root.groupId
        name: root.name ?? ""
        category: root.category ?? "other"
        isTrash: root.isTrash ?? false
        destinationPath: root.destinationPath
        byMonth: root.byMonth ?? false
        olderThanDays: root.olderThanDays
        fileCount: root.fileCount ?? 0
        selectedCount: root.selectedCount ?? 0
        selectionState: root.selectionState ?? "nothing"
        sourceTag: root.sourceTag
        review: root.review
    }
    FileLine {
        visible: root.isFile
        width: root.width
        height: root.rowHeight
        fileName: root.fileName ?? ""
        sourcePath: root.sourcePath ?? ""
        isIncluded: root.isIncluded ?? false
        size: root.size ?? 0
        folderName: root.folderName ?? ""
        showsSource: root.showsSource
        onClicked: {
            root.activated()
            root.review.toggleFile(root.sourcePath)
        }
    }
    ShowMoreLine {
        visible: root.kind === "more"
        width: root.width
        height: root.rowHeight
        hidden: root.hidden ?? 0
        isExpanded: root.isExpanded ?? false
        onClicked: root.review.toggleExpanded(root.groupId)
    }
}
