#include "SuggestedRuleTexts.h"

#include "MiddleTruncation.h"
#include "SuggestionTexts.h"
#include "ViewTexts.h"
#include "files/FileCategory.h"

#include <QCoreApplication>

using ViewTexts::Detail::pluralCount;

namespace {

// Undefined, null or an empty name: none.
std::optional<QString> watchedFolderName(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString name = value.toString();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

QString wouldGoSentence(const QString &title, const QString &path)
{
    //: Screen reader text of a suggested rule: its title, then where its files would go (a folder path).
    return QCoreApplication::translate("ViewTexts", "%1. Would go to %2.").arg(title, path);
}

} // namespace

// Function-local statics: built once, safe against a concurrent first use.
const QString &SuggestedRuleTexts::sectionLabel()
{
    //: Label above the suggested rules on the first-run preview.
    static const QString text = QCoreApplication::translate("ViewTexts", "Want a folder for these too?");
    return text;
}

const QString &SuggestedRuleTexts::rulesHeader()
{
    //: Header of the suggested rules at the top of the Rules screen.
    static const QString text = QCoreApplication::translate("ViewTexts", "Suggested for you");
    return text;
}

const QString &SuggestedRuleTexts::rulesEmptyHeader()
{
    //: Above the suggested rules when there are no rules yet.
    static const QString text = QCoreApplication::translate("ViewTexts", "Start with one of these");
    return text;
}

const QString &SuggestedRuleTexts::cardLabel()
{
    //: Screen reader label of the suggested rule card.
    static const QString text = QCoreApplication::translate("ViewTexts", "Suggested rule");
    return text;
}

const QString &SuggestedRuleTexts::fromFirstTidy()
{
    //: Second line of a suggested rule kept from the first-run window, instead of example file names.
    static const QString text = QCoreApplication::translate("ViewTexts", "From your first tidy");
    return text;
}

const QString &SuggestedRuleTexts::addRule()
{
    //: Button on Review's suggested rule: adds the rule at once. Nothing moves.
    static const QString text = QCoreApplication::translate("ViewTexts", "Add Rule");
    return text;
}

const QString &SuggestedRuleTexts::addButtonTitle()
{
    //: Button of a suggested rule that adds the rule at once.
    static const QString text = QCoreApplication::translate("ViewTexts", "Add");
    return text;
}

const QString &SuggestedRuleTexts::removeButtonTitle()
{
    //: Button of a suggested rule that was added; takes the rule away again.
    static const QString text = QCoreApplication::translate("ViewTexts", "Remove");
    return text;
}

const QString &SuggestedRuleTexts::addHint()
{
    //: Screen reader hint of Add on a suggested rule.
    static const QString text =
        QCoreApplication::translate("ViewTexts", "Adds a rule. Nothing moves until you say so.");
    return text;
}

const QString &SuggestedRuleTexts::customize()
{
    //: Button on a suggested rule: opens the rule editor, so it ends in an ellipsis.
    static const QString text = QCoreApplication::translate("ViewTexts", "Customize…");
    return text;
}

const QString &SuggestedRuleTexts::moreOptions()
{
    //: Tooltip and screen reader label of the x menu on a suggested rule.
    static const QString text = QCoreApplication::translate("ViewTexts", "More options");
    return text;
}

const QString &SuggestedRuleTexts::notNow()
{
    //: Menu item on a suggested rule: hides it for a week.
    static const QString text = QCoreApplication::translate("ViewTexts", "Not Now");
    return text;
}

const QString &SuggestedRuleTexts::undo()
{
    //: Button on a suggested rule that was just added: removes the rule again.
    static const QString text = QCoreApplication::translate("ViewTexts", "Undo");
    return text;
}

const QString &SuggestedRuleTexts::addedAnnouncement()
{
    //: Announced by the screen reader after a suggested rule was added; also the headline of the card after Add.
    static const QString text = QCoreApplication::translate("ViewTexts", "Rule added. Nothing has moved yet.");
    return text;
}

const QString &SuggestedRuleTexts::removedAnnouncement()
{
    //: Announced by the screen reader after an added suggested rule was removed.
    static const QString text = QCoreApplication::translate("ViewTexts", "Rule removed.");
    return text;
}

const QString &SuggestedRuleTexts::notNowAnnouncement()
{
    //: Screen reader announcement after Not Now on a suggested rule.
    static const QString text = QCoreApplication::translate("ViewTexts", "Got it. We’ll ask again in a week.");
    return text;
}

const QString &SuggestedRuleTexts::dontSuggestAnnouncement()
{
    //: Screen reader announcement after Don't Suggest This Again on a suggested rule.
    static const QString text =
        QCoreApplication::translate("ViewTexts", "Got it. You won’t see this suggestion again.");
    return text;
}

QString SuggestedRuleTexts::title(const RuleSuggestion &suggestion)
{
    const int n = pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        //: A suggested rule: files of a type whose names start with a word. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "%Ln %1 files named “%2”", nullptr, n)
            .arg(extension, MiddleTruncation::middleTruncated(suggestion.word));
    }
    //: A suggested rule: files of a type. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln %1 files", nullptr, n).arg(extension);
}

