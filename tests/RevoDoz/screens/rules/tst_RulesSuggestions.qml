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

    name: "RulesSuggestions"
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
            presence: Fixture.presence
        }
    }

    SignalSpy {
        id: announced
        target: Announcer
        signalName: "announced"
    }

    function cleanup() {
        Fixture.setScreenReader(Announcer, false);
    }

    function make(height) {
        Fixture.reset();
        const screen = createTemporaryObject(screenComponent, root);
        verify(screen);
        if (height)
            screen.height = height;
        announced.clear();
        waitForRendering(screen);
        return screen;
    }

    // The section's row for a suggestion id, or null.
    function sectionRow(screen, id) {
        const rows = findChildren(screen.suggestionSection, "suggestionRow");
        for (const row of rows) {
            if (row.item && row.item.id === id)
                return row;
        }
        return null;
    }

    function findChildren(item, objectName) {
        let found = [];
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === objectName)
                found.push(child);
            found = found.concat(findChildren(child, objectName));
        }
        return found;
    }

    function button(row, name) {
        return findChild(row, name);
    }

    function ruleRow(screen, name) {
        const list = screen.list;
        list.forceLayout();
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i);
            if (item && item.name === name)
                return item.row;
        }
        return null;
    }

    function test_nothingWithoutSuggestions() {
        const screen = make();
        compare(Fixture.suggestionIds(), []);
        const section = screen.suggestionSection;
        verify(!section.visible);
        verify(!findChild(section, "suggestionHeading").visible);
        compare(findChildren(section, "suggestionRow").length, 0);
        // The rule rows start right under the header.
        compare(screen.list.y, screen.listHeader.height);
    }

    function test_rowsReadAsOneCard_data() {
        return [
            { tag: "only", types: ["stl"], index: 0, top: true, bottom: true, divider: false, padding: 24 },
            { tag: "first of three", types: ["stl", "epub", "psd"], index: 0, top: true, bottom: false, divider: true, padding: 0 },
            { tag: "middle of three", types: ["stl", "epub", "psd"], index: 1, top: false, bottom: false, divider: true, padding: 0 },
            { tag: "last of three", types: ["stl", "epub", "psd"], index: 2, top: false, bottom: true, divider: false, padding: 24 },
        ];
    }

    function test_rowsReadAsOneCard(data) {
        const screen = make();
        Fixture.showWaitingFiles(data.types);
        waitForRendering(screen);
        const section = screen.suggestionSection;
        verify(section.visible);
        const heading = findChild(section, "suggestionHeading");
        verify(heading.visible);
        compare(heading.text, "Suggested for you");
        compare(heading.Accessible.role, Accessible.Heading);
        const rows = findChildren(section, "suggestionRow");
        compare(rows.length, data.types.length);
        const row = rows[data.index];
        compare(row.item.id, Fixture.suggestionIds()[data.index]);
        compare(row.roundsTop, data.top);
        compare(row.roundsBottom, data.bottom);
        compare(row.bottomPadding, data.padding);
        compare(row.height, row.content.height + data.padding);
        const divider = findChild(row, "suggestionDivider");
        compare(divider.visible, data.divider);
        compare(divider.inset, 36);
        compare(divider.height * Screen.devicePixelRatio, 1);
        // The rows sit in the rules' column, their content 16 in on both sides.
        compare(row.content.x, screen.list.columnX + 16);
        compare(row.content.width, screen.list.columnWidth - 32);
        verify(row.content.height >= 52);
    }

    function test_hiddenWhileFiltering_data() {
        return [
            { tag: "a filter", text: "zip", shown: false },
            { tag: "a filter matching nothing", text: "nothing like it", shown: false },
            { tag: "only spaces", text: "   ", shown: true },
            { tag: "empty", text: "", shown: true },
        ];
    }

    function test_hiddenWhileFiltering(data) {
        const screen = make();
        Fixture.showWaitingFiles(["stl"]);
        waitForRendering(screen);
        screen.filterField.text = data.text;
        compare(screen.suggestionSection.visible, data.shown);
        screen.filterField.text = "";
        verify(screen.suggestionSection.visible);
    }

    function test_carriedSuggestionSaysWhereItCameFrom() {
        const screen = make();
        Fixture.carryType("epub");
        Fixture.showWaitingFiles(["stl"]);
        waitForRendering(screen);
        compare(Fixture.suggestionIds(), ["type:stl", "type:epub"]);
        const carried = sectionRow(screen, "type:epub").content.row;
        compare(carried.examples, "From your first tidy");
        verify(carried.label.indexOf("From your first tidy") >= 0);
        const fresh = sectionRow(screen, "type:stl").content.row;
        compare(fresh.examples, "File 1.stl, File 2.stl…");
    }

    function test_addShowsTheAddedLookThenRevealsTheRule() {
        // Short enough that every rule row starts below the fold.
        const screen = make(320);
        compare(screen.addedStateInterval, 1500);
        screen.addedStateInterval = 200;
        Fixture.showWaitingFiles(["stl", "epub"]);
        waitForRendering(screen);
        const ids = Fixture.suggestionIds();
        const row = sectionRow(screen, "type:epub");
        const scroller = findChild(screen, "ruleScroller");
        compare(scroller.contentY, 0);

        mouseClick(button(row, "addSuggestionButton"));

        const ruleId = Fixture.idOf("EPUB");
        verify(ruleId.length > 0);
        verify(row.content.isAdded);
        compare(row.content.row.isAdded, true);
        const buttons = findChild(row, "suggestionButtons");
        verify(!buttons.visible);
        compare(buttons.width, 0);
        for (const name of ["addSuggestionButton", "customizeSuggestionButton", "moreSuggestionButton"])
            verify(!button(row, name).visible, name);
        // It keeps its place while it shows the added look.
        compare(Fixture.suggestionIds(), ids);
        compare(announced.count, 1);
        compare(announced.signalArguments[0][0], "Rule added. Nothing has moved yet.");
        compare(screen.editing.selection, ruleId);
        compare(screen.revealAfterAdded, ruleId);

        // The Added state ends by the screen's timer; then the list scrolls to the rule.
        // Not in view yet.
        verify(ruleRow(screen, "EPUB").mapToItem(scroller, 0, 0).y > scroller.height);
        tryVerify(() => Fixture.planSuggestions.added === undefined, 3000);
        compare(screen.revealAfterAdded, "");
        compare(Fixture.suggestionIds(), ["type:stl"]);
        tryVerify(() => {
            const rule = ruleRow(screen, "EPUB");
            const top = rule.mapToItem(scroller, 0, 0).y;
            return top >= 0 && top + rule.height <= scroller.height;
        });
        verify(scroller.contentY > 0);
        compare(screen.editing.selection, ruleId);
    }

    // Add pressed by keys hides the buttons it sat among: the focus goes with the
    // selection to the new rule in the list, not to nowhere.
    function test_addByKeysLeavesTheFocusOnTheNewRule() {
        const screen = make(600);
        screen.addedStateInterval = 200;
        Fixture.showWaitingFiles(["stl", "epub"]);
        waitForRendering(screen);
        const add = button(sectionRow(screen, "type:epub"), "addSuggestionButton");
        add.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        const ruleId = Fixture.idOf("EPUB");
        verify(ruleId.length > 0);
        compare(screen.editing.selection, ruleId);
        tryVerify(() => screen.list.activeFocus, 1000);
        tryVerify(() => Fixture.planSuggestions.added === undefined, 3000);
        verify(screen.list.activeFocus);
        compare(screen.editing.selection, ruleId);
    }

    // With a screen reader listening the Added look lasts until the user acts, and the
    // list waits for it before it scrolls.
    function test_addedLastsWhileAScreenReaderListens() {
        const screen = make(320);
        screen.addedStateInterval = 100;
        Fixture.setScreenReader(Announcer, true);
        Fixture.showWaitingFiles(["stl", "epub"]);
        waitForRendering(screen);
        const scroller = findChild(screen, "ruleScroller");
        mouseClick(button(sectionRow(screen, "type:epub"), "addSuggestionButton"));
        const ruleId = Fixture.idOf("EPUB");

        wait(500);
        compare(Fixture.planSuggestions.added.suggestionId, "type:epub");
        compare(screen.revealAfterAdded, ruleId);
        compare(scroller.contentY, 0);

        // The user ends it, by acting on another suggestion for instance.
        Fixture.planSuggestions.clearAdded();
        compare(screen.revealAfterAdded, "");
        tryVerify(() => scroller.contentY > 0);
        const rule = ruleRow(screen, "EPUB");
        const top = rule.mapToItem(scroller, 0, 0).y;
        verify(top >= 0 && top + rule.height <= scroller.height);
    }

    function test_refusedAddStaysOffered() {
        const screen = make();
        Fixture.showWaitingFiles(["stl"]);
        waitForRendering(screen);
        const row = sectionRow(screen, "type:stl");
        const rulesBefore = Fixture.ruleNames();
        Fixture.withdrawUnseen("type:stl");

        mouseClick(button(row, "addSuggestionButton"));

        compare(Fixture.ruleNames(), rulesBefore);
        verify(!row.content.isAdded);
        verify(button(row, "addSuggestionButton").visible);
        compare(announced.count, 0);
        compare(screen.editing.selection, "");
        compare(screen.revealAfterAdded, "");
    }

    function test_menuHidesTheSuggestion_data() {
        return [
            { tag: "Not Now", entry: 0, title: "Not Now", announcement: "Got it. We’ll ask again in a week.", snoozed: true },
            { tag: "Don’t Suggest This Again", entry: 1, title: "Don’t Suggest This Again",
              announcement: "Got it. You won’t see this suggestion again.", snoozed: false },
        ];
    }

    // The menu's entries answer an assistive press too.
    function test_menuEntriesAnswerAnAccessiblePress_data() {
        return test_menuHidesTheSuggestion_data();
    }

    function test_menuEntriesAnswerAnAccessiblePress(data) {
        const screen = make();
        Fixture.showWaitingFiles(["stl", "epub"]);
        waitForRendering(screen);
        const more = button(sectionRow(screen, "type:stl"), "moreSuggestionButton");
        verify(Fixture.accessiblePress(more));
        const menu = more.dismissMenu;
        tryVerify(() => menu.opened);
        const entry = menu.itemAt(data.entry);
        compare(Fixture.accessibleName(entry), data.title);

        verify(Fixture.accessiblePress(entry));

        tryVerify(() => !menu.visible);
        compare(Fixture.suggestionIds(), ["type:epub"]);
        compare(Fixture.snoozedIds(), data.snoozed ? ["type:stl"] : []);
        compare(Fixture.dismissedIds(), data.snoozed ? [] : ["type:stl"]);
        compare(announced.count, 1);
        compare(announced.signalArguments[0][0], data.announcement);
    }

    function test_menuHidesTheSuggestion(data) {
        const screen = make();
        Fixture.showWaitingFiles(["stl", "epub"]);
        waitForRendering(screen);
        const row = sectionRow(screen, "type:stl");
        const more = button(row, "moreSuggestionButton");
        compare(more.title, "More options");
        compare(Fixture.accessibleName(more), "More options");

        mouseClick(more);
        const menu = more.dismissMenu;
        tryVerify(() => menu.opened);
        compare(menu.count, 2);
        const entry = menu.itemAt(data.entry);
        compare(entry.text, data.title);
        waitForRendering(entry);
        mouseClick(entry);

        compare(Fixture.suggestionIds(), ["type:epub"]);
        compare(sectionRow(screen, "type:stl"), null);
        compare(Fixture.snoozedIds(), data.snoozed ? ["type:stl"] : []);
        compare(Fixture.dismissedIds(), data.snoozed ? [] : ["type:stl"]);
        compare(announced.count, 1);
        compare(announced.signalArguments[0][0], data.announcement);
        compare(Fixture.ruleNames().indexOf("STL"), -1);
    }

    function test_accessiblePressOnEachButton_data() {
        return [
            { tag: "Add", button: "addSuggestionButton" },
            { tag: "Customize…", button: "customizeSuggestionButton" },
            { tag: "More options", button: "moreSuggestionButton" },
        ];
    }

    function test_accessiblePressOnEachButton(data) {
        const screen = make();
        Fixture.showWaitingFiles(["stl"]);
        waitForRendering(screen);
        const row = sectionRow(screen, "type:stl");
        const target = button(row, data.button);

        verify(Fixture.accessiblePress(target));

        switch (data.button) {
        case "addSuggestionButton":
            verify(Fixture.ruleNames().indexOf("STL") >= 0);
            compare(announced.count, 1);
            compare(screen.editing.selection, Fixture.idOf("STL"));
            break;
        case "customizeSuggestionButton":
            // The editor opens on the suggested rule; nothing is saved or announced.
            tryVerify(() => screen.sheet.opened);
            compare(screen.editor.name, "STL");
            compare(Fixture.ruleNames().indexOf("STL"), -1);
            compare(announced.count, 0);
            screen.editor.close();
            break;
        case "moreSuggestionButton":
            tryVerify(() => target.dismissMenu.opened);
            target.dismissMenu.close();
            compare(Fixture.suggestionIds(), ["type:stl"]);
            break;
        }
    }

    function test_accessibleNamesUseTheWholeWord() {
        const screen = make();
        const word = "Quarterlyfinancialstatements";
        Fixture.showWaitingNames(word, "csv");
        waitForRendering(screen);
        const id = "name:" + word.toLowerCase() + "|csv";
        compare(Fixture.suggestionIds(), [id]);
        const row = sectionRow(screen, id);
        // Shortened on screen, whole for the screen reader.
        verify(row.content.row.title.indexOf("…") >= 0);
        verify(row.content.row.title.indexOf(word) < 0);
        const add = button(row, "addSuggestionButton");
        compare(add.text, "Add");
        const name = Fixture.accessibleName(add);
        compare(name.indexOf("Add a rule for "), 0);
        verify(name.indexOf("“" + word + "”") > 0, name);
        compare(add.Accessible.description, "Adds a rule. Nothing moves until you say so.");
        compare(Fixture.accessibleName(button(row, "customizeSuggestionButton")), "Customize…");
    }

    function test_namesArePlainText() {
        const screen = make();
        // A file type is whatever follows the last dot of a name.
        Fixture.showWaitingFiles(["<i>x"]);
        waitForRendering(screen);
        compare(Fixture.suggestionIds(), ["type:<i>x"]);
        const row = sectionRow(screen, "type:<i>x");
        const texts = findChildren(row, "").filter(item => item.textFormat !== undefined && item.text !== undefined
                                                             && item.text.length > 0);
        verify(texts.some(item => item.text.indexOf("<I>X") >= 0 || item.text.indexOf("<i>x") >= 0));
        for (const text of texts)
            compare(text.textFormat, Text.PlainText, text.text);
        compare(findChild(screen.suggestionSection, "suggestionHeading").textFormat, Text.PlainText);
    }

    function test_emptyStateCard() {
        const screen = make();
        Fixture.clearRules();
        const empty = findChild(screen, "emptyState");
        verify(empty.visible);
        const block = findChild(empty, "suggestionBlock");
        verify(!block.visible);

        Fixture.showWaitingFiles(["stl", "epub", "psd"]);

        waitForRendering(screen);
        verify(block.visible);
        const card = findChild(screen, "suggestionCard");
        compare(card.parent.parent, block);
        const entries = findChildren(card, "suggestionEntry");
        compare(entries.length, 3);
        compare(entries.map(entry => findChild(entry, "suggestionDivider").visible), [false, true, true]);
        compare(findChild(entries[1], "suggestionDivider").inset, 36);

        // Adding from the card reports nothing to the screen; the list replaces the
        // empty state and the row keeps its added look.
        const first = entries[0];
        const firstId = Fixture.suggestionIds()[0];
        mouseClick(findChild(first, "addSuggestionButton"));
        compare(Fixture.ruleNames().length, 1);
        compare(announced.count, 1);
        compare(announced.signalArguments[0][0], "Rule added. Nothing has moved yet.");
        compare(screen.editing.selection, "");
        compare(screen.revealAfterAdded, "");
        verify(!empty.visible);
        compare(Fixture.planSuggestions.added.suggestionId, firstId);
    }
}
