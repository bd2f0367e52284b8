/*
 * Forwards the popup's text calls from the QML-facing class to free functions in ViewTexts, which
 * build the strings. The object keeps no state of its own, so each result depends on the arguments
 * and on what the ViewTexts function reads. Arguments that arrive as a QVariant are tested for the
 * expected type first and give an empty string when they don't hold it; the rest pass straight
 * through, some narrowed to the one field that the text needs.
 */
#include "PopupTextsQml.h"

#include "BacklogTexts.h"
#include "PopupTexts.h"
#include "ReviewTexts.h"

PopupTexts::PopupTexts(QObject *parent)
    : QObject(parent)
{
}

// Only the kind is passed on, so the headline's count can't influence the word.
QString PopupTexts::heroWord(const PopoverHeadline &headline) const { return ViewTexts::heroWord(headline.kind); }
QString PopupTexts::heroSentence(const PopoverState &state) const { return ViewTexts::heroSentence(state); }
QString PopupTexts::heroAccessibilityLabel(const PopoverState &state) const
{
    return ViewTexts::heroAccessibilityLabel(state);
}
QString PopupTexts::chipText(const PopoverChip &chip) const { return ViewTexts::chipText(chip); }
QString PopupTexts::moreFilesChipText(qint64 count) const { return ViewTexts::moreFilesChipText(count); }

QString PopupTexts::primaryTitle(const QVariant &primary) const
{
    // An invalid variant, such as an undefined QML value, fails this test. Without it, value()
    // would hand over a default-constructed PopoverPrimary and the button would show the title of
    // whatever kind that happens to have.
    if (!primary.canConvert<PopoverPrimary>())
        return {};
    return ViewTexts::primaryTitle(primary.value<PopoverPrimary>());
}

QString PopupTexts::unreadableFoldersMessage(const QStringList &folderNames) const
{
    return ViewTexts::unreadableFoldersMessage(folderNames);
}

QString PopupTexts::statusTitle(const PopoverState &state) const { return ViewTexts::statusTitle(state.status); }

QString PopupTexts::confirmationTitle(const QVariant &confirmation) const
{
    if (!confirmation.canConvert<MoveConfirmation>())
        return {};
    // The ViewTexts function is plain title() here; the other forwarders keep their own name.
    return ViewTexts::title(confirmation.value<MoveConfirmation>());
}

QString PopupTexts::stripTitle(const QVariant &strip) const
{
    if (!strip.canConvert<PopoverStrip>())
        return {};
    return ViewTexts::stripTitle(strip.value<PopoverStrip>());
}

QString PopupTexts::stripDetail(const QVariant &strip, const QDateTime &now) const
{
    // Tested as in stripTitle(), so that both lines of a strip are empty together when there is no
    // strip.
    if (!strip.canConvert<PopoverStrip>())
        return {};
    return ViewTexts::stripDetail(strip.value<PopoverStrip>(), now);
}

QString PopupTexts::undoLastTidyLabel(const QVariant &strip) const
{
    if (!strip.canConvert<PopoverStrip>())
        return {};
    // Only the last tidy's availability decides the label; the strip's kind is not looked at.
    return ViewTexts::undoLastTidyLabel(strip.value<PopoverStrip>().last.availability);
}

QString PopupTexts::lastTidyTimeText(const QDateTime &date, const QDateTime &now) const
{
    return ViewTexts::lastTidyTimeText(date, now);
}

QString PopupTexts::backlogQuestionTitle(qint64 n) const { return ViewTexts::backlogQuestionTitle(n); }
QString PopupTexts::backlogQuestionBody(qint64 n) const { return ViewTexts::backlogQuestionBody(n); }
QString PopupTexts::tidyThemNowTitle(qint64 n) const { return ViewTexts::tidyThemNowTitle(n); }
QString PopupTexts::tidyThemNowHint(qint64 n) const { return ViewTexts::tidyThemNowHint(n); }
QString PopupTexts::onlyNewFilesTitle() const { return ViewTexts::onlyNewFilesTitle(); }
QString PopupTexts::onlyNewFilesHint() const { return ViewTexts::onlyNewFilesHint(); }
QString PopupTexts::backlogCancelTitle() const { return ViewTexts::backlogCancelTitle(); }
QString PopupTexts::automaticOnAnnouncement() const { return ViewTexts::automaticOnAnnouncement(); }
QString PopupTexts::onlyNewFilesAnnouncement(qint64 kept) const { return ViewTexts::onlyNewFilesAnnouncement(kept); }
QString PopupTexts::stillAskFirstAnnouncement() const { return ViewTexts::stillAskFirstAnnouncement(); }
QString PopupTexts::keptInReviewNotice(qint64 kept) const { return ViewTexts::keptInReviewNotice(kept); }
