#include "SuggestionCardTexts.h"

#include "CountTexts.h"
#include "MiddleTruncation.h"
#include "SuggestionTexts.h"

#include "files/FileCategory.h"

#include <QCoreApplication>

namespace ViewTexts::Cards {

using Detail::pluralCount;

namespace {


} // namespace

// Made once: a text already made keeps its language for the life of the process.
#define ZIRU_ONCE(expression)                                                                                     \
    {                                                                                                             \
        static const QString text = (expression);                                                                \
        return text;                                                                                              \
    }

//: Button on Review's suggested rule: adds the rule at once. Nothing moves.
const QString &addRule() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Add Rule"))
//: Button on a suggested rule: opens the rule editor, so it ends in an ellipsis.
const QString &customize() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Customize…"))
//: Menu item on a suggested rule: hides it for a week.
const QString &notNow() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Not Now"))
const QString &dontSuggest() ZIRU_ONCE(ViewTexts::dismissTitle())
//: Tooltip and VoiceOver label of the x menu on a suggested rule.
const QString &moreOptions() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "More options"))
//: Button on a suggested rule that was just added: removes the rule again.
const QString &undo() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Undo"))
const QString &addedHeadline() ZIRU_ONCE(addedAnnouncement())
//: VoiceOver label of the suggested rule card.
const QString &cardLabel() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Suggested rule"))
//: VoiceOver announcement after Add.
const QString &addedAnnouncement() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Rule added. Nothing has moved yet."))
//: VoiceOver announcement after Remove.
const QString &removedAnnouncement() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Rule removed."))
//: VoiceOver announcement after Not Now on a suggested rule.
const QString &notNowAnnouncement() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Got it. We’ll ask again in a week."))
//: VoiceOver announcement after Don't Suggest This Again on a suggested rule.
const QString &dontSuggestAnnouncement() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Got it. You won’t see this suggestion again."))
//: Header of the suggested rules at the top of the Rules screen.
const QString &rulesHeader() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Suggested for you"))
//: Above the suggested rules when there are no rules yet.
const QString &rulesEmptyHeader() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Start with one of these"))
//: Second line of a suggested rule kept from setup, instead of example file names.
const QString &fromFirstTidy() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "From your first tidy"))
//: VoiceOver hint of Add on a suggested rule.
const QString &addRuleHint() ZIRU_ONCE(QCoreApplication::translate("ViewTexts", "Adds a rule. Nothing moves until you say so."))

#undef ZIRU_ONCE

QString kindNounSingular(const RuleSuggestion &suggestion)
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

QString offerHeadline(const RuleSuggestion &suggestion)
{
    const int n = pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        const QString noun = suggestion.fileCount == 1 ? kindNounSingular(suggestion) : ViewTexts::kindNoun(suggestion);
        //: Headline of a suggested rule for files that start with the same word. Plural by the number of files (one: 'its own folder'); then the word, then the kind of file, singular when there is one file, like 'document'.
        return QCoreApplication::translate("ViewTexts", "Give %Ln “%1” %2 their own folder?", nullptr, n)
            .arg(middleTruncated(suggestion.word), noun);
    }
    //: Headline of a suggested rule for a file type. Plural by the number of files (one: 'its own folder'); the second value is the file type, like STL.
    return QCoreApplication::translate("ViewTexts", "Give %Ln %1 files their own folder?", nullptr, n)
        .arg(extension);
}

QString offerDetailText(const QString &path)
{
    //: Line under the headline of a suggested rule in Review; the value is a folder path like 'Downloads › STL'.
    return QCoreApplication::translate("ViewTexts", "They’d go to %1. Nothing moves until you say so.")
        .arg(path);
}

QString moreInRulesText(int count)
{
    //: Link under a suggested rule in Review: how many other suggestions wait on the Rules screen. Plural by the number; 'Rules' is the sidebar item, reuse its translated name.
    return QCoreApplication::translate("ViewTexts", "%Ln more in Rules", nullptr, pluralCount(count));
}

QString addedDetailText(const QString &path)
{
    //: Line under 'Rule added' on a suggested rule; the value is a folder path like 'Downloads › STL'.
    return QCoreApplication::translate("ViewTexts", "They’ll go to %1.")
        .arg(path);
}

QString title(const RuleSuggestion &suggestion)
{
    const int n = pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        //: A suggested rule: files of a type whose names start with a word. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "%Ln %1 files named “%2”", nullptr, n)
            .arg(extension, middleTruncated(suggestion.word));
    }
    //: A suggested rule: files of a type. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln %1 files", nullptr, n).arg(extension);
}

QString spokenTitle(const RuleSuggestion &suggestion)
{
    QString text = title(suggestion);
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        const QString shortened = middleTruncated(suggestion.word);
        if (shortened != suggestion.word)
            text.replace(shortened, suggestion.word);
    }
    return text;
}

QString folderPathText(const QString &watchedFolder, const QString &folder)
{
    //: Path of a folder: the watched folder, then the new folder inside it.
    return QCoreApplication::translate("ViewTexts", "%1 › %2").arg(watchedFolder, folder);
}

QString destinationPath(const QVariant &watchedFolder, const QString &folder)
{
    const QString watched = watchedFolder.isValid() && !watchedFolder.isNull() ? watchedFolder.toString() : QString();
    return watched.isEmpty() ? folder : folderPathText(watched, folder);
}

QString offerAccessibilityValue(const RuleSuggestion &suggestion, const QString &path)
{
    //: VoiceOver value of a suggested rule: the title, then where its files would go (a spoken folder path).
    return QCoreApplication::translate("ViewTexts", "%1. Would go to %2.")
        .arg(spokenTitle(suggestion), path);
}

QString addLabel(const RuleSuggestion &suggestion)
{
    return QCoreApplication::translate("ViewTexts", "Add a rule for %1").arg(spokenTitle(suggestion));
}

QString undoAddLabel(const RuleSuggestion &suggestion)
{
    return QCoreApplication::translate("ViewTexts", "Undo adding the rule for %1").arg(spokenTitle(suggestion));
}

} // namespace ViewTexts::Cards

namespace C = ViewTexts::Cards;

SuggestionCardTexts::SuggestionCardTexts(QObject *parent)
    : QObject(parent)
{
}

QString SuggestionCardTexts::offerHeadline(const RuleSuggestion &suggestion) const { return C::offerHeadline(suggestion); }
QString SuggestionCardTexts::moreInRulesText(int count) const { return C::moreInRulesText(count); }
QString SuggestionCardTexts::offerDetail(const QVariant &watchedFolder, const QString &folder) const
{
    return C::offerDetailText(C::destinationPath(watchedFolder, folder));
}
QString SuggestionCardTexts::addedDetail(const QVariant &watchedFolder, const QString &folder) const
{
    return C::addedDetailText(C::destinationPath(watchedFolder, folder));
}
QString SuggestionCardTexts::offerAccessibilityValue(const RuleSuggestion &suggestion, const QVariant &watchedFolder,
                                                     const QString &folder) const
{
    return C::offerAccessibilityValue(suggestion, C::destinationPath(watchedFolder, folder));
}
QString SuggestionCardTexts::addLabel(const RuleSuggestion &suggestion) const { return C::addLabel(suggestion); }
QString SuggestionCardTexts::undoAddLabel(const RuleSuggestion &suggestion) const { return C::undoAddLabel(suggestion); }
QString SuggestionCardTexts::title(const RuleSuggestion &suggestion) const { return C::title(suggestion); }
