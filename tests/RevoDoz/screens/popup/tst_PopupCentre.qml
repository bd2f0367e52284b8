import QtQuick
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// The centre block of the popup: which of the Trash question, the question about
// waiting files and the buttons shows, where keyboard focus goes, the buttons' order
// and default, and the mode switch.
TestCase {
    id: root

    name: "PopupCentre"
    when: windowShown
    width: 400
    height: 700

    // Made in the window itself: a TestCase is not visible, and neither would be a
    // child of it, which could then take no keyboard focus.
    Component {
        id: viewComponent
        PopupView {
            width: 320
        }
    }

    SignalSpy {
        id: announcements
        signalName: "announcement"
    }

    function makeView(setup) {
        Fixture.reset(setup || {})
        const view = createTemporaryObject(viewComponent, root.parent,
                                           { popover: Fixture.popover, automatic: Fixture.automatic })
        verify(view !== null)
        announcements.clear()
        announcements.target = view
        view.forceActiveFocus()
        view.opened()
        return view
    }

    function button(view, name) { return findChild(view, name) }
    function shown(view, name) {
        const item = findChild(view, name)
        return item !== null && item.visible
    }

    function test_precedence_data() {
        return [
            { tag: "a confirmation and a question at once: only the confirmation", trash: true, question: true,
              expected: "confirmation" },
            { tag: "a question: the card", trash: false, question: true, expected: "backlog" },
            { tag: "neither: the buttons", trash: false, question: false, expected: "buttons" },
        ]
    }

    function test_precedence(data) {
        const view = makeView()
        Fixture.receive(3, 3, data.trash ? 2 : 0)
        if (data.question)
            Fixture.popover.setAutomatic(true)
        if (data.trash) {
            Fixture.popover.performPrimary()
            tryVerify(() => Fixture.hasConfirmation())
        }
        compare(shown(view, "confirmationTitle"), data.expected === "confirmation")
        compare(shown(view, "backlogTitle"), data.expected === "backlog")
        compare(shown(view, "defaultButton"), data.expected === "buttons")
    }

    function test_focusFollowsTheQuestions() {
        const view = makeView()
        Fixture.receive(3, 3, 1)
        tryVerify(() => button(view, "defaultButton").activeFocus, 2000, "the default button starts with focus")

        Fixture.popover.performPrimary()
        tryVerify(() => Fixture.hasConfirmation())
        tryVerify(() => shown(view, "cancelButton") && button(view, "cancelButton").activeFocus, 2000,
                  "a Trash question moves focus to Cancel")
        keyClick(Qt.Key_Escape)
        verify(!Fixture.hasConfirmation(), "Escape cancels")
        tryVerify(() => shown(view, "defaultButton") && button(view, "defaultButton").activeFocus, 2000,
                  "focus returns to the default button")

        Fixture.popover.setAutomatic(true)
        tryVerify(() => shown(view, "onlyNewFilesButton") && button(view, "onlyNewFilesButton").activeFocus,
                  2000, "the question moves focus to the safe answer")
        keyClick(Qt.Key_Escape)
        verify(!Fixture.hasAutomaticQuestion())
        verify(!Fixture.autoTidy, "Escape keeps Ask first")
        compare(announcements.count, 2)
        compare(announcements.signalArguments[1][0], "Still on Ask first.")
        tryVerify(() => shown(view, "defaultButton") && button(view, "defaultButton").activeFocus)
    }

    function test_buttons_data() {
        return [
            { tag: "Ask first, some ticked: Move first, Review the default",
              setup: {}, files: 3, selectNone: false,
              first: "Move 3 Files", second: "Review", firstEnabled: true, secondEnabled: true },
            { tag: "Ask first, none ticked: Move disabled, Review the default",
              setup: {}, files: 3, selectNone: true,
              first: "Move", second: "Review", firstEnabled: false, secondEnabled: true },
            { tag: "Automatic, held-back files: Review first, Move the default",
              setup: { autoTidy: true }, files: 2, selectNone: false,
              first: "Review", second: "Move 2 Files", firstEnabled: true, secondEnabled: true },
            { tag: "paused with files: Review first, Resume Watching the default",
              setup: { watching: false }, files: 2, selectNone: false,
              first: "Review", second: "Resume Watching", firstEnabled: true, secondEnabled: true },
            { tag: "setup not finished: only Finish Setting Up",
              setup: { setupDone: false }, files: 2, selectNone: false,
              first: "", second: "Finish Setting Up", firstEnabled: true, secondEnabled: true },
            { tag: "paused with nothing waiting: only Resume Watching",
              setup: { watching: false }, files: 0, selectNone: false,
              first: "", second: "Resume Watching", firstEnabled: true, secondEnabled: true },
            { tag: "preferences not loaded: the primary is disabled, Review works",
              setup: { loaded: false }, files: 2, selectNone: false,
              first: "Move 2 Files", second: "Review", firstEnabled: false, secondEnabled: true },
        ]
    }

    function test_buttons(data) {
        const view = makeView(data.setup)
        Fixture.receive(data.files)
        if (data.selectNone)
            Fixture.selectNone()
        const first = button(view, "firstButton")
        const second = button(view, "defaultButton")
        compare(first.visible ? first.text : "", data.first)
        compare(second.text, data.second)
        if (first.visible)
            compare(first.enabled, data.firstEnabled)
        compare(second.enabled, data.secondEnabled)
        // The default button is the filled one.
        compare(second.variant, 0)
        if (first.visible)
            compare(first.variant, 1)
    }

    function test_nothingWaitingShowsNoButtons() {
        const view = makeView()
        Fixture.receive(0)
        compare(view.centreKind, "")
        verify(findChild(view, "modeSwitch").visible)
        compare(findChild(view, "heroNumber").text, "All tidy.")
    }

    function test_setupHidesTheModeSwitch() {
        const view = makeView({ setupDone: false })
        verify(!findChild(view, "modeSwitch").visible)
        compare(findChild(view, "heroNumber").text, "Welcome.")
        button(view, "defaultButton").clicked()
        compare(Fixture.openedWindows, ["onboarding"])
    }

    function test_returnPressesTheDefault_data() {
        return [
            { tag: "Ask first: Return opens Review", setup: {}, window: "main", watching: true },
            { tag: "paused: Return resumes watching", setup: { watching: false }, window: "", watching: true },
        ]
    }

    function test_returnPressesTheDefault(data) {
        const view = makeView(data.setup)
        Fixture.receive(2)
        tryVerify(() => button(view, "defaultButton").activeFocus)
        keyClick(Qt.Key_Return)
        compare(Fixture.openedWindows, data.window ? [data.window] : [])
        compare(Fixture.popover.state.status !== "paused", data.watching)
    }

    function test_controlR_data() {
        return [
            { tag: "Ask first: Review is the default, no Ctrl+R", setup: {}, opened: [] },
            { tag: "Automatic: Ctrl+R opens Review", setup: { autoTidy: true }, opened: ["main"] },
        ]
    }

    function test_controlR(data) {
        const view = makeView(data.setup)
        Fixture.receive(2)
        keyClick(Qt.Key_R, Qt.ControlModifier)
        compare(Fixture.openedWindows, data.opened)
        compare(Fixture.screen, "review")
    }

    function test_primaryMovesAndShowsMoving() {
        const view = makeView({ autoTidy: true })
        Fixture.receive(2)
        Fixture.holdTidies()
        const primary = button(view, "defaultButton")
        primary.clicked()
        tryCompare(primary, "text", "Moving…")
        verify(!primary.enabled)
        verify(primary.loading)
        verify(button(view, "firstButton").enabled, "Review still works")
        verify(Fixture.releaseTidy())
        tryVerify(() => Fixture.popover.state.isMoving === false)
    }

    function test_modeSwitch_data() {
        return [
            { tag: "nothing due: Automatic turns on", due: 0, card: false, autoTidy: true },
            { tag: "files due: the question instead", due: 2, card: true, autoTidy: false },
        ]
    }

    function test_modeSwitch(data) {
        const view = makeView()
        Fixture.receive(3, data.due)
        const modeSwitch = findChild(view, "modeSwitch")
        modeSwitch.activated(true)
        compare(Fixture.autoTidy, data.autoTidy)
        compare(shown(view, "backlogTitle"), data.card)
        compare(modeSwitch.selection, data.autoTidy, "the switch shows the stored setting")
        if (data.card) {
            compare(button(view, "backlogTitle").text, "2 files are waiting.")
            // Choosing Automatic again withdraws the question.
            modeSwitch.activated(true)
            verify(!Fixture.hasAutomaticQuestion())
            verify(shown(view, "defaultButton"))
            verify(!Fixture.autoTidy)
        } else {
            modeSwitch.activated(false)
            verify(!Fixture.autoTidy)
        }
    }

    function test_modeSwitchDisabledBeforeThePreferencesLoad() {
        const view = makeView({ loaded: false })
        verify(!findChild(view, "modeSwitch").enabled)
    }

    function test_backlogAnswers_data() {
        return [
            { tag: "Return answers Only New Files", key: true, button: "", waiting: 3, due: 3,
              announced: "Automatic is on. 3 files stay in Review.", kept: "3 files stay in Review." },
            { tag: "Only New Files with one file", key: false, button: "onlyNewFilesButton", waiting: 1, due: 1,
              announced: "Automatic is on. 1 file stays in Review.", kept: "1 file stays in Review." },
            { tag: "Ziru Them Now", key: false, button: "tidyNowButton", waiting: 2, due: 2,
              announced: "Automatic is on.", kept: "" },
        ]
    }

    function test_backlogAnswers(data) {
        const view = makeView()
        Fixture.receive(data.waiting, data.due)
        Fixture.popover.setAutomatic(true)
        tryVerify(() => shown(view, "onlyNewFilesButton") && button(view, "onlyNewFilesButton").activeFocus)
        compare(button(view, "tidyNowButton").text, data.waiting === 1 ? "Ziru It Now" : "Ziru Them Now")
        if (data.key)
            keyClick(Qt.Key_Return)
        else
            button(view, data.button).clicked()
        verify(Fixture.autoTidy)
        // The card's own reading of the question first, then what the answer did.
        compare(announcements.count, 2)
        compare(announcements.signalArguments[1][0], data.announced)
        compare(shown(view, "strip") ? findChild(view, "stripTitle").text : "", data.kept)
    }

    // An answer that finds no question waiting changes nothing and says nothing.
    function test_anAnswerThatChangesNothingIsNotAnnounced() {
        const view = makeView()
        Fixture.receive(2, 2)
        Fixture.popover.setAutomatic(true)
        const card = findChild(view, "backlogCard")
        Fixture.automatic.dismiss("popover")
        announcements.clear()
        card.answer("tidyNow")
        card.answer("onlyNewFiles")
        compare(announcements.count, 0)
        verify(!Fixture.autoTidy)
    }

    function test_closingDropsTheQuestion() {
        const view = makeView()
        Fixture.receive(2, 2)
        Fixture.popover.setAutomatic(true)
        verify(Fixture.hasAutomaticQuestion())
        announcements.clear()
        view.closed()
        verify(!Fixture.hasAutomaticQuestion())
        verify(!Fixture.autoTidy)
        compare(announcements.count, 0)
    }

    function test_trashCard() {
        const view = makeView()
        Fixture.receive(0, 0, 4)
        Fixture.popover.performPrimary()
        tryVerify(() => shown(view, "confirmationTitle"))
        compare(button(view, "confirmationTitle").text, "Move 4 files to the Trash?")
        tryVerify(() => button(view, "cancelButton").activeFocus)
        // Return presses the focused Cancel: it confirms nothing.
        keyClick(Qt.Key_Return)
        verify(!Fixture.hasConfirmation())
        compare(Fixture.tidyCalls, 0)
        Fixture.popover.performPrimary()
        tryVerify(() => shown(view, "confirmationTitle"))
        button(view, "moveToTrashButton").clicked()
        tryCompare(Fixture, "tidyCalls", 1)
        verify(!Fixture.hasConfirmation())
    }

    function test_folderBanner() {
        const view = makeView({ folders: ["Desktop", "Downloads"], denied: ["Desktop", "Downloads"] })
        Fixture.receive(0)
        const banner = findChild(view, "folderBanner")
        verify(banner.visible)
        compare(banner.message, "Ziru can’t see your Desktop and Downloads.")
        compare(findChild(view, "heroNumber").text, "All tidy.")
        compare(findChild(view, "heroSentence").text, "Nothing is waiting.")
        compare(findChild(view, "status").text, "No access")
        // The button says what it does: the blocked folders show in the file manager.
        compare(banner.actionTitle, "Show in File Manager")
        let action = null
        for (let i = 0; i < banner.children.length; ++i) {
            if (banner.children[i].text === "Show in File Manager")
                action = banner.children[i]
        }
        verify(action !== null && action.visible)
        compare(action.Accessible.name, "Show in File Manager")
        mouseClick(action)
        compare(Fixture.openedSettings, ["filesAndFolders"])
    }

    function test_heroChips() {
        const view = makeView()
        Fixture.receive(9, 0, 2, 4)
        const hero = findChild(view, "hero")
        compare(findChild(view, "heroNumber").text, "11")
        verify(findChild(view, "chips").visible)
        compare(hero.Accessible.name.indexOf("11 files waiting on Downloads; "), 0)
    }
}
