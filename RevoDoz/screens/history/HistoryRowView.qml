pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// One tidy: what moved, from where, to where, when; Undo; its files on request.
// The rows of one day sit on one card: the first rounds its top, the last its bottom.
Item {
    id: root

    required property int index
    required property HistoryModel history
    required property string entryId
    required property date date
    required property int kind
    required property int fileCount
    required property var destinations
    required property var sources
    required property string tidyState
    required property int restoredCount
    required property int stateTotal
    required property bool isUndone
    required property int undo
    required property int undoCount
    required property int undoOf
    required property bool isTrashOnly
    required property var matches
    required property bool isExpanded
    required property bool isUndoing
    required property var files
    property string timeZoneId
    property bool isFirst: true
    // Shown above the first row of its day.
    property string dayTitle
    property bool isLast: true

    readonly property string title: HistoryTexts.rowTitle(root.kind, root.fileCount, root.isTrashOnly)
    readonly property string detail: HistoryTexts.rowDetail(root.kind, root.sources)
    readonly property string timeText: HistoryTexts.timeText(root.date, root.timeZoneId)
    readonly property bool hovering: hover.hovered

    readonly property real titleHeight: root.isFirst ? dayTitleText.implicitHeight + 8 : 0

    implicitHeight: root.titleHeight + column.implicitHeight + (root.isLast ? 24 : 0)

    // A screen reader reads the rows in the order they sit among their siblings, and a
    // tidy that lands while the list shows, or a row made again on scrolling, comes last.
    onIndexChanged: ReadingOrder.sort(root.parent)
    onParentChanged: ReadingOrder.sort(root.parent)

    PlainText {
        id: dayTitleText
        objectName: "dayTitle"
        x: 8
        width: root.width - 8
        visible: root.isFirst
        text: root.dayTitle
        textStyle: Theme.SectionTitle
        Accessible.role: Accessible.Heading
    }

    // The day's card: this row's slice of one rounded panel, cut where the card goes
    // on above or below (one drawing, so a translucent surface stays even).
    Item {
        anchors.fill: parent
        anchors.topMargin: root.titleHeight
        anchors.bottomMargin: root.isLast ? 24 : 0
        clip: true
        Accessible.ignored: true

        Rectangle {
            y: root.isFirst ? 0 : -20
            width: parent.width
            height: parent.height + (root.isFirst ? 0 : 20) + (root.isLast ? 0 : 20)
            radius: 14
            color: Theme.surface
        }
    }

    Column {
        id: column
        y: root.titleHeight
        width: root.width
        spacing: 0
        opacity: root.isUndone ? 0.55 : 1

        Item {
            id: header
            width: parent.width
            implicitHeight: Math.max(label.implicitHeight, trailing.implicitHeight) + 24

            Rectangle {
                anchors.fill: parent
                visible: root.hovering
                color: Theme.surfaceHover
                radius: 14
                Accessible.ignored: true
            }

            HairlineRule {
                visible: !root.isFirst
                x: 56
                width: parent.width - 56
            }

            AbstractButton {
                id: mainButton
                objectName: "rowButton"
                x: 16
                y: 12
                width: trailing.x - 12 - x
                height: label.implicitHeight
                hoverEnabled: false
                focusPolicy: Qt.StrongFocus
                background: Item {}
                onClicked: root.history.toggleExpansion(root.entryId)
                Keys.onReturnPressed: event => ButtonKeys.press(mainButton, event)
                Keys.onEnterPressed: event => ButtonKeys.press(mainButton, event)
                Accessible.role: Accessible.Button
                Accessible.name: HistoryTexts.rowSpokenLabel(root.title, root.timeText, root.detail)
                // Qt 6.4 has no accessible value or expanded state: the hint carries it.
                Accessible.description: qsTr("Shows the files in this tidy") + ". "
                                        + (root.isExpanded ? qsTr("Expanded") : qsTr("Collapsed"))
                Accessible.onPressAction: mainButton.clicked()

                contentItem: Row {
                    id: label
                    spacing: 12

                    CategorySquircle {
                        size: 28
                        style: root.isTrashOnly ? Theme.categoryStyle("trash")
                             : root.kind === HistoryEnums.HistoryKind.automatic ? Theme.categoryStyle("bolt")
                             : Theme.style("hand.raised", Theme.CatGraphite)
                    }

                    Column {
                        width: mainButton.width - 40
                        spacing: 4

                        PlainText {
                            objectName: "rowTitle"
                            width: parent.width
                            text: root.title
                            textStyle: Theme.GroupTitle
                            Accessible.ignored: true
                        }
                        PlainText {
                            width: parent.width
                            visible: root.detail.length > 0
                            text: root.detail
                            textStyle: Theme.Meta
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            Accessible.ignored: true
                        }
                        Item {
                            width: parent.width
                            height: chips.implicitHeight + 2
                            visible: root.destinations.length > 0

                            FlowRow {
                                id: chips
                                objectName: "chips"
                                y: 2
                                width: parent.width
                                spacing: 6
                                lineSpacing: 6

                                Repeater {
                                    model: root.destinations.slice(0, 4)
                                    delegate: Chip {
                                        required property var modelData
                                        tone: Chip.Category
                                        style: Theme.categoryStyle(modelData.isTrash ? "trash" : modelData.category)
                                        text: CountTexts.groupCountText(modelData.count, modelData.name)
                                        Accessible.ignored: true
                                    }
                                }
                                Chip {
                                    visible: root.destinations.length > 4
                                    tone: Chip.Gray
                                    text: HistoryTexts.hiddenDestinationsText(root.destinations.length)
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }

            Row {
                id: trailing
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 12
                spacing: 12

                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.timeText
                    textStyle: Theme.Meta
                    Accessible.ignored: true
                }
                PlainText {
                    objectName: "stateText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: HistoryTexts.stateText(root.tidyState, root.restoredCount, root.stateTotal)
                    textStyle: Theme.Meta
                }
                PillButton {
                    id: undoButton
                    objectName: "undoButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.undo !== HistoryRowEnums.UndoOfferKind.none
                    // One undo of a tidy at a time: a second press would find nothing to put back.
                    enabled: !root.isUndoing
                    loading: root.isUndoing
                    variant: PillButton.Secondary
                    tracksHover: true
                    symbol: "arrow.uturn.backward"
                    text: HistoryTexts.undoTitle(root.undo, root.undoCount, root.undoOf)
                    onClicked: root.history.undo(root.entryId)
                    Accessible.name: undoButton.text
                    Accessible.description: HistoryTexts.undoHelp(root.undo, root.undoCount, root.undoOf)

                    PlainToolTip {
                        visible: undoButton.hovered && text.length > 0
                        text: HistoryTexts.undoHelp(root.undo, root.undoCount, root.undoOf)
                    }
                }
            }

            HoverHandler {
                id: hover
            }
        }

        // During a search a closed row lists the files that match; an open row lists all.
        // Each list starts at 20 lines whenever it shows again.
        HistoryFileList {
            objectName: "matchList"
            width: parent.width
            visible: !root.isExpanded && root.matches.length > 0
            items: visible ? root.matches : []
            onVisibleChanged: if (!visible) showsAll = false
        }
        HistoryFileList {
            objectName: "fileList"
            width: parent.width
            visible: root.isExpanded
            items: visible && root.files ? root.files : []
            onVisibleChanged: if (!visible) showsAll = false
        }
    }
}
