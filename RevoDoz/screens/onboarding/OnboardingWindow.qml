pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Ziru.Design
import Ziru.Models

// The first-run window "onboarding": a normal window whose size is fixed per step.
// Closing it, by its own buttons or the title bar, is seen by the window presence
// through the shell's reporter; onboarding then stays at its stored stage.
Window {
    id: root

    HiddenFocusGuard {
        item: root.contentItem
    }

    required property AppModel app
    // The desktop shows our tray icon; the program sets it.
    property bool hasTray: true

    // For the screen reader, after a suggested rule was added or removed.
    signal announced(string message)

    title: qsTr("Welcome")
    color: Theme.canvas
    width: view.windowWidth
    height: view.windowHeight
    minimumWidth: view.windowWidth
    maximumWidth: view.windowWidth
    minimumHeight: view.windowHeight
    maximumHeight: view.windowHeight

    OnboardingView {
        id: view
        anchors.fill: parent
        onboarding: root.app.onboarding
        presence: root.app.presence
        hasTray: root.hasTray
        onDismissRequested: root.close()
        onAnnounced: message => root.announced(message)
    }

    onAnnounced: message => Announcer.announce(message)

    AnnouncementRegion {}
}
