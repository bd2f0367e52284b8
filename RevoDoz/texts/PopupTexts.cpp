#include "PopupTexts.h"

#include "BacklogTexts.h"
#include "CountTexts.h"
#include "HistoryTexts.h"
#include "ViewTexts.h"
#include "text/IcuText.h"
#include "text/ListFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <memory>

using ViewTexts::appDisplayName;
using ViewTexts::Detail::number;
using ViewTexts::Detail::pluralCount;

namespace {

QString joined(const QStringList &names)
{
    return Text::formatList(names, Text::ListKind::conjunction, Text::ListWidth::wide);
}

// The spoken word ends with a full stop where the shown one has an ellipsis.
QString spokenWord(const PopoverHeadline &headline)
{
    if (headline.kind == PopoverHeadline::Kind::looking)
        return QCoreApplication::translate("ViewTexts", "Looking.");
    return PopupTexts::heroWord(headline);
}

QString notRestoredSentence(qint64 n)
{
    //: Under the Undone notice. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln files couldn’t be put back. They were moved or deleted since.",
                                       nullptr, pluralCount(n));
}

} // namespace

using Text::fromIcu;

QString PopupTexts::heroWord(const PopoverHeadline &headline)
{
    switch (headline.kind) {
    case PopoverHeadline::Kind::allTidy:
        return QCoreApplication::translate("ViewTexts", "All tidy.");
    case PopoverHeadline::Kind::looking:
        return QCoreApplication::translate("ViewTexts", "Looking…");
    case PopoverHeadline::Kind::paused:
        return QCoreApplication::translate("ViewTexts", "Paused.");
    case PopoverHeadline::Kind::setup:
        return QCoreApplication::translate("ViewTexts", "Welcome.");
    case PopoverHeadline::Kind::count:
        break;
    }
    return {};
}

QString PopupTexts::heroSentence(const PopoverState &state)
{
    const PopoverHeadline &headline = state.headline;
    switch (headline.kind) {
    case PopoverHeadline::Kind::count:
        if (!state.folderNames.isEmpty()) {
            //: Under the big number in the popup; the number is not in this text. Plural by the number of files. The placeholder lists folder names.
            return QCoreApplication::translate("ViewTexts", "files waiting on %1", nullptr, pluralCount(headline.count))
                .arg(joined(state.folderNames));
        }
        //: Under the big number in the popup; the number is not in this text. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "files waiting", nullptr, pluralCount(headline.count));
    case PopoverHeadline::Kind::looking:
        return QCoreApplication::translate("ViewTexts", "Checking your folders for loose files.");
    case PopoverHeadline::Kind::paused:
        return QCoreApplication::translate("ViewTexts", "%1 isn’t watching your folders. New files stay where they are.")
            .arg(appDisplayName());
    case PopoverHeadline::Kind::setup:
        return QCoreApplication::translate("ViewTexts", "Set up %1 to start tidying.").arg(appDisplayName());
    case PopoverHeadline::Kind::allTidy:
        if (!state.folderNames.isEmpty()) {
            //: Popup when nothing is waiting. Plural by the number of folders; the number is not in this text. The placeholder lists folder names.
            return QCoreApplication::translate("ViewTexts", "folders are clear: %1", nullptr,
                                               pluralCount(state.folderNames.size()))
                .arg(joined(state.folderNames));
        }
        return QCoreApplication::translate("ViewTexts", "Nothing is waiting.");
    }
    return {};
}

QString PopupTexts::heroAccessibilityLabel(const PopoverState &state)
{
    if (state.headline.kind != PopoverHeadline::Kind::count)
        return spokenWord(state.headline) + QLatin1Char(' ') + heroSentence(state);

    QStringList parts;
    for (const PopoverChip &chip : state.chips)
        parts.append(chipText(chip));
    if (state.moreFiles >= 1) {
        //: Screen reader: how many more files there are beyond the named groups.
        parts.append(QCoreApplication::translate("ViewTexts", "%1 more").arg(number(state.moreFiles)));
    }
    //: Screen reader text for the popup hero: the number, then what it counts, like 36 files waiting on Desktop.
    const QString main = QCoreApplication::translate("ViewTexts", "%1 %2", "popup hero")
                             .arg(number(state.headline.count), heroSentence(state));
    if (parts.isEmpty())
        return main;
    //: Screen reader text for the popup hero: the sentence, then the biggest groups.
    return QCoreApplication::translate("ViewTexts", "%1; %2").arg(main, joined(parts));
}

QString PopupTexts::chipText(const PopoverChip &chip)
{
    if (chip.isTrash) {
        //: Chip in the popup: a number of files that go to the Trash.
        return QCoreApplication::translate("ViewTexts", "%Ln to the Trash", nullptr, pluralCount(chip.count));
    }
    return CountTexts::groupCountText(chip.count, chip.name);
}

