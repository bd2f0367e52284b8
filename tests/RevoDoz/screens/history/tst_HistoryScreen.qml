import QtQuick
import QtTest
import Ziru.Screens
import Ziru.Testing

Item {
    id: stage
    width: 900
    height: 900

    Component {
        id: screenComponent
        HistoryScreen {
            width: 900
            height: 900
        }
    }

TestCase {
    id: testCase
    name: "HistoryScreen"
    when: windowShown

    function makeScreen(history) {
        Fixture.reset(history)
        const screen = createTemporaryObject(screenComponent, stage, { history: Fixture.history })
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function find(item, name) {
        return findChild(item, name)
    }

    // Every visible item under `item` whose objectName is `name`.
    function findAll(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name && child.visible)
                found.push(child)
            found = found.concat(findAll(child, name))
        }
        return found
    }

    // The first item under `item`, by the visual tree, whose objectName is `name`.
    function findVisual(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const inner = findVisual(child, name)
            if (inner)
                return inner
        }
        return null
    }

    function rowViews(screen) {
        const list = find(screen, "historyList")
        return findAll(list.contentItem, "rowButton").map(button => button.parent.parent.parent)
    }

    function cleanup() {
        Fixture.releaseUndos()
    }

    function test_emptyHistoryShowsTheEmptyState() {
        const screen = makeScreen("empty")
        const empty = find(screen, "emptyState")
        verify(empty.visible)
        // The shared empty state, as Review's and Rules' are.
        verify(empty instanceof EmptyState)
        compare(find(empty, "emptyTitle").text, "No tidies yet.")
        verify(!find(screen, "historyList").visible)
        // The toolbar stays: the field, and Undo Last disabled.
        verify(find(screen, "filter").visible)
        verify(!find(screen, "undoLatest").enabled)

        let opened = 0
        screen.openReviewRequested.connect(() => ++opened)
        const openReview = find(empty, "emptyAction")
        compare(openReview.text, "Open Review")
        mouseClick(openReview)
        compare(opened, 1)
        openReview.Accessible.pressAction()
        compare(opened, 2)
    }

    function test_daySectionsNewestFirst() {
        const screen = makeScreen("list")
        const list = find(screen, "historyList")
        verify(list.visible)
        compare(list.count, 4)
        const titles = findAll(list.contentItem, "rowTitle").map(title => title.text)
        compare(titles, ["Tidied 2 files automatically", "Moved 2 files", "Moved 3 files",
                         "Tidied 1 file automatically"])
        compare(Fixture.history.todayKey, "2026-06-10")
        const days = findAll(list.contentItem, "dayTitle").map(title => title.text)
        compare(days, ["Today", "Yesterday", "Friday, June 5"])
    }

    // A screen reader reads the rows in the order they sit among their siblings: a tidy
    // that lands while the list shows is read first, where it is drawn.
    function test_aNewTidyIsReadFirst() {
        const screen = makeScreen("list")
        const list = find(screen, "historyList")
        Fixture.addTidy(5)
        tryCompare(list, "count", 5)
        list.forceLayout()
        const titles = rowViews(screen).map(row => row.title)
        compare(titles, ["Moved 5 files", "Tidied 2 files automatically", "Moved 2 files", "Moved 3 files",
                         "Tidied 1 file automatically"])
    }

    // Tab goes through every tidy's buttons; the list scrolls to each, so the focused one
    // is never out of sight.
    function test_tabKeepsTheFocusedButtonInSight() {
        const screen = makeScreen("list")
        screen.height = 420
        const list = find(screen, "historyList")
        waitForRendering(screen)
        find(screen, "filter").forceActiveFocus()
        let seen = 0
        let lowest = 0
        for (let i = 0; i < 16; ++i) {
            keyClick(Qt.Key_Tab)
            wait(20)
            const item = screen.Window.activeFocusItem
            let inList = false
            for (let at = item; at; at = at.parent)
                inList = inList || at === list.contentItem
            if (!inList)
                continue
            const top = item.mapToItem(list.contentItem, 0, 0).y
            verify(top >= list.contentY - 0.5 && top + item.height <= list.contentY + list.height + 0.5,
                   "focused " + item + " at " + top + ", view from " + list.contentY)
            seen += 1
            lowest = Math.max(lowest, top)
        }
        verify(seen >= 4)
        verify(lowest > list.height, "Tab reached only the first screenful")
    }

    function test_searchWithNoResultKeepsTheListAndClears() {
        const screen = makeScreen("list")
        const filter = find(screen, "filter")
        filter.text = "  zebra "
        compare(Fixture.history.searchText, "  zebra ")
        const list = find(screen, "historyList")
        verify(list.visible)
        tryCompare(list, "count", 0)
        const noResults = findVisual(list.contentItem, "noResults")
        tryVerify(() => noResults.visible)
        compare(find(noResults, "noResultsTitle").text, "No tidy has moved a file called “  zebra ”.")

        mouseClick(find(noResults, "clearFilter"))
        compare(Fixture.history.searchText, "")
        compare(filter.text, "")
        tryCompare(list, "count", 4)
        tryVerify(() => !noResults.visible)
    }

    function test_searchListsTheMatchingFilesOfClosedRows() {
        const screen = makeScreen("list")
        find(screen, "filter").text = "invoice 2"
        const list = find(screen, "historyList")
        tryCompare(list, "count", 1)
        waitForRendering(screen)
        const names = findAll(list.contentItem, "fileName").map(name => name.text)
        compare(names, ["invoice 2.png"])
    }

    // What a search leaves out is gone, for a screen reader too: no row the list no longer
    // holds stays behind as a visible item, hidden from sight only.
    function test_aSearchLeavesOnlyItsRows() {
        const screen = makeScreen("list")
        const list = find(screen, "historyList")
        const all = list.count
        verify(all > 1)
        compare(rowViews(screen).length, all)
        find(screen, "filter").text = "invoice 2"
        tryCompare(list, "count", 1)
        waitForRendering(screen)
        compare(rowViews(screen).length, 1)
        find(screen, "filter").text = ""
        tryCompare(list, "count", all)
        waitForRendering(screen)
        compare(rowViews(screen).length, all)
    }

    function test_expansionShowsTwentyThenAll() {
        const screen = makeScreen("many")
        const list = find(screen, "historyList")
        compare(list.count, 2)
        let rows = rowViews(screen)
        const big = rows.find(row => row.fileCount === 21)
        verify(big)
        verify(!big.isExpanded)
        compare(findAll(big, "fileName").length, 0)

        mouseClick(find(big, "rowButton"))
        tryCompare(big, "isExpanded", true)
        waitForRendering(screen)
        compare(findAll(big, "fileName").length, 20)
        const showAll = findAll(big, "showAll")[0]
        compare(showAll.text, "Show All 21")
        showAll.Accessible.pressAction()
        waitForRendering(screen)
        compare(findAll(big, "fileName").length, 21)
        compare(findAll(big, "showAll").length, 0)

        // Closing discards the list; opening again starts at 20.
        find(big, "rowButton").Accessible.pressAction()
        tryCompare(big, "isExpanded", false)
        mouseClick(find(big, "rowButton"))
        tryCompare(big, "isExpanded", true)
        waitForRendering(screen)
        compare(findAll(big, "fileName").length, 20)
    }

    // From the keyboard a row opens and closes as a click does: Space, Return or Enter.
    function test_keysOpenAndCloseARow_data() {
        return [
            { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier },
            { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
            { tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
        ]
    }

    function test_keysOpenAndCloseARow(data) {
        const screen = makeScreen("many")
        const big = rowViews(screen).find(row => row.fileCount === 21)
        const button = find(big, "rowButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key, data.modifiers)
        tryCompare(big, "isExpanded", true)
        keyClick(data.key, data.modifiers)
        tryCompare(big, "isExpanded", false)
    }

    function test_chipsShowFourThenTheRest() {
        const screen = makeScreen("many")
        const spread = rowViews(screen).find(row => row.fileCount === 6)
        const chips = find(spread, "chips")
        const shown = []
        for (let i = 0; i < chips.children.length; ++i) {
            if (chips.children[i].visible && chips.children[i].text !== undefined)
                shown.push(chips.children[i].text)
        }
        compare(shown.length, 5)
        compare(shown[4], "+2")
    }

    function test_undoOfARowIsDisabledWhileItRuns() {
        const screen = makeScreen("list")
        Fixture.holdUndos()
        const newest = rowViews(screen).find(row => row.entryId === Fixture.entryId(0))
        const undo = find(newest, "undoButton")
        verify(undo.visible)
        verify(undo.enabled)

        mouseClick(undo)
        tryCompare(undo, "enabled", false)
        compare(Fixture.undoCalls, 1)
        // Neither a click nor an assistive press undoes it again.
        mouseClick(undo)
        undo.Accessible.pressAction()
        Fixture.history.undo(Fixture.entryId(0))
        compare(Fixture.undoCalls, 1)
        // Undo Last waits too.
        verify(!find(screen, "undoLatest").enabled)

        Fixture.releaseUndos()
        tryVerify(() => Fixture.isUndone(Fixture.entryId(0)))
        const undone = rowViews(screen).find(row => row.entryId === Fixture.entryId(0))
        tryCompare(undone, "isUndone", true)
        compare(find(undone, "stateText").text, "Undone")
        verify(!find(undone, "undoButton").visible)
    }

    // Once an undo left a changed file behind, the row offers nothing more to put back.
    function test_aPartialUndoOffersWhatCanStillGoBack() {
        const screen = makeScreen("list")
        Fixture.leaveChangedFiles()
        // The tidy of three invoices.
        const id = Fixture.entryId(2)
        let row = rowViews(screen).find(row => row.entryId === id)
        mouseClick(find(row, "undoButton"))
        tryVerify(() => find(rowViews(screen).find(row => row.entryId === id), "stateText").text === "Undone 2 of 3")
        row = rowViews(screen).find(row => row.entryId === id)
        tryVerify(() => !Fixture.history.isRefreshing)
        verify(!find(row, "undoButton").visible)
    }

    function test_ctrlZOnlyWhileTheSearchIsUnfocused() {
        const screen = makeScreen("list")
        tryVerify(() => Fixture.history.undoTarget !== undefined)
        const filter = find(screen, "filter")

        filter.isFocused = true
        verify(screen.filterHasFocus)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        wait(50)
        compare(Fixture.undoCalls, 0)

        filter.isFocused = false
        screen.forceActiveFocus()
        verify(!screen.filterHasFocus)
        // Nor while another screen is shown in its place.
        screen.visible = false
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        wait(50)
        compare(Fixture.undoCalls, 0)
        screen.visible = true
        screen.forceActiveFocus()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(Fixture, "undoCalls", 1)
        tryVerify(() => Fixture.isUndone(Fixture.entryId(0)))
    }

    function test_revealUrlsEscapeTheName_data() {
        return [
            { tag: "plain", path: "/home/ana/a b.png", url: "file:///home/ana/a%20b.png" },
            { tag: "hash", path: "/home/ana/#1.png", url: "file:///home/ana/%231.png" },
            { tag: "percent", path: "/home/ana/100%.png", url: "file:///home/ana/100%25.png" },
            { tag: "question", path: "/home/ana/why?.png", url: "file:///home/ana/why%3F.png" },
        ]
    }

    function test_revealUrlsEscapeTheName(data) {
        compare(FileRevealer.itemUri(data.path), data.url)
    }
}
}
