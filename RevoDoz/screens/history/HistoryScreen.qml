pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts
import Ziru.Screens

// Every tidy the history keeps, by day, with a search by file name and Undo.
Item {
    id: root

    required property HistoryModel history
    // Read by a test; the filter field's keyboard focus.
    readonly property bool filterHasFocus: filter.isFocused
    readonly property bool canUndoLatest: root.history.canUndoLatest

    // "Open Review" in the empty state: the window shows Review without a folder filter.
    signal openReviewRequested()

    implicitWidth: 720
    implicitHeight: 600

    // Each time the screen shows, work out again what can still be put back; and while
    // it shows, after each undo or tidy, which changes that.
    Component.onCompleted: if (root.visible) root.history.refreshUndoAvailability()
    onVisibleChanged: if (root.visible) root.history.refreshUndoAvailability()
    Connections {
        target: root.history
        function onEntriesReplaced() {
            if (root.visible)
                root.history.refreshUndoAvailability()
        }
    }

    Shortcut {
        sequence: "Ctrl+Z"
        // While the field has the focus, Ctrl+Z undoes typing there.
        enabled: root.visible && !filter.isFocused && root.canUndoLatest
        onActivated: root.history.undoLatest()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.canvas
        Accessible.ignored: true
    }

    Row {
        id: toolbar
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.rightMargin: 16
        spacing: 8
        z: 1

        FilterField {
            id: filter
            objectName: "filter"
            prompt: qsTr("Find a file")
            label: qsTr("Find a file")
            text: root.history.searchText
            onTextChanged: root.history.searchText = filter.text

            // The model's text wins also after the field was written to ("Clear Filter").
            Connections {
                target: root.history
                function onSearchTextChanged() {
                    if (filter.text !== root.history.searchText)
                        filter.text = root.history.searchText;
                }
            }
        }

        IconButton {
            id: undoLatestButton
            objectName: "undoLatest"
            anchors.verticalCenter: filter.verticalCenter
            symbol: "arrow.uturn.backward"
            symbolSize: 15
            side: 34
            enabled: root.canUndoLatest
            title: qsTr("Undo Last Ziru")
            onClicked: root.history.undoLatest()

            PlainToolTip {
                visible: undoLatestButton.hovered
                text: filter.isFocused ? qsTr("Undo the most recent tidy")
                                       : qsTr("Undo the most recent tidy (Ctrl+Z)")
            }
        }
    }

    EmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        anchors.topMargin: toolbar.height
        visible: root.history.entryCount === 0
        symbol: "clock.arrow.circlepath"
        title: qsTr("No tidies yet.")
        message: HistoryTexts.emptyMessage()
        actionTitle: qsTr("Open Review")
        actionSymbol: "tray.full"
        hasAction: true
        onActionTriggered: root.openReviewRequested()
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        anchors.topMargin: toolbar.height + 24
        visible: root.history.entryCount > 0
        clip: true
        model: root.history.rows
        // Rows are not recycled: Qt 6.4 keeps a pooled row visible, only culled from
        // drawing, and a screen reader would still read a tidy the search left out.
        reuseItems: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FocusFollower {
            flickable: list
        }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("History")

        readonly property real columnWidth: Math.min(720, list.width - 80)
        readonly property real columnX: (list.width - list.columnWidth) / 2

        section.property: "dayKey"
        section.criteria: ViewSection.FullString
        delegate: HistoryRowView {
            id: rowView
            history: root.history
            timeZoneId: root.history.timeZoneId
            x: list.columnX
            width: list.columnWidth
            dayTitle: HistoryTexts.dayTitle(rowView.ListView.section, root.history.todayKey)
            isFirst: rowView.ListView.previousSection !== rowView.ListView.section
            isLast: rowView.ListView.nextSection !== rowView.ListView.section
        }

        // Header and no-results block sit above the first row, in the margin the list
        // keeps: a header component of the list could not be made in this bound file.
        topMargin: headerBlock.height
        bottomMargin: 32

        Column {
            id: headerBlock
            parent: list.contentItem
            y: -headerBlock.height
            width: list.width
            spacing: 0

            ScreenHeader {
                x: list.columnX
                width: list.columnWidth
                title: qsTr("History")
                subtitle: HistoryTexts.subtitle()
            }
            Item { width: 1; height: 24 }
            HistoryFactsStrip {
                x: list.columnX
                width: list.columnWidth
                facts: root.history.facts
            }
            Item { width: 1; height: 24 }
            HistoryNoResults {
                objectName: "noResults"
                x: list.columnX
                width: list.columnWidth
                visible: list.count === 0
                searchText: root.history.searchText
                onClearFilter: root.history.searchText = ""
            }
        }
    }
}
