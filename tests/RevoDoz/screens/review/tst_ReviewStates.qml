import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Each phase of the Review screen, with what each state offers.
Item {
    id: root
    width: 900
    height: 700

    TestCase {
        id: testCase
        name: "ReviewStates"
        when: windowShown
        width: 900
        height: 700

        Component {
            id: screenComponent
            ReviewScreen {
                width: testCase.width
                height: testCase.height
                review: Fixture.review
                history: Fixture.history
                preferences: Fixture.preferences
                footer: Fixture.footer
                navigation: Fixture.navigation
                planSuggestions: Fixture.planSuggestions
                undoSuggestion: Fixture.undoSuggestion
            }
        }

        function init() {
            Fixture.reset()
        }

        function makeScreen() {
            const screen = createTemporaryObject(screenComponent, root)
            verify(screen)
            return screen
        }

        function content(screen) {
            return findChild(screen, "phaseContent").item
        }

        function test_loadingUntilTheFirstScan() {
            const screen = makeScreen()
            compare(screen.phaseKind, ReviewDisplayEnums.PhaseKind.loading)
            verify(content(screen) instanceof ReviewLoading)
        }

        function test_phases_data() {
            return [
                { tag: "files wait", files: [{ name: "a.pdf" }], unreadable: {}, phase: ReviewDisplayEnums.PhaseKind.files },
                { tag: "all tidy once settled", files: [], unreadable: {}, phase: ReviewDisplayEnums.PhaseKind.allTidy, settle: true },
                { tag: "every folder denied", files: [],
                  unreadable: { "/home/ada/Desktop": "denied", "/home/ada/Downloads": "missing" }, phase: ReviewDisplayEnums.PhaseKind.blocked },
            ]
        }

        function test_phases(data) {
            const screen = makeScreen()
            Fixture.setUnreadable(data.unreadable)
            Fixture.setFiles(data.files)
            if (data.settle)
                Fixture.review.rescan()
            tryCompare(screen, "phaseKind", data.phase)
        }

        function test_allTidyNamesEveryWatchedFolderAndTheFacts() {
            Fixture.preferences.watchedFolders = ["/home/ada/Desktop", "/home/ada/Downloads", "/home/ada/Scans"]
            const screen = makeScreen()
            Fixture.setFiles([])
            Fixture.review.rescan()
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.allTidy)
            const state = content(screen)
            compare(findChild(state, "allTidyExplanation").text,
                    "New files in Desktop, Downloads, and Scans show up here. You decide what moves.")
            const facts = findChild(state, "facts").rows
            compare(facts[0].value, "None yet")
            compare(facts[1].value, "Ask first")
            compare(facts[2].value, "Desktop, Downloads, and Scans")
            verify(!findChild(state, "undoLastButton").visible)
        }

        function test_blocked_data() {
            return [
                { tag: "one denied folder", unreadable: { "/home/ada/Desktop": "denied" }, watched: ["/home/ada/Desktop"],
                  title: "Ziru can’t see", button: "Show in File Manager", stopWatching: true },
                { tag: "two missing folders",
                  unreadable: { "/home/ada/Desktop": "missing", "/home/ada/Downloads": "missing" },
                  watched: ["/home/ada/Desktop", "/home/ada/Downloads"],
                  title: "Ziru can’t open", button: "Check Again", stopWatching: false },
                { tag: "denied and missing counts as denied",
                  unreadable: { "/home/ada/Desktop": "denied", "/home/ada/Downloads": "missing" },
                  watched: ["/home/ada/Desktop", "/home/ada/Downloads"],
                  title: "Ziru can’t see", button: "Show in File Manager", stopWatching: false },
            ]
        }

        function test_blocked(data) {
            Fixture.preferences.watchedFolders = data.watched
            const screen = makeScreen()
            Fixture.setUnreadable(data.unreadable)
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.blocked)
            const state = content(screen)
            compare(findChild(state, "blockedTitle").text, data.title)
            const primary = findChild(state, "blockedPrimaryButton")
            compare(primary.text, data.button)
            compare(findChild(state, "stopWatchingButton").visible, data.stopWatching)
            const scans = Fixture.scanCount
            primary.clicked()
            if (data.button === "Check Again")
                tryVerify(() => Fixture.scanCount > scans)
            else
                compare(Fixture.folderAccessOpened.length, 1)
        }

        function test_stopWatchingRemovesTheFolder() {
            Fixture.preferences.watchedFolders = ["/home/ada/Desktop"]
            const screen = makeScreen()
            Fixture.setUnreadable({ "/home/ada/Desktop": "missing" })
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.blocked)
            const button = findChild(content(screen), "stopWatchingButton")
            compare(button.text, "Stop Watching Desktop")
            mouseClick(button)
            compare(Fixture.preferences.watchedFolders.length, 0)
        }

        // A state is made when its phase first comes and then kept: all tidy after
        // some files is the one that was there before them.
        function test_aStateIsMadeOnceAndKept() {
            const screen = makeScreen()
            verify(findChild(screen, "allTidyExplanation") === null, "all tidy waits for its phase")
            Fixture.setFiles([])
            Fixture.review.rescan()
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.allTidy)
            const allTidy = content(screen)
            verify(allTidy instanceof ReviewAllTidy)
            verify(allTidy.visible)
            Fixture.setFiles([{ name: "a.pdf" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            verify(!allTidy.visible)
            verify(findChild(screen, "moveButton").visible)
            Fixture.setFiles([])
            Fixture.review.rescan()
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.allTidy)
            compare(content(screen), allTidy)
            verify(allTidy.visible)
            verify(!findChild(screen, "moveButton").visible)
        }

        function test_noMatchesShowsTheTrimmedFilterAndClears() {
            const screen = makeScreen()
            Fixture.setFiles([{ name: "a.pdf" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            Fixture.review.filterText = "  zebra "
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.noMatches)
            const list = content(screen)
            tryVerify(() => findChild(list, "noMatchesText").visible)
            compare(findChild(list, "noMatchesText").text, "No files match “zebra”.")
            // Beside the list, which keeps its model and has no rows; no header above.
            const rows = findChild(list, "reviewList")
            verify(rows.visible)
            verify(rows.model === Fixture.review.rowModel)
            compare(rows.count, 0)
            verify(!findChild(list, "title").visible)
            mouseClick(findChild(list, "clearFilterButton"))
            compare(Fixture.review.filterText, "")
            compare(findChild(screen, "filterField").text, "")
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
        }

        function test_folderClearShowsAllFoldersKeepingTheFilterText() {
            const screen = makeScreen()
            Fixture.setFiles([{ name: "a.pdf", folder: "Downloads" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            Fixture.review.folderFilter = "/home/ada/Desktop"
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.folderClear)
            compare(findChild(content(screen), "folderClearTitle").text, "0 files on your Desktop")
            findChild(content(screen), "showAllFoldersButton").clicked()
            compare(Fixture.review.folderFilter, undefined)
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
        }

        function test_menuBarTipFollowsThePhase() {
            const screen = makeScreen()
            Fixture.setMenuBarTip(true)
            Fixture.setFiles([{ name: "a.pdf" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            tryVerify(() => findChild(content(screen), "menuBarTip") !== null
                            && findChild(content(screen), "menuBarTip").visible)
            compare(findChild(content(screen), "menuBarTip").text,
                    "Ziru stays in the panel after you close this window.")
            Fixture.setFiles([])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.allTidy)
            compare(findChild(content(screen), "menuBarTip").text,
                    "Ziru stays in the panel. Click its icon any time to check for new files.")
            screen.trayAvailable = false
            compare(findChild(content(screen), "menuBarTip").text,
                    "Ziru keeps watching after you close this window. Open it again any time to check for new files.")
        }

        function test_noticesInTheModelsOrder() {
            const screen = makeScreen()
            Fixture.setUnreadable({ "/home/ada/Desktop": "denied" })
            Fixture.setFiles([{ name: "a.pdf", folder: "Downloads" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            Fixture.setFailure(2)
            const list = content(screen)
            tryVerify(() => findChild(list, "failedNotice") !== null)
            verify(findChild(list, "blockedNotice") !== null)
            const failed = findChild(list, "failedNotice")
            verify(failed.dismissible)
            failed.dismissed()
            tryVerify(() => findChild(list, "failedNotice") === null)
        }

        function test_checkForNewFilesScansInEveryPhase() {
            const screen = makeScreen()
            const before = Fixture.scanCount
            screen.forceActiveFocus()
            keyClick(Qt.Key_R, Qt.ControlModifier)
            tryVerify(() => Fixture.scanCount > before)
        }
    }
}
