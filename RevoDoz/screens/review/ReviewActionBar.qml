pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The floating bar under the Review list: how much is selected, Select All and None,
// and the Move button.
Item {
    id: root

    required property ReviewModel review

    readonly property bool moving: root.review.isMoving
    readonly property alias moveButton: move

    implicitWidth: row.implicitWidth + 20 + 8
    implicitHeight: Math.max(52, row.implicitHeight + 16)
    width: implicitWidth
    height: implicitHeight

    FloatingBarSurface {
        anchors.fill: parent
    }

    Row {
        id: row
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PlainText {
                objectName: "nothingSelected"
                visible: root.review.selectedCount === 0
                text: qsTr("Nothing selected")
                textStyle: Theme.Body
                color: Theme.secondaryInk
            }
            Row {
                objectName: "selectionSummary"
                visible: root.review.selectedCount > 0
                spacing: 4
                Accessible.role: Accessible.StaticText
                Accessible.name: count.text + " " + of.text
                PlainText {
                    id: count
                    text: Number(root.review.selectedCount).toLocaleString(Qt.locale(), "f", 0)
                    textStyle: Theme.Body
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                PlainText {
                    id: of
                    text: ReviewScreenTexts.ofSelectedText(root.review.visibleCount)
                    textStyle: Theme.Body
                    color: Theme.secondaryInk
                    Accessible.ignored: true
                }
            }
            Row {
                objectName: "trashCaption"
                visible: root.review.trashSelectedCount > 0
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "trash"
                    size: 10
                    color: Theme.danger
                }
                PlainText {
                    text: Texts.trashCountCaption(root.review.trashSelectedCount)
                    textStyle: Theme.Chip
                    color: Theme.danger
                }
            }
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            PillButton {
                objectName: "selectAllButton"
                text: qsTr("Select All")
                variant: PillButton.Ghost
                size: PillButton.Compact
                onClicked: root.review.selectAll()
            }
            PillButton {
                objectName: "selectNoneButton"
                text: qsTr("None")
                variant: PillButton.Ghost
                size: PillButton.Compact
                onClicked: root.review.selectNone()
            }
        }

        PillButton {
            id: move
            objectName: "moveButton"
            anchors.verticalCenter: parent.verticalCenter
            variant: PillButton.Primary
            size: PillButton.Large
            symbol: root.moving ? "" : "sparkles"
            loading: root.moving
            text: root.moving ? qsTr("Moving…") : Texts.moveFilesTitle(root.review.selectedCount)
            enabled: root.review.selectedCount > 0 && !root.moving
            Accessible.name: root.moving ? qsTr("Moving") : Texts.moveFilesTitle(root.review.selectedCount)
            onClicked: root.review.moveSelection()
        }
    }
}
