pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The scrolling body of Review while files wait: the header, the notices and
// suggestion cards, then one row per group header, file and show-more row. Rows are
// made only as they scroll into view. With a filter that matches nothing it shows
// only the no-matches state.
Item {
    id: root

    required property ReviewModel review
    required property SidebarFooterModel footer
    property bool trayAvailable: true
    // The suggestion cards above the groups.
    required property PlanSuggestionModel planSuggestions
    required property UndoSuggestionModel undoSuggestion

    signal showRules()

    readonly property bool noMatches: root.review.phase.kind === "noMatches"

    clip: true
    readonly property alias listView: list

    ReviewNoMatches {
        anchors.fill: parent
        visible: root.noMatches
        text: root.review.phase.text
        review: root.review
    }

    ListView {
        id: list
        objectName: "reviewList"
        anchors.fill: parent
        visible: !root.noMatches
        model: root.noMatches ? null : root.review.rowModel
        clip: true
        reuseItems: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        currentIndex: -1
        // The header scrolls with the rows: it sits above them, in the top margin.
        topMargin: header.height
        // A list shown from its top stays at its top when the header grows or shrinks.
        property real shownMargin: 0
        onTopMarginChanged: {
            if (list.contentY <= -list.shownMargin + 0.5)
                list.contentY = -list.topMargin
            list.shownMargin = list.topMargin
        }
        bottomMargin: 80
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: Texts.reviewHeadlineText(root.review.headline)

        // Rows come in from the trailing edge and leave the same way; a plain fade, or
        // nothing, under Reduce Motion.
        add: Motion.reduce ? null : addTransition
        remove: Motion.reduce ? null : removeTransition
        displaced: Motion.reduce ? null : displacedTransition

        Transition {
            id: addTransition
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Motion.quickEaseOutDuration }
            NumberAnimation { property: "x"; from: 24; to: 0; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
        }
        Transition {
            id: removeTransition
            NumberAnimation { property: "opacity"; to: 0; duration: Motion.quickEaseOutDuration }
            NumberAnimation { property: "x"; to: 24; duration: Motion.quickEaseOutDuration }
        }
        Transition {
            id: displacedTransition
            NumberAnimation { properties: "y"; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
            // A displaced row that was caught mid-way by an add shows fully.
            NumberAnimation { property: "opacity"; to: 1; duration: 0 }
            NumberAnimation { property: "x"; to: 0; duration: 0 }
        }

        delegate: Item {
            id: slot
            required property int index
            required property string rowId
            required property string groupId
            required property string kind
            required property bool isLastInGroup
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
            required property var fileName
            required property var sourcePath
            required property var isIncluded
            required property var size
            required property var folderName
            required property var hidden
            required property var isExpanded

            width: list.width
            height: row.height

            ReviewRow {
                id: row
                x: Math.max(40, (slot.width - width) / 2)
                width: Math.max(0, Math.min(720, slot.width - 80))
                index: slot.index
                rowId: slot.rowId
                groupId: slot.groupId
                kind: slot.kind
                isLastInGroup: slot.isLastInGroup
                name: slot.name
                category: slot.category
                isTrash: slot.isTrash
                destinationPath: slot.destinationPath
                byMonth: slot.byMonth
                olderThanDays: slot.olderThanDays
                fileCount: slot.fileCount
                selectedCount: slot.selectedCount
                selectionState: slot.selectionState
                sourceTag: slot.sourceTag
                fileName: slot.fileName
                sourcePath: slot.sourcePath
                isIncluded: slot.isIncluded
                size: slot.size
                folderName: slot.folderName
                hidden: slot.hidden
                isExpanded: slot.isExpanded
                review: root.review
                showsSource: root.review.folderFilter === undefined
                isCurrent: list.currentIndex === slot.index
                listHasFocus: list.activeFocus
                onActivated: {
                    list.currentIndex = slot.index
                    list.forceActiveFocus(Qt.MouseFocusReason)
                }
            }
        }

        Keys.onPressed: (event) => {
            const current = list.currentItem ? list.currentItem.kind : ""
            const target = current === "file" ? ReviewKeyboard.FileRow
                         : current === "header" ? ReviewKeyboard.HeaderRow : ReviewKeyboard.Screen
            const action = ReviewKeyboard.action(event.key, event.modifiers, event.isAutoRepeat, target)
            const item = list.currentItem
            switch (action) {
            case ReviewKeyboard.ToggleFile:
                root.review.toggleFile(item.sourcePath)
                break
            case ReviewKeyboard.ToggleGroup:
                root.review.toggleGroup(item.groupId)
                break
            case ReviewKeyboard.AskToTrashGroup:
                root.review.askToTrashGroup(item.groupId)
                break
            case ReviewKeyboard.SelectAll:
                root.review.selectAll()
                break
            case ReviewKeyboard.SelectNone:
                root.review.selectNone()
                break
            default:
                // Return and Ctrl+Return belong to the screen's Move button.
                event.accepted = false
                return
            }
            event.accepted = true
        }
        onActiveFocusChanged: {
            if (list.activeFocus && list.currentIndex < 0 && list.count > 0)
                list.currentIndex = 0
        }
    }

    // Not the list's own header: Qt 6.4 cannot make a bound header component. It
    // follows the list's scroll position instead.
    Item {
        id: header
        visible: list.visible
        width: list.width
        height: headerColumn.height + 24 + 4
        y: -list.contentY - height

        CenteredColumn {
            id: centred
            y: 4
            width: parent.width
            height: headerColumn.height

            ReviewHeader {
                id: headerColumn
                width: centred.columnWidth
                review: root.review
                footer: root.footer
                trayAvailable: root.trayAvailable
                planSuggestions: root.planSuggestions
                undoSuggestion: root.undoSuggestion
                onShowRules: root.showRules()
            }
        }
    }
}
