pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The rule suggested from the waiting files: Add (then a short Added state with
// Undo), Customize…, Not Now, Don't Suggest This Again, and a link to the others on
// the Rules screen. Adding never moves anything.
Item {
    id: root

    required property PlanSuggestionModel model
    required property ReviewModel review

    signal showRules()

    readonly property var card: root.model.card
    readonly property bool shown: root.card !== undefined && root.card !== null
    readonly property bool isAdded: root.shown && root.card.kind === "added"

    // Takes its height at once and is never clipped: the software renderer left a
    // copy of a clipped card painted behind the headline when the card moved.
    implicitHeight: root.shown ? view.implicitHeight + 12 : 0
    height: implicitHeight
    visible: root.shown

    // The card fades in while it comes down 6 points into place.
    onShownChanged: {
        if (root.shown && !Motion.reduce)
            appear.restart()
    }
    ParallelAnimation {
        id: appear
        NumberAnimation { target: view; property: "opacity"; from: 0; to: 1; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
        NumberAnimation { target: drop; property: "y"; from: -6; to: 0; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
    }

    // Another action on the screen ends the Added state at once: typing a filter,
    // choosing a folder, the Trash question coming or going, a move starting or ending.
    Connections {
        target: root.review
        function onFilterTextChanged() { root.model.clearAdded() }
        function onFolderFilterChanged() { root.model.clearAdded() }
        function onConfirmationChanged() { root.model.clearAdded() }
        function onActivityChanged() { root.model.clearAdded() }
    }

    NoticeAction {
        id: addAction
        title: SuggestionCardTexts.addRule
        hint: SuggestionCardTexts.addRuleHint
        label: root.shown ? SuggestionCardTexts.addLabel(root.card.suggestion) : ""
        isPrimary: true
        onTriggered: {
            if (root.model.addOffer())
                Announcer.announce(SuggestionCardTexts.addedAnnouncement)
        }
    }
    NoticeAction {
        id: undoAction
        title: SuggestionCardTexts.undo
        label: root.shown ? SuggestionCardTexts.undoAddLabel(root.card.suggestion) : ""
        onTriggered: {
            if (root.model.undoAdd())
                Announcer.announce(SuggestionCardTexts.removedAnnouncement)
        }
    }
    NoticeAction {
        id: customizeAction
        title: SuggestionCardTexts.customize
        onTriggered: root.model.customizeOffer()
    }
    NoticeAction {
        id: moreAction
        title: root.shown ? SuggestionCardTexts.moreInRulesText(root.card.more) : ""
        onTriggered: root.showRules()
    }
    NoticeAction {
        id: notNowAction
        title: SuggestionCardTexts.notNow
        onTriggered: {
            root.model.snoozeOffer()
            Announcer.announce(SuggestionCardTexts.notNowAnnouncement)
        }
    }
    NoticeAction {
        id: dontSuggestAction
        title: SuggestionCardTexts.dontSuggest
        onTriggered: {
            root.model.dismissOffer()
            Announcer.announce(SuggestionCardTexts.dontSuggestAnnouncement)
        }
    }

    SuggestionCard {
        id: view
        objectName: "planSuggestionCard"
        width: root.width
        visible: root.shown
        transform: Translate { id: drop }
        symbol: root.isAdded ? "checkmark" : "folder.badge.plus"
        headline: !root.shown ? "" : root.isAdded ? SuggestionCardTexts.addedHeadline
                                                  : SuggestionCardTexts.offerHeadline(root.card.suggestion)
        detail: !root.shown ? ""
                : root.isAdded ? SuggestionCardTexts.addedDetail(root.card.watchedFolder, root.card.folder)
                               : SuggestionCardTexts.offerDetail(root.card.watchedFolder, root.card.ruleName)
        action: root.isAdded ? undoAction : addAction
        secondary: root.isAdded ? null : customizeAction
        footnote: root.shown && !root.isAdded && root.card.more > 0 ? moreAction : null
        dismissTitle: SuggestionCardTexts.moreOptions
        dismissMenu: root.isAdded ? [] : [notNowAction, dontSuggestAction]
        onDismissed: root.model.clearAdded()
        Accessible.name: SuggestionCardTexts.cardLabel
        Accessible.description: !root.shown ? ""
            : root.isAdded ? SuggestionCardTexts.addedDetail(root.card.watchedFolder, root.card.folder)
                           : SuggestionCardTexts.offerAccessibilityValue(root.card.suggestion, root.card.watchedFolder,
                                                                        root.card.ruleName)
    }

    // The Added state ends by itself after a few seconds, but never while a screen
    // reader is listening: then it lasts until the user acts.
    NoticeTimer {
        id: addedTimer
        key: root.isAdded && !Announcer.screenReaderActive ? root.card.suggestionId : undefined
        interval: 3000
        onExpired: root.model.clearAdded()
    }
}
