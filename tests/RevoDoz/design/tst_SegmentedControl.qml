import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Ziru.Design

Item {
    id: root

    width: 500
    height: 200

    Component {
        id: controlComponent
        SegmentedControl {
            id: control
            property int activations: 0
            width: 300
            label: "Appearance"
            options: [
                { value: "system", title: "System", symbol: "bolt" },
                { value: "light", title: "Light" },
                { value: "dark", title: "Dark" }
            ]
            selection: "light"
            onActivated: value => {
                control.activations += 1;
                control.selection = value;
            }
        }
    }

    TestCase {
        name: "SegmentedControl"
        when: windowShown

        function cleanup() {
            Motion.reduce = false;
            Theme.dark = false;
        }

        function make(properties) {
            const control = createTemporaryObject(controlComponent, root, properties);
            verify(control);
            control.forceActiveFocus(Qt.TabFocusReason);
            return control;
        }

        function segments(control) {
            const list = [];
            const row = control.contentItem;
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].objectName === "segment")
                    list.push(row.children[i]);
            }
            return list;
        }

        function test_arrowKeys_data() {
            return [
                { tag: "right from the middle", start: "light", keys: [Qt.Key_Right], end: "dark", handled: 1 },
                { tag: "left from the middle", start: "light", keys: [Qt.Key_Left], end: "system", handled: 1 },
                { tag: "right stops at the last", start: "dark", keys: [Qt.Key_Right, Qt.Key_Right], end: "dark", handled: 2 },
                { tag: "left stops at the first", start: "system", keys: [Qt.Key_Left], end: "system", handled: 1 },
                { tag: "no wrap across", start: "light", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right], end: "dark", handled: 3 },
                { tag: "no option selected: keys pass on", start: "purple", keys: [Qt.Key_Left, Qt.Key_Right], end: "purple", handled: 0 },
                { tag: "other keys are not the control's", start: "light", keys: [Qt.Key_Up, Qt.Key_Space], end: "light", handled: 0 }
            ];
        }

        function test_arrowKeys(data) {
            const control = make({ selection: data.start });
            for (const key of data.keys)
                keyClick(key);
            compare(control.selection, data.end);
            compare(control.activations, data.handled);
            // A screen reader follows the chosen segment while the control has the focus.
            const focused = segments(control).filter(segment => segment.contentItem.Accessible.focused)
                                             .map(segment => segment.modelData.value);
            compare(focused, data.end === "purple" ? [] : [data.end]);
            control.focus = false;
            verify(!control.activeFocus);
            compare(segments(control).filter(segment => segment.contentItem.Accessible.focused).length, 0);
        }

        function test_oneOptionConsumesBothArrows() {
            const control = make({ options: [{ value: 1, title: "Only" }], selection: 1 });
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Right);
            compare(control.activations, 2);
            compare(control.selection, 1);
        }

        function test_noOptions() {
            const control = make({ options: [], selection: undefined });
            keyClick(Qt.Key_Right);
            compare(control.activations, 0);
            compare(segments(control).length, 0);
        }

        function test_clickSelectsEvenFromNoSelection() {
            const control = make({ selection: "purple" });
            const list = segments(control);
            compare(list.length, 3);
            for (const segment of list)
                compare(segment.background.opacity, 0);
            mouseClick(list[2]);
            compare(control.selection, "dark");
        }

        function test_segmentsShareTheWidth() {
            const control = make({});
            const list = segments(control);
            compare(control.height, 32);
            const expected = (300 - 4 - 2 * 2) / 3;
            for (const segment of list) {
                compare(segment.width, expected);
                compare(segment.height, 28);
            }
        }

        function test_oneFocusStop() {
            const control = make({});
            verify(control.activeFocus);
            for (const segment of segments(control))
                compare(segment.focusPolicy, Qt.NoFocus);
        }

        function test_disabled() {
            const control = make({ enabled: false });
            verify(!control.activeFocus);
            compare(control.opacity, 0.4);
            mouseClick(segments(control)[0]);
            compare(control.activations, 0);
            compare(control.selection, "light");
        }

        function test_thumbJumpsUnderReduceMotion() {
            Motion.reduce = true;
            const control = make({});
            const list = segments(control);
            compare(list[1].background.opacity, 1);
            keyClick(Qt.Key_Right);
            compare(list[1].background.opacity, 0);
            compare(list[2].background.opacity, 1);
        }

        function test_thumbFadesWithMotion() {
            const control = make({});
            const list = segments(control);
            keyClick(Qt.Key_Right);
            verify(list[2].background.opacity < 1);
            tryCompare(list[2].background, "opacity", 1);
            tryCompare(list[1].background, "opacity", 0);
        }

        function test_accessibility() {
            const control = make({});
            compare(control.Accessible.role, Accessible.Grouping);
            compare(control.Accessible.name, "Appearance");
            // Each segment speaks through its content: one of a choice, checked when chosen.
            const list = segments(control).map(s => s.contentItem);
            compare(list.map(s => s.Accessible.role), [Accessible.RadioButton, Accessible.RadioButton, Accessible.RadioButton]);
            compare(list.map(s => s.Accessible.name), ["System", "Light", "Dark"]);
            compare(list.map(s => s.Accessible.checked), [false, true, false]);
            list[2].Accessible.pressAction();
            compare(control.selection, "dark");
        }

        function test_selectedSegmentIsOutlined_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }];
        }

        function test_selectedSegmentIsOutlined(data) {
            // The raised thumb alone hardly shows on the track (in dark not at all): its
            // outline carries the selection, in whole pixels.
            Motion.reduce = true;
            Theme.dark = data.dark;
            const control = make({});
            const list = segments(control);
            compare(list.map(s => s.background.opacity), [0, 1, 0]);
            const thumb = list[1].background;
            compare(thumb.border.color, Theme.hairlineStrong);
            verify(thumb.border.width >= 1);
        }
    }
}
