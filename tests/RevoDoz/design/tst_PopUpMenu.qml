import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 500
    height: 300

    Component {
        id: popUpComponent
        PopUpMenu {
            id: popUp
            accessibilityTitle: "Organise files by"
            value: "Rules"
            PlainMenuItem { text: "Rules"; onTriggered: popUp.value = text }
            PlainMenuItem { text: "<b>Month</b>"; onTriggered: popUp.value = text }
            PlainMenuItem { text: "A destination with a name far longer than the menu's own width" }
        }
    }

    Component {
        id: entriesComponent
        ThemedMenu {
            PlainMenuItem { objectName: "edit"; text: "Edit…"; shortcut: "Return" }
            PlainMenuItem { objectName: "remove"; text: "Delete Rule"; shortcut: "Delete"; destructive: true }
            PlainMenuItem { objectName: "off"; text: "Turn On"; enabled: false }
            PlainMenuItem { objectName: "plain"; text: "Month" }
        }
    }

    Component {
        id: checkableComponent
        ThemedMenu {
            PlainMenuItem { text: "Other"; checkable: true; checked: true }
            PlainMenuItem { text: "Unsorted"; checkable: true }
            MenuSeparator {}
            PlainMenuItem { text: "Choose a Name…" }
        }
    }

    Component {
        id: nestedComponent
        ThemedMenu {
            PlainMenuItem { text: "Open Rules" }
            ThemedMenu {
                title: "Show in <b>File Manager</b>"
                PlainMenuItem { text: "Desktop" }
            }
        }
    }

    Component {
        id: tipComponent
        PlainToolTip {
            text: "Check for new files (Ctrl+R)"
            delay: 0
        }
    }

    TestCase {
        name: "PopUpMenu"
        when: windowShown

        function make(properties) {
            const popUp = createTemporaryObject(popUpComponent, root, properties);
            verify(popUp);
            return popUp;
        }

        function texts(item) {
            let found = [];
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.textFormat !== undefined && child.text !== undefined)
                    found.push(child);
                found = found.concat(texts(child));
            }
            return found;
        }

        function test_valueAndAccessibility() {
            const popUp = make({});
            compare(popUp.Accessible.role, Accessible.ComboBox);
            compare(popUp.Accessible.name, "Organise files by");
            compare(popUp.Accessible.description, "Rules");
            compare(popUp.height, 28);
            const shown = texts(popUp);
            compare(shown.length, 1);
            compare(shown[0].text, "Rules");
            compare(shown[0].textFormat, Text.PlainText);
        }

        function test_clickOpensTheMenuAndAnEntryChangesTheValue() {
            const popUp = make({});
            compare(popUp.menu.count, 3);
            mouseClick(popUp);
            tryCompare(popUp.menu, "opened", true);
            // Entries hold names: the menu widens rather than cutting one short.
            verify(!popUp.menu.itemAt(2).contentItem.truncated);
            const entry = popUp.menu.itemAt(1);
            compare(entry.contentItem.textFormat, Text.PlainText);
            mouseClick(entry);
            compare(popUp.value, "<b>Month</b>");
            tryCompare(popUp.menu, "visible", false);
            compare(texts(popUp)[0].textFormat, Text.PlainText);
            compare(popUp.Accessible.description, "<b>Month</b>");
        }

        function test_pressActionOpensTheMenu() {
            const popUp = make({});
            popUp.Accessible.pressAction();
            tryCompare(popUp.menu, "opened", true);
            popUp.menu.close();
        }

        function test_widthFollowsTheValue_data() {
            return [
                { tag: "empty value, no symbol", value: "", symbol: "" },
                { tag: "empty value, a symbol", value: "", symbol: "folder" },
                { tag: "long value", value: "A folder with a rather long name for a pop-up menu", symbol: "folder" }
            ];
        }

        function test_widthFollowsTheValue(data) {
            const popUp = make({ value: data.value, symbol: data.symbol });
            compare(popUp.height, 28);
            const label = texts(popUp)[0];
            compare(label.truncated, false);
            compare(label.lineCount, 1);
            // 10 padding each side, a 10-point chevron, 8 between the items; an
            // empty value takes no room of its own.
            const symbolPart = data.symbol.length > 0 ? 14 + 8 : 0;
            const valuePart = data.value.length > 0 ? label.implicitWidth + 8 : 0;
            compare(popUp.width, 10 + symbolPart + valuePart + 10 + 10);
            if (data.value.length > 0)
                compare(label.width, label.implicitWidth);
        }

        function test_entries_data() {
            return [
                { tag: "shortcut at the trailing edge, quieter", name: "edit", index: 0, title: "Edit…", keys: "Return",
                  ink: Theme.primaryInk, keysInk: Theme.secondaryInk, opacity: 1 },
                { tag: "destructive entry in the danger colour", name: "remove", index: 1, title: "Delete Rule", keys: "Delete",
                  ink: Theme.danger, keysInk: Theme.secondaryInk, opacity: 1 },
                { tag: "disabled entry dimmed", name: "off", index: 2, title: "Turn On", keys: "",
                  ink: Theme.primaryInk, keysInk: Theme.secondaryInk, opacity: 0.4 },
                { tag: "no shortcut, no room kept for one", name: "plain", index: 3, title: "Month", keys: "",
                  ink: Theme.primaryInk, keysInk: Theme.secondaryInk, opacity: 1 },
            ];
        }

        function test_entries(data) {
            const menu = createTemporaryObject(entriesComponent, root);
            menu.open();
            tryCompare(menu, "opened", true);
            const entry = menu.itemAt(data.index);
            compare(entry.objectName, data.name);
            const title = entry.contentItem;
            const keys = findChild(entry, "menuItemShortcut");
            compare(title.text, data.title);
            compare(title.textFormat, Text.PlainText);
            compare(title.color, data.ink);
            compare(title.opacity, data.opacity);
            compare(keys.visible, data.keys.length > 0);
            compare(entry.Accessible.name, data.title);
            if (data.keys.length > 0) {
                compare(keys.text, data.keys);
                compare(keys.color, data.keysInk);
                // Right-aligned, clear of the title.
                compare(keys.x + keys.width, title.width);
                verify(title.contentWidth + 24 <= keys.x);
            } else {
                compare(title.rightPadding, 0);
            }
            // Highlighted: white on the accent, the keys too.
            if (entry.enabled) {
                menu.currentIndex = data.index;
                tryCompare(entry, "highlighted", true);
                compare(title.color, Theme.white);
                if (data.keys.length > 0)
                    compare(keys.color, Theme.white);
                compare(entry.background.color, Theme.accentColor);
            }
            menu.close();
        }

        // With a check mark in the menu, every title starts after its room; without one,
        // none keeps it.
        function test_titlesLineUpPastTheCheckMarks_data() {
            return [
                { tag: "some entries checkable", component: checkableComponent, first: 0, last: 3, room: true },
                { tag: "none checkable", component: entriesComponent, first: 0, last: 3, room: false },
            ];
        }

        function test_titlesLineUpPastTheCheckMarks(data) {
            const menu = createTemporaryObject(data.component, root);
            menu.open();
            tryCompare(menu, "opened", true);
            const first = menu.itemAt(data.first).contentItem;
            const last = menu.itemAt(data.last).contentItem;
            compare(last.x + last.leftPadding, first.x + first.leftPadding);
            compare(first.leftPadding > 0, data.room);
            menu.close();
        }

        // The entry the menu makes for a submenu is drawn as the others are, with an
        // arrow inside the menu at its trailing edge.
        function test_submenuEntryLooksLikeTheOthers() {
            const menu = createTemporaryObject(nestedComponent, root);
            menu.open();
            tryCompare(menu, "opened", true);
            const plain = menu.itemAt(0);
            const entry = menu.itemAt(1);
            verify(entry.subMenu !== null);
            compare(entry.contentItem.text, "Show in <b>File Manager</b>");
            compare(entry.contentItem.textFormat, Text.PlainText);
            compare(entry.Accessible.name, "Show in <b>File Manager</b>");
            compare(entry.contentItem.x, plain.contentItem.x);
            verify(!plain.arrow.visible);
            verify(entry.arrow.visible);
            verify(entry.arrow.x + entry.arrow.width <= entry.width);
            verify(entry.contentItem.x + entry.contentItem.width - entry.contentItem.rightPadding <= entry.arrow.x);
            menu.currentIndex = 1;
            tryCompare(entry, "highlighted", true);
            compare(entry.contentItem.color, Theme.white);
            compare(entry.background.color, Theme.accentColor);
            menu.close();
        }

        function test_tooltipsStepAsideWhileAMenuIsOpen() {
            const tip = createTemporaryObject(tipComponent, root);
            tip.open();
            tryCompare(tip, "opened", true);
            verify(tip.contentItem.visible);
            const menu = createTemporaryObject(entriesComponent, root);
            menu.open();
            tryCompare(menu, "opened", true);
            verify(!tip.contentItem.visible);
            verify(!tip.background.visible);
            menu.close();
            tryCompare(menu, "visible", false);
            verify(tip.contentItem.visible);
            verify(tip.background.visible);
            // A menu destroyed while open does not keep tooltips hidden.
            menu.open();
            tryCompare(menu, "opened", true);
            menu.destroy();
            tryVerify(() => tip.contentItem.visible);
        }

        function test_disabledFieldIsDimmed() {
            const popUp = make({ enabled: false });
            compare(popUp.opacity, 0.4);
        }
    }
}
