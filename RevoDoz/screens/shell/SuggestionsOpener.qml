pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Models

// Carried by the main window and the popup: when the navigation asks for the "Keep it
// this way?" window, the first active carrier to take the request asks window presence
// to open it, so two carriers open one window. A request already pending when the
// carrier is made waits for the next change, or for the carrier to become active.
QtObject {
    id: root

    required property Navigation navigation
    required property WindowPresence presence
    // A hidden window's carrier leaves the request to another.
    property bool active: true

    function takeRequest() {
        if (root.active && root.navigation.suggestionsRequested && root.navigation.takeSuggestionsRequest())
            root.presence.open("suggestions");
    }

    onActiveChanged: root.takeRequest()

    property Connections watcher: Connections {
        target: root.navigation
        function onSuggestionsRequestedChanged() { root.takeRequest() }
    }
}
