pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// How long a notice stays: counts while a key is set and nothing pauses it. A new key
// starts the full interval, and so does a resume: a pointer that rested on the notice
// gives the reader the whole time again.
QtObject {
    id: root

    // The notice this timer is for; undefined stops it.
    property var key: undefined
    property int interval: 4000
    // A pointer on the notice, keyboard focus in it, a menu open over it.
    property bool paused: false

    // The notice whose time ran out. Compare it with the key before acting: a new notice
    // may have come since.
    signal expired(var key)

    function restart() {
        root._timer.restart()
    }

    readonly property Timer _timer: Timer {
        interval: root.interval
        running: root.key !== undefined && root.key !== null && !root.paused
        onTriggered: root.expired(root.key)
    }

    onKeyChanged: {
        if (root._timer.running)
            root._timer.restart()
    }
}
