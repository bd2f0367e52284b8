pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Placeholder until the optional-settings window is built.
Window {
    id: root

    title: qsTr("Keep it this way?")
    width: 480
    height: 320
    color: Theme.canvas
}
