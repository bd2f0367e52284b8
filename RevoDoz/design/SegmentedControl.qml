pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A switch between a few exclusive options: a rounded track with a raised thumb
// behind the selected segment. One keyboard focus stop; Left and Right move the
// selection and stop at the ends. The control never writes `selection` itself:
// it reports a choice through `activated`, and the owner sets `selection`.
Control {
    id: root

    // The control's name for assistive technology; not drawn.
    property string label
    // The value of the selected option.
    property var selection
    // Options in display order: objects { value, title, symbol (optional) }.
    property var options: []

    readonly property int selectedIndex: root.indexOf(root.selection)

    signal activated(var value)

    function indexOf(value) {
        for (let i = 0; i < root.options.length; ++i) {
            if (root.options[i].value === value)
                return i;
        }
        return -1;
    }

    // Moves the selection by step; false when the key is not the control's.
    function step(delta) {
        const found = root.indexOf(root.selection);
        if (found < 0)
            return false;
        const target = Math.max(0, Math.min(root.options.length - 1, found + delta));
        root.activated(root.options[target].value);
        return true;
    }

    implicitHeight: 32
    implicitWidth: Math.max(segments.implicitWidth + leftPadding + rightPadding, 64)
    height: 32
    padding: 2
    focusPolicy: Qt.TabFocus
    opacity: root.enabled ? 1 : 0.4

    Keys.onLeftPressed: event => event.accepted = root.step(-1)
    Keys.onRightPressed: event => event.accepted = root.step(1)

    background: Rectangle {
        radius: 10
        color: Theme.surface
    }

    contentItem: Row {
        id: segments

        readonly property real segmentWidth: root.options.length > 0
            ? (width - (root.options.length - 1) * spacing) / root.options.length : 0

        spacing: 2

        Repeater {
            model: root.options

            AbstractButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: segment.index === root.selectedIndex

                width: segments.segmentWidth
                height: segments.height
                implicitWidth: content.implicitWidth + 24
                focusPolicy: Qt.NoFocus
                onClicked: root.activated(segment.modelData.value)

                // The selected segment: a raised thumb whose outline stands out from the track,
                // in dark as in light.
                background: Rectangle {
                    objectName: "thumb"
                    radius: 8
                    color: Theme.raised
                    border.width: 1
                    border.color: Theme.hairlineStrong
                    opacity: segment.selected ? 1 : 0

                    MotionBehavior on opacity {}
                }

                // Speaks for the segment to assistive technology: Qt 6.4 reads every button as
                // a push button whatever its Accessible.role, and this is one of a choice.
                contentItem: Item {
                    objectName: "segmentChoice"
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: segment.modelData.title
                    Accessible.checkable: true
                    Accessible.checked: segment.selected
                    // The control keeps the keyboard focus; a screen reader follows the choice.
                    Accessible.focused: segment.selected && root.activeFocus
                    Accessible.onPressAction: if (segment.enabled) segment.clicked()
                    Accessible.onToggleAction: if (segment.enabled) segment.clicked()

                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: 8

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: (segment.modelData.symbol ?? "").length > 0
                            name: segment.modelData.symbol ?? ""
                            size: 14
                            color: segment.selected ? Theme.primaryInk : Theme.secondaryInk
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.title
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: segment.selected ? Font.Medium : Font.Normal
                            ink: segment.selected ? Theme.primaryInk : Theme.secondaryInk
                            Accessible.ignored: true
                        }
                    }
                }

                objectName: "segment"
                Accessible.ignored: true
            }
        }
    }

    FocusRing {
        target: root
        shown: root.activeFocus
        radius: 10
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: root.label
}
