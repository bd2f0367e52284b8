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
        text: FirstRunTexts.suggestedRulesLabel
        textStyle: Theme.Meta
        Accessible.role: Accessible.Heading
    }

    OnboardingCard {
        width: root.width

        Repeater {
            model: root.onboarding.suggestionRows
            delegate: Column {
                id: entry

                required property var modelData
                required property int index

                width: parent ? parent.width : 0

                RowDivider {
                    visible: entry.index > 0
                    inset: 36
                }
                RuleSuggestionRow {
                    width: entry.width
                    suggestion: entry.modelData
                    watchedFolder: entry.modelData.watchedFolder
                    folder: entry.modelData.folder
                    isAdded: entry.modelData.isAdded
                    minHeight: 48

                    PillButton {
                        id: button

                        readonly property string word: entry.modelData.isAdded ? FirstRunTexts.removeRuleButtonTitle
                                                                               : FirstRunTexts.addRuleButtonTitle

                        text: button.word
                        // As wide as the wider word, so the button keeps its size when it flips.
                        leftPadding: 16 + (Math.max(widest.advanceWidth, narrow.advanceWidth) - shown.advanceWidth) / 2
                        rightPadding: button.leftPadding
                        variant: PillButton.Secondary
                        size: PillButton.Regular
                        enabled: !root.onboarding.isMoving
                        hint: entry.modelData.isAdded ? "" : FirstRunTexts.addRuleHint
                        Accessible.name: entry.modelData.isAdded
                            ? FirstRunTexts.suggestionRemoveLabel(entry.modelData.kind, entry.modelData.fileExtension,
                                entry.modelData.word, entry.modelData.fileCount)
                            : FirstRunTexts.suggestionAddLabel(entry.modelData.kind, entry.modelData.fileExtension,
                                entry.modelData.word, entry.modelData.fileCount)
                        onClicked: {
                            if (entry.modelData.isAdded) {
                                if (root.onboarding.removeSuggestion(entry.modelData.id))
                                    root.announced(FirstRunTexts.ruleRemovedAnnouncement)
                            } else if (root.onboarding.addSuggestion(entry.modelData.id)) {
                                root.announced(FirstRunTexts.ruleAddedAnnouncement)
                            }
                        }

                        TextMetrics {
                            id: widest
                            font: button.font
                            text: FirstRunTexts.removeRuleButtonTitle
                        }
                        TextMetrics {
                            id: shown
                            font: button.font
                            text: button.word
                        }
                        TextMetrics {
                            id: narrow
                            font: button.font
                            text: FirstRunTexts.addRuleButtonTitle
                        }
                    }
                }
            }
        }
    }
}
