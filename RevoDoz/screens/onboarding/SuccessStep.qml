pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The first tidy is done: how many files, a way back, and where Ziru lives.
Column {
    id: root

    required property OnboardingModel onboarding
    // The desktop shows our tray icon.
    property bool hasTray: true
    // Becomes true once shown, so the badge grows in once per visit.
    property bool appeared: false

    readonly property int undoKind: root.onboarding.undo.kind

    spacing: 16
    Component.onCompleted: root.appeared = true

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        radius: 36
        color: Theme.accentColor
        scale: root.appeared || Motion.reduce ? 1 : 0.6
        Accessible.ignored: true

        Behavior on scale {
            enabled: !Motion.reduce
            NumberAnimation {
                duration: Motion.softSpringDuration
                easing.type: Motion.softSpringEasing
                easing.overshoot: Motion.softSpringOvershoot
            }
        }
        Symbol {
            anchors.centerIn: parent
            name: "checkmark"
            size: 30
            color: Theme.white
        }
    }
    OnboardingHeadline {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        first: OnboardingTexts.tidiedHeadlineText(root.onboarding.tidied !== undefined ? root.onboarding.tidied.count : 0)
        second: qsTr("Changed your mind?")
    }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, 440)
        text: OnboardingTexts.undoHintText(root.hasTray)
        textStyle: Theme.Subhead
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(undoButton.implicitWidth, undoneRow.implicitWidth, unavailable.implicitWidth)
        height: root.undoKind === OnboardingEnums.UndoKind.available ? undoButton.implicitHeight
              : root.undoKind === OnboardingEnums.UndoKind.undone ? undoneRow.implicitHeight : unavailable.implicitHeight

        PillButton {
            id: undoButton
            objectName: "undoButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.undoKind === OnboardingEnums.UndoKind.available
            text: qsTr("Undo This Ziru")
            symbol: "arrow.uturn.backward"
            variant: PillButton.Secondary
            size: PillButton.Large
            // One undo at a time: a second press would find the files already back.
            loading: root.onboarding.isUndoing
            enabled: !root.onboarding.isUndoing
            onClicked: root.onboarding.undoTidy()
        }
        Row {
            id: undoneRow
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.undoKind === OnboardingEnums.UndoKind.undone
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: undoneText.text

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: 14
                color: Theme.primaryInk
            }
            PlainText {
                id: undoneText
                anchors.verticalCenter: parent.verticalCenter
                text: CountTexts.undoneSentence(root.onboarding.undo.restored)
                textStyle: Theme.Body
                Accessible.ignored: true
            }
        }
        PlainText {
            id: unavailable
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            visible: root.undoKind === OnboardingEnums.UndoKind.unavailable
            text: qsTr("These files were moved or deleted since, so there was nothing to put back.")
            textStyle: Theme.Meta
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }
    Item {
        visible: root.hasTray
        anchors.horizontalCenter: parent.horizontalCenter
        width: panel.width
        height: panel.height + 8

        PanelIllustration {
            id: panel
            y: 8
        }
    }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        text: OnboardingTexts.homeText(root.hasTray)
        textStyle: Theme.Meta
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
