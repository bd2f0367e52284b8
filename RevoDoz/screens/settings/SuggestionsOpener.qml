pragma ComponentBehavior: Bound
import QtQuick
import Ziru.Models

// Carried by the main window and the popup: when the navigation asks for the "Keep it
// this way?" window, the first carrier to take the request asks window presence to
// open it, so two carriers open one window. A request already pending when the carrier
// is made waits for the next change.
QtObject {
    id: root

    required property Navigation navigation
    required property WindowPresence presence

    property Connections watcher: Connections {
        target: root.navigation
        function onSuggestionsRequestedChanged() {
            if (root.navigation.suggestionsRequested && root.navigation.takeSuggestionsRequest())
                root.presence.open("suggestions");
        }
    }
}
