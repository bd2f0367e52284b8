/*
 * Adapts loose values, such as a row's separate fields, to the typed arguments that the Onboarding
 * and SuggestedRule text functions take. Fixed texts and those with plain arguments are forwarded
 * unchanged. Suggestion texts first pass through suggestionOf, which rebuilds a RuleSuggestion,
 * and optionalText, which turns absent values into an empty optional. Nothing is stored between
 * calls, so each result depends on the arguments and on what the forwarded function returns.
 */
#include "FirstRunTexts.h"

#include "OnboardingTexts.h"
#include "SuggestedRuleTexts.h"

namespace {

// Callers whose text doesn't use examples leave them out, and the suggestion then carries an empty
// list.
RuleSuggestion suggestionOf(int kind, const QString &fileExtension, const QString &word, qint64 fileCount,
                            const QStringList &examples = {})
{
    RuleSuggestion suggestion;
    // A raw value that matches no kind falls back to fileType, so a text is still produced rather
    // than an error.
    suggestion.kind = RuleSuggestion::kindFromRawValue(kind).value_or(RuleSuggestion::Kind::fileType);
    suggestion.fileExtension = fileExtension;
    suggestion.word = word;
    suggestion.fileCount = fileCount;
    suggestion.examples = examples;
    return suggestion;
}

// Undefined, null or an empty text: none.
std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // The emptiness test runs on the converted text, so a value that has no string form, such as a
    // list of several entries, also counts as none.
    const QString text = value.toString();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

namespace Onboarding = ViewTexts::Onboarding;
namespace SuggestedRule = ViewTexts::SuggestedRule;

FirstRunTexts::FirstRunTexts(QObject *parent)
    : QObject(parent)
{
}

// The wording lives in the two namespaces; change it there, not in these forwarders.
QString FirstRunTexts::reviewAllHint() const { return Onboarding::reviewAllHint(); }
QString FirstRunTexts::suggestedRulesLabel() const { return SuggestedRule::sectionLabel(); }
QString FirstRunTexts::addRuleButtonTitle() const { return SuggestedRule::addButtonTitle(); }
QString FirstRunTexts::removeRuleButtonTitle() const { return SuggestedRule::removeButtonTitle(); }
QString FirstRunTexts::addRuleHint() const { return SuggestedRule::addHint(); }
QString FirstRunTexts::ruleAddedAnnouncement() const { return SuggestedRule::addedAnnouncement(); }
QString FirstRunTexts::ruleRemovedAnnouncement() const { return SuggestedRule::removedAnnouncement(); }
QString FirstRunTexts::fromFirstTidyNote() const { return SuggestedRule::fromFirstTidyNote(); }
QString FirstRunTexts::welcomeText() const { return Onboarding::welcomeText(); }
QString FirstRunTexts::foldersText() const { return Onboarding::foldersText(); }
QString FirstRunTexts::foldersNote() const { return Onboarding::foldersNote(); }
QString FirstRunTexts::blockedHeadline() const { return Onboarding::blockedHeadline(); }
QString FirstRunTexts::blockedText() const { return Onboarding::blockedText(); }
QString FirstRunTexts::blockedBannerMessage() const { return Onboarding::blockedBannerMessage(); }
QString FirstRunTexts::allTidyText() const { return Onboarding::allTidyText(); }

// Counts and flags go through as given, with no clamping or plural handling at this level.
QString FirstRunTexts::folderBlurbText(const QString &path) const { return Onboarding::folderBlurbText(path); }
QString FirstRunTexts::planHeadlineText(qint64 count) const { return Onboarding::planHeadlineText(count); }
QString FirstRunTexts::planSubheadText(bool hasHiddenGroups) const { return Onboarding::planSubheadText(hasHiddenGroups); }
QString FirstRunTexts::moreFoldersCountText(qint64 hidden) const { return Onboarding::moreFoldersCountText(hidden); }
QString FirstRunTexts::showAllFoldersTitle(qint64 total) const { return Onboarding::showAllFoldersTitle(total); }
QString FirstRunTexts::showAllFoldersLabel(qint64 total) const { return Onboarding::showAllFoldersLabel(total); }
QString FirstRunTexts::tidiedHeadlineText(qint64 count) const { return Onboarding::tidiedHeadlineText(count); }
QString FirstRunTexts::undoHintText(bool hasTray) const { return Onboarding::undoHintText(hasTray); }
QString FirstRunTexts::homeText(bool hasTray) const { return Onboarding::homeText(hasTray); }

QString FirstRunTexts::stepDotsLabel(int step) const
{
    // An unknown step number is labelled as the welcome step; the caller gets no sign that the
    // fallback was used.
    return Onboarding::stepDotsLabel(onboardingStepFromRawValue(step).value_or(OnboardingStep::welcome));
}

QString FirstRunTexts::suggestionTitle(int kind, const QString &fileExtension, const QString &word,
                                       qint64 fileCount) const
{
    return SuggestedRule::title(suggestionOf(kind, fileExtension, word, fileCount));
}

// The only suggestion text besides the row label that passes examples on; the title and the button
// labels are built without them.
QString FirstRunTexts::suggestionExamplesText(int kind, const QString &fileExtension, const QString &word,
                                              qint64 fileCount, const QStringList &examples) const
{
    return SuggestedRule::examplesText(suggestionOf(kind, fileExtension, word, fileCount, examples));
}

// An empty watchedFolder is treated like an undefined one, so the text function receives no folder
// rather than an empty name.
QString FirstRunTexts::suggestionDestinationText(const QVariant &watchedFolder, const QString &folder) const
{
    return SuggestedRule::destinationText(optionalText(watchedFolder), folder);
}

// Takes no suggestion fields: the line depends on the folders and on whether the rule has been
// added.
QString FirstRunTexts::suggestionSubline(const QVariant &watchedFolder, const QString &folder, bool isAdded) const
{
    return SuggestedRule::subline(optionalText(watchedFolder), folder, isAdded);
}

QString FirstRunTexts::suggestionRowLabel(int kind, const QString &fileExtension, const QString &word,
                                          qint64 fileCount, const QStringList &examples,
                                          const QVariant &watchedFolder, const QString &folder, bool isAdded,
                                          const QVariant &note) const
{
    // Only the presence of a note is passed on, never its words: "abc" gives true, while an empty
    // or undefined note gives false.
    return SuggestedRule::rowLabel(suggestionOf(kind, fileExtension, word, fileCount, examples),
                                   optionalText(watchedFolder), folder, isAdded, optionalText(note).has_value());
}

// Built from the same four fields as the title and the remove label, so pass the same values to
// all three to keep a row's texts about one suggestion.
QString FirstRunTexts::suggestionAddLabel(int kind, const QString &fileExtension, const QString &word,
                                          qint64 fileCount) const
{
    return SuggestedRule::addLabel(suggestionOf(kind, fileExtension, word, fileCount));
}

QString FirstRunTexts::suggestionRemoveLabel(int kind, const QString &fileExtension, const QString &word,
                                             qint64 fileCount) const
{
    return SuggestedRule::removeLabel(suggestionOf(kind, fileExtension, word, fileCount));
}
