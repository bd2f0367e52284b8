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
    }
}
