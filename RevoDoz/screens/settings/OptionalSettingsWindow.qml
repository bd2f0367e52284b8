pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// Placeholder until the optional-settings window is built.
Window {
    id: root

    required property AppModel app

    title: qsTr("Keep it this way?")
    width: 480
    height: 320
    color: Theme.canvas
}