QString SuggestedRuleTexts::spokenTitle(const RuleSuggestion &suggestion)
{
    QString text = title(suggestion);
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        const QString shortened = MiddleTruncation::middleTruncated(suggestion.word);
        if (shortened != suggestion.word)
            text.replace(shortened, suggestion.word);
    }
    return text;
}

QString SuggestedRuleTexts::kindNounSingular(const RuleSuggestion &suggestion)
{
    switch (FileCategories::forExtension(suggestion.fileExtension)) {
    case FileCategory::documents:
        //: Singular kind of file in the rule suggestion.
        return QCoreApplication::translate("ViewTexts", "document");
    case FileCategory::images:
        //: Singular kind of file in the rule suggestion, like 'Give 1 IMG photo its own folder?'.
        return QCoreApplication::translate("ViewTexts", "photo");
    case FileCategory::videos:
        //: Singular kind of file in the rule suggestion.
        return QCoreApplication::translate("ViewTexts", "video");
    case FileCategory::audio:
        //: Singular kind of file in the rule suggestion.
        return QCoreApplication::translate("ViewTexts", "audio file");
    case FileCategory::archives:
        //: Singular kind of file in the rule suggestion.
        return QCoreApplication::translate("ViewTexts", "archive");
    case FileCategory::installers:
        //: Singular kind of file in the rule suggestion.
        return QCoreApplication::translate("ViewTexts", "installer");
    case FileCategory::screenshots:
    case FileCategory::codeAndData:
    case FileCategory::other:
        break;
    }
    //: Singular kind of file in the rule suggestion, when nothing more specific fits.
    return QCoreApplication::translate("ViewTexts", "file");
}

QString SuggestedRuleTexts::examplesText(const RuleSuggestion &suggestion)
{
    const QStringList &names = suggestion.examples;
    if (names.isEmpty())
        return {};
    if (suggestion.hasMoreFiles()) {
        if (names.size() == 1) {
            //: One example file name of a suggested rule that covers more files.
            return QCoreApplication::translate("ViewTexts", "%1…").arg(names.first());
        }
        //: The first two example file names of a suggested rule that covers more files.
        return QCoreApplication::translate("ViewTexts", "%1, %2…").arg(names.at(0), names.at(1));
    }
    if (names.size() == 1)
        return names.first();
    //: The two example file names of a suggested rule.
    return QCoreApplication::translate("ViewTexts", "%1, %2").arg(names.at(0), names.at(1));
}

QString SuggestedRuleTexts::destinationText(const QVariant &watchedFolder, const QString &folder)
{
    const std::optional<QString> watched = watchedFolderName(watchedFolder);
    if (!watched)
        return folder;
    //: A folder path: the watched folder, then the new folder inside it.
    return QCoreApplication::translate("ViewTexts", "%1 › %2").arg(*watched, folder);
}

QString SuggestedRuleTexts::spokenDestinationText(const QVariant &watchedFolder, const QString &folder)
{
    const std::optional<QString> watched = watchedFolderName(watchedFolder);
    if (!watched)
        return folder;
    //: Spoken path of a folder: the new folder, then the watched folder it is in.
    return QCoreApplication::translate("ViewTexts", "%1 in %2").arg(folder, *watched);
}

QString SuggestedRuleTexts::subline(const QVariant &watchedFolder, const QString &folder, bool isAdded)
{
    const QString path = destinationText(watchedFolder, folder);
    if (isAdded) {
        //: Second line of a suggested rule after Add; the value is a folder path like 'Downloads › Invoice documents'.
        return QCoreApplication::translate("ViewTexts", "Added. They’ll go to %1.").arg(path);
    }
    //: Second line of a suggested rule before Add; the value is a folder path like 'Downloads › Invoice documents'.
    return QCoreApplication::translate("ViewTexts", "Would go to %1").arg(path);
}

