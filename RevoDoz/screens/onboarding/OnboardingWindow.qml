pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Placeholder until onboarding is built.
Window {
    id: root

    title: qsTr("Welcome to Ziru")
    width: 560
    height: 420
    color: Theme.canvas
}
