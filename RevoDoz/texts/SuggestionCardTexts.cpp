#include "SuggestionCardTexts.h"

#include "CountTexts.h"
#include "MiddleTruncation.h"
#include "SuggestionTexts.h"

#include "files/FileCategory.h"

#include <QCoreApplication>

namespace ViewTexts::Cards {

namespace {

// `comment` is the note for translators; lookups carry no disambiguation.
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    Q_UNUSED(comment)
    return QCoreApplication::translate("SuggestionCard", text, nullptr, n);
}

} // namespace

// Made once: a text already made keeps its language for the life of the process.
#define ZIRU_ONCE(expression)                                                                                     \
    {                                                                                                             \
        static const QString text = (expression);                                                                \
        return text;                                                                                              \
    }

const QString &addRule() ZIRU_ONCE(tr("Add Rule", "Button on Review's suggested rule: adds the rule at once. Nothing moves."))
const QString &customize() ZIRU_ONCE(tr("Customize…", "Button on a suggested rule: opens the rule editor, so it ends in an ellipsis."))
const QString &notNow() ZIRU_ONCE(tr("Not Now", "Menu item on a suggested rule: hides it for a week."))
const QString &dontSuggest() ZIRU_ONCE(ViewTexts::dismissTitle())
const QString &moreOptions() ZIRU_ONCE(tr("More options", "Tooltip and VoiceOver label of the x menu on a suggested rule."))
const QString &undo() ZIRU_ONCE(tr("Undo", "Button on a suggested rule that was just added: removes the rule again."))
const QString &addedHeadline() ZIRU_ONCE(addedAnnouncement())
const QString &cardLabel() ZIRU_ONCE(tr("Suggested rule", "VoiceOver label of the suggested rule card."))
const QString &addedAnnouncement() ZIRU_ONCE(tr("Rule added. Nothing has moved yet.", "VoiceOver announcement after Add."))
const QString &removedAnnouncement() ZIRU_ONCE(tr("Rule removed.", "VoiceOver announcement after Remove."))
const QString &notNowAnnouncement() ZIRU_ONCE(tr("Got it. We’ll ask again in a week.", "VoiceOver announcement after Not Now on a suggested rule."))
const QString &dontSuggestAnnouncement() ZIRU_ONCE(tr("Got it. You won’t see this suggestion again.", "VoiceOver announcement after Don't Suggest This Again on a suggested rule."))
const QString &rulesHeader() ZIRU_ONCE(tr("Suggested for you", "Header of the suggested rules at the top of the Rules screen."))
const QString &rulesEmptyHeader() ZIRU_ONCE(tr("Start with one of these", "Above the suggested rules when there are no rules yet."))
const QString &fromFirstTidy() ZIRU_ONCE(tr("From your first tidy", "Second line of a suggested rule kept from setup, instead of example file names."))
const QString &addRuleHint() ZIRU_ONCE(tr("Adds a rule. Nothing moves until you say so.", "VoiceOver hint of Add on a suggested rule."))

#undef ZIRU_ONCE

QString kindNounSingular(const RuleSuggestion &suggestion)
{
    switch (FileCategories::forExtension(suggestion.fileExtension)) {
    case FileCategory::documents:
        return tr("document", "Singular kind of file in the rule suggestion.");
    case FileCategory::images:
        return tr("photo", "Singular kind of file in the rule suggestion, like 'Give 1 IMG photo its own folder?'.");
    case FileCategory::videos:
        return tr("video", "Singular kind of file in the rule suggestion.");
    case FileCategory::audio:
        return tr("audio file", "Singular kind of file in the rule suggestion.");
    case FileCategory::archives:
        return tr("archive", "Singular kind of file in the rule suggestion.");
    case FileCategory::installers:
        return tr("installer", "Singular kind of file in the rule suggestion.");
    case FileCategory::screenshots:
    case FileCategory::codeAndData:
    case FileCategory::other:
        break;
    }
    return tr("file", "Singular kind of file in the rule suggestion, when nothing more specific fits.");
}

QString offerHeadline(const RuleSuggestion &suggestion)
{
    const int n = Detail::pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        const QString noun = suggestion.fileCount == 1 ? kindNounSingular(suggestion) : ViewTexts::kindNoun(suggestion);
        return tr("Give %Ln “%1” %2 their own folder?",
                  "Headline of a suggested rule for files that start with the same word. Plural by the number of "
                  "files (one: 'its own folder'); then the word, then the kind of file, singular when there is one "
                  "file, like 'document'.",
                  n)
            .arg(middleTruncated(suggestion.word), noun);
    }
    return tr("Give %Ln %1 files their own folder?",
              "Headline of a suggested rule for a file type. Plural by the number of files (one: 'its own folder'); "
              "the second value is the file type, like STL.",
              n)
        .arg(extension);
}

QString offerDetailText(const QString &path)
{
    return tr("They’d go to %1. Nothing moves until you say so.",
              "Line under the headline of a suggested rule in Review; the value is a folder path like 'Downloads › STL'.")
        .arg(path);
}

QString moreInRulesText(int count)
{
    return tr("%Ln more in Rules",
              "Link under a suggested rule in Review: how many other suggestions wait on the Rules screen. Plural by "
              "the number; 'Rules' is the sidebar item, reuse its translated name.",
              Detail::pluralCount(count));
}

QString addedDetailText(const QString &path)
{
    return tr("They’ll go to %1.",
              "Line under 'Rule added' on a suggested rule; the value is a folder path like 'Downloads › STL'.")
        .arg(path);
}

QString title(const RuleSuggestion &suggestion)
{
    const int n = Detail::pluralCount(suggestion.fileCount);
    const QString extension = suggestion.fileExtension.toUpper();
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster) {
        return tr("%Ln %1 files named “%2”", "A suggested rule: files of a type whose names start with a word. Plural by the number of files.", n)
            .arg(extension, middleTruncated(suggestion.word));
    }
    return tr("%Ln %1 files", "A suggested rule: files of a type. Plural by the number of files.", n).arg(extension);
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
    return tr("%1 › %2", "Path of a folder: the watched folder, then the new folder inside it.").arg(watchedFolder, folder);
}

QString destinationPath(const QVariant &watchedFolder, const QString &folder)
{
    const QString watched = watchedFolder.isValid() && !watchedFolder.isNull() ? watchedFolder.toString() : QString();
    return watched.isEmpty() ? folder : folderPathText(watched, folder);
}

QString offerAccessibilityValue(const RuleSuggestion &suggestion, const QString &path)
{
    return tr("%1. Would go to %2.",
              "VoiceOver value of a suggested rule: the title, then where its files would go (a spoken folder path).")
        .arg(spokenTitle(suggestion), path);
}

QString addLabel(const RuleSuggestion &suggestion)
{
    return tr("Add a rule for %1").arg(spokenTitle(suggestion));
}

QString undoAddLabel(const RuleSuggestion &suggestion)
{
    return tr("Undo adding the rule for %1").arg(spokenTitle(suggestion));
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
