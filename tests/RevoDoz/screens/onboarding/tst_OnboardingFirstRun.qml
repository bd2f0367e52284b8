pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// A first launch on the real engine, with loose files in a temporary Downloads: the
// first-run window leads to a first tidy, and its Undo puts every file back.
TestCase {
    id: test

    name: "OnboardingFirstRun"
    when: windowShown

    Component {
        id: windowComponent
        OnboardingWindow {
            visible: true
        }
    }

    function button(window, action) {
        return findChild(window.contentItem, "footer_" + action)
    }

    function press(window, action) {
        const found = test.button(window, action)
        verify(found !== null, "no footer button " + action)
        tryCompare(found, "enabled", true)
        // The footer row places a new button when it is next polished.
        waitForItemPolished(found.parent)
        mouseClick(found)
    }

    function test_firstTidyAndItsUndo() {
        const files = ["Invoice March.pdf", "Holiday.jpg", "Song.mp3"]
        Fixture.launchMachine(files)
        const app = Fixture.app
        compare(app.onboarding.step, 0)
        const window = createTemporaryObject(windowComponent, test, { app: app })
        verify(window !== null)
        compare(window.width, 640)
        compare(window.height, 560)

        test.press(window, "getStarted")
        compare(app.onboarding.step, 1)
        test.press(window, "continueFolders")
        tryCompare(app.onboarding, "step", 2, 10000)
        tryCompare(app.onboarding, "isPlanPending", false, 15000)
        compare(app.onboarding.visibleCount, 3)

        const move = test.button(window, "move")
        compare(move.text, "Move 3 Files")
        test.press(window, "move")
        tryCompare(app.onboarding, "step", 3, 15000)
        compare(app.onboarding.tidied.count, 3)
        const tidied = Fixture.machineDownloads()
        for (const name of files)
            verify(tidied.indexOf(name) < 0, name + " is still loose")

        const undo = findChild(window.contentItem, "undoButton")
        mouseClick(undo)
        tryCompare(app.onboarding.undo, "kind", 1, 15000)
        compare(app.onboarding.undo.restored, 3)
        const restored = Fixture.machineDownloads()
        for (const name of files)
            verify(restored.indexOf(name) >= 0, name + " did not come back")

        test.press(window, "leave")
        verify(app.onboarding.isComplete)
        tryCompare(window, "visible", false)
    }
}
