pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The compact search field of a screen's toolbar: a fixed 240 × 34 capsule with a
// clear button while it holds any text; Escape clears it and keeps the focus.
Rectangle {
    id: root

    // The filter text; the screen reads it and may set it.
    property alias text: input.text
    // Placeholder shown while the text is empty.
    property string prompt
    // What assistive technology reads for the text field.
    property string label
    // Follows the text field's keyboard focus; setting it moves the focus there.
    property bool isFocused: false

    function clear() {
        input.clear();
    }

    width: 240
    height: 34
    implicitWidth: 240
    implicitHeight: 34
    radius: height / 2
    color: Theme.surface

    onIsFocusedChanged: {
        if (root.isFocused && !input.activeFocus)
            input.forceActiveFocus(Qt.OtherFocusReason);
        else if (!root.isFocused && input.activeFocus)
            input.focus = false;
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        Symbol {
            id: glass
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 13
            color: Theme.ink3
        }

        TextField {
            id: input
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - glass.width - parent.spacing
                   - (clearButton.visible ? clearButton.width + parent.spacing : 0)
            leftPadding: 2
            rightPadding: 2
            topPadding: 0
            bottomPadding: 0
            background: null
            placeholderText: root.prompt
            placeholderTextColor: Theme.ink3
            color: Theme.primaryInk
            selectionColor: Theme.accentColor
            selectedTextColor: Theme.white
            font: Theme.font(Theme.Body)
            verticalAlignment: TextInput.AlignVCenter
            Accessible.name: root.label
            Accessible.role: Accessible.EditableText
            onActiveFocusChanged: root.isFocused = input.activeFocus
            Keys.onEscapePressed: event => {
                root.clear();
                event.accepted = true;
            }
        }

        AbstractButton {
            id: clearButton
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length > 0
            width: 16
            height: 16
            // Clearing never takes the focus from where it was.
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            contentItem: Symbol {
                name: "xmark.circle.fill"
                size: 14
                color: Theme.ink3
            }
            background: null
            onClicked: root.clear()
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear filter")
            Accessible.onPressAction: if (clearButton.enabled) clearButton.clicked()

            PlainToolTip {
                visible: clearButton.hovered
                text: qsTr("Clear filter")
            }
        }
    }
}
