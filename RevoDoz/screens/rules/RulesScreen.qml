pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The Rules screen: the ordered rules under a header, filtered from the toolbar; a
// notice instead while month folders pause the rules; an empty state without rules.
// Suggested rules stand above the rules; one just added is brought into view once its
// Added state ends. Rules are edited in a sheet; duplicate, delete and every reorder can be
// undone while the screen stays (Ctrl+Z, Ctrl+Shift+Z), and a deleted rule is announced in a toast.
Item {
    id: root

    required property RuleBook rules
    required property Preferences preferences
    required property Navigation navigation
    required property PlanSuggestionModel planSuggestions
    // Where the editor sheet is reported; optional.
    property WindowPresence presence: null
    // The window the sheet belongs to, for the presence report.
    property string windowIdentifier: "main"
    // How long a suggestion just added keeps its Added look.
    property int addedStateInterval: 1500
    // A rule added from a suggestion, brought into view when the Added state ends.
    property string revealAfterAdded: ""

    readonly property alias listModel: listModel
    readonly property alias editing: editing
    readonly property alias editor: editor
    readonly property alias list: list
    readonly property alias listHeader: listHeader
    readonly property alias unmatchedRow: unmatched
    readonly property alias sheet: sheet
    readonly property alias filterField: filterField
    readonly property alias suggestionSection: suggestionSection
    readonly property bool listHasFocus: list.activeFocus

    // "Change…" and "Open Settings": the window shows the Settings screen.
    signal settingsRequested()
    // A sentence for assistive technology (after a delete).
    signal announced(string text)

    function newRule() {
        editor.openNew();
    }
    function edit(id) {
        editor.openRule(id);
    }
    function select(id) {
        editing.selection = id;
        if (!list.activeFocus)
            list.forceActiveFocus(Qt.MouseFocusReason);
    }
    function reveal(id) {
        const row = listModel.rowOf(id);
        if (row < 0)
            return;
        // Rows above may just have come or gone: place them first.
        suggestionSection.forceLayout();
        listColumn.forceLayout();
        // The least scrolling that shows the row.
        const top = list.y + row * 56;
        follower.show(top, top + 56);
    }
    function moveSelection(offset) {
        const next = listModel.step(editing.selection, offset);
        if (next.length === 0)
            return false;
        editing.selection = next;
        root.reveal(next);
        return true;
    }
    // Moves the rule `offset` rows among those shown; false when there is no row there.
    function moveRule(id, offset) {
        const target = listModel.moveTarget(id, offset);
        return target >= 0 && editing.moveRule(id, target);
    }
    function suggestionAdded(id) {
        // The card's buttons go and would take the focus nowhere: it goes with the
        // selection to the new rule.
        root.revealAfterAdded = id;
        root.select(id);
    }
    // Opens the editor for a draft another screen asked for ("Customize"), once the
    // screen is shown.
    function takeEditorRequest() {
        if (root.visible && root.navigation.ruleEditorRequest !== undefined)
            editor.openRequest(root.navigation);
    }

    RuleListModel {
        id: listModel
        book: root.rules
        preferences: root.preferences
        filter: filterField.text
        onShownIdsChanged: editing.selection = listModel.resolve(editing.selection)
    }

    RuleEditing {
        id: editing
        book: root.rules
        onRevealRequested: id => root.reveal(id)
        // The window's announcer says it.
        onAnnounce: text => root.announced(text)
    }

    RuleDraftEditor {
        id: editor
        book: root.rules
        onSaved: (id, wasNew) => {
            editing.selection = id;
            if (wasNew)
                root.reveal(id);
        }
        onIsOpenChanged: {
            if (root.presence)
                root.presence.setSheet(root.windowIdentifier, editor.isOpen);
        }
    }

    Connections {
        target: root.navigation
        function onRuleEditorRequestChanged() {
            root.takeEditorRequest();
        }
    }
    Component.onCompleted: root.takeEditorRequest()

    // Ends the Added state of a suggestion after a moment, but never while a screen
    // reader is listening: then it lasts until the user acts.
    NoticeTimer {
        id: addedTimer
        readonly property var added: root.planSuggestions.added
        key: addedTimer.added !== undefined && addedTimer.added !== null && !Announcer.screenReaderActive
             ? addedTimer.added.suggestionId : undefined
        interval: root.addedStateInterval
        onExpired: key => {
            if (key === addedTimer.key)
                root.planSuggestions.clearAdded();
        }
    }
    Connections {
        target: root.planSuggestions
        function onAddedChanged() {
            const added = root.planSuggestions.added;
            if ((added !== undefined && added !== null) || root.revealAfterAdded.length === 0)
                return;
            const id = root.revealAfterAdded;
            root.revealAfterAdded = "";
            // After the added row has left the list above.
            Qt.callLater(root.reveal, id);
        }
    }
    onVisibleChanged: {
        if (root.visible) {
            root.takeEditorRequest();
        } else {
            // Rule edits can be undone only while the screen is shown.
            editing.clear();
        }
    }

    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: root.visible && !editor.isOpen && editing.canUndo
        onActivated: editing.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: root.visible && !editor.isOpen && editing.canRedo
        onActivated: editing.redo()
    }
    Shortcut {
        sequences: [StandardKey.New]
        enabled: root.visible && !editor.isOpen
        onActivated: root.newRule()
    }

    // The toolbar: the filter and New Rule, at the trailing edge.
    Row {
        id: toolbar
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.rightMargin: 16
        spacing: 8
        z: 1

        FilterField {
            id: filterField
            objectName: "filterField"
            prompt: qsTr("Filter rules")
            label: qsTr("Filter rules")
        }
        PillButton {
            objectName: "newRuleButton"
            anchors.verticalCenter: filterField.verticalCenter
            variant: PillButton.Primary
            symbol: "plus"
            text: qsTr("New Rule")
            hint: qsTr("New Rule (Ctrl+N)")
            onClicked: root.newRule()
        }
    }

    Item {
        id: content
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Nothing responds until the rules have loaded.
        enabled: root.rules.isLoaded

        CenteredColumn {
            anchors.fill: parent
            visible: listModel.monthFolders

            ByDateNotice {
                objectName: "byDateNotice"
                width: parent.width
                y: 4
                onOpenSettingsRequested: root.settingsRequested()
            }
        }

        RulesEmptyState {
            objectName: "emptyState"
            anchors.fill: parent
            hasSuggestions: suggestionCard.count > 0
            suggestions: RulesSuggestionCard {
                id: suggestionCard
                objectName: "suggestionCard"
                width: parent ? parent.width : 0
                model: root.planSuggestions
            }
            visible: !listModel.monthFolders && root.rules.isLoaded && listModel.totalCount === 0
            onNewRuleRequested: root.newRule()
            onRestoreRequested: editing.restoreDefaults()
        }

        Flickable {
            id: flick
            objectName: "ruleScroller"
            anchors.fill: parent
            visible: !listModel.monthFolders && !(root.rules.isLoaded && listModel.totalCount === 0)
            contentWidth: width
            contentHeight: listColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            FocusFollower {
                id: follower
                flickable: flick
                // The added suggestion keeps its place until the list scrolls to its rule.
                paused: root.revealAfterAdded.length > 0
            }

            Column {
                id: listColumn
                width: flick.width

                Column {
                    id: listHeader
                    width: parent.width
                    topPadding: 4
                    bottomPadding: 12

                    ScreenHeader {
                        objectName: "header"
                        x: list.columnX
                        width: list.columnWidth
                        title: qsTr("Rules")
                        subtitle: listModel.subhead
                    }
                    Column {
                        objectName: "noMatchRow"
                        x: list.columnX
                        width: list.columnWidth
                        visible: listModel.shownCount === 0 && listModel.isFiltering
                        topPadding: 12
                        bottomPadding: 12
                        spacing: 4
                        PlainText {
                            width: parent.width
                            text: RulesTexts.noMatchesText(filterField.text)
                            ink: Theme.secondaryInk
                            wrapMode: Text.Wrap
                        }
                        PillButton {
                            objectName: "clearFilterButton"
                            variant: PillButton.Ghost
                            text: qsTr("Clear Filter")
                            onClicked: filterField.clear()
                        }
                    }
                }

                RulesSuggestionSection {
                    id: suggestionSection
                    objectName: "suggestionSection"
                    width: parent.width
                    columnX: list.columnX
                    columnWidth: list.columnWidth
                    model: root.planSuggestions
                    visible: suggestionSection.count > 0 && !listModel.isFiltering
                    onAdded: ruleId => root.suggestionAdded(ruleId)
                }

                ListView {
                    id: list
                    objectName: "ruleList"
                    width: parent.width
                    // Every row is made: the outer scroller scrolls them with the header.
                    height: list.count * 56
                    interactive: false
                    model: listModel
                    focus: true
                    activeFocusOnTab: true
                    reuseItems: false
                    // Tab stops here: a screen reader names what it reached.
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Rules")

                    readonly property real columnWidth: Math.max(0, Math.min(720, list.width - 80))
                    readonly property real columnX: (list.width - list.columnWidth) / 2

                    moveDisplaced: Transition {
                        enabled: !Motion.reduce
                        NumberAnimation {
                            properties: "y"
                            duration: Motion.quickSpringDuration
                            easing.type: Motion.quickSpringEasing
                        }
                    }
                    move: list.moveDisplaced

                    // Keyboard focus with no rule selected yet: the arrows have no row to
                    // start from, so the card shows where the focus is.
                    Item {
                        id: listCard
                        parent: list
                        x: list.columnX
                        width: list.columnWidth
                        height: list.height
                        z: 3
                        FocusRing {
                            objectName: "listFocusRing"
                            target: listCard
                            outset: 2
                            radius: 16
                            shown: list.activeFocus && editing.selection.length === 0 && list.count > 0
                        }
                    }

                    Keys.onPressed: event => {
                        const selection = editing.selection;
                        if (event.key === Qt.Key_Up && event.modifiers === Qt.NoModifier) {
                            event.accepted = root.moveSelection(-1);
                        } else if (event.key === Qt.Key_Down && event.modifiers === Qt.NoModifier) {
                            event.accepted = root.moveSelection(1);
                        } else if ((event.key === Qt.Key_Up || event.key === Qt.Key_Down) && event.modifiers === Qt.AltModifier
                                   && selection.length > 0) {
                            root.moveRule(selection, event.key === Qt.Key_Up ? -1 : 1);
                            event.accepted = true;
                        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && selection.length > 0) {
                            root.edit(selection);
                            event.accepted = true;
                        } else if (event.key === Qt.Key_D && event.modifiers === Qt.ControlModifier && selection.length > 0) {
                            editing.duplicate(selection);
                            event.accepted = true;
                        } else if ((event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) && selection.length > 0) {
                            editing.deleteRule(selection);
                            event.accepted = true;
                        } else if (event.key === Qt.Key_Menu && selection.length > 0) {
                            const row = list.itemAtIndex(listModel.rowOf(selection));
                            if (row)
                                row.row.openContextMenu(24, row.height / 2);
                            event.accepted = true;
                        }
                    }
                    delegate: Item {
                        id: wrapper
                        required property int index
                        required property string ruleId
                        required property string name
                        required property string title
                        required property bool isEnabled
                        required property bool needsNewerVersion
                        required property bool isInactive
                        required property bool isTrash
                        required property string category
                        required property string destinationText
                        required property string summary
                        required property string accessibilityLabel
                        required property int position
                        required property bool isFirstRule
                        required property int bookIndex
                        readonly property alias row: row

                        width: list.width
                        height: 56
                        // A screen reader reads the rows in the order they sit among their
                        // siblings, and a rule added or moved in the middle comes last there.
                        onIndexChanged: ReadingOrder.sort(wrapper.parent)
                        onParentChanged: ReadingOrder.sort(wrapper.parent)
                        z: row.isDragged ? 2 : 0

                        RuleRow {
                            id: row
                            x: list.columnX
                            y: row.dragOffset
                            width: list.columnWidth
                            height: 56
                            ruleId: wrapper.ruleId
                            name: wrapper.name
                            title: wrapper.title
                            isEnabled: wrapper.isEnabled
                            needsNewerVersion: wrapper.needsNewerVersion
                            isInactive: wrapper.isInactive
                            isTrash: wrapper.isTrash
                            category: wrapper.category
                            destinationText: wrapper.destinationText
                            summary: wrapper.summary
                            accessibilityLabel: wrapper.accessibilityLabel
                            position: wrapper.position
                            isFirstRule: wrapper.isFirstRule
                            isSelected: editing.selection === wrapper.ruleId
                            listHasFocus: root.listHasFocus
                            dragEnabled: !listModel.isFiltering

                            onSelectRequested: root.select(wrapper.ruleId)
                            onEditRequested: root.edit(wrapper.ruleId)
                            onDuplicateRequested: editing.duplicate(wrapper.ruleId)
                            onDeleteRequested: editing.deleteRule(wrapper.ruleId)
                            onMoveToTopRequested: editing.moveRule(wrapper.ruleId, 0)
                            onToggleRequested: root.rules.setEnabled(!wrapper.isEnabled, wrapper.ruleId)
                            onMoveRequested: offset => root.moveRule(wrapper.ruleId, offset)
                            onDropped: offset => {
                                if (listModel.isFiltering)
                                    return;
                                const target = Math.max(0, Math.min(list.count - 1, wrapper.index + Math.round(offset / wrapper.height)));
                                if (target !== wrapper.index)
                                    root.moveRule(wrapper.ruleId, target - wrapper.index);
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: unmatched.implicitHeight + 24 + 32
                    UnmatchedRow {
                        id: unmatched
                        objectName: "unmatchedRow"
                        x: list.columnX
                        y: 24
                        width: list.columnWidth
                        folder: listModel.unmatchedFolder
                        onChangeRequested: root.settingsRequested()
                    }
                }
            }
        }
    }

    RuleDeletedToastView {
        id: toastView
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 - (toastView.shown ? 0 : 8)
        readonly property bool shown: editing.toast !== undefined
        visible: opacity > 0
        opacity: toastView.shown ? 1 : 0
        toast: editing.toast
        onUndoRequested: id => {
            const ruleId = editing.toast !== undefined ? editing.toast.ruleId : "";
            const hadFocus = toastView.undoButton.activeFocus;
            editing.undoDeletion(id);
            // The toast goes with the focus of its Undo: the rule it brought back takes it.
            if (hadFocus && ruleId.length > 0)
                root.select(ruleId);
        }
        onDismissRequested: id => editing.dismissToast(id)

        Behavior on opacity {
            enabled: !Motion.reduce
            NumberAnimation { duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing }
        }
        Behavior on anchors.bottomMargin {
            enabled: !Motion.reduce
            NumberAnimation { duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing }
        }
    }

    RuleEditorSheet {
        id: sheet
        objectName: "editorSheet"
        parent: T.Overlay.overlay
        editor: editor
    }
}
