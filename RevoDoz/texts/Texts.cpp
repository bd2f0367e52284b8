/*
 * Hands QML its sentences by passing each call to a ViewTexts function, so no wording is built
 * here and the object keeps no state between calls. What this code does itself is turn loose row
 * roles into the types those functions take: destinationFromRoles makes a GroupDestination, and
 * the longer groupHeaderAccessibilityLabel fills a GroupHeader around one. The value and role
 * forms then end in the same ViewTexts call, so equal destinations read the same by either route.
 */
#include "Texts.h"

#include "CountTexts.h"
#include "DestinationTexts.h"
#include "MiddleTruncation.h"
#include "NoticeTexts.h"
#include "ReviewTexts.h"
#include "SuggestionTexts.h"

Texts::Texts(QObject *parent)
    : QObject(parent)
{
}

QString Texts::undoneLine() const { return ViewTexts::undoneLine(); }
QString Texts::makeRuleButtonTitle() const { return ViewTexts::makeRuleButtonTitle(); }
QString Texts::dismissTitle() const { return ViewTexts::dismissTitle(); }
QString Texts::makeRuleActionName() const { return ViewTexts::makeRuleActionName(); }

QString Texts::fileCountText(qint64 n) const { return ViewTexts::fileCountText(n); }
QString Texts::dayCountText(qint64 n) const { return ViewTexts::dayCountText(n); }
QString Texts::folderCountText(qint64 n) const { return ViewTexts::folderCountText(n); }
QString Texts::minuteCountText(qint64 n) const { return ViewTexts::minuteCountText(n); }
QString Texts::groupCountText(qint64 n, const QString &name) const { return ViewTexts::groupCountText(n, name); }
QString Texts::moveFilesTitle(qint64 n) const { return ViewTexts::moveFilesTitle(n); }
QString Texts::trashCountCaption(qint64 n) const { return ViewTexts::trashCountCaption(n); }
QString Texts::undoneSentence(qint64 n) const { return ViewTexts::undoneSentence(n); }
QString Texts::menuBarAccessibilityLabel(qint64 count) const { return ViewTexts::menuBarAccessibilityLabel(count); }

// isTrash decides which arguments count. A folder uses path and byMonth and drops the age; the
// trash uses the age alone and drops the other two, so callers may pass anything there.
GroupDestination Texts::destinationFromRoles(bool isTrash, const QStringList &path, bool byMonth,
                                             const QVariant &olderThanDays)
{
    if (!isTrash)
        return GroupDestination::folder(path, byMonth);
    bool isNumber = false;
    // An undefined or non-numeric value leaves the flag false. The flag and the lower bound must
    // both pass: 30 gives an age of 30 days, while 0, -5 and undefined give the trash with no age.
    const int days = olderThanDays.toInt(&isNumber);
    return GroupDestination::trash(isNumber && days >= 1 ? std::optional<int>(days) : std::nullopt);
}

QString Texts::groupDestinationDisplayText(const GroupDestination &destination) const
{
    return ViewTexts::displayText(destination);
}

QString Texts::groupDestinationDisplayText(bool isTrash, const QStringList &path, bool byMonth,
                                           const QVariant &olderThanDays) const
{
    return ViewTexts::displayText(destinationFromRoles(isTrash, path, byMonth, olderThanDays));
}

QString Texts::groupDestinationSpokenText(const GroupDestination &destination) const
{
    return ViewTexts::spokenText(destination);
}

QString Texts::groupDestinationSpokenText(bool isTrash, const QStringList &path, bool byMonth,
                                          const QVariant &olderThanDays) const
{
    return ViewTexts::spokenText(destinationFromRoles(isTrash, path, byMonth, olderThanDays));
}

QString Texts::groupHeaderAccessibilityLabel(const GroupHeader &header) const
{
    return ViewTexts::accessibilityLabel(header);
}

// Fills only the members set below. If ViewTexts::accessibilityLabel comes to read another
// GroupHeader member, it has to be passed in here too, or this form and the one above will speak
// differently.
QString Texts::groupHeaderAccessibilityLabel(const QString &name, const QVariant &sourceTag, qint64 fileCount,
                                             bool isTrash, const QStringList &path, bool byMonth,
                                             const QVariant &olderThanDays) const
{
    GroupHeader header;
    header.name = name;
    // QML's undefined arrives as an invalid variant and its null as a null one. Both must leave
    // sourceTag unset, because storing their toString() would make a tag that is present but has
    // no text.
    if (sourceTag.isValid() && !sourceTag.isNull())
        header.sourceTag = sourceTag.toString();
    // The count is clamped to the range of int rather than cut: 12 stays 12, and 3000000000
    // becomes 2147483647 instead of wrapping to a negative number.
    header.fileCount = ViewTexts::Detail::pluralCount(fileCount);
    header.destination = destinationFromRoles(isTrash, path, byMonth, olderThanDays);
    return ViewTexts::accessibilityLabel(header);
}

// ViewTexts::text is overloaded, so the type of the argument picks the sentence. The same goes for
// message, which serves both the pause and the failure summary below.
QString Texts::reviewHeadlineText(const ReviewHeadline &headline) const { return ViewTexts::text(headline); }
QString Texts::reviewSubheadText(const ReviewSubhead &subhead) const { return ViewTexts::text(subhead); }
QString Texts::goingIntoText(int folders, bool toTrash) const { return ViewTexts::goingIntoText(folders, toTrash); }
QString Texts::moveToastText(const MoveToast &toast) const { return ViewTexts::text(toast); }
QString Texts::moveConfirmationTitle(const MoveConfirmation &confirmation) const
{
    return ViewTexts::title(confirmation);
}

QString Texts::blockedFoldersText(const QStringList &folders) const { return ViewTexts::blockedFoldersText(folders); }
QString Texts::autoTidyPauseMessage(const AutoTidyPause &pause) const { return ViewTexts::message(pause); }
QString Texts::failureReasonSentence(const FailureReason &reason) const { return ViewTexts::sentence(reason); }
QString Texts::failureSummaryMessage(const FailureSummary &summary) const { return ViewTexts::message(summary); }

QString Texts::ruleSuggestionKindNoun(const RuleSuggestion &suggestion) const
{
    return ViewTexts::kindNoun(suggestion);
}

QString Texts::ruleSuggestionReviewHeadline(const RuleSuggestion &suggestion, bool full) const
{
    return ViewTexts::reviewHeadline(suggestion, full);
}

QString Texts::ruleSuggestionUndoneAccessibilityValue(const RuleSuggestion &suggestion) const
{
    return ViewTexts::undoneAccessibilityValue(suggestion);
}

QString Texts::ruleSuggestionMakeRuleHint(const RuleSuggestion &suggestion) const
{
    return ViewTexts::makeRuleHint(suggestion);
}

QString Texts::ruleSuggestionDismissedAnnouncement(const RuleSuggestion &suggestion) const
{
    return ViewTexts::dismissedAnnouncement(suggestion);
}

QString Texts::middleTruncated(const QString &text) const { return ViewTexts::middleTruncated(text); }
