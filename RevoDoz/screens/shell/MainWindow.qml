pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// Placeholder until the main window is built: the window with its sizes and a way out.
Window {
    id: root

    required property AppModel app
    // Whether a tray icon leads back to the program; without one this window offers Quit.
    property bool hasTray: false

    signal quitRequested()

    title: Qt.application.displayName
    width: 1080
    height: 720
    minimumWidth: 820
    minimumHeight: 560
    color: Theme.canvas

    PillButton {
        anchors.centerIn: parent
        text: qsTr("Quit")
        onClicked: root.quitRequested()
    }
}
