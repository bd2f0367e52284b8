pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing
import Ziru.Texts

// The first-run window's rows and controls: suggested rules with Add and Remove, the
// folder switches, the plan's tick boxes, and what assistive technology reads and presses.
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
        id: announcedSpy
        signalName: "announced"
    }

    TestCase {
        id: test

        name: "OnboardingParts"
        when: windowShown

        property var view: null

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
            announcedSpy.clear()
            announcedSpy.target = test.view
            return test.view
        }

        function reachPlan(files, groups) {
            test.makeView(1)
            Fixture.onboarding.continueFromFolders()
            tryCompare(Fixture.onboarding, "step", 2)
            verify(Fixture.deliver(files, groups, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            waitForRendering(test.view)
        }

        // The first item under `item`, depth first, for which `matches` holds.
        function find(item, matches) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (matches(child))
                    return child
                const found = test.find(child, matches)
                if (found !== null)
                    return found
            }
            return null
        }

        function byName(name) {
            return test.find(test.view, item => item.visible && item.Accessible.name === name)
        }

        function test_footerButtonsPressAccessibly() {
            test.makeView(0)
            const start = findChild(test.view, "footer_getStarted")
            compare(start.Accessible.name, "Get Started")
            start.Accessible.pressAction()
            compare(Fixture.onboarding.step, 1)
            const dots = test.find(test.view, item => item.Accessible.name === "Step 2 of 4")
            verify(dots !== null)
            // A disabled button ignores the press, as it ignores the pointer.
            const folders = Fixture.onboarding.folders
            Fixture.onboarding.setFolderOn(folders[0].id, false)
            Fixture.onboarding.setFolderOn(folders[1].id, false)
            const continuing = findChild(test.view, "footer_continueFolders")
            tryCompare(continuing, "enabled", false)
            continuing.Accessible.pressAction()
            compare(Fixture.onboarding.isProbing, false)
            compare(Fixture.watched().length, 2)
        }

        function test_folderSwitchGoesThroughTheModel() {
            test.makeView(1)
            waitForRendering(test.view)
            const desktopSwitch = test.find(test.view, item => item instanceof Switch && item.Accessible.name === "Desktop")
            verify(desktopSwitch !== null)
            // The design system's switch, not Qt's unthemed one.
            verify(desktopSwitch instanceof ToggleSwitch)
            verify(desktopSwitch.checked)
            mouseClick(desktopSwitch)
            compare(Fixture.onboarding.folders[0].isOn, false)
            compare(desktopSwitch.checked, false)
            desktopSwitch.Accessible.pressAction()
            compare(Fixture.onboarding.folders[0].isOn, true)
        }

        function test_deniedFolderOffersTheFileManager() {
            test.makeView(1)
            Fixture.setAccess(Fixture.downloads(), "denied")
            Fixture.onboarding.continueFromFolders()
            tryCompare(Fixture.onboarding, "isProbing", false)
            waitForRendering(test.view)
            const link = test.byName("Show in File Manager")
            verify(link !== null)
            link.Accessible.pressAction()
            compare(Fixture.opened(), ["filesAndFolders"])
            // Switching the folder clears its problem.
            Fixture.onboarding.setFolderOn(Fixture.downloads(), true)
            compare(Fixture.onboarding.folders[1].isDenied, false)
        }

        function test_planTickBoxSelectsTheGroup() {
            test.reachPlan(3, 1)
            const group = Fixture.onboarding.previewGroups[0]
            const box = test.find(test.view, item => item.Accessible.role === Accessible.CheckBox)
            verify(box !== null)
            compare(box.Accessible.description, "Selected")
            compare(box.Accessible.checkStateMixed, false)
            mouseClick(box)
            compare(Fixture.onboarding.selectedCount, 0)
            compare(Fixture.onboarding.previewGroups[0].selection, ReviewRowEnums.SelectionState.nothing)
            compare(box.Accessible.description, "Not selected")
            box.Accessible.pressAction()
            compare(Fixture.onboarding.previewGroups[0].selection, ReviewRowEnums.SelectionState.all)
            compare(group.fileCount, 3)
        }

        // The row is read part by part: the source's chip too, not only the tick box.
        function test_planRowReadsItsSourceTag() {
            test.makeView(1)
            Fixture.onboarding.continueFromFolders()
            tryCompare(Fixture.onboarding, "step", 2)
            verify(Fixture.deliverFromBothFolders())
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            waitForRendering(test.view)
            const chip = test.find(test.view, item => item.objectName === "sourceTagChip" && item.visible)
            verify(chip !== null)
            const label = test.find(chip, item => item.text === chip.tag && item.Accessible.role === Accessible.StaticText)
            verify(label !== null)
            verify(!label.Accessible.ignored)
        }

        function test_addAndRemoveASuggestedRule() {
            test.reachPlan(6, 1)
            const rows = Fixture.onboarding.suggestionRows
            verify(rows.length > 0)
            const rules = Fixture.ruleCount()
            const addName = "Add a rule for " + SuggestedRuleTexts.title(rows[0].suggestion)
            const add = test.byName(addName)
            verify(add !== null, addName)
            compare(add.text, "Add")
            compare(add.Accessible.description, "Adds a rule. Nothing moves until you say so.")
            const width = add.width
            mouseClick(add)
            compare(Fixture.ruleCount(), rules + 1)
            compare(Fixture.onboarding.suggestionRows[0].isAdded, true)
            compare(announcedSpy.count, 1)
            compare(announcedSpy.signalArguments[0][0], "Rule added. Nothing has moved yet.")
            compare(add.text, "Remove")
            compare(add.width, width)
            compare(add.Accessible.description, "")
            verify(add.Accessible.name.startsWith("Remove the rule for "))
            const row = test.find(test.view, item => item.Accessible.role === Accessible.StaticText
                                  && item.Accessible.name.indexOf("rule added") >= 0)
            verify(row !== null)

            add.Accessible.pressAction()
            compare(Fixture.ruleCount(), rules)
            compare(announcedSpy.count, 2)
            compare(announcedSpy.signalArguments[1][0], "Rule removed.")
            compare(add.text, "Add")
        }

        function test_addIsDisabledWhileMoving() {
            test.reachPlan(6, 1)
            const rows = Fixture.onboarding.suggestionRows
            verify(rows.length > 0)
            Fixture.holdTidies()
            Fixture.onboarding.tidy()
            tryCompare(Fixture.onboarding, "isMoving", true)
            const add = test.find(test.view, item => item instanceof PillButton && item.text === "Add")
            verify(add !== null)
            compare(add.enabled, false)
            add.Accessible.pressAction()
            compare(announcedSpy.count, 0)
            compare(Fixture.onboarding.suggestionRows[0].isAdded, false)
            Fixture.releaseTidies()
            tryCompare(Fixture.onboarding, "step", 3)
        }

        function test_namesShowAsWritten() {
            test.makeView(1)
            Fixture.onboarding.continueFromFolders()
            tryCompare(Fixture.onboarding, "step", 2)
            verify(Fixture.deliver(2, 1, 0))
            tryCompare(Fixture.onboarding, "isPlanPending", false)
            waitForRendering(test.view)
            const name = test.find(test.view, item => item instanceof Text && item.text === "Folder 1")
            verify(name !== null)
            compare(name.textFormat, Text.PlainText)
        }
    }
}
