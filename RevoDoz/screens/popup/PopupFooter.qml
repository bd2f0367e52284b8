pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// The bottom row: Rules, History and Settings open the main window on that screen;
// Quit ends the program, which otherwise stays in the panel when its windows close.
Column {
    id: root

    required property PopoverModel popover

    signal quitRequested()

    spacing: 4
    Accessible.role: Accessible.Grouping

    Rectangle {
        width: root.width
        height: 1
        color: Theme.hairline
        Accessible.ignored: true
    }

    Row {
        id: buttons
        width: root.width

        Repeater {
            model: [
                // A screen of the main window, or none: Quit.
                { key: "rules", screen: NavigationEnums.MainScreen.rules, title: qsTr("Rules"), symbol: "slider.horizontal.3" },
                { key: "history", screen: NavigationEnums.MainScreen.history, title: qsTr("History"), symbol: "clock.arrow.circlepath" },
                { key: "settings", screen: NavigationEnums.MainScreen.settings, title: qsTr("Settings"), symbol: "gearshape" },
                { key: "quit", screen: undefined, title: qsTr("Quit"), symbol: "power" },
            ]

            AbstractButton {
                id: button

                required property var modelData

                objectName: "footer_" + button.modelData.key
                width: buttons.width / 4
                implicitHeight: 44
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                text: button.modelData.title

                background: Rectangle {
                    radius: 10
                    color: button.hovered || button.down ? Theme.surfaceHover : "transparent"
                }

                contentItem: Column {
                    spacing: 2

                    Item {
                        width: parent.width
                        height: 20
                        Symbol {
                            anchors.centerIn: parent
                            name: button.modelData.symbol
                            size: 15
                            color: Theme.secondaryInk
                        }
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: button.modelData.title
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        ink: Theme.secondaryInk
                        Accessible.ignored: true
                    }
                }

                FocusRing {
                    target: button
                    shown: button.visualFocus
                    radius: 10
                }

                PlainToolTip {
                    visible: button.hovered
                    text: button.modelData.title
                }

                // Return presses the focused button, not the popup's default one.
                Keys.onReturnPressed: event => ButtonKeys.press(button, event)
                Keys.onEnterPressed: event => ButtonKeys.press(button, event)

                Accessible.role: Accessible.Button
                Accessible.name: button.modelData.title
                Accessible.onPressAction: button.clicked()

                onClicked: {
                    if (button.modelData.screen === undefined)
                        root.quitRequested()
                    else
                        root.popover.openMainWindow(button.modelData.screen)
                }
            }
        }
    }
}
