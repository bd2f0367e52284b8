pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The Review screen: the toolbar, one content by the Review phase, the action bar and
// toast over the bottom edge in every phase, and the Trash question.
FocusScope {
    id: root

    required property ReviewModel review
    required property HistoryModel history
    required property Preferences preferences
    required property SidebarFooterModel footer
    required property Navigation navigation
    required property PlanSuggestionModel planSuggestions
    required property UndoSuggestionModel undoSuggestion
    // Reports the Trash question as a sheet of the main window; none in tests.
    property WindowPresence presence: null
    // Whether the desktop shows our panel icon: the first-run tip says where we live.
    property bool trayAvailable: true

    readonly property int phaseKind: root.review.phase.kind
    readonly property bool canUndoLatest: root.history.canUndoLatest
    readonly property alias filterHasFocus: filter.isFocused
    // Made when a question first waits: the first frame never shows it.
    readonly property T.Dialog trashQuestion: late.question

    function undoLatest() {
        if (root.canUndoLatest)
            root.history.undoLatest()
    }

    function showRules() {
        root.review.folderFilter = undefined
        root.navigation.show(NavigationEnums.MainScreen.rules)
    }

    // A phase's view is made when the phase first comes, inside a host that stands in
    // for it until then.
    function make(host, component) {
        if (host.current && !host.item)
            host.item = component.createObject(host)
    }

    // The views for files, for all tidy and for a question come from their files: their
    // types (the list's rows, the suggestion card's shapes, the dialog) are not loaded
    // before the window's first frame. They load on the engine's loader thread once the
    // screen is made; a view needed sooner waits for its load.
    property var laterViews: ({})
    function loadLaterViews() {
        for (const file of ["ReviewList.qml", "ReviewAllTidy.qml", "TrashQuestion.qml"]) {
            if (!root.laterViews[file])
                root.laterViews[file] = Qt.createComponent(file, Component.Asynchronous)
        }
    }
    function laterView(file) {
        let component = root.laterViews[file]
        if (!component || component.status === Component.Loading) {
            component = Qt.createComponent(file)
            root.laterViews[file] = component
        }
        if (component.status === Component.Error)
            console.error(component.errorString())
        return component
    }
    // As make(), for a view from `file` that fills its host: made at the host's size, so
    // that its own completion sees the size it is drawn at, with `properties`, and with
    // the values of `follows` (functions) as they are now, then following them; `connect`
    // then connects its signals.
    function makeFromFile(host, file, properties, follows, connect) {
        if (!host.current || host.item)
            return
        const initial = Object.assign({ width: host.width, height: host.height }, properties)
        for (const name in follows)
            initial[name] = follows[name]()
        const view = root.laterView(file).createObject(host, initial)
        view.anchors.fill = host
        for (const name in follows)
            view[name] = Qt.binding(follows[name])
        connect(view)
        host.item = view
    }

    // A focused control that goes off or away (Move while it moves, a card that goes)
    // leaves the focus to the screen or the list's scope, where Tab starts again from the
    // top of the window: the list takes it, where keys go on choosing files.
    function lostFocus() {
        const item = root.Window.activeFocusItem
        return (item === root || item === listState) && listState.current && listState.item
    }
    Window.onActiveFocusItemChanged: {
        if (root.lostFocus())
            Qt.callLater(root.focusListIfLost)
    }
    function focusListIfLost() {
        if (root.lostFocus())
            listState.item.listView.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Made at its place's size, so its rows are there at once, and laid out whole
    // before it is first drawn.
    function makeList() {
        if (!listState.current || listState.item)
            return
        root.makeFromFile(listState, "ReviewList.qml", {
            review: root.review,
            footer: root.footer,
            planSuggestions: root.planSuggestions,
            undoSuggestion: root.undoSuggestion,
            focus: true
        }, { trayAvailable: () => root.trayAvailable }, view => view.showRules.connect(root.showRules))
        listState.item.settle()
    }
    function makeAllTidy() {
        root.makeFromFile(allTidyState, "ReviewAllTidy.qml", {
            review: root.review,
            history: root.history,
            preferences: root.preferences,
            undoSuggestion: root.undoSuggestion
        }, { trayAvailable: () => root.trayAvailable, canUndo: () => root.canUndoLatest },
        view => view.undoLatest.connect(root.undoLatest))
    }

    // What the first frame does not show: the Trash question and the "more" menu.
    QtObject {
        id: late
        property T.Dialog question: null
        property ThemedMenu menu: null
    }

    function makeTrashQuestion() {
        const asked = root.review.confirmation
        if (late.question || asked === undefined || asked === null)
            return
        // Made at once, so it opens for the question that made it: it may be open before
        // its handlers below follow it, so the sheet takes its state from then on.
        const question = root.laterView("TrashQuestion.qml").createObject(root, {
            parent: T.Overlay.overlay,
            objectName: "trashQuestion",
            question: asked
        })
        // One question, two places: the popover may answer it too, which closes it here.
        question.question = Qt.binding(() => root.review.confirmation)
        late.question = question
        if (question.opened && root.presence)
            root.presence.setSheet("main", true)
    }

    function makeMoreMenu() {
        if (!late.menu)
            late.menu = moreMenuComponent.createObject(root)
    }

    function handleKey(event, target) {
        const action = ReviewKeyboard.action(event.key, event.modifiers, event.isAutoRepeat, target)
        if (action !== ReviewKeyboard.Move)
            return false
        if (bar.visible && bar.item && bar.item.moveButton.enabled)
            root.review.moveSelection()
        // A match is handled whether or not the model then acts.
        return true
    }

    Keys.onPressed: (event) => {
        event.accepted = root.handleKey(event, filter.isFocused ? ReviewKeyboard.Filter : ReviewKeyboard.Screen)
    }

    Shortcut {
        sequence: "Ctrl+R"
        enabled: root.visible
        context: Qt.WindowShortcut
        onActivated: root.review.rescan()
    }

    // Toolbar
    Item {
        id: toolbar
        width: root.width
        height: 52

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            FilterField {
                id: filter
                objectName: "filterField"
                anchors.verticalCenter: parent.verticalCenter
                prompt: qsTr("Filter files")
                label: qsTr("Filter files")
                text: root.review.filterText
                onTextChanged: root.review.filterText = filter.text
            }
            IconButton {
                objectName: "checkButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.clockwise"
                symbolSize: 15
                title: qsTr("Check for new files (Ctrl+R)")
                onClicked: root.review.rescan()
            }
            IconButton {
                id: moreButton
                objectName: "moreButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "ellipsis.circle"
                symbolSize: 15
                title: qsTr("More actions")
                onClicked: {
                    root.makeMoreMenu()
                    late.menu.popup(moreButton, 0, moreButton.height + 2)
                }
            }
        }
    }

    // Made after the window's first frame, or when first opened if that comes sooner.
    Connections {
        target: late.menu ? null : root.Window.window
        function onFrameSwapped() { Qt.callLater(root.makeMoreMenu) }
    }

    Component {
        id: moreMenuComponent
        ThemedMenu {
            id: moreMenu
            objectName: "moreMenu"

            PlainMenuItem {
                objectName: "expandAll"
                text: qsTr("Expand All Groups")
                onTriggered: root.review.expandAll()
            }
            PlainMenuItem {
                objectName: "collapseAll"
                text: qsTr("Collapse All Groups")
                onTriggered: root.review.collapseAll()
            }
            MenuSeparator {}
            ThemedMenu {
                id: showMenu
                objectName: "showInFileManager"
                title: qsTr("Show in File Manager")
            }
            PlainMenuItem {
                objectName: "openRules"
                text: qsTr("Open Rules")
                onTriggered: root.showRules()
            }
            MenuSeparator {}
            PlainMenuItem {
                objectName: "undoLast"
                text: qsTr("Undo Last Ziru")
                enabled: root.canUndoLatest
                onTriggered: root.undoLatest()
            }

            // The "Show in File Manager" entries, one per watched folder, in their order.
            function buildFolderEntries() {
                while (showMenu.count > 0) {
                    const entry = showMenu.itemAt(0)
                    showMenu.removeItem(entry)
                    entry.destroy()
                }
                for (const path of root.preferences.watchedFolders)
                    showMenu.addItem(folderEntry.createObject(null, { path: path }))
            }
            Connections {
                target: root.preferences
                function onWatchedFoldersChanged() { moreMenu.buildFolderEntries() }
            }
            Component.onCompleted: moreMenu.buildFolderEntries()
        }
    }

    // Content by phase: each state is shown alone; the new one fades in, the all-tidy
    // state also growing from 0.98. The list shows at once: rows fading in from nothing
    // would take clicks before anyone could see them. The other states are made the
    // first time their phase comes, then kept: the window's first frame shows one.
    Item {
        id: content
        objectName: "phaseContent"
        anchors.top: toolbar.bottom
        anchors.bottom: root.bottom
        width: root.width

        readonly property Item item: {
            switch (root.phaseKind) {
            case ReviewDisplayEnums.PhaseKind.blocked: return blockedState.item
            case ReviewDisplayEnums.PhaseKind.allTidy: return allTidyState.item
            case ReviewDisplayEnums.PhaseKind.folderClear: return folderClearState.item
            case ReviewDisplayEnums.PhaseKind.files:
            case ReviewDisplayEnums.PhaseKind.noMatches: return listState
            default: return loadingState
            }
        }
        onItemChanged: {
            appear.complete()
            if (Motion.reduce || !content.item || content.item === listState)
                return
            appear.target = content.item
            appear.scaling = root.phaseKind === ReviewDisplayEnums.PhaseKind.allTidy
            appear.restart()
        }

        ParallelAnimation {
            id: appear
            property Item target: null
            property bool scaling: false
            NumberAnimation { target: appear.target; property: "opacity"; from: 0; to: 1; duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing }
            NumberAnimation { target: appear.target; property: "scale"; from: appear.scaling ? 0.98 : 1; to: 1; duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing }
        }

        ReviewLoading {
            id: loadingState
            anchors.fill: parent
            visible: content.item === loadingState
        }
        Item {
            id: blockedState
            readonly property bool current: root.phaseKind === ReviewDisplayEnums.PhaseKind.blocked
            property Item item: null
            anchors.fill: parent
            visible: blockedState.current
            onCurrentChanged: root.make(blockedState, blockedComponent)
            Component.onCompleted: root.make(blockedState, blockedComponent)
        }
        Item {
            id: allTidyState
            readonly property bool current: root.phaseKind === ReviewDisplayEnums.PhaseKind.allTidy
            property Item item: null
            anchors.fill: parent
            visible: allTidyState.current
            onCurrentChanged: root.makeAllTidy()
            Component.onCompleted: root.makeAllTidy()
        }
        Item {
            id: folderClearState
            readonly property bool current: root.phaseKind === ReviewDisplayEnums.PhaseKind.folderClear
            property Item item: null
            anchors.fill: parent
            visible: folderClearState.current
            onCurrentChanged: root.make(folderClearState, folderClearComponent)
            Component.onCompleted: root.make(folderClearState, folderClearComponent)
        }
        // Made when files first wait or a filter first matches nothing, laid out whole
        // before it is shown, so no row moves after the list appears.
        FocusScope {
            id: listState
            readonly property bool current: root.phaseKind === ReviewDisplayEnums.PhaseKind.files
                                            || root.phaseKind === ReviewDisplayEnums.PhaseKind.noMatches
            // The list, made from its file.
            property var item: null
            anchors.fill: parent
            visible: listState.current
            focus: true
            onCurrentChanged: root.makeList()
            Component.onCompleted: root.makeList()
        }

        Component {
            id: blockedComponent
            ReviewBlocked {
                anchors.fill: parent
                folders: visible ? root.review.phase.folders : []
                review: root.review
                footer: root.footer
                preferences: root.preferences
            }
        }
        Component {
            id: folderClearComponent
            ReviewFolderClear {
                anchors.fill: parent
                folder: visible ? root.review.phase.folder : ""
                review: root.review
                trayAvailable: root.trayAvailable
                onShowAllFolders: root.review.folderFilter = undefined
            }
        }
    }

    // Leaving the screen ends the Added state of the suggestion card.
    onVisibleChanged: {
        if (!root.visible)
            root.planSuggestions.clearAdded()
    }

    // Bottom overlay: the toast over the action bar, in every phase.
    Column {
        id: overlay
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 12

        // Made when the first toast comes.
        Item {
            id: toastView
            readonly property bool current: root.review.toast !== undefined
            property ReviewToast item: null
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: toastView.item ? toastView.item.width : 0
            implicitHeight: toastView.item ? toastView.item.height : 0
            visible: toastView.current
            onCurrentChanged: root.make(toastView, toastComponent)
            Component.onCompleted: root.make(toastView, toastComponent)
            // Rises 8 points into place while it fades in.
            onVisibleChanged: {
                if (toastView.visible && !Motion.reduce)
                    rise.restart()
            }
            transform: Translate { id: lift }
        }
        Component {
            id: toastComponent
            ReviewToast {
                objectName: "toast"
                review: root.review
                history: root.history
                toast: root.review.toast
                onAnnounce: (text) => Announcer.announce(text)
            }
        }
        ParallelAnimation {
            id: rise
            NumberAnimation { target: toastView; property: "opacity"; from: 0; to: 1; duration: Motion.quickSpringDuration }
            NumberAnimation { target: lift; property: "y"; from: 8; to: 0; duration: Motion.quickSpringDuration; easing.type: Motion.quickSpringEasing }
        }

        // Made when files first wait, as the phases' views are.
        Item {
            id: bar
            readonly property bool current: root.phaseKind === ReviewDisplayEnums.PhaseKind.files
            property ReviewActionBar item: null
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: bar.item ? bar.item.width : 0
            implicitHeight: bar.item ? bar.item.height : 0
            visible: bar.current
            onCurrentChanged: root.make(bar, barComponent)
            Component.onCompleted: root.make(bar, barComponent)
        }
        Component {
            id: barComponent
            ReviewActionBar {
                review: root.review
            }
        }
    }

    Connections {
        target: root.review
        function onConfirmationChanged() { root.makeTrashQuestion() }
    }
    // The question's answers and its sheet, in this screen's context: nothing answers
    // for the question while the screen goes.
    Connections {
        target: late.question
        function onConfirmed(confirmation) { root.review.confirmTrash(confirmation) }
        function onCancelled() { root.review.cancelConfirmation() }
        function onOpenedChanged() {
            if (root.presence)
                root.presence.setSheet("main", late.question.opened)
        }
    }

    Component {
        id: folderEntry
        PlainMenuItem {
            property string path
            text: ReviewScreenTexts.lastPathComponent(path)
            onTriggered: FileManager.showFolder(path)
        }
    }
    Component.onCompleted: {
        root.loadLaterViews()
        root.makeTrashQuestion()
    }
}
