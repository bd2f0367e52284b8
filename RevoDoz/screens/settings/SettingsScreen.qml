pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// The Settings screen: one scrolling form of four sections. Every control writes through
// its model at once; there is no Save. The form stays disabled until the stored
// preferences are read. Shown, and whenever the application becomes active while it is
// shown, it refreshes what the desktop may have changed (the login item, notifications).
Item {
    id: root

    required property SettingsModel settings
    required property Preferences preferences
    required property AutomaticModeSwitch automatic
    required property RuleBook rules
    required property WindowPresence presence
    required property UpdatesModel updates

    // A sentence for assistive technology (after an answer to the backlog question).
    signal announcement(string message)

    readonly property bool backlogAlertWanted: {
        const question = root.automatic.question;
        return question !== undefined && question.origin === "settings" && root.automatic.dueCount !== undefined;
    }

    function refreshIfShown() {
        if (root.visible)
            root.settings.refresh();
    }

    onVisibleChanged: {
        if (root.visible)
            root.settings.refresh();
        else
            root.automatic.dismiss("settings");
    }
    Component.onCompleted: root.refreshIfShown()
    // Leaving Settings drops a question it raised: Automatic stays off.
    Component.onDestruction: root.automatic.dismiss("settings")
    onBacklogAlertWantedChanged: {
        if (root.backlogAlertWanted) {
            backlogLoader.setSource("qrc:/qt/qml/Ziru/Screens/popup/BacklogQuestion.qml",
                                    { automatic: root.automatic, showsCancel: true });
            backlogAlert.open();
        } else {
            backlogAlert.close();
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.refreshIfShown();
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FocusFollower {
            flickable: flick
        }

        Column {
            id: form
            objectName: "settingsForm"
            enabled: root.settings.isLoaded
            // A centred column at most 760 wide, its rows 20 in from either side.
            width: Math.min(760, flick.width)
            x: (flick.width - form.width) / 2
            topPadding: 28
            bottomPadding: 32
            leftPadding: 20
            rightPadding: 20
            spacing: 24

            ScreenHeader {
                width: form.width - 40
                title: qsTr("Settings")
                subtitle: SettingsTexts.settingsSubtitle()
            }
            TidyingSection {
                width: form.width - 40
                preferences: root.preferences
                settings: root.settings
                automatic: root.automatic
            }
            SortingSection {
                width: form.width - 40
                preferences: root.preferences
                settings: root.settings
            }
            WatchedFoldersSection {
                width: form.width - 40
                settings: root.settings
            }
            GeneralSection {
                width: form.width - 40
                preferences: root.preferences
                settings: root.settings
                updates: root.updates
                rules: root.rules
                presence: root.presence
            }
        }
    }

    // The backlog question of this screen, as an alert; the popup has its own card.
    Popup {
        id: backlogAlert
        objectName: "backlogAlert"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: 480
        modal: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        // The card is drawn for the popup's panel: here it sits on a raised one of its own.
        background: Rectangle {
            radius: 14
            color: Theme.raised
            border.width: 0.5
            border.color: Theme.hairlineStrong
        }
        // Closed by Escape (the popup's own shortcut, ahead of the card's keys) while the
        // question is still up: cancelled, as by Cancel, and said so.
        onClosed: {
            if (root.backlogAlertWanted) {
                if (backlogLoader.item)
                    (backlogLoader.item as BacklogQuestion).cancel();
                else
                    root.automatic.dismiss("settings");
            }
            // Later: the card may still be sending what its answer did.
            Qt.callLater(backlogAlert.unload);
        }
        function unload() {
            if (!backlogAlert.visible)
                backlogLoader.source = "";
        }
        T.Overlay.modal: Rectangle {
            color: Theme.scrim
        }

        contentItem: Loader {
            id: backlogLoader
        }
        // Once shown: an item of a popup that is not open yet takes no focus.
        onOpened: {
            if (backlogLoader.item)
                (backlogLoader.item as BacklogQuestion).focusSafeAnswer();
        }

        FocusReturn {
            popup: backlogAlert
        }

        Connections {
            target: backlogLoader.item
            ignoreUnknownSignals: true
            function onAnnouncement(message) {
                root.announcement(message);
            }
            function onFinished() {
                backlogAlert.close();
            }
        }
    }
}
