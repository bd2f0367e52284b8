pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens

// The content of the first-run window: the current step above the footer, and the
// Trash question. It keeps no state: every decision is the onboarding model's. Its
// size is fixed per step (`windowWidth`, `windowHeight`).
Rectangle {
    id: root

    required property OnboardingModel onboarding
    // Told when the Trash question is up, as a sheet of the window "onboarding".
    required property WindowPresence presence
    // The desktop shows our tray icon; without one the success step says where Ziru is.
    property bool hasTray: true

    readonly property int windowWidth: chrome.windowWidth
    readonly property int windowHeight: chrome.windowHeight

    // The window should close.
    signal dismissRequested()
    // For the screen reader, after a suggested rule was added or removed.
    signal announced(string message)

    // Complete onboarding, then close ("Skip for Now", "Continue", "Done").
    function leave() {
        root.onboarding.complete()
        root.dismissRequested()
    }

    // Hand the plan over to Review; the window stays when the model refuses.
    function reviewAll() {
        if (root.onboarding.handOffToReview())
            root.dismissRequested()
    }

    function run(action) {
        switch (action) {
        case "getStarted":
            root.onboarding.continueFromWelcome()
            break
        case "back":
            root.onboarding.goBack()
            break
        case "continueFolders":
            root.onboarding.continueFromFolders()
            break
        case "move":
            root.onboarding.tidy()
            break
        case "reviewAll":
            root.reviewAll()
            break
        case "leave":
            root.leave()
            break
        }
    }

    implicitWidth: chrome.windowWidth
    implicitHeight: chrome.windowHeight
    color: Theme.canvas

    OnboardingChrome {
        id: chrome
        onboarding: root.onboarding
    }

    // The success step says the first tidy can be undone with Ctrl+Z: it does what the
    // step's Undo button does, while that button is offered.
    Shortcut {
        objectName: "undoShortcut"
        sequences: [StandardKey.Undo]
        enabled: root.onboarding.step === 3 && root.onboarding.undo.kind === 0 && !root.onboarding.isUndoing
        onActivated: root.onboarding.undoTidy()
    }

    Item {
        id: frame

        anchors.fill: parent
        anchors.topMargin: chrome.topPadding
        anchors.leftMargin: 56
        anchors.rightMargin: 56
        anchors.bottomMargin: 56
        focus: true

        Keys.onReturnPressed: event => event.accepted = footer.pressDefault()
        Keys.onEnterPressed: event => event.accepted = footer.pressDefault()

        Item {
            id: stepArea

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: footer.top
            anchors.bottomMargin: 12

            Loader {
                id: stepLoader

                // The step's view is made afresh for every step.
                readonly property int step: root.onboarding.step

                function load() {
                    const files = ["WelcomeStep.qml", "FoldersStep.qml", "PreviewStep.qml", "SuccessStep.qml"]
                    const properties = stepLoader.step === 0 ? {} : { onboarding: root.onboarding }
                    stepLoader.setSource(Qt.resolvedUrl(files[stepLoader.step]), properties)
                }

                width: stepArea.width
                height: stepArea.height
                onStepChanged: stepLoader.load()
                Component.onCompleted: stepLoader.load()

                // Each new step fades in while rising 12 points; under Reduce Motion it only fades.
                onLoaded: if (!Motion.reduce) arrival.restart()

                ParallelAnimation {
                    id: arrival
                    NumberAnimation {
                        target: stepLoader
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: Motion.quickEaseOutDuration / 0.7
                        easing.type: Motion.quickEaseOutEasing
                    }
                    NumberAnimation {
                        target: stepLoader
                        property: "y"
                        from: 12
                        to: 0
                        duration: Motion.quickEaseOutDuration / 0.7
                        easing.type: Motion.quickEaseOutEasing
                    }
                }
            }
            Binding {
                target: stepLoader.item
                property: "hasTray"
                value: root.hasTray
                when: stepLoader.step === 3 && stepLoader.status === Loader.Ready
            }
            Connections {
                target: stepLoader.item
                ignoreUnknownSignals: true

                function onReviewAll() {
                    root.reviewAll()
                }
                function onAnnounced(message) {
                    root.announced(message)
                }
            }
        }

        OnboardingFooter {
            id: footer
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            step: root.onboarding.step
            buttons: chrome.buttons
            onTriggered: action => root.run(action)
        }
    }

    TrashQuestion {
        id: trashQuestion
        objectName: "trashQuestion"
        question: root.onboarding.confirmation
        onConfirmed: presented => root.onboarding.confirmTrash(presented)
        onCancelled: root.onboarding.cancelConfirmation()
        onOpened: root.presence.setSheet("onboarding", true)
        onClosed: root.presence.setSheet("onboarding", false)
    }
}
