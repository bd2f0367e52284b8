pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The watching status at the foot of the sidebar and its one action: Pause, Resume or
// Fix…. The texts change with a short cross-fade, also under Reduce Motion.
Item {
    id: root

    required property SidebarFooterModel footer

    readonly property sidebarFooterState footerState: root.footer.state
    readonly property int status: root.footerState.status

    implicitWidth: 216
    implicitHeight: bar.height + 16

    // The click acts on the state at that moment, not on the one drawn.
    function act() {
        if (root.footer.state.status === SidebarFooterEnums.StatusKind.blocked)
            root.footer.openFolderAccessSettings()
        else
            root.footer.toggleWatching()
    }

    Rectangle {
        id: bar
        objectName: "footerBar"
        x: 8
        y: 8
        width: root.width - 16
        height: 36
        radius: 12
        color: Theme.surface

        // The tooltip is made on the first hover, after the window's first frame.
        HoverHandler {
            id: hover
            onHoveredChanged: {
                if (hover.hovered && !bar.toolTip)
                    bar.toolTip = toolTipComponent.createObject(bar)
            }
        }
        property PlainToolTip toolTip: null
        Component {
            id: toolTipComponent
            PlainToolTip {
                visible: hover.hovered
                text: ShellTexts.footerDetail(root.footerState)
            }
        }

        Row {
            id: statusGroup
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            // The button keeps its whole title; the status takes the rest.
            width: bar.width - 24 - 8 - button.width

            Accessible.role: Accessible.StaticText
            Accessible.name: ShellTexts.footerAccessibilityLabel(root.footerState)
            Accessible.description: ShellTexts.footerDetail(root.footerState)

            Item {
                width: 11
                height: 11
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true

                Rectangle {
                    objectName: "statusDot"
                    anchors.centerIn: parent
                    visible: root.status !== SidebarFooterEnums.StatusKind.blocked
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.status === SidebarFooterEnums.StatusKind.paused ? Theme.secondaryInk : Theme.green
                    Behavior on color { ColorAnimation { duration: Motion.quickEaseOutDuration } }
                }
                Symbol {
                    objectName: "statusLock"
                    anchors.centerIn: parent
                    visible: root.status === SidebarFooterEnums.StatusKind.blocked
                    name: "lock.fill"
                    size: 11
                    color: Theme.catGold
                }
            }
            PlainText {
                id: title
                objectName: "footerTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, statusGroup.width - 17)
                text: ShellTexts.statusTitle(root.footerState)
                font.pixelSize: 12
                ink: Theme.secondaryInk
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: title; property: "opacity"; to: 0; duration: Motion.quickEaseOutDuration / 2; easing.type: Motion.quickEaseOutEasing }
                        PropertyAction {}
                        NumberAnimation { target: title; property: "opacity"; to: 1; duration: Motion.quickEaseOutDuration / 2; easing.type: Motion.quickEaseOutEasing }
                    }
                }
            }
        }

        Button {
            id: button
            objectName: "footerButton"
            Keys.onReturnPressed: event => ButtonKeys.press(button, event)
            Keys.onEnterPressed: event => ButtonKeys.press(button, event)
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.footer.isLoaded
            text: ShellTexts.footerButtonTitle(root.footerState)
            padding: 2
            flat: true
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            contentItem: PlainText {
                text: button.text
                font.pixelSize: 12
                font.weight: Font.Medium
                ink: Theme.accentInk
                elide: Text.ElideNone
                opacity: button.enabled ? (button.down ? 0.6 : 1) : 0.4
                Accessible.ignored: true
            }
            background: FocusRing {
                target: button
                shown: button.visualFocus
                radius: 4
            }
            onClicked: root.act()
            Accessible.role: Accessible.Button
            Accessible.name: ShellTexts.footerButtonAccessibilityLabel(root.footerState)
            Accessible.onPressAction: if (button.enabled) button.clicked()
        }
    }
}
