pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// One suggested rule of the Rules screen with Add, Customize… and a menu for Not Now
// and Don't Suggest This Again. Once added it shows the added look, without buttons,
// until the model's Added state ends. The buttons are also the way in for assistive
// technology: each one's press works like a click.
Item {
    id: root

    required property PlanSuggestionModel model
    // A PlanSuggestionItem.
    required property var item

    // After a successful Add, with the new rule's id.
    signal added(string ruleId)

    readonly property var addedState: root.model.added
    readonly property bool isAdded: root.addedState !== undefined && root.addedState !== null
                                    && root.addedState.suggestionId === root.item.id
    readonly property alias row: row

    function add() {
        // The row may be rebuilt by the add: keep what comes after it in locals.
        const model = root.model;
        if (!model.addItem(root.item.id))
            return;
        Announcer.announce(SuggestedRuleTexts.addedAnnouncement);
        const state = model.added;
        if (state !== undefined && state !== null)
            root.added(state.ruleId);
    }
    function customize() {
        root.model.customizeItem(root.item.id);
    }
    function notNow() {
        root.model.snoozeItem(root.item.id);
        Announcer.announce(SuggestedRuleTexts.notNowAnnouncement);
    }
    function never() {
        root.model.dismissItem(root.item.id);
        Announcer.announce(SuggestedRuleTexts.dontSuggestAnnouncement);
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RuleSuggestionRow {
        id: row
        objectName: "suggestionRowContent"
        width: root.width
        suggestion: root.item
        watchedFolder: root.item.watchedFolder
        folder: root.isAdded ? root.addedState.folder : root.item.ruleName
        isAdded: root.isAdded
        note: root.item.isCarried ? SuggestedRuleTexts.fromFirstTidy : undefined
        minHeight: 52

        Row {
            objectName: "suggestionButtons"
            // Added: no buttons, and no room kept for them.
            visible: !root.isAdded
            width: visible ? implicitWidth : 0
            height: visible ? implicitHeight : 0
            spacing: 8

            PillButton {
                objectName: "addSuggestionButton"
                anchors.verticalCenter: parent.verticalCenter
                variant: PillButton.Primary
                size: PillButton.Compact
                text: SuggestedRuleTexts.addButtonTitle
                hint: SuggestedRuleTexts.addHint
                Accessible.name: SuggestedRuleTexts.addLabel(root.item.suggestion)
                onClicked: root.add()
            }
            PillButton {
                objectName: "customizeSuggestionButton"
                anchors.verticalCenter: parent.verticalCenter
                variant: PillButton.Ghost
                size: PillButton.Compact
                text: SuggestedRuleTexts.customize
                onClicked: root.customize()
            }
            SuggestionDismissButton {
                id: more
                objectName: "moreSuggestionButton"
                anchors.verticalCenter: parent.verticalCenter
                title: SuggestedRuleTexts.moreOptions
                menu: [notNowAction, neverAction]

                NoticeAction {
                    id: notNowAction
                    title: SuggestedRuleTexts.notNow
                    onTriggered: root.notNow()
                }
                NoticeAction {
                    id: neverAction
                    title: SuggestionTexts.dismissTitle
                    onTriggered: root.never()
                }
            }
        }
    }
}
