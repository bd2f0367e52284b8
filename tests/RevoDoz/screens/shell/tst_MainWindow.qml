import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The main window: its size, one screen at a time that starts afresh and fades in, the
// focus going back to the sidebar, the shortcuts and the primary menu.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {
            app: Fixture.app
        }
    }

    property var window: null

    Component {
        id: otherWindowComponent
        Window {
            width: 100
            height: 100
        }
    }

    SignalSpy {
        id: quitSpy
        signalName: "quitRequested"
    }

    SignalSpy {
        id: movingSpy
        signalName: "activityChanged"
    }

    function init() {
        Fixture.reset()
        Motion.reduce = false
        window = createTemporaryObject(windowComponent, testCase)
        quitSpy.target = window
        quitSpy.clear()
        window.show()
        window.requestActivate()
        tryVerify(() => window.active)
        tryVerify(() => window.sidebarList.activeFocus)
        // The primary menu is made after the window's first frame.
        tryVerify(() => window.primaryMenu !== null)
    }

    function cleanup() {
        Motion.reduce = false
    }

    function test_size() {
        compare(window.width, 1080)
        compare(window.height, 720)
        compare(window.minimumWidth, 820)
        compare(window.minimumHeight, 560)
        compare(window.title, "Ziru")
        compare(findChild(window.contentItem, "sidebar").width, 216)
    }

    function test_sidebarWidthStaysWithinItsRange() {
        const resizer = findChild(window.contentItem, "sidebarResizer")
        mousePress(resizer, 3, 100)
        mouseMove(resizer, 200, 100)
        mouseRelease(resizer, 200, 100)
        compare(window.sidebarWidth, 260)
        mousePress(resizer, 3, 100)
        mouseMove(resizer, -200, 100)
        mouseRelease(resizer, -200, 100)
        compare(window.sidebarWidth, 200)
    }

    // The handle overlaps the screen beside the sidebar, whose content may take presses
    // (Review's all-tidy page is a Flickable): either half of it drags once that shows.
    function test_sidebarResizerDragsFromEitherHalf_data() {
        return [
            { tag: "over the sidebar", x: 1 },
            { tag: "over the screen", x: 5 },
        ]
    }

    function test_sidebarResizerDragsFromEitherHalf(data) {
        tryVerify(() => findChild(window.screenLoader.item, "allTidyExplanation") !== null)
        const resizer = findChild(window.contentItem, "sidebarResizer")
        mousePress(resizer, data.x, 100)
        mouseMove(resizer, data.x + 30, 100)
        mouseRelease(resizer, data.x + 30, 100)
        compare(window.sidebarWidth, 246)
    }

    // Ctrl+1…4 and Ctrl+, show their screen, clear Review's filter, and the focus is
    // back on the sidebar, wherever it was.
    function test_screenShortcuts_data() {
        return [
            { tag: "Ctrl+1", keys: "Ctrl+1", screen: NavigationEnums.MainScreen.review, from: NavigationEnums.MainScreen.history },
            { tag: "Ctrl+2", keys: "Ctrl+2", screen: NavigationEnums.MainScreen.rules, from: NavigationEnums.MainScreen.review },
            { tag: "Ctrl+3", keys: "Ctrl+3", screen: NavigationEnums.MainScreen.history, from: NavigationEnums.MainScreen.review },
            { tag: "Ctrl+4", keys: "Ctrl+4", screen: NavigationEnums.MainScreen.settings, from: NavigationEnums.MainScreen.review },
            { tag: "Ctrl+,", keys: "Ctrl+,", screen: NavigationEnums.MainScreen.settings, from: NavigationEnums.MainScreen.rules },
        ]
    }

    function test_screenShortcuts(data) {
        Fixture.app.sidebar.showScreen(data.from)
        Fixture.setFolderFilter(Fixture.downloads)
        tryVerify(() => window.sidebarList.activeFocus)
        window.screenLoader.item.forceActiveFocus()
        verify(!window.sidebarList.activeFocus)
        keySequence(data.keys)
        compare(Fixture.app.navigation.screen, data.screen)
        compare(Fixture.folderFilter, "")
        tryVerify(() => window.sidebarList.activeFocus)
    }

    // The focus rests in the sidebar after every change of screen; Return there still
    // presses Review's Move, the window's default button, and only while it can.
    function test_returnInTheSidebar_data() {
        return [
            { tag: "Review, files selected", screen: NavigationEnums.MainScreen.review, selected: true, moves: true },
            { tag: "Review, nothing selected", screen: NavigationEnums.MainScreen.review, selected: false, moves: false },
            { tag: "History", screen: NavigationEnums.MainScreen.history, selected: true, moves: false },
            { tag: "Review, the sidebar's menu button focused", screen: NavigationEnums.MainScreen.review, selected: true,
              moves: false, focus: "primaryMenuButton" },
            { tag: "Review, the sidebar's Pause focused", screen: NavigationEnums.MainScreen.review, selected: true,
              moves: false, focus: "footerButton" },
        ]
    }

    function test_returnInTheSidebar(data) {
        Fixture.allowScans()
        Fixture.setWaiting({ [Fixture.downloads]: 2 }, [])
        tryCompare(Fixture.app.review, "selectedCount", 2)
        if (!data.selected)
            Fixture.app.review.selectNone()
        Fixture.app.sidebar.showScreen(data.screen)
        tryVerify(() => window.screenLoader.item && window.sidebarList.activeFocus)
        if (data.screen === NavigationEnums.MainScreen.review)
            tryVerify(() => findChild(window.screenLoader.item, "moveButton") !== null)
        if (data.focus)
            findChild(window.contentItem, data.focus).forceActiveFocus(Qt.TabFocusReason)
        movingSpy.target = Fixture.app.review
        movingSpy.clear()
        keyClick(Qt.Key_Return)
        wait(50)
        compare(movingSpy.count > 0, data.moves)
        verify(data.focus ? !window.sidebarList.activeFocus : window.sidebarList.activeFocus)
    }

    // The shortcuts work from another window of the program too, also with the main
    // window closed: a screen's shortcut then asks for the main window.
    function test_shortcutsFromAnotherWindow() {
        window.close()
        const other = createTemporaryObject(otherWindowComponent, testCase)
        other.show()
        other.requestActivate()
        tryVerify(() => other.active && !window.visible)
        const opening = Fixture.openRequests.length
        keySequence("Ctrl+3")
        compare(Fixture.app.navigation.screen, NavigationEnums.MainScreen.history)
        compare(Fixture.openRequests.slice(opening), ["main"])
        keySequence("Ctrl+Q")
        compare(quitSpy.count, 1)
    }

    function test_quitAsksTheProgram() {
        keySequence("Ctrl+Q")
        compare(quitSpy.count, 1)
        compare(window.visible, true)
    }

    function test_rescan() {
        Fixture.allowScans()
        const before = Fixture.scansStarted
        keySequence("Ctrl+R")
        tryVerify(() => Fixture.scansStarted > before)
    }

    function test_undoIsOffWithNothingToUndo() {
        tryVerify(() => !window.canUndo)
        verify(!findChild(window.primaryMenu, "menuUndo").enabled)
        keySequence("Ctrl+Z")
        verify(!Fixture.app.history.isUndoing)
    }

    // Ctrl+Z puts the newest tidy back; then there is nothing left to undo.
    function test_undoLatest() {
        const source = Fixture.tidyOneFile()
        verify(!Fixture.exists(source))
        tryVerify(() => window.canUndo)
        verify(findChild(window.primaryMenu, "menuUndo").enabled)
        keySequence("Ctrl+Z")
        tryVerify(() => Fixture.exists(source), 5000)
        tryVerify(() => !window.canUndo && !Fixture.app.history.isUndoing, 5000)
        verify(!findChild(window.primaryMenu, "menuUndo").enabled)
    }

    function test_sidebarToggle() {
        keyClick(Qt.Key_F9)
        verify(!findChild(window.contentItem, "sidebar").visible)
        const show = findChild(window.contentItem, "showSidebarButton")
        verify(show.visible)
        compare(findChild(window.contentItem, "detail").x, 0)
        show.Accessible.pressAction()
        verify(findChild(window.contentItem, "sidebar").visible)
        tryVerify(() => window.sidebarList.activeFocus)
    }

    // Every screen is made afresh on each visit.
    function test_screensStartAfresh() {
        const first = window.screenLoader.item
        first.objectName = "visited"
        Fixture.app.sidebar.showScreen(NavigationEnums.MainScreen.rules)
        Fixture.app.sidebar.showScreen(NavigationEnums.MainScreen.review)
        verify(window.screenLoader.item !== null)
        verify(window.screenLoader.item.objectName !== "visited")
    }

    function test_screenFadesIn() {
        Fixture.app.sidebar.showScreen(NavigationEnums.MainScreen.history)
        const screen = window.screenLoader.item
        verify(screen.opacity < 1)
        tryCompare(screen, "opacity", 1, 1000)
    }

    function test_noFadeUnderReduceMotion() {
        Motion.reduce = true
        Fixture.app.sidebar.showScreen(NavigationEnums.MainScreen.history)
        compare(window.screenLoader.item.opacity, 1)
    }

    function test_menu_data() {
        return [
            { tag: "Review", item: "menuReview", screen: NavigationEnums.MainScreen.review },
            { tag: "Rules", item: "menuRules", screen: NavigationEnums.MainScreen.rules },
            { tag: "History", item: "menuHistory", screen: NavigationEnums.MainScreen.history },
            { tag: "Settings", item: "menuSettingsScreen", screen: NavigationEnums.MainScreen.settings },
        ]
    }

    function test_menu(data) {
        Fixture.setScreen(data.screen === NavigationEnums.MainScreen.review ? NavigationEnums.MainScreen.history : NavigationEnums.MainScreen.review)
        mouseClick(findChild(window.contentItem, "primaryMenuButton"))
        tryVerify(() => window.primaryMenu.opened)
        const entry = findChild(window.primaryMenu, data.item)
        verify(entry !== null)
        entry.Accessible.pressAction()
        compare(Fixture.app.navigation.screen, data.screen)
        tryVerify(() => !window.primaryMenu.visible)
    }

    // The menu comes after the window's first frame; asked for sooner, it is made at once,
    // and the window keeps that one.
    function test_menuAskedForBeforeTheFirstFrame() {
        const early = createTemporaryObject(windowComponent, testCase)
        compare(early.primaryMenu, null)
        findChild(early.contentItem, "primaryMenuButton").clicked()
        const menu = early.primaryMenu
        verify(menu !== null)
        verify(menu.visible)
        compare(findChild(menu, "menuQuit").text, "Quit")
        menu.close()
        early.show()
        waitForRendering(early.contentItem)
        wait(50)
        compare(early.primaryMenu, menu)
    }

    // Made after the first frame without being asked for, with every entry.
    function test_menuMadeAfterTheFirstFrame() {
        const entries = ["menuReview", "menuRules", "menuHistory", "menuSettingsScreen", "menuUndo", "menuRedo",
                         "menuSidebar", "menuAbout", "menuUpdates", "menuQuit"]
        for (const name of entries)
            verify(findChild(window.primaryMenu, name) !== null, name)
        verify(!window.primaryMenu.visible)
    }

    function test_menuQuitAndUpdates() {
        const updates = findChild(window.primaryMenu, "menuUpdates")
        compare(updates.text, "Check for Updates…")
        const before = Fixture.updateChecks
        window.primaryMenu.open()
        updates.Accessible.pressAction()
        compare(Fixture.updateChecks, before + 1)
        window.primaryMenu.open()
        findChild(window.primaryMenu, "menuQuit").Accessible.pressAction()
        compare(quitSpy.count, 1)
    }

    // A request for the optional-settings window is taken once and opens it.
    function test_opensRequestedSuggestions() {
        const opening = Fixture.openRequests.length
        Fixture.app.navigation.requestSuggestions()
        verify(!Fixture.app.navigation.suggestionsRequested)
        compare(Fixture.openRequests.slice(opening), ["suggestions"])
    }

    function test_controlsHaveNames() {
        compare(findChild(window.contentItem, "primaryMenuButton").Accessible.name, "Menu")
        compare(findChild(window.contentItem, "showSidebarButton").Accessible.name, "Show Sidebar")
        for (const name of ["menuReview", "menuRules", "menuHistory", "menuSettingsScreen", "menuUndo", "menuSidebar",
                            "menuAbout", "menuUpdates", "menuQuit"])
            verify(findChild(window.primaryMenu, name).Accessible.name.length > 0, name)
    }

    // The titles of the entries the open menu shows.
    function menuTitles() {
        window.primaryMenu.open()
        tryVerify(() => window.primaryMenu.opened)
        const titles = []
        for (let i = 0; i < window.primaryMenu.count; ++i) {
            const entry = window.primaryMenu.itemAt(i)
            if (entry && entry.visible && entry.height > 0 && entry.text !== undefined)
                titles.push(entry.text)
        }
        window.primaryMenu.close()
        return titles
    }

    // One entry shows Settings; the application's About entry stands before the update check.
    function test_menuEntries() {
        const titles = menuTitles()
        compare(titles.filter(title => title.startsWith("Settings")), ["Settings"])
        compare(titles.indexOf("About Ziru") + 1, titles.indexOf("Check for Updates…"))
    }

    // On the Rules screen Ctrl+Z undoes the rule edits: the menu names the edit it
    // undoes and redoes, and its entries do what the keys do.
    function test_undoOnTheRulesScreenNamesTheRuleEdit() {
        Fixture.setRuleCount(3)
        Fixture.tidyOneFile()
        tryVerify(() => window.canUndo)
        Fixture.setScreen(NavigationEnums.MainScreen.rules)
        tryVerify(() => window.ruleEditing !== null)
        const undo = findChild(window.primaryMenu, "menuUndo")
        const redo = findChild(window.primaryMenu, "menuRedo")
        compare(undo.text, "Undo")
        verify(!undo.enabled)
        verify(menuTitles().indexOf("Redo") >= 0)
        compare(redo.text, "Redo")
        verify(!redo.enabled)
        // Ctrl+Z does nothing here while no rule edit waits: not even the last tidy.
        keySequence("Ctrl+Z")
        wait(50)
        verify(!Fixture.app.history.isUndoing)

        const editing = window.ruleEditing
        const list = window.screenLoader.item.listModel
        editing.deleteRule(list.shownIds[1])
        compare(undo.text, "Undo Delete Rule")
        verify(undo.enabled)
        window.primaryMenu.open()
        undo.Accessible.pressAction()
        compare(list.totalCount, 3)
        compare(redo.text, "Redo Delete Rule")
        verify(redo.enabled)
        window.primaryMenu.open()
        redo.Accessible.pressAction()
        compare(list.totalCount, 2)
        editing.duplicate(list.shownIds[0])
        compare(undo.text, "Undo Duplicate Rule")
        keySequence("Ctrl+Z")
        compare(list.totalCount, 2)
        compare(redo.text, "Redo Duplicate Rule")
        keySequence("Ctrl+Shift+Z")
        compare(list.totalCount, 3)

        // Elsewhere the entry undoes the last tidy again, and there is no Redo.
        Fixture.setScreen(NavigationEnums.MainScreen.history)
        tryVerify(() => window.ruleEditing === null)
        compare(undo.text, "Undo Last Tidy")
        verify(undo.enabled)
        compare(menuTitles().filter(title => title.startsWith("Redo")), [])
    }

    function test_aboutWindow() {
        // As the program sets it; read when the About window first shows.
        Qt.application.version = "9.8.7"
        window.primaryMenu.open()
        findChild(window.primaryMenu, "menuAbout").Accessible.pressAction()
        tryVerify(() => window.aboutWindow !== null && window.aboutWindow.visible)
        const about = window.aboutWindow
        compare(about.title, "About Ziru")
        compare(findChild(about.contentItem, "aboutVersion").text, "Version 9.8.7")
        const licence = findChild(about.contentItem, "aboutSymbolsLicence").text
        verify(licence.indexOf("Bootstrap Icons") >= 0, licence)
        verify(licence.indexOf("The MIT License") >= 0, licence)
        // Its paragraphs flow: no line breaks of the file's own within them.
        verify(licence.indexOf("Permission is hereby granted, free of charge, to any person obtaining a copy of this software") >= 0, licence)
        verify(findChild(about.contentItem, "aboutLibraries").text.indexOf("Qt ") === 0)
        // Shown again, the same window comes forward.
        about.close()
        window.showAbout()
        compare(window.aboutWindow, about)
        verify(about.visible)
        findChild(about.contentItem, "aboutCloseButton").clicked()
        verify(!about.visible)
    }
}
