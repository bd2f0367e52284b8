pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// How the application looks: one tile per mode (system, light, dark), each a drawn
// miniature of that look with the mode's name; the chosen tile carries an accent ring.
// One focus stop: Left and Right step the choice and stop at the ends. Assistive
// technology sees a radio group named "Appearance" with one button per mode.
FocusScope {
    id: root

    // The chosen mode (TidySettings.AppearanceMode.system, .light, .dark).
    property int selection: TidySettings.AppearanceMode.system
    readonly property var modes: [
        { value: TidySettings.AppearanceMode.system, title: qsTr("System") },
        { value: TidySettings.AppearanceMode.light, title: qsTr("Light") },
        { value: TidySettings.AppearanceMode.dark, title: qsTr("Dark") }
    ]

    signal activated(int mode)

    function step(delta) {
        let index = 0;
        for (let i = 0; i < root.modes.length; ++i) {
            if (root.modes[i].value === root.selection)
                index = i;
        }
        const target = Math.max(0, Math.min(root.modes.length - 1, index + delta));
        root.activated(root.modes[target].value);
    }

    implicitWidth: tiles.implicitWidth
    implicitHeight: tiles.implicitHeight
    width: implicitWidth
    height: implicitHeight
    activeFocusOnTab: true
    opacity: root.enabled ? 1 : 0.4

    Keys.onLeftPressed: event => { root.step(-1); event.accepted = true; }
    Keys.onRightPressed: event => { root.step(1); event.accepted = true; }

    Row {
        id: tiles
        spacing: 12

        Repeater {
            model: root.modes

            delegate: Item {
                id: tile

                required property var modelData
                readonly property bool isSelected: tile.modelData.value === root.selection

                objectName: "appearanceTile"
                width: 68
                height: column.implicitHeight

                Column {
                    id: column
                    spacing: 4

                    Item {
                        width: 68
                        height: 44

                        // System shows the middle of the light look on the leading half
                        // and the middle of the dark look on the trailing half.
                        Item {
                            readonly property bool half: tile.modelData.value === TidySettings.AppearanceMode.system
                            visible: tile.modelData.value !== TidySettings.AppearanceMode.dark
                            width: half ? 34 : 68
                            height: 44
                            clip: true

                            AppearancePreview {
                                dark: false
                                contentX: parent.half ? -17 : 0
                            }
                        }
                        Item {
                            readonly property bool half: tile.modelData.value === TidySettings.AppearanceMode.system
                            visible: tile.modelData.value !== TidySettings.AppearanceMode.light
                            x: half ? 34 : 0
                            width: half ? 34 : 68
                            height: 44
                            clip: true

                            AppearancePreview {
                                dark: true
                                x: parent.half ? -34 : 0
                                contentX: parent.half ? 17 : 0
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border.width: 0.75
                            border.color: Theme.hairlineStrong
                        }
                        Rectangle {
                            objectName: "selectionRing"
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border.width: 2.5
                            border.color: Theme.accentColor
                            opacity: tile.isSelected ? 1 : 0
                            MotionBehavior on opacity {}
                        }
                    }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.title
                        textStyle: Theme.Meta
                        Accessible.ignored: true
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.forceActiveFocus(Qt.MouseFocusReason);
                        root.activated(tile.modelData.value);
                    }
                }

                Accessible.role: Accessible.RadioButton
                Accessible.name: tile.modelData.title
                Accessible.checkable: true
                Accessible.checked: tile.isSelected
                Accessible.onPressAction: if (root.enabled) root.activated(tile.modelData.value)
                Accessible.onToggleAction: if (root.enabled) root.activated(tile.modelData.value)
            }
        }
    }

    FocusRing {
        target: tiles
        shown: root.activeFocus
        outset: 4
        radius: 10
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Appearance")
}
