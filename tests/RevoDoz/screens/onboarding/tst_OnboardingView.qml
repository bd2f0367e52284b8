pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The first-run window's content on an onboarding model over the fake engine: each
// step, its states and its buttons.
Item {
    id: root

    width: 640
    height: 700

    Component {
        id: viewComponent
        OnboardingView {
            onboarding: Fixture.onboarding
            presence: Fixture.presence
        }
    }

    SignalSpy {
        id: dismissSpy
        signalName: "dismissRequested"
    }

    TestCase {
        id: test

        name: "OnboardingView"
        when: windowShown

        property var view: null

        // The view goes before its model, so no old view follows the next model.
        function cleanup() {
            if (test.view !== null) {
                test.view.destroy()
                test.view = null
                wait(0)
            }
        }

        function makeView(stage) {
            Fixture.reset(stage)
            test.view = viewComponent.createObject(root)
            verify(test.view !== null)
            dismissSpy.clear()
            dismissSpy.target = test.view
            return test.view
        }

        function button(action) {
            return findChild(test.view, "footer_" + action)
        }

        function press(action) {
            const found = test.button(action)
            verify(found !== null, "no footer button " + action)
            verify(found.enabled, action + " is disabled")
            // The footer row places a new button when it is next polished.
            waitForItemPolished(found.parent)
            mouseClick(found)
        }

        function reachPreview() {
            test.makeView(0)
            test.press("getStarted")
            test.press("continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
        }

        function test_welcomeLeadsToFolders() {
            test.makeView(0)
            compare(Fixture.onboarding.step, 0)
            compare(test.view.windowHeight, 560)
            const start = test.button("getStarted")
            compare(start.text, "Get Started")
            // Return presses the default button.
            keyClick(Qt.Key_Return)
            compare(Fixture.onboarding.step, 1)
            compare(Fixture.stage(), "folders")
            test.press("back")
            compare(Fixture.onboarding.step, 0)
        }

        function test_continueNeedsAFolder() {
            test.makeView(1)
            const rows = Fixture.onboarding.folders
            compare(rows.length, 2)
            Fixture.onboarding.setFolderOn(rows[0].id, false)
            Fixture.onboarding.setFolderOn(rows[1].id, false)
            tryCompare(test.button("continueFolders"), "enabled", false)
            keyClick(Qt.Key_Return)
            compare(Fixture.onboarding.step, 1)
            Fixture.onboarding.setFolderOn(rows[1].id, true)
            tryCompare(test.button("continueFolders"), "enabled", true)
        }

        function test_probingShowsLoadingAndDisables() {
            test.makeView(1)
            Fixture.holdProbes(true)
            test.press("continueFolders")
            tryCompare(Fixture.onboarding, "isProbing", true)
            const continuing = test.button("continueFolders")
            compare(continuing.loading, true)
            compare(continuing.enabled, false)
            verify(Fixture.onboarding.folders.some(folder => folder.isChecking))
            Fixture.holdProbes(false)
            Fixture.releaseProbes()
            tryCompare(Fixture.onboarding, "isProbing", false)
            tryCompare(Fixture.onboarding, "step", 2)
        }

        function test_allDeniedThenContinueWithoutAccess() {
            test.makeView(1)
            const folders = Fixture.onboarding.folders
            Fixture.onboarding.setFolderOn(folders[0].id, false)
            Fixture.setAccess(Fixture.downloads(), "denied")
            test.press("continueFolders")
            tryCompare(Fixture.onboarding, "isProbing", false)
            compare(Fixture.onboarding.step, 1)
            tryCompare(test.button("continueFolders"), "text", "Continue Without Access")
            verify(Fixture.onboarding.folders[1].isDenied)
            test.press("continueFolders")
            tryCompare(Fixture.onboarding, "step", 2)
        }

        function test_planPendingShowsSearching() {
            test.reachPreview()
            verify(Fixture.onboarding.isPlanPending)
            const spinner = findChild(test.view, "pendingSpinner")
            verify(spinner.visible)
            compare(test.button("move"), null)
            compare(test.button("leave").text, "Skip for Now")
        }

        function test_blockedOffersOnlyContinue() {
            test.reachPreview()
            verify(Fixture.deliverBlocked())
            tryCompare(Fixture.onboarding, "isBlocked", true)
            compare(test.button("leave").text, "Continue")
            compare(test.button("move"), null)
            test.press("leave")
            compare(Fixture.stage(), "completed")
            compare(dismissSpy.count, 1)
        }

        function test_allTidyOffersOnlyContinue() {
            test.reachPreview()
            verify(Fixture.deliver(0, 0, 0))
            tryCompare(Fixture.onboarding, "isAllTidy", true)
            compare(test.button("leave").text, "Continue")
            compare(test.view.windowHeight, 560)
        }

        function test_planMovesAndSucceeds() {
            test.reachPreview()
            verify(Fixture.deliver(3, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            const move = test.button("move")
            compare(move.text, "Move 3 Files")
            // Return does not press Move, even as the primary button.
            keyClick(Qt.Key_Return)
            compare(Fixture.tidyCalls(), 0)
            test.press("move")
            tryCompare(Fixture.onboarding, "step", 3)
            compare(test.view.windowHeight, 560)
            compare(Fixture.onboarding.tidied.count, 3)
            test.press("leave")
            compare(Fixture.stage(), "completed")
            compare(dismissSpy.count, 1)
        }

        function test_moveDisabledWithNothingSelected() {
            test.reachPreview()
            verify(Fixture.deliver(2, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            Fixture.onboarding.toggleGroup(Fixture.onboarding.previewGroups[0].id)
            tryCompare(test.button("move"), "enabled", false)
            compare(test.button("move").text, "Move 0 Files")
        }

        function test_successUndoGuard() {
            test.reachPreview()
            verify(Fixture.deliver(3, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.press("move")
            tryCompare(Fixture.onboarding, "step", 3)
            Fixture.holdUndos()
            const undo = findChild(test.view, "undoButton")
            verify(undo.visible)
            mouseClick(undo)
            tryCompare(Fixture.onboarding, "isUndoing", true)
            compare(undo.enabled, false)
            compare(undo.loading, true)
            mouseClick(undo)
            compare(Fixture.undoCalls(), 1)
            Fixture.releaseUndos()
            tryCompare(Fixture.onboarding, "isUndoing", false)
            compare(Fixture.onboarding.undo.kind, 1)
            compare(Fixture.onboarding.undo.restored, 3)
            compare(Fixture.undoCalls(), 1)
            compare(undo.visible, false)
        }

        function test_undoWithNothingToPutBack() {
            test.reachPreview()
            verify(Fixture.deliver(2, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.press("move")
            tryCompare(Fixture.onboarding, "step", 3)
            Fixture.restoreNothing()
            mouseClick(findChild(test.view, "undoButton"))
            tryCompare(Fixture.onboarding.undo, "kind", 2)
        }

        function test_trashQuestion_data() {
            return [
                { tag: "cancel", confirm: false },
                { tag: "move to trash", confirm: true },
            ]
        }

        function test_trashQuestion(data) {
            test.reachPreview()
            verify(Fixture.deliver(1, 1, 2))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.press("move")
            const question = findChild(test.view, "trashQuestion")
            tryCompare(question, "opened", true)
            verify(Fixture.onboarding.confirmation !== undefined)
            compare(Fixture.sheets(), ["onboarding"])
            compare(Fixture.onboarding.step, 2)
            mouseClick(findChild(question.footer, data.confirm ? "trashConfirmButton" : "trashCancelButton"))
            tryCompare(question, "opened", false)
            compare(Fixture.sheets(), [])
            compare(Fixture.onboarding.confirmation, undefined)
            if (data.confirm) {
                tryCompare(Fixture.onboarding, "step", 3)
                compare(Fixture.onboarding.tidied.count, 3)
            } else {
                wait(50)
                compare(Fixture.onboarding.step, 2)
                compare(Fixture.tidyCalls(), 0)
            }
        }

        function test_reviewAllWithManyGroups() {
            test.reachPreview()
            verify(Fixture.deliver(14, 7, 0))
            tryCompare(Fixture.onboarding, "hiddenGroupCount", 1)
            compare(test.button("move").variant, PillButton.Secondary)
            compare(test.button("reviewAll").variant, PillButton.Primary)
            const reviewAll = test.button("reviewAll")
            compare(reviewAll.text, "Review All")
            verify(findChild(test.view, "moreFolders").visible)
            keyClick(Qt.Key_Return)
            compare(dismissSpy.count, 1)
            compare(Fixture.stage(), "completed")
            verify(Fixture.isMainOpening())
            compare(Fixture.log(), ["probed", "handOff"])
        }

        function test_reviewAllRefusedWhileMoving() {
            test.reachPreview()
            verify(Fixture.deliver(14, 7, 0))
            tryCompare(Fixture.onboarding, "hiddenGroupCount", 1)
            Fixture.holdTidies()
            test.press("move")
            tryCompare(Fixture.onboarding, "isMoving", true)
            compare(test.button("reviewAll").enabled, false)
            compare(test.button("move").loading, true)
            compare(findChild(test.view, "moreFolders").isDisabled, true)
            // Reached by any means, the hand-over changes nothing and the window stays.
            test.view.reviewAll()
            compare(dismissSpy.count, 0)
            compare(Fixture.stage(), "preview")
            Fixture.releaseTidies()
            tryCompare(Fixture.onboarding, "step", 3)
        }

        function test_reviewAllRefusedWhileTrashQuestionWaits() {
            test.reachPreview()
            verify(Fixture.deliver(12, 7, 1))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.press("move")
            tryVerify(() => Fixture.onboarding.confirmation !== undefined)
            test.view.reviewAll()
            compare(dismissSpy.count, 0)
            compare(Fixture.stage(), "preview")
        }

        function test_windowGrowsWithSuggestions() {
            test.reachPreview()
            verify(Fixture.deliver(6, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            const count = Fixture.onboarding.suggestionCount
            verify(count >= 1)
            compare(test.view.windowHeight, count === 1 ? 644 : 670)
            verify(findChild(test.view, "suggestions").visible)
        }

        function test_planScrollBarShowsThereIsMore_data() {
            return [
                { tag: "all fits: no bar", groups: 1, files: 2 },
                { tag: "more than fits: the bar stays in sight", groups: 5, files: 40 },
            ]
        }

        function test_planScrollBarShowsThereIsMore(data) {
            test.reachPreview()
            verify(Fixture.deliver(data.files, data.groups, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            test.view.height = 420
            const bar = findChild(test.view, "planScrollBar")
            verify(bar !== null)
            const plan = findChild(test.view, "planScroller")
            waitForRendering(test.view)
            const overflows = plan.contentHeight > plan.height
            compare(overflows, data.groups > 1)
            compare(bar.policy === ScrollBar.AlwaysOn, overflows)
            if (overflows) {
                verify(bar.visible)
                compare(bar.contentItem.opacity, 1)
            }
        }
    }
}
