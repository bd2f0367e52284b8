#include "SuggestionTexts.h"

#include "MiddleTruncation.h"
#include "ViewTexts.h"

#include <QCoreApplication>

// Function-local statics: built once, safe against a concurrent first use.
const QString &SuggestionTexts::undoneLine()
{
    //: Quieter line under the headline of the rule suggestion card. The moves are the ones the user undid.
    static const QString text = QCoreApplication::translate(
        "ViewTexts", "You’ve undone a few of these moves. A rule sends them where you choose.");
    return text;
}

const QString &SuggestionTexts::makeRuleButtonTitle()
{
    //: Button in the rule suggestion card. Opens the rule editor, so it ends in an ellipsis.
    static const QString text = QCoreApplication::translate("ViewTexts", "Make a Rule…");
    return text;
}

const QString &SuggestionTexts::dismissTitle()
{
    //: Tooltip, screen reader label and screen reader action of the dismiss button in the rule suggestion card. Dismissing covers only this word and kind of file.
    static const QString text = QCoreApplication::translate("ViewTexts", "Don’t Suggest This Again");
    return text;
}

const QString &SuggestionTexts::makeRuleActionName()
{
    //: Screen reader action of the rule suggestion card.
    static const QString text = QCoreApplication::translate("ViewTexts", "Make a Rule");
    return text;
}

QString SuggestionTexts::reviewHeadline(const RuleSuggestion &suggestion, bool full)
{
    const QString word = full ? suggestion.word : MiddleTruncation::middleTruncated(suggestion.word);
    //: Headline of the rule suggestion card in Review. First placeholder is a file-name word, second a plural kind of file, like 'videos'.
    return QCoreApplication::translate("ViewTexts", "Want a rule for “%1” %2?").arg(word, suggestion.kindNoun());
}

QString SuggestionTexts::undoneAccessibilityValue(const RuleSuggestion &suggestion)
{
    //: Screen reader value of the rule suggestion card, read after the headline. The number is the count of undone files, always 3 or more.
    return QCoreApplication::translate("ViewTexts",
                                       "You’ve undone %1 of these moves. A rule sends them where you choose.")
        .arg(ViewTexts::Detail::number(suggestion.fileCount));
}

QString SuggestionTexts::makeRuleHint(const RuleSuggestion &suggestion)
{
    //: Screen reader hint of Make a Rule. First placeholder is a file-name word, second a plural kind of file. “Rules” is the sidebar item; reuse its translated name verbatim.
    return QCoreApplication::translate("ViewTexts", "Opens a new rule for “%1” %2 in “Rules”.")
        .arg(suggestion.word, suggestion.kindNoun());
}

QString SuggestionTexts::dismissedAnnouncement(const RuleSuggestion &suggestion)
{
    //: Screen reader announcement after Don't Suggest This Again. First placeholder is a file-name word, second a plural kind of file.
    return QCoreApplication::translate("ViewTexts", "Got it. No more suggestions for “%1” %2.")
        .arg(suggestion.word, suggestion.kindNoun());
}
