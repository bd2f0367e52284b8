import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 500
    height: 300

    Component {
        id: fieldComponent
        TokenField {
            id: field
            property var commits: []
            property var removals: []
            width: 400
            noun: "file type"
            prompt: "Add types, like pdf, docx"
            separators: ","
            // The owner: adds new tokens, answers with the ones it had.
            onCommitRequested: text => {
                field.commits = field.commits.concat([text]);
                const known = [];
                const list = field.tokens.slice();
                for (const part of text.split(",")) {
                    const token = part.trim();
                    if (token.length === 0)
                        continue;
                    if (list.includes(token))
                        known.push(token);
                    else
                        list.push(token);
                }
                field.tokens = list;
                field.pointOut(known);
            }
            onRemoveRequested: token => {
                field.removals = field.removals.concat([token]);
                field.tokens = field.tokens.filter(t => t !== token);
            }
        }
    }

    Component {
        id: otherFocus
        TextField {
            y: 200
            width: 100
        }
    }

    TestCase {
        name: "TokenField"
        when: windowShown

        function init() {
            Motion.reduce = true;
        }

        function cleanup() {
            Motion.reduce = false;
        }

        function make(properties) {
            const field = createTemporaryObject(fieldComponent, root, properties);
            verify(field);
            field.input.forceActiveFocus();
            tryVerify(() => field.input.activeFocus);
            // Chips are placed at the next polish; clicks need them in place.
            waitForRendering(field);
            return field;
        }

        function chip(field, token) {
            const found = field.chipFor(token);
            verify(found, "no chip for " + token);
            return found;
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

        function test_typingASeparatorCommits() {
            const field = make({});
            keyClick(Qt.Key_P);
            keyClick(Qt.Key_D);
            keyClick(Qt.Key_F);
            compare(field.commits, []);
            keyClick(Qt.Key_Comma);
            compare(field.commits, ["pdf,"]);
            compare(field.input.text, "");
            compare(field.tokens, ["pdf"]);
            verify(field.input.activeFocus);
        }

        function test_returnCommitsEvenWhenEmpty() {
            const field = make({});
            keyClick(Qt.Key_D);
            keyClick(Qt.Key_O);
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_Return);
            compare(field.commits, ["doc"]);
            keyClick(Qt.Key_Return);
            compare(field.commits, ["doc", ""]);
            compare(field.logic.flashCount, 0);
        }

        function test_pasteWithSeveralSeparatorsCommitsOnce() {
            const field = make({});
            field.input.insert(0, "a,b,c");
            // insert() is no user edit; the text still reaches the state by the edit signal path.
            field.input.textEdited();
            compare(field.commits, ["a,b,c"]);
            compare(field.tokens, ["a", "b", "c"]);
            compare(field.input.text, "");
        }

        function test_focusLossCommitsButNotBlanks() {
            const field = make({});
            const other = createTemporaryObject(otherFocus, root);
            keyClick(Qt.Key_D);
            other.forceActiveFocus();
            compare(field.commits, ["d"]);
            compare(field.tokens, ["d"]);

            field.input.forceActiveFocus();
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Space);
            other.forceActiveFocus();
            compare(field.commits, ["d"]);
            compare(field.input.text, "  ");
        }

        function test_duplicatePulsesTheExistingChip() {
            const field = make({ tokens: ["pdf", "doc"] });
            compare(chip(field, "pdf").flashTrigger, 0);
            keyClick(Qt.Key_P);
            keyClick(Qt.Key_D);
            keyClick(Qt.Key_F);
            keyClick(Qt.Key_Return);
            compare(field.tokens, ["pdf", "doc"]);
            compare(chip(field, "pdf").flashTrigger, 1);
            compare(chip(field, "doc").flashTrigger, 0);
            keyClick(Qt.Key_D);
            keyClick(Qt.Key_O);
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_Comma);
            compare(chip(field, "pdf").flashTrigger, 0);
            compare(chip(field, "doc").flashTrigger, 2);
            // Under Reduce Motion the pulse never scales the chip.
            compare(chip(field, "doc").scale, 1);
        }

        function test_keyboardWalkAndRemove() {
            const field = make({ tokens: ["a", "b", "c"] });
            keyClick(Qt.Key_Left);
            verify(chip(field, "c").activeFocus);
            verify(chip(field, "c").isFocused);
            compare(field.children[0].border.width, 0.75); // the box's thin border while a chip has focus
            keyClick(Qt.Key_Left);
            verify(chip(field, "b").activeFocus);
            keyClick(Qt.Key_Delete);
            compare(field.removals, ["b"]);
            compare(field.tokens, ["a", "c"]);
            verify(chip(field, "a").activeFocus);
            keyClick(Qt.Key_Left);
            verify(chip(field, "a").activeFocus);
            keyClick(Qt.Key_Backspace);
            compare(field.tokens, ["c"]);
            verify(field.input.activeFocus);
            compare(field.children[0].border.width, 2);
            keyClick(Qt.Key_Backspace);
            verify(chip(field, "c").activeFocus);
            keyClick(Qt.Key_Right);
            verify(field.input.activeFocus);
        }

        function test_leftInTypedTextStaysInTheInput() {
            const field = make({ tokens: ["a"] });
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Left);
            verify(field.input.activeFocus);
            compare(field.input.cursorPosition, 0);
        }

        function test_removeButtonAndChipClick() {
            const field = make({ tokens: ["pdf", "doc"] });
            const button = findChild(chip(field, "doc"), c => c.Accessible.name === "Remove doc");
            verify(button, "no Remove button");
            compare(button.Accessible.role, Accessible.Button);
            mouseClick(button);
            compare(field.removals, ["doc"]);
            compare(field.tokens, ["pdf"]);
            verify(field.input.activeFocus);

            mouseClick(chip(field, "pdf"), 4, 4);
            compare(field.removals, ["doc", "pdf"]);
            compare(field.tokens, []);
            verify(field.input.activeFocus);
        }

        function test_clickingThePaddingFocusesTheInput() {
            const field = make({ tokens: ["pdf"] });
            const other = createTemporaryObject(otherFocus, root);
            other.forceActiveFocus();
            mouseClick(field, field.width - 3, 2);
            verify(field.input.activeFocus);
        }

        function test_inputFillsTheRowOrTakesItsOwn() {
            const field = make({ tokens: ["pdf"] });
            field.children[1].forceLayout();
            const first = chip(field, "pdf");
            compare(field.input.y, first.y);
            compare(field.input.x + field.input.width, field.width - 16);

            // Less than 120 left after the chips: a row of its own, full width.
            field.width = first.width + 6 + 100 + 16;
            field.children[1].forceLayout();
            compare(field.input.x, 0);
            verify(field.input.y > first.y);
            compare(field.input.width, field.width - 16);
            verify(field.input.height >= 22);
        }

        function test_theOwnersTextShowsAndFollows() {
            const field = make({ text: "xls" });
            compare(field.input.text, "xls");
            field.text = "";
            compare(field.input.text, "");
            keyClick(Qt.Key_A);
            compare(field.text, "a");
        }

        function test_chipNamesAndMarkup() {
            const field = make({ tokens: ["<b>x</b>"] });
            const c = chip(field, "<b>x</b>");
            compare(c.Accessible.name, "<b>x</b>, file type");
            compare(c.Accessible.description, "Removes <b>x</b> from this rule");
            const label = findChild(c, item => item.text === "<b>x</b>" && item.textFormat !== undefined);
            verify(label);
            compare(label.textFormat, Text.PlainText);
            compare(field.input.Accessible.name, "file type");
        }

        // A token's own markers are never filled in, whatever the sentence.
        function test_tokenNamesInSentences_data() {
            return [
                { tag: "first marker", token: "%1", noun: "file type" },
                { tag: "second marker", token: "%2", noun: "file type" },
                { tag: "both, markup and an entity", token: "%2 <b>R&D %1", noun: "name start" },
                { tag: "the noun holds a marker", token: "pdf", noun: "%1 type" },
            ];
        }

        function test_tokenNamesInSentences(data) {
            const field = make({ tokens: [data.token], noun: data.noun });
            const c = chip(field, data.token);
            compare(c.Accessible.name, data.token + ", " + data.noun);
            compare(c.Accessible.description, "Removes " + data.token + " from this rule");
            verify(findChild(c, item => item.Accessible.name === "Remove " + data.token), "no Remove button");
        }
    }
}
