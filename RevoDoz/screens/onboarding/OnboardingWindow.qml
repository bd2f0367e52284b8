pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models

// Placeholder until onboarding is built.
Window {
    id: root

    required property AppModel app

    title: qsTr("Welcome to Ziru")
    width: 560
    height: 420
    color: Theme.canvas
}
