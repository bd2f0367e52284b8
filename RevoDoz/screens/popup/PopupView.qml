pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Placeholder until the popup's content is built.
Item {
    id: root

    // The shell quits, after the work in flight.
    signal quitRequested()

    implicitWidth: 340
    implicitHeight: 200

    PlainText {
        anchors.centerIn: parent
        text: qsTr("Ziru")
    }
}
