pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// Nothing waits: the all-tidy title, which folders are watched, the facts, and Undo
// Last Ziru while a tidy can still be undone.
Flickable {
    id: root

    required property ReviewModel review
    required property HistoryModel history
    required property Preferences preferences
    property bool trayAvailable: true
    property bool canUndo: false
    required property UndoSuggestionModel undoSuggestion

    signal undoLatest()

    contentWidth: width
    contentHeight: Math.max(height, column.height + 64)
    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}
    FocusFollower {
        flickable: root
    }

    readonly property var lastTidy: root.history.lastTidy

    // "Today at …" turns into "Yesterday at …" at midnight while the card shows.
    MinuteClock {
        id: minuteClock
        objectName: "minuteClock"
        running: root.visible && root.Window.window !== null && root.Window.window.visible
    }

    Column {
        id: column
        x: 32
        y: Math.max(32, (root.height - height) / 2)
        width: root.width - 64
        spacing: 16

        AppTile {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 64
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("All tidy.") + " " + qsTr("Nothing loose.")
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("All tidy.")
                textStyle: Theme.HeroWord
                Accessible.ignored: true
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Nothing loose.")
                textStyle: Theme.HeroWord
                color: Theme.ink3
                Accessible.ignored: true
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(420, column.width)
            spacing: 12
            PlainText {
                objectName: "allTidyExplanation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ReviewScreenTexts.allTidyExplanation(root.preferences.watchedFolders)
                textStyle: Theme.Subhead
                wrapMode: Text.Wrap
            }
            MenuBarTipLine {
                objectName: "menuBarTip"
                width: parent.width
                visible: root.review.menuBarTip !== undefined
                tip: root.review.menuBarTip ?? "allClear"
                trayAvailable: root.trayAvailable
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Item { width: 1; height: 8 }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(330, column.width)
            height: facts.height + 8
            radius: 14
            color: Theme.surface

            InfoTable {
                id: facts
                objectName: "facts"
                x: 16
                y: 4
                width: parent.width - 32
                rows: [
                    { label: qsTr("Last tidy"),
                      value: root.lastTidy === undefined || root.lastTidy === null
                             ? qsTr("None yet")
                             : ReviewScreenTexts.lastTidyText(root.lastTidy.date, root.lastTidy.fileCount,
                                                                         minuteClock.now) },
                    { label: qsTr("Mode"), value: root.preferences.autoTidy ? qsTr("Automatic") : qsTr("Ask first") },
                    { label: qsTr("Watching"), value: ReviewScreenTexts.folderList(root.preferences.watchedFolders) },
                ]
            }
        }

        PillButton {
            objectName: "undoLastButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.history.undoTarget !== undefined
            enabled: root.canUndo
            text: qsTr("Undo Last Ziru")
            symbol: "arrow.uturn.backward"
            variant: PillButton.Secondary
            size: PillButton.Large
            onClicked: root.undoLatest()
        }

        ReviewSuggestionNotice {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(720, column.width)
            model: root.undoSuggestion
        }
    }
}
