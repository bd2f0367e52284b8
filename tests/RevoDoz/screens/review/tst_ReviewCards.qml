import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The two suggestion cards above the Review list: the plan card's Add, its Added state
// and what ends it, Customize; the undo card's Make a Rule and Don't Suggest.
Item {
    id: root
    width: 1000
    height: 800

    TestCase {
        id: testCase
        name: "ReviewCards"
        when: windowShown
        width: 1000
        height: 800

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

        function screenWithModels() {
            const screen = createTemporaryObject(screenComponent, root)
            const files = []
            for (let i = 1; i <= 12; ++i)
                files.push({ name: "part " + i + ".stl" })
            Fixture.setFiles(files)
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            tryVerify(() => findChild(screen, "planSuggestionCard") !== null
                            && findChild(screen, "planSuggestionCard").visible)
            return screen
        }

        function test_offerTexts() {
            const card = findChild(screenWithModels(), "planSuggestionCard")
            compare(card.headline, "Give 12 STL files their own folder?")
            compare(card.detail, "They’d go to Downloads › STL. Nothing moves until you say so.")
            compare(card.action.title, "Add Rule")
            compare(card.action.label, "Add a rule for 12 STL files")
            compare(card.secondary.title, "Customize…")
            compare(card.footnote, null)
            compare(card.dismissTitle, "More options")
            compare(card.dismissMenu.length, 2)
        }

        function test_addShowsAddedForThreeSeconds() {
            const screen = screenWithModels()
            const card = findChild(screen, "planSuggestionCard")
            card.action.triggered()
            tryCompare(card, "headline", "Rule added. Nothing has moved yet.")
            compare(card.action.title, "Undo")
            compare(announced.count, 1)
            compare(announced.signalArguments[0][0], "Rule added. Nothing has moved yet.")
            wait(2000)
            verify(Fixture.planSuggestions.card !== undefined && Fixture.planSuggestions.card.kind === PlanSuggestionEnums.CardKind.added)
            tryVerify(() => Fixture.planSuggestions.card === undefined || Fixture.planSuggestions.card.kind !== PlanSuggestionEnums.CardKind.added, 3000)
        }

        // Add by keys turns into Undo in the same place; when the card then goes, the
        // focus goes to the list, not to nowhere.
        function test_theCardGoingLeavesTheFocusInTheList() {
            const screen = screenWithModels()
            const card = findChild(screen, "planSuggestionCard")
            const main = findChild(card, "suggestionMainButton")
            main.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(card, "headline", "Rule added. Nothing has moved yet.")
            verify(main.activeFocus)
            tryVerify(() => !card.visible, 5000)
            tryVerify(() => findChild(screen, "reviewList").activeFocus, 1000)
        }

        function test_undoAfterAddAnnouncesBoth() {
            const screen = screenWithModels()
            const card = findChild(screen, "planSuggestionCard")
            card.action.triggered()
            tryCompare(card, "headline", "Rule added. Nothing has moved yet.")
            card.action.triggered()
            tryCompare(announced, "count", 2)
            compare(announced.signalArguments[1][0], "Rule removed.")
            tryCompare(card, "headline", "Give 12 STL files their own folder?")
        }

        function test_typingInTheFilterEndsTheAddedState() {
            const screen = screenWithModels()
            findChild(screen, "planSuggestionCard").action.triggered()
            tryVerify(() => Fixture.planSuggestions.card !== undefined && Fixture.planSuggestions.card.kind === PlanSuggestionEnums.CardKind.added)
            Fixture.review.filterText = "p"
            tryVerify(() => Fixture.planSuggestions.card === undefined)
            Fixture.review.filterText = ""
            wait(50)
            // The rule stays added; the card does not come back in its Added state.
            verify(Fixture.planSuggestions.card === undefined
                   || Fixture.planSuggestions.card.kind !== PlanSuggestionEnums.CardKind.added)
        }

        function test_customizeAsksForTheRuleEditor() {
            const screen = screenWithModels()
            findChild(screen, "planSuggestionCard").secondary.triggered()
            verify(Fixture.navigation.ruleEditorRequest !== undefined)
            compare(Fixture.navigation.screen, NavigationEnums.MainScreen.rules)
            compare(announced.count, 0)
        }

        function test_notNowAndDontSuggestAlwaysAnnounce_data() {
            return [
                { tag: "not now", item: 0, text: "Got it. We’ll ask again in a week." },
                { tag: "don't suggest", item: 1, text: "Got it. You won’t see this suggestion again." },
            ]
        }

        function test_notNowAndDontSuggestAlwaysAnnounce(data) {
            const screen = screenWithModels()
            const card = findChild(screen, "planSuggestionCard")
            card.dismissMenu[data.item].triggered()
            compare(announced.count, 1)
            compare(announced.signalArguments[0][0], data.text)
            tryVerify(() => Fixture.planSuggestions.card === undefined)
        }

        function test_undoSuggestionCard() {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setUndoneHistory("Invoice", "pdf", 2)
            Fixture.setFiles([])
            Fixture.review.rescan()
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.allTidy)
            tryVerify(() => findChild(screen, "undoSuggestionCard") !== null
                            && findChild(screen, "undoSuggestionCard").visible)
            const card = findChild(screen, "undoSuggestionCard")
            compare(card.headline, "Want a rule for “Invoice” documents?")
            compare(card.action.title, "Make a Rule…")
            card.dismissed()
            compare(announced.count, 1)
            compare(announced.signalArguments[0][0], "Got it. No more suggestions for “Invoice” documents.")
            tryVerify(() => Fixture.undoSuggestion.offer === undefined)
        }

        function test_undoSuggestionHidesWhileAFilterIsTyped() {
            const screen = createTemporaryObject(screenComponent, root)
            Fixture.setUndoneHistory("Invoice", "pdf", 2)
            Fixture.setFiles([{ name: "a.png" }])
            tryCompare(screen, "phaseKind", ReviewDisplayEnums.PhaseKind.files)
            tryVerify(() => Fixture.undoSuggestion.offer !== undefined)
            Fixture.review.filterText = "a"
            tryVerify(() => Fixture.undoSuggestion.offer === undefined)
            Fixture.review.filterText = ""
            tryVerify(() => Fixture.undoSuggestion.offer !== undefined)
            findChild(screen, "undoSuggestionCard").action.triggered()
            verify(Fixture.navigation.ruleEditorRequest !== undefined)
        }
    }
}
