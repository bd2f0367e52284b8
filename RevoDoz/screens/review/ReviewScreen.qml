pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Placeholder until the screen is built: its title only.
Item {
    id: root

    PlainText {
        anchors.centerIn: parent
        text: qsTr("Review")
    }
}
