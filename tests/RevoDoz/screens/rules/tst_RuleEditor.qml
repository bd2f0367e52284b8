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

    name: "RuleEditor"
    width: 900
    height: 760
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
            presence: Fixture.presence
        }
    }

    function make() {
        Fixture.reset();
        const screen = createTemporaryObject(screenComponent, root);
        verify(screen);
        waitForRendering(screen);
        return screen;
    }

    function openSheet(screen) {
        tryVerify(() => screen.sheet.opened);
        return screen.sheet;
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c);
    }

    function test_newRuleOpensAnEmptySheet() {
        const screen = make();
        findChild(screen, "newRuleButton").clicked();
        const sheet = openSheet(screen);
        compare(findChild(sheet.contentItem, "sheetTitle").text, "New Rule");
        verify(Fixture.hasSheet("main"));
        tryVerify(() => sheet.nameField.activeFocus);
        verify(!sheet.saveButton.enabled);
        compare(sheet.saveButton.text, "Add Rule");
        verify(!sheet.deleteButton.visible);
        verify(!findChild(sheet.contentItem, "matchRow").visible);
        verify(!findChild(sheet.contentItem, "olderThanBox").checked);
        compare(findChild(sheet.contentItem, "ageField").text, "14");
        verify(!findChild(sheet.contentItem, "ageField").enabled);
        compare(findChild(sheet.contentItem, "statusText").text, "Give the rule a name.");
        keyClick(Qt.Key_Escape);
        tryVerify(() => !screen.editor.isOpen);
        verify(!Fixture.hasSheet("main"));
    }

    function test_typedTypeCountsAndIsSaved() {
        const screen = make();
        keySequence("Ctrl+N");
        const sheet = openSheet(screen);
        tryVerify(() => sheet.nameField.activeFocus);
        typeText("Papers");
        compare(screen.editor.folder, "Papers");
        sheet.typesField.input.forceActiveFocus();
        typeText("pdf");
        // Not yet a token, and still enough to save.
        compare(screen.editor.extensions, []);
        verify(sheet.saveButton.enabled);
        // An assistive press saves like a click.
        sheet.saveButton.Accessible.pressAction();
        tryVerify(() => !screen.editor.isOpen);
        compare(Fixture.extensionsOf("Papers"), ["pdf"]);
        compare(screen.editing.selection, Fixture.idOf("Papers"));
    }

    function test_returnSavesOnlyAValidDraft() {
        const screen = make();
        screen.newRule();
        const sheet = openSheet(screen);
        tryVerify(() => sheet.nameField.activeFocus);
        typeText("Scans");
        keyClick(Qt.Key_Return);
        verify(screen.editor.isOpen);
        sheet.prefixesField.input.forceActiveFocus();
        typeText("Scan");
        // Return in a token field makes the token first.
        keyClick(Qt.Key_Return);
        compare(screen.editor.namePrefixes, ["Scan"]);
        sheet.nameField.forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryVerify(() => !screen.editor.isOpen);
        verify(Fixture.ruleNames().indexOf("Scans") >= 0);
    }

    // Return on the folder choice opens its menu: the draft is not saved behind it.
    function test_returnOnTheFolderChoiceOpensItsMenu() {
        const screen = make();
        screen.newRule();
        const sheet = openSheet(screen);
        tryVerify(() => sheet.nameField.activeFocus);
        typeText("Scans");
        const choice = findChild(sheet.contentItem, "destinationMenu");
        choice.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryVerify(() => choice.menu.opened);
        verify(screen.editor.isOpen);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !choice.menu.opened);
        verify(screen.editor.isOpen);
        verify(Fixture.ruleNames().indexOf("Scans") < 0);
    }

    function test_trashTurnsTheAgeOn() {
        const screen = make();
        screen.newRule();
        const sheet = openSheet(screen);
        const action = findChild(sheet.contentItem, "actionChoice");
        action.activated(true);
        const box = findChild(sheet.contentItem, "olderThanBox");
        verify(box.checked);
        verify(!box.enabled);
        verify(!findChild(sheet.contentItem, "folderNameField").visible);
        verify(!findChild(sheet.contentItem, "destinationMenu").enabled);
        action.activated(false);
        verify(box.checked);
        verify(box.enabled);
        // The design system's checkbox; an assistive press flips the age as a click does.
        verify(box instanceof LabelledCheckbox);
        box.Accessible.pressAction();
        verify(!screen.editor.usesAge);
        verify(!box.checked);
        mouseClick(box, 4, box.height / 2);
        verify(screen.editor.usesAge);
        verify(findChild(sheet.contentItem, "folderNameField").visible);
        screen.editor.close();
    }

    function test_aCoveredRuleOffersMoveAbove() {
        const screen = make();
        Fixture.addCoveredRule();
        screen.edit(Fixture.idOf("Tax returns"));
        const sheet = openSheet(screen);
        const card = findChild(sheet.contentItem, "moveAboveButton");
        verify(card.visible);
        compare(card.text, "Move Above “All documents”");
        compare(findChild(sheet.contentItem, "statusText").text,
                "“All documents” is above this rule and already takes all of its files, so this rule won’t match anything.");
        card.clicked();
        const names = Fixture.ruleNames();
        verify(names.indexOf("Tax returns") < names.indexOf("All documents"));
        verify(screen.editor.isOpen);
        verify(!card.visible);
        screen.editor.close();
    }

    function test_editThenDeleteWithConfirmation() {
        const screen = make();
        screen.edit(Fixture.idOf("Invoices"));
        const sheet = openSheet(screen);
        compare(findChild(sheet.contentItem, "sheetTitle").text, "Edit Rule");
        compare(sheet.saveButton.text, "Save");
        verify(sheet.deleteButton.visible);
        screen.editor.name = "<i>Bills</i>";
        sheet.deleteButton.clicked();
        tryVerify(() => sheet.deleteQuestion.opened);
        const title = findChild(sheet.deleteQuestion.contentItem, "deleteTitle");
        compare(title.text, "Delete the rule “<i>Bills</i>”?");
        compare(title.textFormat, Text.PlainText);
        // Its cancel keeps the sheet and the edits.
        findChild(sheet.deleteQuestion.contentItem, "keepButton").clicked();
        tryVerify(() => !sheet.deleteQuestion.visible);
        verify(screen.editor.isOpen);
        compare(screen.editor.name, "<i>Bills</i>");
        sheet.deleteButton.clicked();
        tryVerify(() => sheet.deleteQuestion.opened);
        findChild(sheet.deleteQuestion.contentItem, "confirmDeleteButton").clicked();
        tryVerify(() => !screen.editor.isOpen);
        compare(Fixture.ruleNames().indexOf("Invoices"), -1);
        // A delete from the sheet has no toast and no undo step.
        compare(screen.editing.toast, undefined);
        verify(!screen.editing.canUndo);
    }

    function test_escapeThrowsTheEditsAway() {
        const screen = make();
        screen.edit(Fixture.idOf("Invoices"));
        const sheet = openSheet(screen);
        sheet.nameField.forceActiveFocus();
        typeText("x");
        keyClick(Qt.Key_Escape);
        tryVerify(() => !screen.editor.isOpen);
        verify(Fixture.ruleNames().indexOf("Invoices") >= 0);
    }

    function test_customizeRequestOpensTheEditor() {
        const screen = make();
        Fixture.requestEditor("Screen recordings", "mov");
        const sheet = openSheet(screen);
        compare(screen.editor.name, "Screen recordings");
        compare(screen.editor.extensions, ["mov"]);
        compare(Fixture.navigation.ruleEditorRequest, undefined);
        screen.editor.close();
    }

    function test_aRequestMadeElsewhereOpensWhenTheScreenComes() {
        Fixture.reset();
        Fixture.requestEditor("From Review", "heic");
        const screen = createTemporaryObject(screenComponent, root);
        openSheet(screen);
        compare(screen.editor.name, "From Review");
        screen.editor.close();
    }

    function test_aHiddenScreenLeavesTheRequest() {
        const screen = make();
        screen.visible = false;
        Fixture.requestEditor("Later", "txt");
        verify(!screen.editor.isOpen);
        screen.visible = true;
        openSheet(screen);
        compare(screen.editor.name, "Later");
        screen.editor.close();
    }
}
