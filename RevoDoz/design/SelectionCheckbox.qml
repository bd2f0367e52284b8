pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Design
import QtQuick.Controls.Basic

// The tri-state checkbox drawing of a row: Qt.Checked, Qt.Unchecked or Qt.PartiallyChecked.
// It only draws; the row handles the click and says what is read.
Item {
    id: root

    property int checkState: Qt.Unchecked
    readonly property bool filled: root.checkState !== Qt.Unchecked

    implicitWidth: 16
    implicitHeight: 16
    width: 16
    height: 16
    Accessible.ignored: true

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 5
        color: root.filled ? Theme.accentColor : Qt.alpha(Theme.accentColor, 0)
        border.width: 1.5
        border.color: root.filled ? Qt.alpha(Theme.hairlineStrong, 0) : Theme.hairlineStrong

        MotionColorBehavior on color {}
        MotionColorBehavior on border.color {}
    }

    Symbol {
        anchors.centerIn: parent
        name: root.checkState === Qt.PartiallyChecked ? "minus" : "checkmark"
        size: 10
        color: Theme.white
        opacity: root.filled ? 1 : 0

        MotionBehavior on opacity {}
    }
}
