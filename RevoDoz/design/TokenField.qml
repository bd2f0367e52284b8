pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A short list of tokens as removable chips followed by a text input, wrapping in
// one bordered box. The field never changes the list: the owner hears
// commitRequested(typed text), updates `tokens` and answers with pointOut(tokens
// to flash); removeRequested(token) asks it to drop one.
FocusScope {
    id: root

    // The name of one token: the input's label and part of every chip's name.
    property string noun
    // The input's placeholder.
    property string prompt
    property alias tokens: logic.tokens
    // Typing any of these characters ends the token being typed.
    property alias separators: logic.separators
    property alias text: logic.text
    readonly property TokenFieldState logic: TokenFieldState {
        id: logic
    }
    readonly property alias input: input

    signal commitRequested(string text)
    signal removeRequested(string token)

    function pointOut(tokens) {
        logic.pointOut(tokens);
    }

    function chipFor(token) {
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i);
            if (chip && chip.token === token)
                return chip;
        }
        return null;
    }

    implicitWidth: 320
    implicitHeight: flow.implicitHeight + 10

    // A chip added or removed can change the number of rows.
    MotionBehavior on implicitHeight {}

    onActiveFocusChanged: {
        if (!root.activeFocus)
            logic.clearFocus();
    }

    Connections {
        target: logic
        function onCommitRequested(text) {
            root.commitRequested(text);
        }
        function onRemoveRequested(token) {
            root.removeRequested(token);
        }
        // Where the state puts the focus, the keyboard focus follows.
        function onFocusChanged() {
            if (logic.focusPart === TokenFieldState.Input) {
                input.forceActiveFocus(Qt.TabFocusReason);
            } else if (logic.focusPart === TokenFieldState.Chip) {
                const chip = root.chipFor(logic.focusedToken);
                if (chip)
                    chip.forceActiveFocus(Qt.TabFocusReason);
            }
        }
        function onTextChanged() {
            if (input.text !== logic.text)
                input.text = logic.text;
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 7
        color: Theme.raised
        border.width: input.activeFocus ? 2 : 0.75
        border.color: input.activeFocus ? Theme.accentColor : Theme.hairlineStrong

        // A click that neither a chip nor the input takes puts the focus in the input.
        MouseArea {
            anchors.fill: parent
            onClicked: logic.focusInput()
        }
    }

    FlowRow {
        id: flow
        x: 8
        y: 5
        width: root.width - 16
        spacing: 6
        lineSpacing: 6

        Repeater {
            id: chips
            model: logic.tokens

            TokenChip {
                id: chip
                required property string modelData
                token: chip.modelData
                noun: root.noun
                isFocused: logic.focusPart === TokenFieldState.Chip && logic.focusedToken === chip.token
                flashTrigger: logic.flashed === chip.token ? logic.flashCount : 0
                onRemoveRequested: logic.remove(chip.token)
                onActiveFocusChanged: {
                    if (chip.activeFocus)
                        logic.focusChip(chip.token);
                }
                Keys.onPressed: event => event.accepted = logic.handleKey(event.key)
            }
        }

        TextField {
            id: input
            FlowRow.fillsRow: true
            implicitWidth: Math.max(120, contentWidth + leftPadding + rightPadding)
            implicitHeight: 22
            padding: 0
            leftPadding: 2
            background: null
            text: logic.text
            placeholderText: root.prompt
            placeholderTextColor: Theme.ink3
            color: Theme.primaryInk
            selectionColor: Theme.accentColor
            selectedTextColor: Theme.white
            font: Theme.font(Theme.Body)
            verticalAlignment: TextInput.AlignVCenter
            Accessible.name: root.noun
            Accessible.role: Accessible.EditableText
            onTextEdited: logic.text = input.text
            onActiveFocusChanged: {
                if (input.activeFocus)
                    logic.focusInput();
            }
            Keys.onPressed: event => event.accepted = logic.handleKey(event.key)
        }
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: root.noun
}
