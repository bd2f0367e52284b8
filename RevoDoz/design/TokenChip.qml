pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// One token of a TokenField: an accent capsule that removes its token when clicked,
// with a real "Remove <token>" button in place of the cross for assistive technology.
AbstractButton {
    id: root

    required property string token
    // The field's name of one token, read after the token ("pdf, file type").
    property string noun
    // The field's focus is on this chip.
    property bool isFocused: false
    // Pulses whenever it changes to a value other than 0.
    property int flashTrigger: 0

    signal removeRequested()

    implicitHeight: 22
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    leftPadding: 8
    rightPadding: 8
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.TabFocus
    onClicked: root.removeRequested()

    MotionPulse {
        target: root
        trigger: root.flashTrigger
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.token
                textStyle: Theme.Chip
                ink: Theme.accentInk
                elide: Text.ElideNone
                Accessible.ignored: true
            }
            AbstractButton {
                id: removeButton
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 14
                focusPolicy: Qt.NoFocus
                background: null
                contentItem: Symbol {
                    name: "xmark"
                    size: 8
                    color: Theme.accentInk
                }
                onClicked: root.removeRequested()
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Remove %1").arg(root.token)
                Accessible.onPressAction: if (removeButton.enabled) removeButton.clicked()
            }
        }
    }

    background: AccentSoftBackground {
        radius: height / 2

        // Drawn like the keyboard focus ring: shown at once, never animated.
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.accentColor
            opacity: root.isFocused ? 1 : 0
            Accessible.ignored: true
        }
    }

    Accessible.role: Accessible.Button
    //: Screen reader name of a token of a rule: the token (a file type or name start), then what it is, like "pdf, file type".
    Accessible.name: Sentence.fill(qsTr("%1, %2"), [root.token, root.noun])
    Accessible.description: qsTr("Removes %1 from this rule").arg(root.token)
    Accessible.onPressAction: if (root.enabled) root.clicked()
}
