pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Ziru.Design
import Ziru.Models
import Ziru.Texts

// "Want a folder for these too?": the rules suggested from the first plan, each with
// Add or Remove, which makes or deletes the rule at once. Nothing moves.
Column {
    id: root

    required property OnboardingModel onboarding

    // After an Add or Remove that changed a rule, for the screen reader.
    signal announced(string message)

    spacing: 8

    PlainText {
        text: SuggestedRuleTexts.sectionLabel
        textStyle: Theme.Meta
        Accessible.role: Accessible.Heading
    }

    OnboardingCard {
        width: root.width

        Repeater {
            // By count: a change of a row updates its delegate in place, keeping focus.
            model: root.onboarding.suggestionRows.length
            delegate: Column {
                id: entry

                readonly property var row: root.onboarding.suggestionRows[entry.index]
                required property int index

                width: parent ? parent.width : 0

                InsetRowDivider {
                    visible: entry.index > 0
                    inset: 36
                }
                RuleSuggestionRow {
                    width: entry.width
                    suggestion: entry.row
                    watchedFolder: entry.row.watchedFolder
                    folder: entry.row.folder
                    isAdded: entry.row.isAdded
                    minHeight: 48

                    PillButton {
                        id: button

                        readonly property string word: entry.row.isAdded ? SuggestedRuleTexts.removeButtonTitle
                                                                               : SuggestedRuleTexts.addButtonTitle

                        text: button.word
                        // As wide as the wider word, so the button keeps its size when it flips.
                        contentItem: Item {
                            implicitWidth: Math.max(widest.advanceWidth, narrow.advanceWidth)
                            implicitHeight: label.implicitHeight

                            // The pill button reads its title's baseline from the second child.
                            Item {}
                            PlainText {
                                id: label
                                anchors.centerIn: parent
                                text: button.text
                                font: button.font
                                ink: button.ink
                                Accessible.ignored: true
                            }
                        }
                        variant: PillButton.Secondary
                        size: PillButton.Regular
                        enabled: !root.onboarding.isMoving
                        hint: entry.row.isAdded ? "" : SuggestedRuleTexts.addHint
                        Accessible.name: entry.row.isAdded
                            ? SuggestedRuleTexts.removeLabel(entry.row.suggestion)
                            : SuggestedRuleTexts.addLabel(entry.row.suggestion)
                        onClicked: {
                            if (entry.row.isAdded) {
                                if (root.onboarding.removeSuggestion(entry.row.id))
                                    root.announced(SuggestedRuleTexts.removedAnnouncement)
                            } else if (root.onboarding.addSuggestion(entry.row.id)) {
                                root.announced(SuggestedRuleTexts.addedAnnouncement)
                            }
                        }

                        TextMetrics {
                            id: widest
                            font: button.font
                            text: SuggestedRuleTexts.removeButtonTitle
                        }
                        TextMetrics {
                            id: narrow
                            font: button.font
                            text: SuggestedRuleTexts.addButtonTitle
                        }
                    }
                }
            }
        }
    }
}
