pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// One fact: a small label over a large value; read as one.
Rectangle {
    id: root

    property string label
    property string value

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: Theme.surface
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ", " + root.value

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 4

        PlainText {
            width: parent.width
            text: root.label
            textStyle: Theme.Meta
            Accessible.ignored: true
        }
        PlainText {
            width: parent.width
            text: root.value
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.bold: true
            font.letterSpacing: -1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 17
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
