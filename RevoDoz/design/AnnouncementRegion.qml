pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design

// Where the Announcer's sentences are spoken from: an invisible alert item. Place one
// in each window that announces.
Item {
    id: root

    width: 1
    height: 1
    opacity: 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Announcer.text

    Component.onCompleted: Announcer.region = root
    Component.onDestruction: {
        if (Announcer.region === root)
            Announcer.region = null
    }
}
