pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens

// The window the tray icon opens: the popup's view in a window the shell places next to
// the icon and hides on Escape (once no question is shown), on a second click and once it
// loses the activation.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    required property AppModel app
    // True while the popup is the active window: the view's work that runs only while it
    // is looked at follows this.
    readonly property bool panelActive: root.active

    signal quitRequested()
    // The popup stopped being the active window (a change, never the first value).
    signal panelInactive()

    title: Qt.application.displayName
    width: view.implicitWidth
    height: view.implicitHeight
    color: Theme.canvas

    onActiveChanged: {
        if (!root.active)
            root.panelInactive()
    }
    // A question about the waiting files makes no sense once the user looked away.
    onPanelInactive: root.app.popover.dismissBacklogQuestion()

    // Escape cancels the question shown first; with none, it closes the popup.
    Shortcut {
        sequences: [StandardKey.Cancel]
        context: Qt.WindowShortcut
        onActivated: {
            if (!view.cancelCard())
                root.close()
        }
    }

    onPanelActiveChanged: {
        if (root.panelActive) {
            view.opened()
            view.forceActiveFocus()
        } else {
            view.closed()
        }
    }

    PopupView {
        id: view
        objectName: "popupView"
        anchors.fill: parent
        popover: root.app.popover
        automatic: root.app.automatic
        suggestions: root.app.suggestions
        health: root.app.health
        onQuitRequested: root.quitRequested()
        onAnnouncement: message => Announcer.announce(message)
    }

    SuggestionsOpener {
        navigation: root.app.navigation
        presence: root.app.presence
    }

    AnnouncementRegion {}
}
