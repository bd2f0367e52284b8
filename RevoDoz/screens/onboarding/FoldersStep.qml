pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Which folders to watch: one switch per candidate, with what the access check found.
Column {
    id: root

    required property OnboardingModel onboarding

    spacing: 16

    OnboardingHeadline {
        width: root.width
        first: qsTr("Which folders")
        second: qsTr("should we watch?")
    }
    PlainText {
        width: root.width
        text: OnboardingTexts.foldersText
        textStyle: Theme.Subhead
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    OnboardingCard {
        width: root.width

        Repeater {
            // By count: a change of a row updates its delegate in place, keeping focus.
            model: root.onboarding.folders.length
            delegate: Column {
                id: entry

                readonly property var row: root.onboarding.folders[entry.index]
                required property int index

                width: parent ? parent.width : 0

                InsetRowDivider {
                    visible: entry.index > 0
                    inset: 40
                }
                FolderChoiceRow {
                    width: entry.width
                    folder: entry.row
                    onSwitched: on => root.onboarding.setFolderOn(entry.row.id, on)
                    onOpenSettings: root.onboarding.openSystemSettings()
                }
            }
        }
    }
    Rectangle {
        width: root.width
        height: note.implicitHeight + 24
        radius: 14
        color: Theme.surface
        Accessible.role: Accessible.StaticText
        Accessible.name: note.text

        Symbol {
            id: lock
            x: 12
            y: 12 + 2
            name: "lock"
            size: 14
            color: Theme.accentInk
        }
        PlainText {
            id: note
            x: lock.x + lock.width + 12
            y: 12
            width: parent.width - x - 12
            text: OnboardingTexts.foldersNote
            textStyle: Theme.Meta
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
}
