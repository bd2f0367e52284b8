pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The main window: the sidebar, and beside it the notice bar over one screen at a time.
// A screen starts afresh on every visit and fades in; the keyboard focus goes back to
// the sidebar after every change of screen. The window never quits the program itself:
// it asks through quitRequested(), and the program quits once the work in flight is done.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    required property AppModel app
    // Set by the program: texts that point at the panel use the wording without one.
    property bool hasTray: false
    property bool sidebarShown: true
    // Dragged between 200 and 260 points; opens at 216.
    property real sidebarWidth: 216
    readonly property real minimumSidebarWidth: 200
    readonly property real maximumSidebarWidth: 260

    // No selection counts as Review.
    readonly property int screen: root.app.navigation.screen ?? NavigationEnums.MainScreen.review
    readonly property bool canUndo: root.app.history.canUndoLatest
    // The Rules screen's undoable edits while it is shown: there Ctrl+Z undoes them, and
    // the menu says so.
    readonly property RuleEditing ruleEditing: root.screen === NavigationEnums.MainScreen.rules && screenLoader.item
        ? (screenLoader.item as RulesScreen)?.editing ?? null : null
    // Made from its file when first asked for: its types do not load with the window.
    property Window aboutWindow: null
    // The primary menu: not on the first frame, so made right after it, or at once when
    // asked for sooner (ensurePrimaryMenu). Its shortcuts are the window's own and work
    // before it exists.
    property ThemedMenu primaryMenu: null
    readonly property alias sidebarList: sidebar.rowList
    readonly property alias screenLoader: screenLoader

    signal quitRequested()

    // Shows a screen: clears Review's folder filter, then brings the
    // window forward (through the program, which opens it when it is closed).
    function showScreen(screen) {
        root.app.sidebar.showScreen(screen)
        root.app.presence.open("main")
    }
    function focusSidebar() {
        if (root.sidebarShown)
            sidebar.rowList.forceActiveFocus(Qt.OtherFocusReason)
    }
    function toggleSidebar() {
        root.sidebarShown = !root.sidebarShown
        if (root.sidebarShown)
            Qt.callLater(root.focusSidebar)
    }
    function undoLatest() {
        if (root.canUndo)
            root.app.history.undoLatest()
    }
    function ensurePrimaryMenu() {
        if (!root.primaryMenu)
            root.primaryMenu = primaryMenuComponent.createObject(root.contentItem, { parent: root.contentItem })
        return root.primaryMenu
    }
    function showAbout() {
        if (!root.aboutWindow)
            root.aboutWindow = Qt.createComponent("AboutWindow.qml").createObject(root)
        root.aboutWindow.show()
        root.aboutWindow.raise()
        root.aboutWindow.requestActivate()
    }

    title: Qt.application.displayName
    width: 1080
    height: 720
    minimumWidth: 820
    minimumHeight: 560
    color: Theme.canvas

    // After the new screen is in place, so that a screen taking focus as it loads
    // does not keep it.
    onScreenChanged: Qt.callLater(root.focusSidebar)
    onVisibleChanged: {
        if (root.visible)
            Qt.callLater(root.focusSidebar)
    }
    Component.onCompleted: Qt.callLater(root.focusSidebar)

    SuggestionsOpener {
        navigation: root.app.navigation
        presence: root.app.presence
        active: root.visible
    }

    Shortcut {
        objectName: "shortcutReview"
        sequence: "Ctrl+1"
        context: Qt.ApplicationShortcut
        onActivated: root.showScreen(NavigationEnums.MainScreen.review)
    }
    Shortcut {
        objectName: "shortcutRules"
        sequence: "Ctrl+2"
        context: Qt.ApplicationShortcut
        onActivated: root.showScreen(NavigationEnums.MainScreen.rules)
    }
    Shortcut {
        objectName: "shortcutHistory"
        sequence: "Ctrl+3"
        context: Qt.ApplicationShortcut
        onActivated: root.showScreen(NavigationEnums.MainScreen.history)
    }
    Shortcut {
        objectName: "shortcutSettings"
        sequences: ["Ctrl+4", "Ctrl+,"]
        context: Qt.ApplicationShortcut
        onActivated: root.showScreen(NavigationEnums.MainScreen.settings)
    }
    Shortcut {
        objectName: "shortcutQuit"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.quitRequested()
    }
    Shortcut {
        objectName: "shortcutRescan"
        sequence: "Ctrl+R"
        // The popup gives Ctrl+R and Ctrl+Z meanings of its own.
        context: Qt.WindowShortcut
        // Review has its own Ctrl+R.
        enabled: root.screen !== NavigationEnums.MainScreen.review
        onActivated: root.app.review.rescan()
    }
    Shortcut {
        objectName: "shortcutUndo"
        sequence: "Ctrl+Z"
        context: Qt.WindowShortcut
        // History and Rules give Ctrl+Z their own meaning (the search field, the rule edits).
        enabled: root.canUndo && root.screen !== NavigationEnums.MainScreen.history && root.screen !== NavigationEnums.MainScreen.rules
        onActivated: root.undoLatest()
    }
    Shortcut {
        objectName: "shortcutSidebar"
        sequence: "F9"
        context: Qt.WindowShortcut
        onActivated: root.toggleSidebar()
    }

    FirstFrame {
        window: root
        // On the next turn of the event loop: the frame's news comes first.
        onShownChanged: Qt.callLater(root.ensurePrimaryMenu)
    }

    Component {
        id: primaryMenuComponent

        ThemedMenu {
            id: primaryMenu
            objectName: "primaryMenu"

            FocusReturn {
                popup: primaryMenu
            }

            MenuCommand { objectName: "menuReview"; text: qsTr("Review"); shortcut: "Ctrl+1"; onTriggered: root.showScreen(NavigationEnums.MainScreen.review) }
            MenuCommand { objectName: "menuRules"; text: qsTr("Rules"); shortcut: "Ctrl+2"; onTriggered: root.showScreen(NavigationEnums.MainScreen.rules) }
            MenuCommand { objectName: "menuHistory"; text: qsTr("History"); shortcut: "Ctrl+3"; onTriggered: root.showScreen(NavigationEnums.MainScreen.history) }
            MenuCommand { objectName: "menuSettingsScreen"; text: qsTr("Settings"); shortcut: "Ctrl+4"; onTriggered: root.showScreen(NavigationEnums.MainScreen.settings) }
            MenuSeparator {}
            // Ctrl+Z means what the screen in front gives it: the rule edits on Rules, the
            // last tidy elsewhere.
            MenuCommand {
                objectName: "menuUndo"
                text: !root.ruleEditing ? qsTr("Undo Last Tidy")
                    : root.ruleEditing.canUndo
                    //: Main menu on the Rules screen. The placeholder is the rule edit, e.g. Delete Rule.
                    ? qsTr("Undo %1").arg(root.ruleEditing.undoText) : qsTr("Undo")
                shortcut: "Ctrl+Z"
                enabled: root.ruleEditing ? root.ruleEditing.canUndo : root.canUndo
                onTriggered: root.ruleEditing ? root.ruleEditing.undo() : root.undoLatest()
            }
            MenuCommand {
                objectName: "menuRedo"
                // Only where Ctrl+Shift+Z redoes something: on the Rules screen.
                visible: root.ruleEditing !== null
                height: root.ruleEditing !== null ? implicitHeight : 0
                text: root.ruleEditing && root.ruleEditing.canRedo
                    //: Main menu on the Rules screen. The placeholder is the rule edit, e.g. Duplicate Rule.
                    ? qsTr("Redo %1").arg(root.ruleEditing.redoText) : qsTr("Redo")
                shortcut: "Ctrl+Shift+Z"
                enabled: root.ruleEditing !== null && root.ruleEditing.canRedo
                onTriggered: root.ruleEditing.redo()
            }
            MenuCommand {
                objectName: "menuSidebar"
                text: root.sidebarShown ? qsTr("Hide Sidebar") : qsTr("Show Sidebar")
                shortcut: "F9"
                onTriggered: root.toggleSidebar()
            }
            MenuSeparator {}
            MenuCommand {
                objectName: "menuAbout"
                text: qsTr("About %1").arg(Qt.application.displayName)
                onTriggered: root.showAbout()
            }
            MenuCommand {
                objectName: "menuUpdates"
                //: Button in Settings and the app menu.
                text: qsTr("Check for Updates…")
                enabled: root.app.updates.canCheck
                onTriggered: root.app.updates.checkForUpdates()
            }
            MenuSeparator {}
            MenuCommand { objectName: "menuQuit"; text: qsTr("Quit"); shortcut: "Ctrl+Q"; onTriggered: root.quitRequested() }
        }
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        visible: root.sidebarShown
        width: root.sidebarShown ? root.sidebarWidth : 0
        height: parent.height
        sidebar: root.app.sidebar
        footer: root.app.sidebarFooter
        onMenuRequested: button => root.ensurePrimaryMenu().popup(button, 0, button.height)
        focus: true
        // The focus rests on the list after every change of screen: Review's Move stays the
        // window's default button (Return) while it does. The sidebar's buttons keep their keys.
        Keys.onPressed: (event) => {
            const review = root.screen === NavigationEnums.MainScreen.review && sidebar.rowList.activeFocus
                ? screenLoader.item as ReviewScreen : null
            event.accepted = review !== null && review.handleKey(event, ReviewKeyboard.Screen)
        }
    }

    // The sidebar's trailing edge, dragged to resize it. Above the screen beside it,
    // whose leading edge it overlaps: a screen that takes presses there (a Flickable)
    // would otherwise swallow the half of the handle past the sidebar.
    MouseArea {
        objectName: "sidebarResizer"
        visible: root.sidebarShown
        z: 1
        x: sidebar.width - 3
        width: 6
        height: parent.height
        cursorShape: Qt.SplitHCursor
        preventStealing: true
        property real pressX: 0
        property real pressWidth: 0
        onPressed: (mouse) => { pressX = mapToItem(null, mouse.x, 0).x; pressWidth = root.sidebarWidth }
        onPositionChanged: (mouse) => {
            const delta = mapToItem(null, mouse.x, 0).x - pressX
            root.sidebarWidth = Math.max(root.minimumSidebarWidth, Math.min(root.maximumSidebarWidth, pressWidth + delta))
        }
        Accessible.ignored: true
    }

    Item {
        id: detail
        objectName: "detail"
        anchors.left: sidebar.visible ? sidebar.right : parent.left
        anchors.right: parent.right
        height: parent.height

        Rectangle {
            anchors.fill: parent
            color: Theme.canvas
            Accessible.ignored: true
        }

        IconButton {
            objectName: "showSidebarButton"
            visible: !root.sidebarShown
            x: 8
            y: 8
            z: 1
            symbol: "sidebar.left"
            symbolSize: 15
            title: qsTr("Show Sidebar")
            onClicked: root.toggleSidebar()
        }

        DataNoticeBar {
            id: noticeBar
            objectName: "noticeBar"
            width: detail.width
            health: root.app.health
        }

        // One screen at a time, made afresh on every change: nothing of a screen's own
        // state outlives its visit.
        Item {
            id: screenLoader
            objectName: "screenLoader"
            anchors.top: noticeBar.bottom
            anchors.bottom: parent.bottom
            width: detail.width

            property Item item: null
            // The screen shown; what `item` was made for: the change of the screen while the
            // window is made and the window's completion both ask for the first screen,
            // which is made once.
            readonly property int shown: root.screen
            property int madeFor: -1
            // The later screens' components, each made from its file on the first visit.
            property var components: ({})

            function load() {
                if (screenLoader.item && screenLoader.madeFor === screenLoader.shown)
                    return
                screenFade.stop()
                if (screenLoader.item) {
                    screenLoader.item.visible = false
                    screenLoader.item.destroy()
                }
                const fades = !Motion.reduce
                const later = screenLoader.shown === NavigationEnums.MainScreen.review
                    ? null : root.laterScreen(screenLoader.shown)
                if (later && !screenLoader.components[later.file])
                    screenLoader.components[later.file] = Qt.createComponent(later.file)
                const component = later ? screenLoader.components[later.file] : reviewScreen
                screenLoader.madeFor = screenLoader.shown
                screenLoader.item = component.createObject(screenLoader, Object.assign({
                    width: Qt.binding(() => screenLoader.width),
                    height: Qt.binding(() => screenLoader.height),
                    opacity: fades ? 0 : 1
                }, later ? later.properties : {}))
                if (later && screenLoader.item)
                    later.connect(screenLoader.item)
                if (fades) {
                    screenFade.target = screenLoader.item
                    screenFade.restart()
                }
            }

            onShownChanged: screenLoader.load()
            Component.onCompleted: screenLoader.load()
        }
        // The new screen fades in; the old one is gone at once.
        NumberAnimation {
            id: screenFade
            property: "opacity"
            from: 0
            to: 1
            duration: Motion.quickEaseOutDuration
            easing.type: Motion.quickEaseOutEasing
        }
    }

    Component {
        id: reviewScreen
        ReviewScreen {
            review: root.app.review
            history: root.app.history
            preferences: root.app.preferences
            footer: root.app.sidebarFooter
            navigation: root.app.navigation
            planSuggestions: root.app.planSuggestions
            undoSuggestion: root.app.undoSuggestion
            presence: root.app.presence
            trayAvailable: root.hasTray
        }
    }
    // The first screen's type comes with the window; the others are loaded from their
    // files on their first visit, so that the window's first frame does not wait for
    // them: each with its file, its properties and what its signals do.
    function laterScreen(screen) {
        switch (screen) {
        case NavigationEnums.MainScreen.rules:
            return {
                file: "../rules/RulesScreen.qml",
                properties: {
                    rules: root.app.rules,
                    preferences: root.app.preferences,
                    navigation: root.app.navigation,
                    planSuggestions: root.app.planSuggestions,
                    presence: root.app.presence
                },
                connect: screen => {
                    screen.settingsRequested.connect(() => root.showScreen(NavigationEnums.MainScreen.settings))
                    screen.announced.connect(text => Announcer.announce(text))
                }
            }
        case NavigationEnums.MainScreen.history:
            return {
                file: "../history/HistoryScreen.qml",
                properties: { history: root.app.history },
                connect: screen => screen.openReviewRequested.connect(
                    () => root.showScreen(NavigationEnums.MainScreen.review))
            }
        default:
            return {
                file: "../settings/SettingsScreen.qml",
                properties: {
                    settings: root.app.settings,
                    preferences: root.app.preferences,
                    automatic: root.app.automatic,
                    rules: root.app.rules,
                    presence: root.app.presence,
                    updates: root.app.updates
                },
                connect: screen => screen.announcement.connect(message => Announcer.announce(message))
            }
        }
    }

    AnnouncementRegion {}
}
