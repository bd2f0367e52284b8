pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: root

    name: "RulesToast"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: screenComponent
        RulesScreen {
            width: root.width
            height: root.height
            rules: Fixture.rules
            preferences: Fixture.preferences
            navigation: Fixture.navigation
            planSuggestions: Fixture.planSuggestions
        }
    }

    SignalSpy {
        id: announced
        signalName: "announced"
    }

    HiddenFocusGuard {
        item: root
    }

    function make() {
        Fixture.reset();
        const screen = createTemporaryObject(screenComponent, root);
        verify(screen);
        announced.target = screen;
        announced.clear();
        waitForRendering(screen);
        return screen;
    }

    function test_deleteShowsTheToastAndItsUndoBringsTheRuleBack() {
        const screen = make();
        screen.editing.deleteRule(Fixture.idOf("Invoices"));
        const toast = findChild(screen, "toast");
        tryVerify(() => toast.visible && toast.opacity === 1);
        compare(findChild(toast, "message").text, "Deleted the rule “Invoices”.");
        compare(announced.count, 1);
        compare(announced.signalArguments[0][0], "Deleted the rule Invoices. Press Ctrl+Z to undo.");
        mouseClick(toast.undoButton);
        compare(Fixture.ruleNames()[1], "Invoices");
        compare(screen.editing.toast, undefined);
        tryVerify(() => !toast.visible);
    }

    // Tabbed to, the toast's Undo takes Return as Space.
    function test_returnOnTheFocusedUndo() {
        const screen = make();
        screen.editing.deleteRule(Fixture.idOf("Invoices"));
        const toast = findChild(screen, "toast");
        tryVerify(() => toast.visible && toast.opacity === 1);
        toast.undoButton.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        compare(Fixture.ruleNames()[1], "Invoices");
    }

    // The toast goes once its Undo has run: the focus goes to the rule it brought back,
    // not to nowhere.
    function test_theFocusedUndoHandsTheFocusToTheRuleItBroughtBack() {
        const screen = make();
        screen.editing.deleteRule(Fixture.idOf("Invoices"));
        const toast = findChild(screen, "toast");
        tryVerify(() => toast.visible && toast.opacity === 1);
        toast.undoButton.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryVerify(() => !toast.visible);
        tryVerify(() => screen.list.activeFocus, 1000);
        compare(screen.editing.selection, Fixture.idOf("Invoices"));
    }

    function test_undoOnTheToastBringsBackOnlyItsOwnRule() {
        const screen = make();
        screen.editing.duplicate(Fixture.idOf("Screenshots"));
        screen.editing.deleteRule(Fixture.idOf("Invoices"));
        // Leaving the screen drops the steps; the toast still knows its rule.
        screen.visible = false;
        screen.visible = true;
        verify(!screen.editing.canUndo);
        const toast = findChild(screen, "toast");
        toast.undoButton.Accessible.pressAction();
        compare(Fixture.ruleNames().slice(0, 3), ["Screenshots", "Screenshots copy", "Invoices"]);
    }

    function test_aMarkupNameShowsAsTyped() {
        const screen = make();
        screen.editing.deleteRule(Fixture.idOf("<b>Archives</b>"));
        const message = findChild(findChild(screen, "toast"), "message");
        compare(message.text, "Deleted the rule “<b>Archives</b>”.");
        compare(message.textFormat, Text.PlainText);
    }

    function test_goesAfterSixSecondsUnlessThePointerRests() {
        const screen = make();
        screen.editing.deleteRule(Fixture.idOf("Invoices"));
        const toast = findChild(screen, "toast");
        tryVerify(() => toast.opacity === 1);
        mouseMove(toast, 10, 10);
        wait(6500);
        verify(screen.editing.toast !== undefined);
        mouseMove(screen, 10, 10);
        tryCompare(screen.editing, "toast", undefined, 8000);
    }
}
