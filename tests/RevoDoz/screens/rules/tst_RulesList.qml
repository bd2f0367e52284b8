pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Models
import Ziru.Screens
import Ziru.Testing

TestCase {
    id: root

    name: "RulesList"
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
        id: settingsSpy
        signalName: "settingsRequested"
    }

    function make() {
        Fixture.reset();
        const screen = createTemporaryObject(screenComponent, root);
        verify(screen);
        settingsSpy.target = screen;
        settingsSpy.clear();
        waitForRendering(screen);
        return screen;
    }

    function rowFor(screen, name) {
        const list = screen.list;
        list.forceLayout();
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i);
            if (item && item.name === name)
                return item.row;
        }
        return null;
    }

    function selectedName(screen) {
        const rules = Fixture.ruleNames();
        for (const name of rules) {
            if (Fixture.idOf(name) === screen.editing.selection)
                return name;
        }
        return "";
    }

    // Drags a row by `rows` rows, moving the pointer in the screen's coordinates.
    function dragRow(screen, name, rows) {
        const row = rowFor(screen, name);
        verify(row);
        const start = row.mapToItem(screen, 100, 28);
        mousePress(screen, start.x, start.y);
        const end = start.y + rows * 56;
        const step = rows > 0 ? 8 : -8;
        for (let y = start.y; rows > 0 ? y <= end : y >= end; y += step)
            mouseMove(screen, start.x, y);
        mouseRelease(screen, start.x, end);
    }

    function test_rowsShowEveryState() {
        const screen = make();
        compare(screen.list.count, 5);
        const off = rowFor(screen, "Invoices");
        verify(findChild(off, "statusChip").visible);
        compare(findChild(off, "statusChip").text, "Off");
        verify(!findChild(off, "trashChip").visible);
        const trash = rowFor(screen, "Old installers");
        verify(findChild(trash, "trashChip").visible);
        compare(findChild(trash, "destination").text, "Trash · older than 30 days");
        const newer = rowFor(screen, "Compress old videos");
        compare(findChild(newer, "statusChip").text, "Needs a newer version");
        verify(!findChild(newer, "toggle").enabled);
        // Names are plain text: markup shows as typed.
        const archives = rowFor(screen, "<b>Archives</b>");
        compare(findChild(archives, "title").text, "<b>Archives</b>");
        compare(findChild(archives, "title").textFormat, Text.PlainText);
        compare(findChild(archives, "destination").text, "~/Archive · older than 7 days");
    }

    function test_rowsReadAsOneCard_data() {
        return [
            { tag: "first", name: "Screenshots", top: true, bottom: false, divider: true },
            { tag: "middle", name: "Old installers", top: false, bottom: false, divider: true },
            { tag: "last", name: "<b>Archives</b>", top: false, bottom: true, divider: false },
        ];
    }

    function test_rowsReadAsOneCard(data) {
        const screen = make();
        const row = rowFor(screen, data.name);
        compare(row.roundsTop, data.top);
        compare(row.roundsBottom, data.bottom);
        compare(findChild(row, "divider").visible, data.divider);
        // One whole device pixel: half of one is not drawn by the hardware renderer.
        compare(findChild(row, "divider").height * Screen.devicePixelRatio, 1);
    }

    function test_aSingleShownRowIsRoundAllRound() {
        const screen = make();
        screen.filterField.text = "zip";
        const row = rowFor(screen, "<b>Archives</b>");
        verify(row.roundsTop && row.roundsBottom);
        verify(!findChild(row, "divider").visible);
    }

    function test_keysMoveTheSelection_data() {
        return [
            { tag: "Down with nothing selected: the first", keys: [Qt.Key_Down], expected: "Screenshots" },
            { tag: "Up with nothing selected: the last", keys: [Qt.Key_Up], expected: "<b>Archives</b>" },
            { tag: "Up at the first stays", keys: [Qt.Key_Down, Qt.Key_Up], expected: "Screenshots" },
            { tag: "two down", keys: [Qt.Key_Down, Qt.Key_Down], expected: "Invoices" },
        ];
    }

    function test_keysMoveTheSelection(data) {
        const screen = make();
        screen.list.forceActiveFocus();
        for (const key of data.keys)
            keyClick(key);
        compare(selectedName(screen), data.expected);
        // A screen reader follows the selected row while the list has the focus.
        const focused = Fixture.ruleNames().filter(name => {
            const row = rowFor(screen, name);
            return row && row.Accessible.focused;
        });
        compare(focused, [data.expected]);
        screen.forceActiveFocus();
        verify(!screen.list.activeFocus);
        verify(!rowFor(screen, data.expected).Accessible.focused);
    }

    // Tabbed into with nothing selected, the list itself shows the focus; a selected
    // row's own ring takes over from it.
    function test_theFocusedListShowsItsRingUntilARowIsSelected() {
        const screen = make();
        const ring = findChild(screen, "listFocusRing");
        verify(ring);
        screen.filterField.forceActiveFocus();
        compare(ring.opacity, 0);
        for (let i = 0; i < 5 && !screen.list.activeFocus; ++i)
            keyClick(Qt.Key_Tab);
        verify(screen.list.activeFocus);
        compare(ring.opacity, 1);
        keyClick(Qt.Key_Down);
        compare(selectedName(screen), "Screenshots");
        compare(ring.opacity, 0);
        screen.forceActiveFocus();
        screen.editing.selection = "";
        compare(ring.opacity, 0);
    }

    function test_clickSelectsAndGivesTheListFocus() {
        const screen = make();
        const row = rowFor(screen, "Invoices");
        mouseClick(row, 200, row.height / 2);
        compare(selectedName(screen), "Invoices");
        verify(screen.list.activeFocus);
        verify(row.isSelected);
        verify(row.moreButton.enabled);
    }

    function test_keysDuplicateAndDeleteWithUndo() {
        const screen = make();
        screen.list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_D, Qt.ControlModifier);
        compare(Fixture.ruleNames().slice(0, 2), ["Screenshots", "Screenshots copy"]);
        compare(selectedName(screen), "Screenshots copy");
        keyClick(Qt.Key_Delete);
        compare(Fixture.ruleNames().length, 5);
        verify(screen.editing.toast !== undefined);
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        compare(Fixture.ruleNames()[1], "Screenshots copy");
        compare(screen.editing.toast, undefined);
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier);
        compare(Fixture.ruleNames().length, 5);
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        compare(Fixture.ruleNames().length, 5);
        compare(Fixture.ruleNames().indexOf("Screenshots copy"), -1);
    }

    // A screen reader reads the rows in the order they sit among their siblings: a rule
    // added or moved in the middle is read where it is drawn.
    function test_rowsAreReadInTheirOrder_data() {
        return [
            { tag: "a copy below its rule", keys: [[Qt.Key_Down], [Qt.Key_D, Qt.ControlModifier]] },
            { tag: "a rule moved down", keys: [[Qt.Key_Down], [Qt.Key_Down, Qt.AltModifier], [Qt.Key_Down, Qt.AltModifier]] },
            { tag: "a deleted rule put back", keys: [[Qt.Key_Down], [Qt.Key_Down], [Qt.Key_Delete], [Qt.Key_Z, Qt.ControlModifier]] },
        ];
    }

    function test_rowsAreReadInTheirOrder(data) {
        const screen = make();
        screen.list.forceActiveFocus();
        const before = Fixture.ruleNames();
        for (const key of data.keys)
            keyClick(key[0], key.length > 1 ? key[1] : Qt.NoModifier);
        verify(Fixture.ruleNames().join() !== before.join() || data.tag.includes("put back"));
        screen.list.forceLayout();
        const read = [];
        const children = screen.list.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].ruleId !== undefined)
                read.push(children[i].name);
        }
        compare(read, Fixture.ruleNames());
    }

    // The order decides which rule wins: Alt+Up and Alt+Down move the selected rule one
    // place, the selection goes with it, and each move is one step of Undo and Redo.
    function test_keyboardReorderWithUndo_data() {
        const start = ["Screenshots", "Invoices", "Old installers", "Compress old videos", "<b>Archives</b>"];
        return [
            { tag: "Alt+Down moves one place down", select: [Qt.Key_Down], moves: [Qt.Key_Down],
              expected: ["Invoices", "Screenshots", "Old installers", "Compress old videos", "<b>Archives</b>"], steps: 1 },
            { tag: "Alt+Up twice moves two places up", select: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], moves: [Qt.Key_Up, Qt.Key_Up],
              expected: ["Old installers", "Screenshots", "Invoices", "Compress old videos", "<b>Archives</b>"], steps: 2 },
            { tag: "Alt+Up on the first rule changes nothing", select: [Qt.Key_Down], moves: [Qt.Key_Up],
              expected: start, steps: 0 },
            { tag: "Alt+Down on the last rule changes nothing", select: [Qt.Key_Up], moves: [Qt.Key_Down],
              expected: start, steps: 0 },
            { tag: "down and back up: two steps", select: [Qt.Key_Down, Qt.Key_Down], moves: [Qt.Key_Down, Qt.Key_Up],
              expected: start, steps: 2 },
        ];
    }

    function test_keyboardReorderWithUndo(data) {
        const screen = make();
        const start = Fixture.ruleNames();
        screen.list.forceActiveFocus();
        for (const key of data.select)
            keyClick(key);
        const moved = selectedName(screen);
        for (const key of data.moves)
            keyClick(key, Qt.AltModifier);
        compare(Fixture.ruleNames(), data.expected);
        compare(selectedName(screen), moved);
        compare(screen.editing.canUndo, data.steps > 0);
        if (data.steps > 0)
            compare(screen.editing.undoText, "Move Rule");
        for (let i = 0; i < data.steps; ++i)
            keyClick(Qt.Key_Z, Qt.ControlModifier);
        compare(Fixture.ruleNames(), start);
        compare(selectedName(screen), moved);
        verify(!screen.editing.canUndo);
        for (let i = 0; i < data.steps; ++i)
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier);
        compare(Fixture.ruleNames(), data.expected);
    }

    // The same moves from the row's menus, as a screen reader reaches them; none past the ends.
    function test_moveUpAndDownFromTheMenus() {
        const screen = make();
        const first = findChild(rowFor(screen, "Screenshots"), "contextMenu");
        verify(!findChild(first, "moveUpItem").enabled);
        verify(findChild(first, "moveDownItem").enabled);
        const last = findChild(rowFor(screen, "<b>Archives</b>"), "moreMenu");
        verify(findChild(last, "moveUpItem").enabled);
        verify(!findChild(last, "moveDownItem").enabled);

        verify(Fixture.accessiblePress(findChild(findChild(rowFor(screen, "Invoices"), "contextMenu"), "moveUpItem")));
        compare(Fixture.ruleNames().slice(0, 2), ["Invoices", "Screenshots"]);
        findChild(findChild(rowFor(screen, "Invoices"), "moreMenu"), "moveDownItem").triggered();
        compare(Fixture.ruleNames().slice(0, 2), ["Screenshots", "Invoices"]);
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        compare(Fixture.ruleNames().slice(0, 2), ["Invoices", "Screenshots"]);
        // Move to Top and a drag are steps of Undo too.
        findChild(rowFor(screen, "<b>Archives</b>"), "contextMenu").moveToTopItem.triggered();
        compare(Fixture.ruleNames()[0], "<b>Archives</b>");
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        compare(Fixture.ruleNames()[4], "<b>Archives</b>");
    }

    function test_ctrlShiftDDoesNotDuplicate() {
        const screen = make();
        screen.list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_D, Qt.ControlModifier | Qt.ShiftModifier);
        compare(Fixture.ruleNames().length, 5);
    }

    function test_returnEditsTheSelection() {
        const screen = make();
        screen.list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        verify(screen.editor.isOpen);
        compare(screen.editor.name, "Screenshots");
        screen.editor.close();
    }

    function test_aRuleForANewerVersionIsNotEdited() {
        const screen = make();
        const row = rowFor(screen, "Compress old videos");
        mouseDoubleClickSequence(row, 200, row.height / 2);
        verify(!screen.editor.isOpen);
        compare(selectedName(screen), "Compress old videos");
    }

    function test_menus_data() {
        return [
            { tag: "first rule: no Move to Top", name: "Screenshots", moveToTop: false, editable: true, toggle: "Turn Off" },
            { tag: "a rule that is off", name: "Invoices", moveToTop: true, editable: true, toggle: "Turn On" },
            { tag: "newer version: edit, duplicate and switch disabled", name: "Compress old videos", moveToTop: true, editable: false, toggle: "Turn Off" },
        ];
    }

    function test_menus(data) {
        const screen = make();
        const row = rowFor(screen, data.name);
        for (const menuName of ["moreMenu", "contextMenu"]) {
            const menu = findChild(row, menuName);
            verify(menu);
            compare(menu.titles().indexOf("Move to Top") >= 0, data.moveToTop);
            compare(findChild(menu, "editItem").enabled, data.editable);
            compare(findChild(menu, "duplicateItem").enabled, data.editable);
            compare(findChild(menu, "toggleItem").enabled, data.editable);
            compare(findChild(menu, "toggleItem").text, data.toggle);
            verify(findChild(menu, "deleteItem").enabled);
        }
        // Only the context menu names the keys, beside the title, not in it.
        compare(findChild(findChild(row, "contextMenu"), "duplicateItem").text, "Duplicate");
        compare(findChild(findChild(row, "contextMenu"), "duplicateItem").shortcut, "Ctrl+D");
        compare(findChild(findChild(row, "moreMenu"), "duplicateItem").shortcut, "");
        verify(findChild(findChild(row, "contextMenu"), "deleteItem").destructive);
    }

    function test_moveToTopIsOfferedWhileFiltering() {
        const screen = make();
        screen.filterField.text = "Invoices";
        compare(screen.list.count, 1);
        const row = rowFor(screen, "Invoices");
        compare(findChild(row, "moreMenu").titles(),
                ["Edit…", "Duplicate", "Turn On", "", "Move Up", "Move Down", "Move to Top", "", "Delete Rule"]);
        screen.filterField.text = "Screenshots";
        compare(findChild(rowFor(screen, "Screenshots"), "contextMenu").titles(),
                ["Edit…", "Duplicate", "Turn Off", "", "Move Up", "Move Down", "", "Delete Rule"]);
    }

    // Move to Top, added to the menu after the others, is still read where it is drawn.
    function test_menuEntriesAreReadInTheirOrder() {
        const screen = make();
        const menu = findChild(rowFor(screen, "Invoices"), "contextMenu");
        menu.open();
        tryVerify(() => menu.opened);
        const read = [];
        const entries = menu.contentItem.contentItem.children;
        for (let i = 0; i < entries.length; ++i)
            read.push(entries[i].text !== undefined ? entries[i].text : "");
        compare(read, menu.titles());
        menu.close();
    }

    function test_menuItemsCallTheBook() {
        const screen = make();
        const row = rowFor(screen, "Invoices");
        const menu = findChild(row, "contextMenu");
        findChild(menu, "toggleItem").triggered();
        verify(Fixture.isEnabled("Invoices"));
        findChild(rowFor(screen, "Invoices"), "contextMenu").moveToTopItem.triggered();
        compare(Fixture.ruleNames()[0], "Invoices");
        findChild(findChild(rowFor(screen, "Invoices"), "contextMenu"), "deleteItem").triggered();
        compare(Fixture.ruleNames().indexOf("Invoices"), -1);
        compare(screen.editing.toast.message, "Deleted the rule “Invoices”.");
    }

    function test_theSwitchTurnsTheRuleOnAndOff() {
        const screen = make();
        const toggle = findChild(rowFor(screen, "Screenshots"), "toggle");
        mouseClick(toggle);
        verify(!Fixture.isEnabled("Screenshots"));
        // An assistive press works like a click.
        findChild(rowFor(screen, "Screenshots"), "toggle").Accessible.pressAction();
        verify(Fixture.isEnabled("Screenshots"));
    }

    function test_dragReordersOnlyWithoutAFilter() {
        const screen = make();
        dragRow(screen, "Screenshots", 2);
        compare(Fixture.ruleNames().slice(0, 3), ["Invoices", "Old installers", "Screenshots"]);
        dragRow(screen, "Screenshots", -2);
        compare(Fixture.ruleNames().slice(0, 3), ["Screenshots", "Invoices", "Old installers"]);

        screen.filterField.text = "s";
        dragRow(screen, "Invoices", 2);
        compare(Fixture.ruleNames().slice(0, 3), ["Screenshots", "Invoices", "Old installers"]);
    }

    function test_filterSubheadAndNoMatchRow() {
        const screen = make();
        const header = findChild(screen.listHeader, "header");
        compare(header.subtitle, "The first rule that matches a file wins. Drag to reorder.");
        screen.filterField.text = "   ";
        compare(screen.list.count, 5);
        compare(header.subtitle, "The first rule that matches a file wins. Drag to reorder.");
        screen.filterField.text = "zzz";
        compare(screen.list.count, 0);
        compare(header.subtitle, "5 rules. Showing 0 that match “zzz”.");
        const noMatch = findChild(screen.listHeader, "noMatchRow");
        verify(noMatch.visible);
        findChild(noMatch, "clearFilterButton").clicked();
        compare(screen.filterField.text, "");
        compare(screen.list.count, 5);
        verify(!noMatch.visible);
    }

    function test_aFilterThatHidesTheSelectionClearsIt() {
        const screen = make();
        screen.list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(selectedName(screen), "Screenshots");
        screen.filterField.text = "Invoices";
        compare(screen.editing.selection, "");
        screen.filterField.text = "";
        compare(screen.editing.selection, "");
    }

    function test_contentFollowsTheModeAndTheRules() {
        const screen = make();
        const notice = findChild(screen, "byDateNotice");
        const empty = findChild(screen, "emptyState");
        verify(screen.list.visible);
        Fixture.setMonthFolders(true);
        verify(notice.parent.visible);
        verify(!screen.list.visible);
        findChild(notice, "openSettingsButton").clicked();
        compare(settingsSpy.count, 1);
        Fixture.clearRules();
        verify(!empty.visible);
        Fixture.setMonthFolders(false);
        verify(empty.visible);
        verify(!screen.list.visible);
        findChild(empty, "restoreButton").clicked();
        verify(screen.list.visible);
        verify(Fixture.ruleNames().length > 0);
        // Restoring is not undone.
        keyClick(Qt.Key_Z, Qt.ControlModifier);
        verify(Fixture.ruleNames().length > 0);
    }

    function test_everythingElseRow() {
        const screen = make();
        const unmatched = screen.unmatchedRow;
        compare(findChild(unmatched, "where").text, "Stays where it is");
        Fixture.preferences.unmatchedFolder = "Other";
        compare(findChild(unmatched, "where").text, "Goes to Other");
        findChild(unmatched, "changeButton").clicked();
        compare(settingsSpy.count, 1);
    }
}