QString SuggestedRuleTexts::rowLabel(const RuleSuggestion &suggestion, const QVariant &watchedFolder,
                                     const QString &folder, bool isAdded, bool hasNote)
{
    const QString spoken = spokenTitle(suggestion);
    const QString path = spokenDestinationText(watchedFolder, folder);
    if (isAdded) {
        //: Screen reader label of a suggested rule after Add: its title, then where its files will go (a spoken folder path).
        return QCoreApplication::translate("ViewTexts", "%1, rule added. They’ll go to %2.").arg(spoken, path);
    }
    if (hasNote) {
        //: Screen reader label of a suggested rule kept from setup: the title, where its files would go (a spoken folder path), then where it comes from.
        return QCoreApplication::translate("ViewTexts", "%1. Would go to %2. From your first tidy.").arg(spoken, path);
    }
    if (!suggestion.examples.isEmpty()) {
        //: Screen reader label of a suggested rule: its title, where its files would go (a spoken folder path), then one example file name.
        return QCoreApplication::translate("ViewTexts", "%1. Would go to %2. For example %3.")
            .arg(spoken, path, suggestion.examples.first());
    }
    return wouldGoSentence(spoken, path);
}

QString SuggestedRuleTexts::addLabel(const RuleSuggestion &suggestion)
{
    //: Screen reader label of Add on a suggested rule; the value is the rule's title.
    return QCoreApplication::translate("ViewTexts", "Add a rule for %1").arg(spokenTitle(suggestion));
}

QString SuggestedRuleTexts::removeLabel(const RuleSuggestion &suggestion)
{
    //: Screen reader label of Remove on a suggested rule; the value is the rule's title.
    return QCoreApplication::translate("ViewTexts", "Remove the rule for %1").arg(spokenTitle(suggestion));
}

QString SuggestedRuleTexts::undoAddLabel(const RuleSuggestion &suggestion)
{
    //: Screen reader label of Undo on a suggested rule that was just added; the value is the rule's title.
    return QCoreApplication::translate("ViewTexts", "Undo adding the rule for %1").arg(spokenTitle(suggestion));
}

QString SuggestedRuleTexts::offerHeadline(const RuleSuggestion &suggestion)
{
    const int n = pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        const QString noun = suggestion.fileCount == 1 ? kindNounSingular(suggestion) : suggestion.kindNoun();
        //: Headline of a suggested rule for files that start with the same word. Plural by the number of files (one: 'its own folder'); then the word, then the kind of file, singular when there is one file, like 'document'.
        return QCoreApplication::translate("ViewTexts", "Give %Ln “%1” %2 their own folder?", nullptr, n)
            .arg(MiddleTruncation::middleTruncated(suggestion.word), noun);
    }
    //: Headline of a suggested rule for a file type. Plural by the number of files (one: 'its own folder'); the second value is the file type, like STL.
    return QCoreApplication::translate("ViewTexts", "Give %Ln %1 files their own folder?", nullptr, n).arg(extension);
}

QString SuggestedRuleTexts::offerDetail(const QVariant &watchedFolder, const QString &folder)
{
    //: Line under the headline of a suggested rule in Review; the value is a folder path like 'Downloads › STL'.
    return QCoreApplication::translate("ViewTexts", "They’d go to %1. Nothing moves until you say so.")
        .arg(destinationText(watchedFolder, folder));
}

QString SuggestedRuleTexts::addedDetail(const QVariant &watchedFolder, const QString &folder)
{
    //: Line under 'Rule added' on a suggested rule; the value is a folder path like 'Downloads › STL'.
    return QCoreApplication::translate("ViewTexts", "They’ll go to %1.").arg(destinationText(watchedFolder, folder));
}

QString SuggestedRuleTexts::offerAccessibilityValue(const RuleSuggestion &suggestion, const QVariant &watchedFolder,
                                                    const QString &folder)
{
    return wouldGoSentence(spokenTitle(suggestion), destinationText(watchedFolder, folder));
}

QString SuggestedRuleTexts::moreInRulesText(int count)
{
    //: Link under a suggested rule in Review: how many other suggestions wait on the Rules screen. Plural by the number; 'Rules' is the sidebar item, reuse its translated name.
    return QCoreApplication::translate("ViewTexts", "%Ln more in Rules", nullptr, pluralCount(count));
}
