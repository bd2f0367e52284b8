pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Until the first scan has arrived: the looking headline over three quiet blocks.
Item {
    id: root

    Accessible.role: Accessible.Grouping

    CenteredColumn {
        id: centred
        anchors.fill: parent
        anchors.topMargin: 4

        Column {
            width: centred.columnWidth
            spacing: 24

            PlainText {
                width: parent.width
                text: qsTr("Looking for loose files…")
                textStyle: Theme.Display
            }
            Column {
                width: parent.width
                spacing: 12
                Accessible.ignored: true
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        width: parent ? parent.width : 0
                        height: 120
                        radius: 14
                        color: Theme.surface
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
