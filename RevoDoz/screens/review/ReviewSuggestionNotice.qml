pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// The rule offered after the user keeps undoing moves of one kind of file: Make a
// Rule opens the rule editor, Don't Suggest This Again silences this word and kind.
Item {
    id: root

    required property UndoSuggestionModel model

    readonly property var offer: root.model.offer
    readonly property bool shown: root.offer !== undefined && root.offer !== null

    // Takes its height at once and is never clipped: the software renderer left a
    // copy of a clipped card painted behind the headline when the card moved.
    implicitHeight: root.shown ? card.implicitHeight + 12 : 0
    height: implicitHeight
    visible: root.shown

    // The card fades in while it comes down 6 points into place.
    onShownChanged: {
        if (root.shown && !Motion.reduce)
            appear.restart()
    }
    ParallelAnimation {
        id: appear
        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
        NumberAnimation { target: drop; property: "y"; from: -6; to: 0; duration: Motion.quickEaseOutDuration; easing.type: Motion.quickEaseOutEasing }
    }

    SuggestionCard {
        id: card
        objectName: "undoSuggestionCard"
        width: root.width
        visible: root.shown
        transform: Translate { id: drop }
        symbol: "wand.and.stars"
        headline: root.shown ? Texts.ruleSuggestionReviewHeadline(root.offer, false) : ""
        detail: Texts.undoneLine
        action: NoticeAction {
            title: Texts.makeRuleButtonTitle
            hint: root.shown ? Texts.ruleSuggestionMakeRuleHint(root.offer) : ""
            isPrimary: true
            onTriggered: root.model.makeRuleFromOffer()
        }
        dismissTitle: Texts.dismissTitle
        onDismissed: {
            const announcement = Texts.ruleSuggestionDismissedAnnouncement(root.offer)
            root.model.dismissOffer()
            Announcer.announce(announcement)
        }
        Accessible.name: root.shown ? Texts.ruleSuggestionReviewHeadline(root.offer, true) : ""
        Accessible.description: root.shown ? Texts.ruleSuggestionUndoneAccessibilityValue(root.offer) : ""
    }
}
