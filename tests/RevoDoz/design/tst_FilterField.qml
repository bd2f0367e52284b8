import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 500
    height: 200

    Component {
        id: fieldComponent
        FilterField {
            prompt: "Filter"
            label: "Filter history"
        }
    }

    Component {
        id: otherFocus
        TextField {
            y: 100
        }
    }

    TestCase {
        name: "FilterField"
        when: windowShown

        function make(properties) {
            const field = createTemporaryObject(fieldComponent, root, properties);
            verify(field);
            return field;
        }

        function clearButton(field) {
            return findChild(field, item => item.Accessible.name === "Clear filter");
        }

        function findChild(item, predicate) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (predicate(child))
                    return child;
                const deeper = findChild(child, predicate);
                if (deeper)
                    return deeper;
            }
            return null;
        }

        function test_escapeClearsAndKeepsFocus() {
            const field = make({});
            field.isFocused = true;
            verify(findChild(field, item => item.Accessible.name === "Filter history").activeFocus);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            compare(field.text, "ab");
            keyClick(Qt.Key_Escape);
            compare(field.text, "");
            verify(field.isFocused);
            keyClick(Qt.Key_Escape);
            compare(field.text, "");
            verify(field.isFocused);
        }

        function test_clearButtonOnlyWithText_data() {
            return [
                { tag: "empty", text: "", shown: false },
                { tag: "one space", text: " ", shown: true },
                { tag: "a word", text: "invoice", shown: true }
            ];
        }

        function test_clearButtonOnlyWithText(data) {
            const field = make({ text: data.text });
            compare(clearButton(field).visible, data.shown);
        }

        function test_clearButtonClearsWithoutTakingFocus() {
            const field = make({ text: "invoice" });
            const other = createTemporaryObject(otherFocus, root);
            other.forceActiveFocus();
            const button = clearButton(field);
            compare(button.Accessible.role, Accessible.Button);
            mouseClick(button);
            compare(field.text, "");
            verify(!button.visible);
            verify(other.activeFocus);
            verify(!field.isFocused);
        }

        function test_focusFlagFollowsBothWays() {
            const field = make({});
            const other = createTemporaryObject(otherFocus, root);
            field.isFocused = true;
            const input = findChild(field, item => item.Accessible.name === "Filter history");
            verify(input.activeFocus);
            other.forceActiveFocus();
            verify(!field.isFocused);
            mouseClick(input);
            verify(field.isFocused);
        }

        function test_fixedFrame() {
            const field = make({ text: "a very long filter text that would never fit into the field at all, not even close" });
            compare(field.width, 240);
            compare(field.height, 34);
            compare(field.radius, 17);
            compare(field.color, Theme.surface);
        }
    }
}
