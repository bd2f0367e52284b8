pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Screens
import Ziru.Texts

// "Suggested for you" above the rules: one row per suggestion, the rows reading as one
// card. Nothing at all, not even the heading, without suggestions.
Column {
    id: root

    required property PlanSuggestionModel model
    // The centred column the rows share with the rule rows.
    property real columnX: 0
    property real columnWidth: width

    // A rule was just added from a suggestion.
    signal added(string ruleId)

    readonly property int count: root.model.visibleItems.length

    visible: root.count > 0

    Item {
        width: root.width
        height: heading.implicitHeight + 12 + 8

        PlainText {
            id: heading
            objectName: "suggestionHeading"
            x: root.columnX
            y: 12
            width: root.columnWidth
            text: SuggestedRuleTexts.rulesHeader
            textStyle: Theme.SectionTitle
            Accessible.role: Accessible.Heading
        }
    }

    Repeater {
        // By count: a change of one suggestion updates its row in place, keeping focus.
        model: root.count
        delegate: Item {
            id: entry

            required property int index
            readonly property var item: root.model.visibleItems[entry.index]
            readonly property bool isFirst: entry.index === 0
            readonly property bool isLast: entry.index === root.count - 1
            readonly property bool roundsTop: entry.isFirst
            readonly property bool roundsBottom: entry.isLast
            readonly property real bottomPadding: entry.isLast ? 24 : 0
            readonly property alias content: content

            objectName: "suggestionRow"
            width: root.width
            height: card.height + entry.bottomPadding

            RowCardShape {
                id: card
                x: root.columnX
                width: root.columnWidth
                height: content.implicitHeight
                roundTop: entry.roundsTop
                roundBottom: entry.roundsBottom
                color: Theme.surface
            }
            RulesSuggestionRowContent {
                id: content
                x: root.columnX + 16
                width: root.columnWidth - 32
                model: root.model
                item: entry.item
                onAdded: ruleId => root.added(ruleId)
            }
            InsetRowDivider {
                objectName: "suggestionDivider"
                x: root.columnX + 16
                y: card.height - height
                width: root.columnWidth - 32
                inset: 36
                visible: !entry.isLast
            }
        }
    }
}
