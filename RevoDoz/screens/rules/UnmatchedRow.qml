pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// "Everything else": where files that no rule matches go, and a way to change it.
Column {
    id: root

    // Empty: such files stay where they are.
    required property string folder

    signal changeRequested()

    spacing: 8

    PlainText {
        text: qsTr("Everything else")
        textStyle: Theme.SectionTitle
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Card {
        width: root.width
        height: 48
        padding: 0

        PlainText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            text: "→"
            font.bold: true
            ink: Theme.ink3
            Accessible.ignored: true
        }
        PlainText {
            objectName: "where"
            anchors.left: parent.left
            anchors.leftMargin: 35
            anchors.right: change.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: RulesTexts.unmatchedDestinationText(root.folder)
            elide: Text.ElideMiddle
        }
        PillButton {
            id: change
            objectName: "changeButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            variant: PillButton.Ghost
            text: qsTr("Change…")
            onClicked: root.changeRequested()
        }
    }
}
