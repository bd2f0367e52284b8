#include "SuggestedRuleTexts.h"

#include "SuggestionCardTexts.h"

#include "CountTexts.h"
#include "MiddleTruncation.h"

#include <QCoreApplication>

namespace ViewTexts::SuggestedRule {

using Detail::pluralCount;

// Function-local statics: built once, safe against a concurrent first use.
const QString &sectionLabel()
{
    //: Label above the suggested rules on the first-run preview.
    static const QString text = QCoreApplication::translate("ViewTexts", "Want a folder for these too?");
    return text;
}

const QString &addButtonTitle()
{
    //: Button of a suggested rule that adds the rule at once.
    static const QString text = QCoreApplication::translate("ViewTexts", "Add");
    return text;
}

const QString &removeButtonTitle()
{
    //: Button of a suggested rule that was added; takes the rule away again.
    static const QString text = QCoreApplication::translate("ViewTexts", "Remove");
    return text;
}

const QString &addHint()
{
    //: Screen reader hint of Add on a suggested rule.
    static const QString text = QCoreApplication::translate("ViewTexts", "Adds a rule. Nothing moves until you say so.");
    return text;
}

const QString &addedAnnouncement()
{
    //: Announced by the screen reader after a suggested rule was added.
    static const QString text = QCoreApplication::translate("ViewTexts", "Rule added. Nothing has moved yet.");
    return text;
}

const QString &removedAnnouncement()
{
    //: Announced by the screen reader after an added suggested rule was removed.
    static const QString text = QCoreApplication::translate("ViewTexts", "Rule removed.");
    return text;
}

const QString &fromFirstTidyNote()
{
    //: Second line of a suggested rule kept from the first-run window, on the Rules screen.
    static const QString text = QCoreApplication::translate("ViewTexts", "From your first tidy");
    return text;
}

// The same titles as the suggestion cards'.
QString title(const RuleSuggestion &suggestion)
{
    return Cards::title(suggestion);
}

QString spokenTitle(const RuleSuggestion &suggestion)
{
    return Cards::spokenTitle(suggestion);
}

QString examplesText(const RuleSuggestion &suggestion)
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

QString destinationText(const std::optional<QString> &watchedFolder, const QString &folder)
{
    if (!watchedFolder)
        return folder;
    //: A folder path: the watched folder, then the new folder inside it.
    return QCoreApplication::translate("ViewTexts", "%1 › %2").arg(*watchedFolder, folder);
}

QString spokenDestinationText(const std::optional<QString> &watchedFolder, const QString &folder)
{
    if (!watchedFolder)
        return folder;
    //: Spoken path of a folder: the new folder, then the watched folder it is in.
    return QCoreApplication::translate("ViewTexts", "%1 in %2").arg(folder, *watchedFolder);
}

QString subline(const std::optional<QString> &watchedFolder, const QString &folder, bool isAdded)
{
    const QString path = destinationText(watchedFolder, folder);
    if (isAdded) {
        //: Second line of a suggested rule after Add; the value is a folder path like 'Downloads › Invoice documents'.
        return QCoreApplication::translate("ViewTexts", "Added. They’ll go to %1.").arg(path);
    }
    //: Second line of a suggested rule before Add; the value is a folder path like 'Downloads › Invoice documents'.
    return QCoreApplication::translate("ViewTexts", "Would go to %1").arg(path);
}

QString rowLabel(const RuleSuggestion &suggestion, const std::optional<QString> &watchedFolder,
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
    //: Screen reader label of a suggested rule: its title, then where its files would go (a spoken folder path).
    return QCoreApplication::translate("ViewTexts", "%1. Would go to %2.").arg(spoken, path);
}

QString addLabel(const RuleSuggestion &suggestion)
{
    //: Screen reader label of Add on a suggested rule; the value is the rule's title.
    return QCoreApplication::translate("ViewTexts", "Add a rule for %1").arg(spokenTitle(suggestion));
}

QString removeLabel(const RuleSuggestion &suggestion)
{
    //: Screen reader label of Remove on a suggested rule; the value is the rule's title.
    return QCoreApplication::translate("ViewTexts", "Remove the rule for %1").arg(spokenTitle(suggestion));
}

} // namespace ViewTexts::SuggestedRule
