pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The watching status: a coloured dot, or a small spinner while checking, and a short
// text. Read as one element.
Row {
    id: root

    enum Status { Watching, Checking, Paused, Blocked }

    property int status: StatusFooter.Watching
    property string text

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: root.status === StatusFooter.Checking ? spinner.width : 7
        height: root.status === StatusFooter.Checking ? spinner.height : 7
        Accessible.ignored: true

        Rectangle {
            id: dot
            visible: root.status !== StatusFooter.Checking
            width: 7
            height: 7
            radius: 3.5
            color: root.status === StatusFooter.Watching ? Theme.green
                 : root.status === StatusFooter.Blocked ? Theme.catGold
                 : Theme.ink3
        }
        Spinner {
            id: spinner
            visible: root.status === StatusFooter.Checking
            running: visible
            size: 11
            color: Theme.secondaryInk
        }
    }

    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textStyle: Theme.Meta
        Accessible.ignored: true
    }
}
