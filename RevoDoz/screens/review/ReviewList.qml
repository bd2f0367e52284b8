pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Qt.labs.qmlmodels
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The scrolling body of Review while files wait: the header, the notices and
// suggestion cards, then one row per group header, file and show-more row. With a
// filter that matches nothing it shows only the no-matches state.
//
// What is drawn, what a screen reader finds and what a click changes are always the
// row model's rows: the list keeps its model in every state, rows come and go without
// transitions (a row caught mid-transition by the next change was left behind, drawn,
// clickable and read out), and delegates are not recycled, so a row never carries
// another row's state.
Item {
    id: root

    required property ReviewModel review
    required property SidebarFooterModel footer
    property bool trayAvailable: true
    // The suggestion cards above the groups.
    required property PlanSuggestionModel planSuggestions
    required property UndoSuggestionModel undoSuggestion

    signal showRules()

    readonly property bool noMatches: root.review.phase.kind === ReviewDisplayEnums.PhaseKind.noMatches

    clip: true
    readonly property alias listView: list

    // Made late, the list lays its header out at once: positioners place their items
    // only at the next polish, and the rows under the header would move down after
    // the list first shows. Outside a window there is nothing to settle (some items
    // polish only in one): its first frame lays the list out before drawing it.
    function settle() {
        if (!root.Window.window)
            return
        const polish = (item) => {
            for (let i = 0; i < item.children.length; ++i)
                polish(item.children[i])
            item.ensurePolished()
        }
        polish(header)
        list.ensurePolished()
    }

    // Never shown: the one place a hairline's thickness is worked out.
    HairlineRule {
        id: hairlineMeasure
        visible: false
    }

    ListView {
        id: list
        objectName: "reviewList"
        anchors.fill: parent
        // With nothing matching the filter the model has no rows: the list stays, empty.
        model: root.review.rowModel
        clip: true
        reuseItems: false
        // Rows are made as they scroll in, not ahead: each costs about 100 KB, and a list
        // of thousands of waiting files is mostly never scrolled through.
        cacheBuffer: 0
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
            if (list.contentY <= list.originY - list.shownMargin + 0.5)
                list.contentY = list.originY - list.topMargin
            list.shownMargin = list.topMargin
        }
        bottomMargin: 80
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: ReviewTexts.headlineText(root.review.headline)
        // A hairline's thickness for the rows' dividers: one lookup of the screen for the
        // list, not one per row.
        readonly property real hairline: hairlineMeasure.thickness

        // The keyboard's row stays in sight, and so does a control in a row that Tab
        // reaches: above the action bar that floats over the list's foot.
        FocusFollower {
            id: follower
            flickable: list
            bottomInset: list.bottomMargin
        }
        function revealCurrent() {
            const item = list.currentItem as ReviewRow
            if (!item || !list.activeFocus)
                return
            // The first row brings the header above it, when both fit.
            const lowest = list.originY - list.topMargin
            const bottom = item.y + item.rowHeight
            const fits = bottom - lowest <= list.height - list.bottomMargin
            follower.show(list.currentIndex === 0 && fits ? lowest : item.y, bottom)
        }
        onCurrentIndexChanged: list.revealCurrent()

        // Clicking a file row makes it the keyboard's row too.
        function activate(index: int) {
            list.currentIndex = index
            list.forceActiveFocus(Qt.MouseFocusReason)
        }

        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: ReviewRowEnums.RowContentKind.header

                ReviewRow {
                    id: headerRow
                    required property string name
                    required property string category
                    required property bool isTrash
                    required property var destinationPath
                    required property bool byMonth
                    required property var olderThanDays
                    required property int fileCount
                    required property int selectedCount
                    required property int selectionState
                    required property var sourceTag

                    kind: ReviewRowEnums.RowContentKind.header
                    isCurrent: list.currentIndex === headerRow.index
                    listHasFocus: list.activeFocus

                    GroupHeaderLine {
                        width: headerRow.columnWidth
                        height: headerRow.rowHeight
                        groupId: headerRow.groupId
                        name: headerRow.name
                        category: headerRow.category
                        isTrash: headerRow.isTrash
                        destinationPath: headerRow.destinationPath
                        byMonth: headerRow.byMonth
                        olderThanDays: headerRow.olderThanDays
                        fileCount: headerRow.fileCount
                        selectedCount: headerRow.selectedCount
                        selectionState: headerRow.selectionState
                        sourceTag: headerRow.sourceTag
                        review: root.review
                        // The list keeps the keyboard focus; a screen reader follows its current row.
                        Accessible.focused: headerRow.showsSelection
                    }
                }
            }

            DelegateChoice {
                roleValue: ReviewRowEnums.RowContentKind.file

                ReviewRow {
                    id: fileRow
                    required property string fileName
                    required property string sourcePath
                    required property bool isIncluded
                    required property real size
                    required property string folderName

                    kind: ReviewRowEnums.RowContentKind.file
                    isCurrent: list.currentIndex === fileRow.index
                    listHasFocus: list.activeFocus
                    hovered: line.hovered

                    FileLine {
                        id: line
                        objectName: "fileLine"
                        width: fileRow.columnWidth
                        height: fileRow.rowHeight
                        fileName: fileRow.fileName
                        sourcePath: fileRow.sourcePath
                        isIncluded: fileRow.isIncluded
                        size: fileRow.size
                        folderName: fileRow.folderName
                        showsSource: root.review.folderFilter === undefined
                        dividerThickness: list.hairline
                        Accessible.focused: fileRow.showsSelection
                        onClicked: {
                            list.activate(fileRow.index)
                            root.review.toggleFile(fileRow.sourcePath)
                        }
                    }
                }
            }

            DelegateChoice {
                roleValue: ReviewRowEnums.RowContentKind.more

                ReviewRow {
                    id: moreRow
                    required property int hidden
                    required property bool isExpanded

                    kind: ReviewRowEnums.RowContentKind.more
                    isCurrent: list.currentIndex === moreRow.index
                    listHasFocus: list.activeFocus

                    ShowMoreLine {
                        width: moreRow.columnWidth
                        height: moreRow.rowHeight
                        hidden: moreRow.hidden
                        isExpanded: moreRow.isExpanded
                        dividerThickness: list.hairline
                        Accessible.focused: moreRow.showsSelection
                        onClicked: root.review.toggleExpanded(moreRow.groupId)
                    }
                }
            }
        }

        Keys.onPressed: (event) => {
            const item = list.currentItem
            const kind = item ? item.kind : -1
            const target = kind === ReviewRowEnums.RowContentKind.file ? ReviewKeyboard.FileRow
                         : kind === ReviewRowEnums.RowContentKind.header ? ReviewKeyboard.HeaderRow
                         : kind === ReviewRowEnums.RowContentKind.more ? ReviewKeyboard.ShowMoreRow : ReviewKeyboard.Screen
            const action = ReviewKeyboard.action(event.key, event.modifiers, event.isAutoRepeat, target)
            switch (action) {
            case ReviewKeyboard.ToggleFile:
                root.review.toggleFile(item.sourcePath)
                break
            case ReviewKeyboard.ToggleGroup:
                root.review.toggleGroup(item.groupId)
                break
            case ReviewKeyboard.ToggleExpanded:
                root.review.toggleExpanded(item.groupId)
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
    // follows the list's scroll position instead, standing right above the first row.
    Item {
        id: header
        visible: !root.noMatches
        width: list.width
        height: headerColumn.height + 24 + 4
        y: list.originY - list.contentY - height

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

    // Beside the list, over its empty viewport. Made when a filter first matches
    // nothing: most lists never show it.
    property ReviewNoMatches noMatchesState: null
    function makeNoMatchesState() {
        if (root.noMatches && !root.noMatchesState)
            root.noMatchesState = noMatchesComponent.createObject(root)
    }
    onNoMatchesChanged: root.makeNoMatchesState()
    Component.onCompleted: root.makeNoMatchesState()
    Component {
        id: noMatchesComponent
        ReviewNoMatches {
            anchors.fill: parent
            visible: root.noMatches
            text: root.review.phase.text ?? ""
            review: root.review
        }
    }
}
