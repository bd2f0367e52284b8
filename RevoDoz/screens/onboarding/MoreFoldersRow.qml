pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Texts

// Under a plan that shows six of its destination groups: how many are left out, and
// a link that hands every file over to Review.
Item {
    id: root

    property int hidden: 0
    property int total: 0
    property bool isDisabled: false

    signal reviewAll()

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(28, row.implicitHeight + 8)
    Accessible.role: Accessible.Grouping

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: OnboardingTexts.moreFoldersCountText(root.hidden)
            textStyle: Theme.Meta
        }
        Button {
            id: link
            Keys.onReturnPressed: event => ButtonKeys.press(link, event)
            Keys.onEnterPressed: event => ButtonKeys.press(link, event)
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.isDisabled
            padding: 0
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            opacity: !link.enabled ? 0.4 : link.down ? 0.6 : 1
            contentItem: Row {
                spacing: 4
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: OnboardingTexts.showAllFoldersTitle(root.total)
                    textStyle: Theme.Meta
                    color: Theme.accentInk
                    Accessible.ignored: true
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    size: 10
                    color: Theme.accentInk
                }
            }
            background: Item {}
            onClicked: root.reviewAll()

            FocusRing {
                target: link
                shown: link.visualFocus
                outset: 2
                radius: 4
            }
            Accessible.role: Accessible.Link
            Accessible.name: OnboardingTexts.showAllFoldersLabel(root.total)
            Accessible.description: OnboardingTexts.reviewAllHint
            Accessible.onPressAction: if (link.enabled) link.clicked()
        }
    }
}
