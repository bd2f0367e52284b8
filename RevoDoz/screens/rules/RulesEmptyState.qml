pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// No rules yet: what that means, the suggested rules when there are any, and the
// ways to start: a new rule, or the default rules back at once.
Item {
    id: root

    // The suggested rules, placed under their heading; shown only while it has any.
    property Item suggestions: null
    property bool hasSuggestions: false

    signal newRuleRequested()
    signal restoreRequested()

    implicitHeight: column.implicitHeight + 64

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(560, root.width - 64)
        spacing: 16

        CategorySquircle {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
            style: Theme.style("line.3.horizontal.decrease", Theme.AccentInk)
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No rules yet.")
                font.pixelSize: 26
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 340)
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Without rules, files are sorted by type.")
                textStyle: Theme.Subhead
                wrapMode: Text.Wrap
            }
        }
        Column {
            objectName: "suggestionBlock"
            width: parent.width
            visible: root.hasSuggestions
            spacing: 8
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: SuggestedRuleTexts.rulesEmptyHeader
                textStyle: Theme.SectionTitle
            }
            Item {
                id: suggestionHolder
                width: parent.width
                height: root.suggestions ? root.suggestions.implicitHeight : 0
                children: root.suggestions ? [root.suggestions] : []
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            topPadding: 8
            PillButton {
                objectName: "newRuleButton"
                variant: PillButton.Primary
                size: PillButton.Large
                text: qsTr("New Rule")
                onClicked: root.newRuleRequested()
            }
            PillButton {
                objectName: "restoreButton"
                variant: PillButton.Ghost
                size: PillButton.Large
                text: qsTr("Restore Default Rules")
                onClicked: root.restoreRequested()
            }
        }
    }
}
