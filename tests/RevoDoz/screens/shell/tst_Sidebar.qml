import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing
import Ziru.Texts

// The sidebar: which row is selected for every screen and folder filter, choosing rows,
// the counts on the badges and the Watching group.
TestCase {
    id: testCase
    name: "Sidebar"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {
            app: Fixture.app
        }
    }

    property var window: null

    function init() {
        Fixture.reset()
        window = createTemporaryObject(windowComponent, testCase)
        window.show()
        window.requestActivate()
        tryVerify(() => window.active)
        waitForRendering(window.contentItem)
    }

    function row(name) {
        const item = findChild(window.contentItem, name)
        verify(item !== null, "no row " + name)
        return item
    }

    function selectedRows() {
        const names = ["row_review", "row_rules", "row_history", "row_settings", "folder_Desktop", "folder_Downloads"]
        return names.filter(name => {
            const item = findChild(window.contentItem, name)
            return item !== null && item.selected
        })
    }

    // Whoever changes the screen or the folder filter, exactly one row shows it.
    function test_selectionFollowsNavigation_data() {
        return [
            { tag: "Review without a filter", screen: NavigationEnums.MainScreen.review, folder: "", rows: ["row_review"] },
            { tag: "no screen counts as Review", screen: "none", folder: "", rows: ["row_review"] },
            { tag: "a filter on a folder no longer watched selects no row", screen: NavigationEnums.MainScreen.review, folder: "gone", rows: [] },
            { tag: "Review filtered to Downloads", screen: NavigationEnums.MainScreen.review, folder: "downloads", rows: ["folder_Downloads"] },
            { tag: "Review filtered to Desktop", screen: NavigationEnums.MainScreen.review, folder: "desktop", rows: ["folder_Desktop"] },
            { tag: "Rules, although Review keeps a filter", screen: NavigationEnums.MainScreen.rules, folder: "downloads", rows: ["row_rules"] },
            { tag: "History", screen: NavigationEnums.MainScreen.history, folder: "", rows: ["row_history"] },
            { tag: "Settings", screen: NavigationEnums.MainScreen.settings, folder: "desktop", rows: ["row_settings"] },
        ]
    }

    function test_selectionFollowsNavigation(data) {
        if (data.folder !== "")
            Fixture.setFolderFilter(data.folder === "desktop" ? Fixture.desktop
                                    : data.folder === "downloads" ? Fixture.downloads : "/gone/Photos")
        Fixture.setScreen(data.screen)
        compare(selectedRows(), data.rows)
    }

    function test_choosingRows_data() {
        return [
            { tag: "Rules", row: "row_rules", screen: NavigationEnums.MainScreen.rules, filter: undefined, selected: ["row_rules"] },
            { tag: "History", row: "row_history", screen: NavigationEnums.MainScreen.history, filter: undefined, selected: ["row_history"] },
            { tag: "Settings", row: "row_settings", screen: NavigationEnums.MainScreen.settings, filter: undefined, selected: ["row_settings"] },
            { tag: "a folder shows Review filtered to it", row: "folder_Downloads", screen: NavigationEnums.MainScreen.review,
              filter: "downloads", selected: ["folder_Downloads"] },
            { tag: "Review clears the filter", row: "row_review", screen: NavigationEnums.MainScreen.review, filter: undefined,
              selected: ["row_review"] },
        ]
    }

    // Starting from Settings with Review filtered to Desktop.
    function test_choosingRows(data) {
        Fixture.app.sidebar.showScreen(NavigationEnums.MainScreen.settings)
        Fixture.setFolderFilter(Fixture.desktop)
        mouseClick(row(data.row))
        compare(Fixture.app.navigation.screen, data.screen)
        compare(Fixture.folderFilter, data.filter === undefined ? "" : Fixture.downloads)
        compare(selectedRows(), data.selected)
        tryVerify(() => window.sidebarList.activeFocus)
    }

    // An assistive press chooses a row as a click does.
    function test_accessiblePressChooses() {
        row("row_history").Accessible.pressAction()
        compare(Fixture.app.navigation.screen, NavigationEnums.MainScreen.history)
    }

    function test_arrowKeysMoveTheSelection() {
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => window.sidebarList.activeFocus)
        keyClick(Qt.Key_Down)
        compare(Fixture.app.navigation.screen, NavigationEnums.MainScreen.rules)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(Fixture.folderFilter, Fixture.desktop)
        keyClick(Qt.Key_Up)
        compare(Fixture.app.navigation.screen, NavigationEnums.MainScreen.history)
        compare(Fixture.folderFilter, "")
        // A screen reader follows the selected row while the list has the focus.
        verify(row("row_history").Accessible.focused)
        verify(!row("row_rules").Accessible.focused)
    }

    // Many watched folders in a short window: the arrow keys' row is scrolled into sight,
    // Settings at the foot too.
    function test_theSelectedRowStaysInSight() {
        const folders = [Fixture.desktop, Fixture.downloads]
        for (let i = 0; i < 16; ++i)
            folders.push(Fixture.desktop.replace("Desktop", "Folder " + i))
        Fixture.app.preferences.watchedFolders = folders
        window.height = 420
        window.requestActivate()
        tryVerify(() => window.sidebarList.activeFocus)
        const scroller = window.sidebarList.parent.parent
        tryVerify(() => scroller.contentHeight > scroller.height)
        for (let i = 0; i < 22; ++i) {
            keyClick(Qt.Key_Down)
            wait(50)
            const rows = window.sidebarList.children[0].children
            let shown = null
            for (let r = 0; r < rows.length; ++r) {
                if (rows[r].selected)
                    shown = rows[r]
            }
            verify(shown !== null)
            const top = shown.mapToItem(scroller.contentItem, 0, 0).y
            verify(top >= scroller.contentY - 0.5 && top + shown.height <= scroller.contentY + scroller.height + 0.5,
                   shown.title + " at " + top + ", view from " + scroller.contentY)
        }
        verify(row("row_settings").selected)
    }

    function test_badges() {
        Fixture.setRuleCount(3)
        const counts = {}
        counts[Fixture.desktop] = 2
        counts[Fixture.downloads] = 1232
        Fixture.setWaiting(counts, [])
        compare(findChild(row("row_review"), "badge").visible, true)
        compare(row("row_review").badge, "1,234")
        compare(row("row_rules").badge, "3")
        compare(row("folder_Desktop").badge, "2")
        compare(row("folder_Downloads").badge, "1,232")
        compare(row("row_history").badge, "")
        compare(findChild(row("row_history"), "badge").visible, false)
        compare(row("row_settings").badge, "")
        compare(row("row_review").Accessible.name, "Review, 1,234")
    }

    function test_zeroCountsShowABadge() {
        compare(row("row_review").badge, "0")
        compare(row("row_rules").badge, "0")
        compare(row("folder_Downloads").badge, "0")
        verify(findChild(row("folder_Desktop"), "badge").visible)
    }

    function test_folderRows() {
        compare(row("folder_Desktop").symbol, "desktopcomputer")
        compare(row("folder_Downloads").symbol, "arrow.down.circle")
        verify(findChild(window.contentItem, "watchingHeader").visible)
        // Below History, above Settings.
        verify(row("folder_Desktop").y > row("row_history").y)
        verify(row("folder_Downloads").y > row("folder_Desktop").y)
        verify(row("row_settings").y > row("folder_Downloads").y)
    }

    // A folder whose name holds a line break keeps its row one line high.
    function test_aFolderNameWithALineBreakStaysOnOneLine() {
        const folder = Fixture.desktop.replace("Desktop", "In\nbox")
        Fixture.app.preferences.watchedFolders = [Fixture.desktop, folder]
        tryVerify(() => findChild(window.contentItem, "folder_In\nbox") !== null)
        const title = findChild(row("folder_In\nbox"), "rowTitle")
        compare(title.text, "In\u240Abox")
        compare(title.lineCount, 1)
    }

    function test_noWatchedFolders() {
        Fixture.app.preferences.watchedFolders = []
        compare(findChild(window.contentItem, "folder_Desktop"), null)
        verify(!findChild(window.contentItem, "watchingHeader").visible)
    }

    // Hovering the watching status shows its detail, made on the first hover.
    function test_footerDetailOnHover() {
        Fixture.app.preferences.watching = false
        const bar = findChild(window.contentItem, "footerBar")
        mouseMove(bar, 20, bar.height / 2)
        tryVerify(() => bar.toolTip !== null)
        compare(bar.toolTip.text, ShellTexts.footerDetail(Fixture.app.sidebarFooter.state))
        compare(bar.toolTip.text, "Paused. New files aren’t checked until you resume.")
        tryCompare(bar.toolTip, "visible", true, 3000)
        mouseMove(window.contentItem, 600, 300)
        tryCompare(bar.toolTip, "visible", false, 3000)
    }
}
