pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens

// The suggested rules in one card, for the Rules screen's empty state. Adding here
// reports nothing to the screen: the list that replaces the empty state shows the rule.
OnboardingCard {
    id: root

    required property PlanSuggestionModel model

    readonly property int count: root.model.visibleItems.length

    Repeater {
        // By count: a change of one suggestion updates its row in place, keeping focus.
        model: root.count
        delegate: Column {
            id: entry

            required property int index

            objectName: "suggestionEntry"
            width: parent ? parent.width : 0

            InsetRowDivider {
                objectName: "suggestionDivider"
                visible: entry.index > 0
                inset: 36
            }
            RulesSuggestionRowContent {
                width: entry.width
                model: root.model
                item: root.model.visibleItems[entry.index]
            }
        }
    }
}
