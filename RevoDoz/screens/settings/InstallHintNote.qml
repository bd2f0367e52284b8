pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// Why Open at login may not last from where the program runs now, and what to do;
// read as one element.
Item {
    id: root

    property int location: InstallPlace.InstallLocation.elsewhere

    width: parent ? parent.width : implicitWidth
    implicitHeight: row.implicitHeight + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + " " + advice.text

    Row {
        id: row
        x: 40
        width: root.width - 40
        spacing: 8

        Symbol {
            name: "info.circle"
            size: 13
            color: Theme.secondaryInk
            y: 2
        }
        Column {
            width: row.width - 21
            spacing: 2

            PlainText {
                id: title
                objectName: "installHintTitle"
                width: parent.width
                text: SettingsTexts.installLocationTitle(root.location)
                textStyle: Theme.Meta
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                Accessible.ignored: true
            }
            PlainText {
                id: advice
                width: parent.width
                text: SettingsTexts.installLocationAdvice()
                textStyle: Theme.Meta
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                Accessible.ignored: true
            }
        }
    }
}
