pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Under the editor's fields: what stops the rule from being saved, that an earlier
// rule already takes all its files, or what will happen to the matching files.
Rectangle {
    id: root

    required property RuleDraftEditor editor

    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: Theme.surface

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            CategorySquircle {
                anchors.verticalCenter: parent.verticalCenter
                size: 28
                style: {
                    switch (root.editor.status) {
                    case RuleEditorStatus.Status.issue:
                    case RuleEditorStatus.Status.covered:
                        return Theme.style("info.circle", Theme.CatGraphite);
                    case RuleEditorStatus.Status.trash:
                        return Theme.categoryStyle("trash");
                    default:
                        return Theme.style("checkmark", Theme.AccentInk);
                    }
                }
            }
            PlainText {
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                text: root.editor.statusText
                textStyle: Theme.Meta
                wrapMode: Text.Wrap
            }
        }
        Item {
            width: parent.width
            height: moveAbove.visible ? moveAbove.implicitHeight : 0
            PillButton {
                id: moveAbove
                objectName: "moveAboveButton"
                anchors.right: parent.right
                visible: root.editor.status === RuleEditorStatus.Status.covered
                width: Math.min(implicitWidth, parent.width)
                variant: PillButton.Secondary
                text: RulesTexts.moveAboveTitle(root.editor.coveringRuleName)
                Accessible.name: RulesTexts.moveAboveLabel(root.editor.coveringRuleName)
                onClicked: root.editor.moveAboveCoveringRule()
            }
        }
    }
}