QString PopupTexts::moreFilesChipText(qint64 count)
{
    return QCoreApplication::translate("ViewTexts", "+%1 more").arg(number(count));
}

QString PopupTexts::primaryTitle(const PopoverPrimary &primary)
{
    switch (primary.kind) {
    case PopoverPrimary::Kind::resumeWatching:
        return QCoreApplication::translate("ViewTexts", "Resume Watching");
    case PopoverPrimary::Kind::finishSetup:
        return QCoreApplication::translate("ViewTexts", "Finish Setting Up");
    case PopoverPrimary::Kind::tidy:
        if (primary.count >= 1)
            return CountTexts::moveFilesTitle(primary.count);
        //: Primary button in the popup when no file is ticked.
        return QCoreApplication::translate("ViewTexts", "Move");
    }
    return {};
}

QString PopupTexts::unreadableFoldersMessage(const QStringList &folderNames)
{
    return QCoreApplication::translate("ViewTexts", "%1 can’t see your %2.").arg(appDisplayName(), joined(folderNames));
}

QString PopupTexts::lastTidyTimeText(const QDateTime &date, const QDateTime &now)
{
    const qint64 seconds = date.secsTo(now);
    if (seconds < 60)
        return QCoreApplication::translate("ViewTexts", "Just now");

    // The largest whole unit, as the system's short relative format counts it.
    struct Step
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    constexpr Step steps[] = {
        {365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH}, {7 * 86400, UDAT_REL_UNIT_WEEK},
        {86400, UDAT_REL_UNIT_DAY},        {3600, UDAT_REL_UNIT_HOUR},         {60, UDAT_REL_UNIT_MINUTE},
    };
    Step chosen = steps[std::size(steps) - 1];
    for (const Step &step : steps) {
        if (seconds >= step.seconds) {
            chosen = step;
            break;
        }
    }
    const qint64 amount = seconds / chosen.seconds;

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().bcp47Name().toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString text;
        formatter.formatNumeric(-double(amount), chosen.unit, text, status);
        if (U_SUCCESS(status))
            return fromIcu(text);
    }
    // Computed apart: lupdate stops parsing at a division inside translate()'s arguments.
    const qint64 minutes = seconds / 60;
    //: Fallback when the locale has no relative time data: minutes since the last tidy.
    return QCoreApplication::translate("ViewTexts", "%Ln min. ago", nullptr, pluralCount(minutes));
}

QString PopupTexts::stripTitle(const PopoverStrip &strip)
{
    switch (strip.kind) {
    case PopoverStrip::Kind::undone:
        // An undo that put nothing back leads with what stayed, not "0 files are back".
        if (strip.count == 0 && strip.notRestored > 0)
            return notRestoredSentence(strip.notRestored);
        return CountTexts::undoneSentence(strip.count);
    case PopoverStrip::Kind::failed:
        //: Failure notice in the popup; says nothing was lost. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "Couldn’t move %Ln files. They’re still where they were.",
                                           nullptr, pluralCount(strip.count));
    case PopoverStrip::Kind::keptInReview:
        return BacklogTexts::keptInReviewNotice(strip.count);
    case PopoverStrip::Kind::lastTidy:
        return HistoryTexts::rowTitle(strip.last.kind, strip.last.moved, false);
    }
    return {};
}

QString PopupTexts::stripDetail(const PopoverStrip &strip, const QDateTime &now)
{
    switch (strip.kind) {
    case PopoverStrip::Kind::lastTidy: {
        const QString time = lastTidyTimeText(strip.last.date, now);
        if (strip.last.folders < 1)
            return time;
        //: Under the last tidy in the popup: when it happened, then how many folders were used.
        return QCoreApplication::translate("ViewTexts", "%1 · %2").arg(time, CountTexts::folderCountText(strip.last.folders));
    }
    case PopoverStrip::Kind::undone:
        // When nothing came back the title already says so.
        if (strip.notRestored < 1 || strip.count == 0)
            return {};
        return notRestoredSentence(strip.notRestored);
    case PopoverStrip::Kind::failed:
    case PopoverStrip::Kind::keptInReview:
        break;
    }
    return {};
}

QString PopupTexts::undoLastTidyLabel(const PopoverStrip &strip)
{
    const UndoAvailability &availability = strip.last.availability;
    switch (availability.kind) {
    case UndoAvailability::Kind::all:
        //: Screen reader name and tooltip of Undo. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "Undo last tidy, %Ln files", nullptr,
                                           pluralCount(availability.count));
    case UndoAvailability::Kind::some:
        //: Screen reader name and tooltip of a partial Undo. Placeholder 1 is how many can be put back, 2 the total with its noun.
        return QCoreApplication::translate("ViewTexts", "Undo last tidy, %1 of %2 can be put back")
            .arg(number(availability.count), CountTexts::fileCountText(availability.of));
    case UndoAvailability::Kind::none:
        break;
    }
    return QCoreApplication::translate("ViewTexts", "Nothing to undo");
}
