pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// One destination group of the first plan: its tick box, kind, name, source, count
// and where the files go. The tick box selects or deselects the whole group.
Item {
    id: root

    required property onboardingPlanRow header

    signal toggle()

    readonly property string destinationText: DestinationTexts.displayText(root.header.isTrash,
        root.header.destinationPath, root.header.byMonth, root.header.olderThanDays)

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: 36
    height: 36

    Row {
        id: leading
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        // A check box, also to assistive technology (Qt 6.4 reads a plain button as a push
        // button whatever its Accessible.role). The model holds the state: a click asks for
        // the change and the box follows the model.
        CheckBox {
            id: box
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            padding: 0
            spacing: 0
            focusPolicy: Qt.StrongFocus
            checked: root.header.selectedCount > 0
            nextCheckState: () => box.checkState
            indicator: Item {}
            contentItem: Item {
                SelectionCheckbox {
                    anchors.centerIn: parent
                    checkState: root.header.selection === ReviewRowEnums.SelectionState.all ? Qt.Checked
                        : root.header.selection === ReviewRowEnums.SelectionState.mixed ? Qt.PartiallyChecked : Qt.Unchecked
                }
            }
            background: Item {}
            onClicked: root.toggle()

            FocusRing {
                target: box
                shown: box.visualFocus
                radius: 6
            }
            Accessible.role: Accessible.CheckBox
            Accessible.name: DestinationTexts.accessibilityLabel(root.header.name, root.header.sourceTag,
                root.header.fileCount, root.header.isTrash, root.header.destinationPath, root.header.byMonth,
                root.header.olderThanDays)
            Accessible.description: root.header.selectedCount > 0 ? qsTr("Selected") : qsTr("Not selected")
            // Part of the group selected reads as partly checked, as the box draws it.
            Accessible.checkStateMixed: root.header.selection === ReviewRowEnums.SelectionState.mixed
            Accessible.onPressAction: if (box.enabled) box.clicked()
            Accessible.onToggleAction: if (box.enabled) box.clicked()
        }
        CategorySquircle {
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            style: Theme.categoryStyle(root.header.isTrash ? "trash" : root.header.category)
        }
        PlainText {
            id: nameText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(60, root.width * 0.4))
            text: root.header.name
            textStyle: Theme.GroupTitle
        }
        // Read in its place here, after the name, as the count and destination are.
        SourceTagChip {
            objectName: "sourceTagChip"
            Accessible.ignored: false
            anchors.verticalCenter: parent.verticalCenter
            visible: root.header.sourceTag !== undefined
            tag: root.header.sourceTag !== undefined ? root.header.sourceTag : ""
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: CountTexts.fileCountText(root.header.fileCount)
            textStyle: Theme.Meta
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.right"
            size: 11
            color: Theme.secondaryInk
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(40, root.width - leading.width - 12 - 17))
            text: root.destinationText
            textStyle: Theme.Meta
            elide: Text.ElideMiddle
        }
    }
}
