import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The strip under the mode switch: its kinds in their order, the last tidy's time read
// from the popup's clock, Undo and Ctrl+Z, and the 4-second notices keyed by their id.
TestCase {
    id: root

    name: "PopupStrip"
    when: windowShown
    width: 400
    height: 700

    // What the popup's clock reads, as seconds after the last tidy.
    property int secondsAfterTidy: 10

    // Made in the window itself: a TestCase is not visible, and neither would be a
    // child of it, which could then take no keyboard focus.
    Component {
        id: viewComponent
        PopupView {
            width: 320
            clock: () => new Date(Fixture.tidyDate().getTime() + root.secondsAfterTidy * 1000)
        }
    }

    function makeView(setup) {
        Fixture.reset(setup || {})
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic })
        verify(view !== null)
        view.forceActiveFocus()
        view.opened()
        return view
    }

    function stripTitle(view) {
        const title = findChild(view, "stripTitle")
        return findChild(view, "strip").visible ? title.text : ""
    }
    function stripDetail(view) {
        const detail = findChild(view, "stripDetail")
        return findChild(view, "strip").visible && detail.visible ? detail.text : ""
    }

    function test_lastTidy_data() {
        return [
            { tag: "just now, one folder", files: 3, kind: "reviewed", trashOnly: false, seconds: 59,
              title: "Moved 3 files", detail: "Just now · 1 folder" },
            { tag: "a minute on, the relative time", files: 3, kind: "reviewed", trashOnly: false, seconds: 60,
              title: "Moved 3 files", detail: "1 min. ago · 1 folder" },
            { tag: "automatic, one file", files: 1, kind: "automatic", trashOnly: false, seconds: 600,
              title: "Tidied 1 file automatically", detail: "10 min. ago · 1 folder" },
            { tag: "only trashed: the time alone", files: 2, kind: "reviewed", trashOnly: true, seconds: 7200,
              title: "Moved 2 files", detail: "2 hr. ago" },
        ]
    }

    function test_lastTidy(data) {
        root.secondsAfterTidy = data.seconds
        const view = makeView()
        Fixture.tidied(data.files, "all", data.kind, data.trashOnly)
        tryCompare(findChild(view, "strip"), "visible", true)
        compare(stripTitle(view), data.title)
        compare(stripDetail(view), data.detail)
        const undo = findChild(view, "undoButton")
        verify(undo.visible && undo.enabled)
        compare(undo.Accessible.name, "Undo last tidy, " + data.files + (data.files === 1 ? " file" : " files"))
    }

    function test_nowMovesOnlyWithTheClock() {
        root.secondsAfterTidy = 30
        const view = makeView()
        Fixture.tidied(3)
        tryCompare(findChild(view, "strip"), "visible", true)
        compare(stripDetail(view), "Just now · 1 folder")
        root.secondsAfterTidy = 130
        compare(stripDetail(view), "Just now · 1 folder", "nothing reads the clock between ticks")
        view.now = view.clock()
        compare(stripDetail(view), "2 min. ago · 1 folder")
    }

    function test_aMinuteAfterTheTidyItTurnsIntoMinutes() {
        // The popup's clock reads 59.8 seconds after the tidy, then runs on in real time;
        // the popup never became the active window.
        Fixture.reset()
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic })
        Fixture.tidied(3)
        tryCompare(findChild(view, "strip"), "visible", true)
        const start = Date.now()
        view.clock = () => new Date(Fixture.tidyDate().getTime() + 59800 + (Date.now() - start))
        compare(stripDetail(view), "Just now · 1 folder")
        const clock = findChild(view, "minuteClock")
        verify(clock.running)
        verify(clock.nextTickIn > 0 && clock.nextTickIn <= 200, "it reads again when the minute is up")
        tryCompare(findChild(view, "stripDetail"), "text", "1 min. ago · 1 folder", 3000)
    }

    function test_undoWithNothingLeftIsDisabled() {
        const view = makeView()
        Fixture.tidied(3, "none")
        tryCompare(findChild(view, "strip"), "visible", true)
        const undo = findChild(view, "undoButton")
        verify(undo.visible)
        verify(!undo.enabled)
        compare(undo.Accessible.name, "Nothing to undo")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        undo.Accessible.pressAction()
        Fixture.popover.undoLastTidy()
        wait(50)
        compare(Fixture.undoCalls, 0)
    }

    function test_undoIsDisabledWhileItRuns() {
        const view = makeView()
        Fixture.tidied(3)
        tryCompare(findChild(view, "strip"), "visible", true)
        Fixture.holdUndos()
        const undo = findChild(view, "undoButton")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(Fixture, "undoCalls", 1)
        verify(Fixture.popover.isUndoing)
        verify(!undo.enabled)
        undo.clicked()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        Fixture.popover.undoLastTidy()
        wait(50)
        compare(Fixture.undoCalls, 1, "a second press undoes nothing twice")
        verify(Fixture.releaseUndo(3, 0))
        tryCompare(Fixture.popover, "isUndoing", false)
        tryCompare(findChild(view, "stripTitle"), "text", "Undone. 3 files are back where they were.")
        compare(stripDetail(view), "")
    }

    // The focused Undo goes off, then away: the focus must not go with it, or Tab
    // would start again from the top and Return would press nothing.
    function test_aFocusedUndoHandsTheFocusToTheDefaultButton() {
        const view = makeView()
        Fixture.receive(4)
        Fixture.tidied(3)
        Fixture.undoAnswers(3, 0)
        tryCompare(findChild(view, "strip"), "visible", true)
        const undo = findChild(view, "undoButton")
        undo.forceActiveFocus(Qt.TabFocusReason)
        verify(undo.activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(view, "stripTitle"), "text", "Undone. 3 files are back where they were.")
        const defaultButton = findChild(view, "defaultButton")
        tryVerify(() => defaultButton.activeFocus, 1000)
    }

    function test_undoneLines_data() {
        return [
            { tag: "some left behind", restored: 2, left: 1,
              title: "Undone. 2 files are back where they were.",
              detail: "1 file couldn’t be put back. It was moved or deleted since." },
            { tag: "nothing came back: the sentence leads", restored: 0, left: 3,
              title: "3 files couldn’t be put back. They were moved or deleted since.", detail: "" },
        ]
    }

    function test_undoneLines(data) {
        const view = makeView()
        Fixture.tidied(3)
        tryCompare(findChild(view, "strip"), "visible", true)
        Fixture.undoAnswers(data.restored, data.left)
        findChild(view, "undoButton").Accessible.pressAction()
        tryCompare(findChild(view, "stripTitle"), "text", data.title)
        compare(stripDetail(view), data.detail)
        verify(!findChild(view, "undoButton").visible)
    }

    // The undone notice goes after 4 seconds; the last tidy's strip comes back.
    function test_undoneNoticeGoesAfterFourSeconds() {
        const view = makeView()
        Fixture.tidied(3)
        tryCompare(findChild(view, "strip"), "visible", true)
        Fixture.undoAnswers(3, 0)
        findChild(view, "undoButton").clicked()
        tryVerify(() => Fixture.popover.undone !== undefined)
        wait(3000)
        verify(Fixture.popover.undone !== undefined, "still there before 4 seconds")
        tryVerify(() => Fixture.popover.undone === undefined, 3000)
    }

    // A newer notice restarts the interval, and the older one's time never removes it.
    function test_noticesAreKeyedById() {
        const view = makeView()
        Fixture.receive(3, 3)
        Fixture.tidied(2)
        Fixture.undoAnswers(2, 0)
        tryCompare(findChild(view, "strip"), "visible", true)
        findChild(view, "undoButton").clicked()
        tryVerify(() => Fixture.popover.undone !== undefined)
        const undoneId = Fixture.popover.undone.id
        wait(2500)
        Fixture.popover.setAutomatic(true)
        Fixture.popover.answerBacklog("onlyNewFiles")
        compare(stripTitle(view), "3 files stay in Review.", "the kept notice takes over")
        wait(2500)
        verify(Fixture.popover.keptNotice !== undefined, "a full interval for the new notice")
        tryVerify(() => Fixture.popover.keptNotice === undefined, 3000)
        compare(Fixture.popover.undone.id, undoneId)
        compare(stripTitle(view), "Undone. 2 files are back where they were.", "the undone notice shows again")
        tryVerify(() => Fixture.popover.undone === undefined, 6000)
    }

    function test_openingClearsTheNotices() {
        const view = makeView()
        Fixture.tidied(2)
        Fixture.undoAnswers(2, 0)
        tryCompare(findChild(view, "strip"), "visible", true)
        findChild(view, "undoButton").clicked()
        tryVerify(() => Fixture.popover.undone !== undefined)
        view.closed()
        view.opened()
        tryVerify(() => Fixture.popover.undone === undefined)
    }

    function test_failure() {
        const view = makeView()
        Fixture.tidied(2)
        Fixture.fail(2)
        tryCompare(findChild(view, "stripTitle"), "text", "Couldn’t move 2 files. They’re still where they were.")
        // The reassuring half is read too: the line wraps rather than ending in "…".
        waitForRendering(view)
        verify(!findChild(view, "stripTitle").truncated)
        verify(findChild(view, "stripTitle").lineCount >= 2)
        verify(!findChild(view, "undoButton").visible)
        const details = findChild(view, "showDetailsButton")
        verify(details.visible)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(Fixture.undoCalls, 0, "Ctrl+Z only while the last tidy shows")
        details.clicked()
        compare(Fixture.openedWindows, ["main"])
        compare(Fixture.screen, NavigationEnums.MainScreen.history)
        compare(stripTitle(view), "Moved 2 files")
    }

    function test_noStrip() {
        const view = makeView()
        Fixture.receive(1)
        verify(!findChild(view, "strip").visible)
    }
}
