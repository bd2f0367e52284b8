pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The window "update": a check for updates under way, or what it found. A newer version
// offers its page (the updater opens only an https one); every answer, and closing the
// window, tells the updater the user is done with it.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    required property AppModel app
    readonly property UpdatesModel updates: root.app.updates
    readonly property int outcome: root.updates.outcome
    readonly property bool offersPage: root.outcome === SystemState.UpdateOutcome.available

    function done() {
        root.updates.dismissOutcome()
        root.close()
    }
    function openPage() {
        root.updates.openOfferedPage()
        root.close()
    }
    // Return presses the focused button, else the one that ends the window.
    function pressFocused() {
        if (openButton.activeFocus)
            root.openPage()
        else
            root.done()
    }

    title: qsTr("Software Update")
    color: Theme.canvas
    width: 440
    height: content.implicitHeight + 40
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The title bar's close, or the desktop's, counts as done.
    onClosing: root.updates.dismissOutcome()
    onVisibleChanged: {
        if (root.visible)
            Qt.callLater(() => (root.offersPage ? openButton : doneButton).forceActiveFocus(Qt.TabFocusReason))
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        context: Qt.WindowShortcut
        onActivated: root.done()
    }

    FocusScope {
        id: content
        objectName: "updateContent"
        x: 20
        y: 20
        width: root.width - 40
        implicitHeight: column.implicitHeight
        focus: true
        Keys.onReturnPressed: root.pressFocused()
        Keys.onEnterPressed: root.pressFocused()
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text
        Accessible.description: message.text

        AppTile {
            id: tile
            size: 48
        }

        Column {
            id: column
            anchors.left: tile.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            spacing: 8

            Row {
                spacing: 8
                width: parent.width
                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.outcome === SystemState.UpdateOutcome.checking
                    running: visible
                    size: 14
                }
                PlainText {
                    id: title
                    objectName: "updateTitle"
                    width: parent.width - (root.outcome === SystemState.UpdateOutcome.checking ? 22 : 0)
                    text: UpdateTexts.updateOutcomeTitle(root.outcome)
                    textStyle: Theme.GroupTitle
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    Accessible.role: Accessible.Heading
                }
            }
            PlainText {
                id: message
                objectName: "updateMessage"
                width: parent.width
                text: UpdateTexts.updateOutcomeMessage(root.outcome, root.updates.offeredVersion,
                                                       Qt.application.version)
                textStyle: Theme.Body
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            Item { width: 1; height: 4 }
            Row {
                anchors.right: parent.right
                spacing: 8

                PillButton {
                    id: doneButton
                    objectName: "updateDoneButton"
                    text: root.offersPage ? qsTr("Not Now") : qsTr("OK")
                    variant: root.offersPage ? PillButton.Secondary : PillButton.Primary
                    onClicked: root.done()
                }
                PillButton {
                    id: openButton
                    objectName: "updateOpenPageButton"
                    visible: root.offersPage
                    text: qsTr("Open Download Page")
                    variant: PillButton.Primary
                    onClicked: root.openPage()
                }
            }
        }
    }

    AnnouncementRegion {}
}
