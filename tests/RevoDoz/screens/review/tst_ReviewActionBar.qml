import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The action bar's summary and Move button, Return and Ctrl+Return, the Trash
// question that keeps the question it showed, and the move toast with its Undo.
Item {
    id: root
    width: 900
    height: 700

    TestCase {
        id: testCase
        name: "ReviewActionBar"
        when: windowShown
        width: 900
        height: 700

        HiddenFocusGuard {
            item: root
        }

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
                presence: Fixture.presence
            }
        }

        SignalSpy {
            id: announced
            target: Announcer
            signalName: "announced"
        }

        function init() {
            Fixture.reset()
            announced.clear()
        }

        function screenWith(files) {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setFiles(files)
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            return screen
        }

        function files(count) {
            const list = []
            for (let i = 1; i <= count; ++i)
                list.push({ name: "doc " + i + ".pdf" })
            return list
        }

        function test_summaryAndMoveFollowTheSelection() {
            const screen = screenWith(files(12))
            const move = findChild(screen, "moveButton")
            compare(move.text, "Move 12 Files")
            verify(move.enabled)
            verify(findChild(screen, "selectionSummary").visible)
            mouseClick(findChild(screen, "selectNoneButton"))
            tryCompare(Fixture.review, "selectedCount", 0)
            verify(findChild(screen, "nothingSelected").visible)
            compare(move.text, "Move 0 Files")
            verify(!move.enabled)
            keyClick(Qt.Key_Return)
            wait(50)
            compare(Fixture.tidyCount, 0)
            mouseClick(findChild(screen, "selectAllButton"))
            tryCompare(Fixture.review, "selectedCount", 12)
        }

        function test_trashCaptionCountsTrashBoundFiles() {
            const screen = screenWith([{ name: "a.pdf" }, { name: "old.zip", trash: true }])
            const caption = findChild(screen, "trashCaption")
            verify(caption.visible)
            Fixture.review.toggleFile("/home/ada/Downloads/old.zip")
            tryVerify(() => !caption.visible)
        }

        function test_returnMovesUnlessTheFilterHasFocus() {
            const screen = screenWith(files(3))
            const filter = findChild(screen, "filterField")
            filter.isFocused = true
            tryVerify(() => screen.filterHasFocus)
            keyClick(Qt.Key_Return)
            wait(50)
            compare(Fixture.tidyCount, 0)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            tryCompare(Fixture, "tidyCount", 1)
            compare(Fixture.lastTidied.length, 3)
        }

        function test_returnElsewhereMoves() {
            const screen = screenWith(files(2))
            findChild(screen, "reviewList").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(Fixture, "tidyCount", 1)
        }

        // The focused Move button goes off while it moves (and stays off with nothing
        // left selected): the focus must stay on the screen, in the list, not fall to
        // the window where Tab starts again from the top.
        function test_aKeyboardMoveLeavesTheFocusInTheList() {
            const screen = screenWith(files(4))
            const list = findChild(screen, "reviewList")
            list.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Space)
            tryCompare(Fixture.review, "selectedCount", 3)
            const move = findChild(screen, "moveButton")
            move.forceActiveFocus(Qt.TabFocusReason)
            verify(move.activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(Fixture, "tidyCount", 1)
            tryCompare(Fixture.review, "selectedCount", 0)
            tryVerify(() => list.activeFocus, 1000)
            // Keys go on choosing files there.
            keyClick(Qt.Key_Space)
            tryCompare(Fixture.review, "selectedCount", 1)
        }

        function test_moveShowsTheToastAndItGoesAfterFourSeconds() {
            const screen = screenWith(files(5))
            Fixture.failFiles(["doc 4.pdf", "doc 5.pdf"])
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            const text = findChild(screen, "toastText")
            tryVerify(() => text !== null && text.visible)
            compare(text.text, "Moved 3 files. 2 couldn’t be moved and are still where they were.")
            tryVerify(() => Fixture.review.toast === undefined, 6000)
        }

        function test_toastStaysWhileThePointerRestsOnIt() {
            const screen = screenWith(files(2))
            Fixture.failFiles(["doc 2.pdf"])
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            const toast = findChild(screen, "toast")
            tryVerify(() => toast.visible)
            wait(400) // it has risen into place
            mouseMove(toast, 10, 10)
            wait(5000)
            verify(Fixture.review.toast !== undefined)
            mouseMove(screen, 5, 5)
            tryVerify(() => Fixture.review.toast === undefined, 6000)
        }

        function test_toastUndoUndoesThatTidyOnce() {
            if (Fixture.history.undoingIds === undefined)
                skip("the history model has no undo face yet")
            const screen = screenWith(files(3))
            Fixture.failFiles(["doc 3.pdf"])
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            const id = Fixture.review.toast.id
            Fixture.holdUndos()
            const undo = findChild(screen, "toastUndoButton")
            mouseClick(undo)
            tryCompare(Fixture, "undoCount", 1)
            compare(Fixture.lastUndoId(), id)
            tryVerify(() => !undo.enabled)
            mouseClick(undo)
            compare(Fixture.undoCount, 1)
            Fixture.releaseUndo(0, 2)
            tryCompare(findChild(screen, "toastText"), "text", "2 files couldn’t be put back.")
            compare(announced.count, 1)
            compare(announced.signalArguments[0][0], "2 files couldn’t be put back.")
        }

        // The tidy was undone meanwhile elsewhere (History): the toast's Undo finds nothing
        // to put back and the toast goes, with nothing said about 0 files.
        function test_toastUndoOfAnUndoneTidyJustGoes() {
            if (Fixture.history.undoingIds === undefined)
                skip("the history model has no undo face yet")
            const screen = screenWith(files(2))
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            Fixture.holdUndos()
            mouseClick(findChild(screen, "toastUndoButton"))
            tryCompare(Fixture, "undoCount", 1)
            Fixture.releaseUndo(0, 0)
            tryVerify(() => Fixture.review.toast === undefined)
            compare(announced.count, 0)
        }

        // The toast goes once its focused Undo has put the files back: the focus goes
        // to the list, not to nowhere.
        function test_theToastsFocusedUndoLeavesTheFocusInTheList() {
            if (Fixture.history.undoingIds === undefined)
                skip("the history model has no undo face yet")
            const screen = screenWith(files(3))
            Fixture.failFiles(["doc 3.pdf"])
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => Fixture.review.toast !== undefined)
            Fixture.holdUndos()
            const undo = findChild(screen, "toastUndoButton")
            undo.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(Fixture, "undoCount", 1)
            Fixture.releaseUndo(2, 0)
            tryVerify(() => Fixture.review.toast === undefined)
            tryVerify(() => findChild(screen, "reviewList").activeFocus, 1000)
        }

        function test_trashQuestionKeepsTheQuestionShown() {
            const screen = screenWith([{ name: "a.pdf" }, { name: "old.zip", trash: true }])
            mouseClick(findChild(screen, "moveButton"))
            const question = screen.trashQuestion
            tryVerify(() => question.opened)
            compare(question.title, "Move 1 file to the Trash?")
            verify(Fixture.hasSheet("main"))
            // The model's question goes (as when the popover answers elsewhere) … the dialog follows.
            Fixture.review.cancelConfirmation()
            tryVerify(() => !question.opened)
            compare(Fixture.tidyCount, 0)
            // Asked again; "Move to Trash" answers the question that was shown.
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => question.opened)
            compare(question.presented.trashCount, 1)
            mouseClick(findChild(question.footer, "trashConfirmButton"))
            tryCompare(Fixture, "tidyCount", 1)
            compare(Array.from(Fixture.lastTidied).sort(), ["a.pdf", "old.zip"])
        }

        function test_escapeCancelsTheQuestion() {
            const screen = screenWith([{ name: "old.zip", trash: true }])
            mouseClick(findChild(screen, "moveButton"))
            tryVerify(() => screen.trashQuestion.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !screen.trashQuestion.opened)
            tryVerify(() => Fixture.review.confirmation === undefined)
            compare(Fixture.tidyCount, 0)
        }

        function test_undoLastIsDisabledWithNothingToUndo() {
            const screen = screenWith(files(1))
            const menu = findChild(screen, "moreMenu")
            const undoLast = findChild(menu, "undoLast")
            verify(!undoLast.enabled)
            verify(!screen.canUndoLatest)
        }
    }
}
