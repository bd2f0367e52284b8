import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The whole road on the real engine, in a temporary home: files appear, some are
// selected, Move tidies them, the toast offers Undo, and Undo puts them back.
Item {
    id: root
    width: 900
    height: 700

    TestCase {
        id: testCase
        name: "ReviewEndToEnd"
        when: windowShown
        width: 900
        height: 700

        Component {
            id: screenComponent
            ReviewScreen {
                width: testCase.width
                height: testCase.height
            }
        }

        function test_moveThenUndoFromTheToast() {
            const app = Fixture.launchApp()
            const desktop = Fixture.desktop()
            const names = ["Invoice March.pdf", "Notes.txt", "Photo 1.png"]
            for (const name of names)
                verify(Fixture.writeFile(desktop, name, name) !== "")
            const screen = createTemporaryObject(screenComponent, root, {
                review: app.review, history: app.history, preferences: app.preferences,
                footer: app.sidebarFooter, navigation: app.navigation, presence: app.presence,
                planSuggestions: app.planSuggestions, undoSuggestion: app.undoSuggestion,
            })
            app.review.rescan()
            tryCompare(app.review, "visibleCount", 3, 15000)
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)

            app.review.toggleFile(desktop + "/Notes.txt")
            tryCompare(app.review, "selectedCount", 2)
            const move = findChild(screen, "moveButton")
            mouseClick(move)
            tryVerify(() => app.review.toast !== undefined, 15000)
            compare(app.review.toast.moved, 2)
            verify(!Fixture.exists(desktop + "/Invoice March.pdf"))
            verify(!Fixture.exists(desktop + "/Photo 1.png"))
            verify(Fixture.exists(desktop + "/Notes.txt"))
            compare(Fixture.filesUnder(desktop).length, 3)

            const undo = findChild(screen, "toastUndoButton")
            tryVerify(() => undo !== null && undo.visible && undo.enabled)
            mouseClick(undo)
            tryVerify(() => Fixture.exists(desktop + "/Invoice March.pdf") && Fixture.exists(desktop + "/Photo 1.png"), 15000)
            compare(String(Fixture.contents(desktop + "/Invoice March.pdf")), "Invoice March.pdf")
            compare(Fixture.filesUnder(desktop), ["Invoice March.pdf", "Notes.txt", "Photo 1.png"])
        }
    }
}
