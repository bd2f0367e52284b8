pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Not a test: renders every first-run step, light and dark, into ZIRU_SCREENSHOTS when the
// runner is started with this file as its input (scripts/screenshots.sh).
Item {
    id: root

    width: 640
    height: 670

    Component {
        id: viewComponent
        OnboardingView {
            onboarding: Fixture.onboarding
            presence: Fixture.presence
        }
    }

    TestCase {
        id: test

        name: "OnboardingShots"
        when: windowShown

        function shoot(view, name) {
            view.width = view.windowWidth
            view.height = view.windowHeight
            wait(400)
            let done = false
            // The window's content holds the overlay, so an open question shows too.
            const target = name.indexOf("trash") >= 0 ? root.Window.window.contentItem : view
            target.grabToImage(result => {
                result.saveToFile(Fixture.shotsDir() + "/" + (Theme.dark ? "dark-" : "light-") + name + ".png")
                done = true
            })
            tryVerify(() => done)
        }

        function press(view, action) {
            mouseClick(findChild(view, "footer_" + action))
        }

        function scenes(dark) {
            Theme.dark = dark
            Fixture.reset(0)
            let view = createTemporaryObject(viewComponent, root)
            test.shoot(view, "1-welcome")
            test.press(view, "getStarted")
            test.shoot(view, "2-folders")
            Fixture.setAccess(Fixture.downloads(), "denied")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "isProbing", false)
            test.shoot(view, "2b-folders-denied")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
            test.shoot(view, "3a-preview-pending")
            Fixture.deliver(14, 7, 0)
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.shoot(view, "3b-preview-plan")
            view.destroy()

            Fixture.reset(0)
            view = createTemporaryObject(viewComponent, root)
            test.press(view, "getStarted")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
            Fixture.deliver(6, 2, 1)
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            if (Fixture.onboarding.suggestionRows.length > 0)
                Fixture.onboarding.addSuggestion(Fixture.onboarding.suggestionRows[0].id)
            test.shoot(view, "3c-preview-suggestions")
            test.press(view, "move")
            tryVerify(() => Fixture.onboarding.confirmation !== undefined)
            test.shoot(view, "3d-trash-question")
            mouseClick(findChild(findChild(view, "trashQuestion").footer, "trashConfirmButton"))
            tryCompare(Fixture.onboarding, "step", 3)
            test.shoot(view, "4a-success")
            mouseClick(findChild(view, "undoButton"))
            tryCompare(Fixture.onboarding.undo, "kind", 1)
            test.shoot(view, "4b-success-undone")
            view.hasTray = false
            test.shoot(view, "4c-success-no-tray")
            view.destroy()

            Fixture.reset(0)
            view = createTemporaryObject(viewComponent, root)
            test.press(view, "getStarted")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
            Fixture.deliverTypes(["stl", "psd", "epub", "mobi", "blend", "kdenlive"], 4)
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.shoot(view, "3g-preview-more-suggestions")
            view.destroy()

            Fixture.reset(0)
            view = createTemporaryObject(viewComponent, root)
            test.press(view, "getStarted")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
            Fixture.deliverBlocked()
            tryCompare(Fixture.onboarding, "isBlocked", true)
            test.shoot(view, "3e-preview-blocked")
            view.destroy()

            Fixture.reset(0)
            view = createTemporaryObject(viewComponent, root)
            test.press(view, "getStarted")
            test.press(view, "continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
            Fixture.deliver(0, 0, 0)
            tryCompare(Fixture.onboarding, "isAllTidy", true)
            test.shoot(view, "3f-preview-all-tidy")
            view.destroy()
        }

        function test_light() { test.scenes(false) }
        function test_dark() { test.scenes(true) }
    }
}
