pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// The large centred placeholder of a screen with nothing to list: a tile that springs
// into place, a title, a message, optional folder chips and an optional action. The
// caller gives every text, already translated.
Item {
    id: root

    property string symbol: "tray.full"
    property string title
    property string message
    // Folder names, each shown once.
    property var chips: []
    // No button unless both a title is given and `hasAction` is set.
    property string actionTitle
    property string actionSymbol
    property bool hasAction: false

    signal actionTriggered()

    property bool appeared: false

    implicitWidth: content.implicitWidth + 64
    implicitHeight: content.implicitHeight + 64

    Component.onCompleted: root.appeared = true

    Column {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 64)
        spacing: 16

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56 + 8

            CategorySquircle {
                id: tile
                objectName: "emptyTile"
                size: 56
                style: Theme.style(root.symbol, Theme.AccentInk)
                scale: root.appeared || Motion.reduce ? 1 : 0.6
                Behavior on scale {
                    enabled: !Motion.reduce
                    NumberAnimation {
                        duration: Motion.softSpringDuration
                        easing.type: Motion.softSpringEasing
                        easing.overshoot: Motion.softSpringOvershoot
                    }
                }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            PlainText {
                objectName: "emptyTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, root.width - 64)
                text: root.title
                font.pixelSize: 26
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            PlainText {
                objectName: "emptyMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 340, root.width - 64)
                text: root.message
                textStyle: Theme.Subhead
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.chips.length > 0
            spacing: 8
            topPadding: 4

            Repeater {
                model: root.chips

                Rectangle {
                    id: chip
                    required property string modelData

                    height: 28
                    width: chipRow.implicitWidth + 24
                    radius: 14
                    color: Theme.surface
                    Accessible.role: Accessible.StaticText
                    Accessible.name: chip.modelData

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "folder"
                            size: 12
                            color: Theme.secondaryInk
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData
                            textStyle: Theme.Chip
                            ink: Theme.secondaryInk
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasAction && root.actionTitle.length > 0
            width: action.implicitWidth
            height: visible ? action.implicitHeight + 8 : 0

            PillButton {
                id: action
                objectName: "emptyAction"
                y: 8
                text: root.actionTitle
                symbol: root.actionSymbol
                variant: PillButton.Secondary
                size: PillButton.Large
                onClicked: root.actionTriggered()
            }
        }
    }
}
