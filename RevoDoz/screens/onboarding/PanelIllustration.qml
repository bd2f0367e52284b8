pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// A sketch of the desktop's panel with Ziru's tray icon among the others, so the user
// knows where to find it. Decorative.
Rectangle {
    id: root

    width: 280
    height: 28
    radius: height / 2
    color: Theme.surface
    Accessible.ignored: true

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "wifi"
            size: 13
            color: Theme.ink3
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "battery.75percent"
            size: 13
            color: Theme.ink3
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 13 + 16
            height: 22
            radius: 6
            color: Qt.alpha(Theme.accentColor, 0.14)

            Symbol {
                anchors.centerIn: parent
                name: "tray.glyph"
                size: 13
                color: Theme.accentInk
            }
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            //: Clock in the drawing of the panel.
            text: qsTr("9:41")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            ink: Theme.ink3
            Accessible.ignored: true
        }
    }
}
