pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// One section of the Settings form: its title in the case it is written, then its rows
// on one rounded panel, a hairline between rows.
Column {
    id: root

    property string title
    default property alias rows: panelColumn.data

    spacing: 8

    PlainText {
        x: 4
        width: root.width - 8
        text: root.title
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        ink: Theme.secondaryInk
        Accessible.role: Accessible.Heading
    }

    Rectangle {
        width: root.width
        height: panelColumn.implicitHeight
        radius: 10
        color: Theme.surface
        border.width: 0.5
        border.color: Theme.hairline

        Column {
            id: panelColumn
            width: parent.width
        }
    }
}
