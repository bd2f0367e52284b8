pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

// Every question the application asks, by keyboard, in the window that shows it: Return
// with the focus it opens with, Return and Space on each of its buttons (reached with
// Tab), and Escape each give the answer expected; a destructive answer comes only from
// its own button, and the keyboard focus goes back to the control that opened it.
TestCase {
    id: test

    name: "DialogKeys"
    when: windowShown

    Component {
        id: mainComponent
        MainWindow {
            width: 1080
            height: 900
        }
    }
    Component {
        id: popupComponent
        PopupWindow {}
    }
    Component {
        id: onboardingComponent
        OnboardingWindow {}
    }
    Component {
        id: optionalComponent
        OptionalSettingsWindow {}
    }

    // How each question is reached, which buttons it has with the answer of each, the
    // answer of Return as it opens and of Escape, and how to read the answer given.
    readonly property var backlogAnnouncements: ({
        "onlyNewFiles": "Automatic is on. 3 files stay in Review.",
        "tidyNow": "Automatic is on.",
        "askFirst": "Still on Ask first.",
    })

    readonly property var questions: ({
        "restore default rules": {
            launch: { ownRule: true },
            window: "main",
            open: ctx => test.openFromSettings(ctx, "restoreRulesButton", "restoreDialog"),
            buttons: { "rejectButton": "kept", "acceptButton": "restored" },
            // Has the focus as it opens.
            focused: "rejectButton",
            returnAnswer: "kept",
            escapeAnswer: "kept",
            answer: ctx => Fixture.ruleNames().length === 1 && Fixture.ruleNames()[0] === "My own rule"
                ? "kept" : "restored",
        },
        "install location alert": {
            launch: { installLocation: "elsewhere" },
            window: "main",
            open: ctx => test.openFromSettings(ctx, "loginItemSwitch", "installLocationDialog", Qt.Key_Space),
            buttons: { "rejectButton": "off", "acceptButton": "on" },
            // Has the focus as it opens.
            focused: "rejectButton",
            returnAnswer: "off",
            escapeAnswer: "off",
            answer: ctx => Fixture.loginItemChanges().indexOf(true) >= 0 ? "on" : "off",
        },
        "backlog alert in Settings": {
            launch: { files: 3 },
            window: "main",
            open: ctx => test.openFromSettings(ctx, "modeControl", "backlogAlert", Qt.Key_Right),
            buttons: { "onlyNewFilesButton": "onlyNewFiles", "tidyNowButton": "tidyNow", "backlogCancelButton": "askFirst" },
            // Has the focus as it opens.
            focused: "onlyNewFilesButton",
            returnAnswer: "onlyNewFiles",
            escapeAnswer: "askFirst",
            answer: ctx => test.backlogAnswer(ctx),
            // What a screen reader hears after each answer.
            announces: test.backlogAnnouncements,
        },
        "backlog card in the popup": {
            launch: { files: 3 },
            window: "popup",
            open: ctx => test.openInPopup(ctx, "modeSwitch", Qt.Key_Right, "backlogCard"),
            buttons: { "tidyNowButton": "tidyNow", "onlyNewFilesButton": "onlyNewFiles" },
            // Has the focus as it opens.
            focused: "onlyNewFilesButton",
            returnAnswer: "onlyNewFiles",
            escapeAnswer: "askFirst",
            answer: ctx => test.backlogAnswer(ctx),
            // What a screen reader hears after each answer.
            announces: test.backlogAnnouncements,
        },
        "Trash question in Review": {
            launch: { trash: 2 },
            window: "main",
            open: ctx => test.openTrashInReview(ctx),
            buttons: { "trashCancelButton": "cancelled", "trashConfirmButton": "trashed" },
            // Has the focus as it opens.
            focused: "trashCancelButton",
            returnAnswer: "cancelled",
            escapeAnswer: "cancelled",
            answer: ctx => test.trashAnswer(ctx),
        },
        "Trash card in the popup": {
            launch: { trash: 2 },
            window: "popup",
            open: ctx => test.openInPopup(ctx, "firstButton", Qt.Key_Return, "centre"),
            buttons: { "cancelButton": "cancelled", "moveToTrashButton": "trashed" },
            // Has the focus as it opens.
            focused: "cancelButton",
            returnAnswer: "cancelled",
            escapeAnswer: "cancelled",
            answer: ctx => test.trashAnswer(ctx),
        },
        "Trash question in onboarding": {
            launch: { trash: 2, stage: "notStarted" },
            window: "onboarding",
            open: ctx => test.openTrashInOnboarding(ctx),
            buttons: { "trashCancelButton": "cancelled", "trashConfirmButton": "trashed" },
            // Has the focus as it opens.
            focused: "trashCancelButton",
            returnAnswer: "cancelled",
            escapeAnswer: "cancelled",
            answer: ctx => test.trashAnswer(ctx),
        },
        "rule deletion in the rule editor": {
            launch: {},
            window: "main",
            open: ctx => test.openDeleteQuestion(ctx),
            buttons: { "keepButton": "kept", "confirmDeleteButton": "deleted" },
            // Has the focus as it opens.
            focused: "keepButton",
            returnAnswer: "kept",
            escapeAnswer: "kept",
            answer: ctx => Fixture.ruleNames().indexOf(ctx.ruleName) < 0 ? "deleted"
                : ctx.screen.editor.isOpen ? "kept" : "editor closed",
        },
        "rule editor": {
            launch: {},
            window: "main",
            open: ctx => test.openRuleEditor(ctx),
            buttons: { "cancelButton": "discarded", "saveButton": "saved", "deleteButton": "asks" },
            // Has the focus as it opens.
            focused: "nameField",
            returnAnswer: "saved",
            escapeAnswer: "discarded",
            answer: ctx => ctx.screen.sheet.deleteQuestion.opened ? "asks"
                : ctx.screen.editor.isOpen ? "open"
                : Fixture.ruleNames().indexOf("Renamed") >= 0 ? "saved" : "discarded",
        },
        "optional settings window": {
            launch: { files: 2 },
            window: "optional",
            open: ctx => test.openOptionalSettings(ctx),
            buttons: { "notNowButton": "notNow", "saveButton": "saved" },
            // Has the focus as it opens.
            focused: "optionalSettingsContent",
            returnAnswer: "saved",
            escapeAnswer: "notNow",
            answer: ctx => ctx.window.visible ? "open"
                : Fixture.app.preferences.autoTidy ? "saved" : "notNow",
        },
        "folder removal": {
            launch: {},
            window: "main",
            open: ctx => test.openFolderRow(ctx),
            buttons: { "stopButton": "stopped" },
            // Has the focus as it opens.
            focused: "stopButton",
            returnAnswer: "stopped",
            escapeAnswer: "watched",
            answer: ctx => Fixture.app.preferences.watchedFolders.length < ctx.folders ? "stopped" : "watched",
        },
    })

    function test_keys_data() {
        const rows = []
        for (const name of Object.keys(test.questions)) {
            const question = test.questions[name]
            rows.push({ tag: name + ": Return as it opens", question: name, key: Qt.Key_Return, button: "",
                        expected: question.returnAnswer })
            for (const button of Object.keys(question.buttons)) {
                for (const key of [Qt.Key_Return, Qt.Key_Space]) {
                    rows.push({ tag: name + ": " + (key === Qt.Key_Return ? "Return" : "Space") + " on " + button,
                                question: name, key: key, button: button, expected: question.buttons[button] })
                }
            }
            rows.push({ tag: name + ": Escape", question: name, key: Qt.Key_Escape, button: "",
                        expected: question.escapeAnswer })
        }
        return rows
    }

    function test_keys(data) {
        const question = test.questions[data.question]
        const ctx = test.make(question)
        question.open(ctx)
        const focused = findChild(ctx.host, question.focused)
        verify(focused !== null, "no " + question.focused)
        tryVerify(() => focused.activeFocus, 2000, question.focused + " has the focus as it opens")
        if (data.button !== "") {
            const button = findChild(ctx.host, data.button)
            verify(button !== null, "no button " + data.button)
            verify(button.visible)
            // As the keyboard reaches it.
            for (let i = 0; i < 30 && !button.activeFocus; ++i)
                Fixture.keyClick(ctx.window, Qt.Key_Tab)
            verify(button.activeFocus, data.button + " takes the focus with Tab")
        }
        Fixture.keyClick(ctx.window, data.key)
        // Answers that move files or save settings finish on the engine's thread.
        wait(100)
        tryVerify(() => question.answer(ctx) === data.expected, 5000,
                  "answer " + question.answer(ctx) + " instead of " + data.expected)
        wait(100)
        compare(question.answer(ctx), data.expected)
        if (question.announces !== undefined)
            compare(Announcer.text, question.announces[data.expected])
        // Only an answer that leaves its window open has a focus to give back.
        if (ctx.window.visible && ctx.opener.visible && ctx.opener.enabled && !test.stillAsking(ctx))
            tryVerify(() => ctx.opener.activeFocus, 2000, "the focus goes back to the control that opened the question")
    }

    // Escape closes the popup only once no question is shown.
    function test_escapeInThePopup_data() {
        return [
            { tag: "backlog card", launch: { files: 3 }, opener: "modeSwitch", key: Qt.Key_Right, card: "backlogCard" },
            { tag: "Trash card", launch: { trash: 2 }, opener: "firstButton", key: Qt.Key_Return, card: "centre" },
        ]
    }

    function test_escapeInThePopup(data) {
        const ctx = test.make({ launch: data.launch, window: "popup" })
        test.openInPopup(ctx, data.opener, data.key, data.card)
        Fixture.keyClick(ctx.window, Qt.Key_Escape)
        compare(findChild(ctx.window.contentItem, "popupView").centreKind, "buttons")
        verify(ctx.window.visible)
        Fixture.keyClick(ctx.window, Qt.Key_Escape)
        tryCompare(ctx.window, "visible", false)
    }

    // The alert reads its answers in the order the question gives them: Only New Files,
    // Ziru Them Now, Cancel; the card in the popup has Ziru Them Now, then Only New Files.
    function test_backlogAnswerOrder_data() {
        return [
            { tag: "alert in Settings", window: "main", order: ["onlyNewFilesButton", "tidyNowButton", "backlogCancelButton"] },
            { tag: "card in the popup", window: "popup", order: ["tidyNowButton", "onlyNewFilesButton"] },
        ]
    }

    function test_backlogAnswerOrder(data) {
        const ctx = test.make({ launch: { files: 3 }, window: data.window })
        if (data.window === "main")
            test.openFromSettings(ctx, "modeControl", "backlogAlert", Qt.Key_Right)
        else
            test.openInPopup(ctx, "modeSwitch", Qt.Key_Right, "backlogCard")
        let previous = -1
        for (const name of data.order) {
            const button = findChild(ctx.host, name)
            verify(button !== null && button.visible, name)
            const x = button.mapToItem(null, 0, 0).x
            verify(x > previous, name + " comes after the one before")
            previous = x
        }
    }

    // The answer that has the focus shows it, also when the question is asked again (Qt's
    // popup then hands its last focus back for itself, which draws no ring).
    function test_theFocusedAnswerShowsItsRing_data() {
        return ["restore default rules", "Trash question in Review", "rule deletion in the rule editor",
                "backlog alert in Settings"].map(name => ({ tag: name, question: name }))
    }

    function test_theFocusedAnswerShowsItsRing(data) {
        const question = test.questions[data.question]
        const ctx = test.make(question)
        for (let time = 1; time <= 2; ++time) {
            question.open(ctx)
            const focused = findChild(ctx.host, question.focused)
            tryVerify(() => focused.activeFocus && focused.visualFocus, 2000, "showing " + time)
            Fixture.keyClick(ctx.window, Qt.Key_Escape)
            tryVerify(() => !ctx.popup.visible)
            tryVerify(() => question.answer(ctx) === question.escapeAnswer)
        }
    }

    // In the popup, Return presses the focused button, not the popup's default one (here
    // "Move 2 Files"): a focused footer button opens its screen and moves nothing.
    function test_returnInThePopupPressesTheFocusedButton() {
        const ctx = test.make({ launch: { files: 2 }, window: "popup" })
        const rules = findChild(ctx.host, "footer_rules")
        rules.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, Qt.Key_Return)
        compare(ctx.app.navigation.screen, "rules")
        wait(100)
        compare(Fixture.waiting("pdf"), 2)
    }

    // The success step says its tidy can be undone with Ctrl+Z: it can.
    function test_ctrlZUndoesTheFirstTidy() {
        const ctx = test.make({ launch: { files: 2, stage: "notStarted" }, window: "onboarding" })
        const onboarding = ctx.app.onboarding
        onboarding.continueFromWelcome()
        onboarding.continueFromFolders()
        tryCompare(onboarding, "isPlanPending", false, 15000)
        onboarding.tidy()
        tryCompare(onboarding, "step", 3, 15000)
        compare(Fixture.waiting("pdf"), 0)
        Fixture.keyClick(ctx.window, Qt.Key_Z, Qt.ControlModifier)
        tryCompare(onboarding.undo, "kind", 1, 15000)
        compare(Fixture.waiting("pdf"), 2)
        // Once undone there is nothing left for Ctrl+Z to do.
        Fixture.keyClick(ctx.window, Qt.Key_Z, Qt.ControlModifier)
        wait(100)
        compare(onboarding.undo.kind, 1)
    }

    // ---- Building the window and opening each question ----

    function make(question) {
        Fixture.launch(question.launch)
        const app = Fixture.app
        const component = question.window === "popup" ? popupComponent
            : question.window === "onboarding" ? onboardingComponent
            : question.window === "optional" ? optionalComponent : mainComponent
        // No parent item: a window of its own, as the program makes it.
        const window = createTemporaryObject(component, null, { app: app })
        verify(window !== null)
        window.show()
        window.requestActivate()
        tryCompare(window, "active", true)
        return { app: app, window: window, host: window.contentItem, opener: null, screen: null }
    }

    function showScreen(ctx, name) {
        ctx.window.showScreen(name)
        tryVerify(() => ctx.window.screenLoader.item !== null && ctx.window.screenLoader.item.opacity === 1)
        ctx.screen = ctx.window.screenLoader.item
        waitForRendering(ctx.screen)
    }

    // Focuses the control in Settings that raises the question and presses `key` on it.
    function openFromSettings(ctx, opener, dialog, key) {
        test.showScreen(ctx, "settings")
        ctx.opener = findChild(ctx.screen, opener)
        verify(ctx.opener !== null, "no " + opener)
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, key ?? Qt.Key_Return)
        const popup = findChild(ctx.screen, dialog)
        tryCompare(popup, "opened", true)
        ctx.host = popup.contentItem.parent
        ctx.popup = popup
    }

    function openInPopup(ctx, opener, key, card) {
        const view = findChild(ctx.window.contentItem, "popupView")
        tryCompare(view, "centreKind", "buttons")
        ctx.opener = findChild(ctx.host, opener)
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, key)
        tryCompare(view, "centreKind", card === "backlogCard" ? "backlog" : "confirmation")
        ctx.host = findChild(ctx.window.contentItem, card)
        // The popup gives the question's safe answer the focus.
        wait(50)
    }

    function openTrashInReview(ctx) {
        test.showScreen(ctx, "review")
        ctx.opener = findChild(ctx.screen, "moveButton")
        tryCompare(ctx.opener, "enabled", true)
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, Qt.Key_Return)
        const popup = findChild(ctx.screen, "trashQuestion")
        tryCompare(popup, "opened", true)
        ctx.host = popup.contentItem.parent
        ctx.popup = popup
    }

    function openTrashInOnboarding(ctx) {
        const onboarding = ctx.app.onboarding
        onboarding.continueFromWelcome()
        onboarding.continueFromFolders()
        tryCompare(onboarding, "step", 2, 10000)
        tryCompare(onboarding, "isPlanPending", false, 15000)
        ctx.opener = findChild(ctx.window.contentItem, "footer_move")
        tryCompare(ctx.opener, "enabled", true)
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, Qt.Key_Return)
        const popup = findChild(ctx.window, "trashQuestion")
        tryCompare(popup, "opened", true)
        ctx.host = popup.contentItem.parent
        ctx.popup = popup
    }

    function openRuleEditor(ctx) {
        test.showScreen(ctx, "rules")
        ctx.opener = ctx.screen.list
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, Qt.Key_Down)
        ctx.ruleName = Fixture.ruleNames()[0]
        Fixture.keyClick(ctx.window, Qt.Key_Return)
        tryCompare(ctx.screen.sheet, "opened", true)
        ctx.host = ctx.screen.sheet.contentItem.parent
        ctx.popup = ctx.screen.sheet
        // An edit to save or to throw away.
        ctx.screen.editor.name = "Renamed"
    }

    function openDeleteQuestion(ctx) {
        test.openRuleEditor(ctx)
        ctx.screen.editor.name = ctx.ruleName
        const deleteButton = findChild(ctx.host, "deleteButton")
        deleteButton.forceActiveFocus(Qt.TabFocusReason)
        Fixture.keyClick(ctx.window, Qt.Key_Return)
        tryCompare(ctx.screen.sheet.deleteQuestion, "opened", true)
        ctx.opener = deleteButton
        ctx.host = ctx.screen.sheet.deleteQuestion.contentItem.parent
        ctx.popup = ctx.screen.sheet.deleteQuestion
    }

    function openOptionalSettings(ctx) {
        ctx.app.suggestions.tidyAutomatically = true
        ctx.opener = findChild(ctx.window.contentItem, "optionalSettingsContent")
        ctx.opener.forceActiveFocus()
    }

    function openFolderRow(ctx) {
        test.showScreen(ctx, "settings")
        ctx.folders = ctx.app.preferences.watchedFolders.length
        const row = findChild(ctx.screen, "folderRow")
        ctx.host = row
        ctx.opener = findChild(row, "stopButton")
        ctx.opener.forceActiveFocus(Qt.TabFocusReason)
    }

    // ---- Reading the answer ----

    function backlogAnswer(ctx) {
        if (ctx.app.automatic.question !== undefined)
            return "asking"
        if (!ctx.app.preferences.autoTidy)
            return "askFirst"
        return Fixture.hasAutomaticCutoff() ? "onlyNewFiles" : "tidyNow"
    }

    function trashAnswer(ctx) {
        if (ctx.app.review.confirmation !== undefined)
            return "asking"
        return Fixture.waiting("zip") === 0 ? "trashed" : "cancelled"
    }

    function stillAsking(ctx) {
        return ctx.popup !== undefined && ctx.popup !== null && ctx.popup.opened
    }
}
