pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The header of one destination group: what it is, where it goes, how many files,
// and the group's Trash and select-all buttons. A click elsewhere on it does nothing.
Item {
    id: root

    property string groupId
    property string name
    property string category: "other"
    property bool isTrash: false
    // The destination folder's path components; undefined on a row of another kind.
    property var destinationPath
    property bool byMonth: false
    property var olderThanDays
    property int fileCount: 0
    property int selectedCount: 0
    property int selectionState: ReviewRowEnums.SelectionState.nothing
    property var sourceTag
    required property ReviewModel review

    readonly property bool hasSourceTag: root.sourceTag !== undefined && root.sourceTag !== null
    readonly property var pathComponents: root.destinationPath === undefined || root.destinationPath === null
                                          ? [] : root.destinationPath
    readonly property string destinationText: DestinationTexts.displayText(root.isTrash, root.pathComponents,
                                                                               root.byMonth, root.olderThanDays)

    Accessible.role: Accessible.Heading
    Accessible.name: DestinationTexts.accessibilityLabel(root.name, root.sourceTag, root.fileCount, root.isTrash,
                                                         root.pathComponents, root.byMonth, root.olderThanDays)
    Accessible.description: ReviewScreenTexts.groupSelectionValue(root.selectedCount, root.fileCount)

    // The heading itself is what assistive technology reads: its texts are bare Text
    // items in the styles' fonts and inks, without the accessible parts a PlainText brings.
    CategorySquircle {
        id: tile
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        style: Theme.categoryStyle(root.isTrash ? "trash" : root.category)
    }

    Column {
        x: tile.x + tile.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, countText.x - 12 - x)
        spacing: 2

        Row {
            id: titleRow
            spacing: 8
            width: parent.width
            Text {
                id: title
                width: Math.min(implicitWidth, parent.width - (root.tagChip && root.tagChip.visible ? root.tagChip.width + 8 : 0))
                text: root.name
                textFormat: Text.PlainText
                font: Theme.font(Theme.GroupTitle)
                color: Theme.primaryInk
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: 4
            width: parent.width
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.isTrash ? "trash" : "arrow.right"
                size: 10
                color: root.isTrash ? Theme.danger : Theme.secondaryInk
            }
            Text {
                width: Math.min(implicitWidth, parent.width - 14)
                text: root.destinationText
                textFormat: Text.PlainText
                font: Theme.font(Theme.Meta)
                color: root.isTrash ? Theme.danger : Theme.secondaryInk
                elide: Text.ElideMiddle
            }
        }
    }

    Text {
        id: countText
        anchors.right: trashButton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: CountTexts.fileCountText(root.fileCount)
        textFormat: Text.PlainText
        font: Theme.font(Theme.Meta)
        color: Theme.secondaryInk
        elide: Text.ElideRight
    }

    IconButton {
        id: trashButton
        objectName: "groupTrashButton"
        anchors.right: selectButton.left
        anchors.verticalCenter: parent.verticalCenter
        symbol: "trash"
        symbolSize: 13
        title: qsTr("Move this group to the Trash")
        enabled: root.selectedCount > 0
        onClicked: root.review.askToTrashGroup(root.groupId)
    }

    // Only a group that shares its name with another shows where its files come from:
    // the chip is made when a group first needs it, after the title.
    property SourceTagChip tagChip: null
    function makeTagChip() {
        if (root.hasSourceTag && !root.tagChip)
            root.tagChip = tagChipComponent.createObject(titleRow)
    }
    onHasSourceTagChanged: root.makeTagChip()
    Component.onCompleted: root.makeTagChip()
    Component {
        id: tagChipComponent
        SourceTagChip {
            objectName: "sourceTagChip"
            visible: root.hasSourceTag
            anchors.verticalCenter: title.verticalCenter
            tag: root.hasSourceTag ? root.sourceTag : ""
        }
    }

    // A check box, also to assistive technology (Qt 6.4 reads a plain button as a push
    // button whatever its Accessible.role). The model holds the state: a click asks for
    // the change and the box follows the model.
    CheckBox {
        id: selectButton
        objectName: "groupSelectButton"
        anchors.right: parent.right
        anchors.rightMargin: 16 - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        padding: 0
        spacing: 0
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        text: ReviewScreenTexts.groupToggleActionName(root.selectedCount, root.fileCount)
        tristate: true
        checkState: root.selectionState === ReviewRowEnums.SelectionState.all ? Qt.Checked
                    : root.selectionState === ReviewRowEnums.SelectionState.mixed ? Qt.PartiallyChecked : Qt.Unchecked
        nextCheckState: () => selectButton.checkState
        // The style's own indicator is never made; the style has no background.
        indicator: null
        contentItem: Item {
            SelectionCheckbox {
                anchors.centerIn: parent
                checkState: selectButton.checkState
            }
        }
        onClicked: root.review.toggleGroup(root.groupId)

        Accessible.role: Accessible.CheckBox
        Accessible.name: selectButton.text
        // Stated here: a check state set from the model leaves the control's own
        // accessible state as it was.
        Accessible.checked: selectButton.checkState !== Qt.Unchecked
        // Part of the group selected reads as partly checked, as the box draws it.
        Accessible.checkStateMixed: selectButton.checkState === Qt.PartiallyChecked
        Accessible.onPressAction: selectButton.clicked()
        Accessible.onToggleAction: selectButton.clicked()

        // Names the key that does the same from any row of the group.
        PlainToolTip {
            objectName: "groupSelectTip"
            visible: selectButton.hovered
            text: root.fileCount > 0 && root.selectedCount >= root.fileCount ? qsTr("Deselect all in group (Shift+Space)")
                                                                             : qsTr("Select all in group (Shift+Space)")
        }
    }
}
