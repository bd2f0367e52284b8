#include "HistoryTexts.h"

#include "ViewTexts.h"
#include "text/IcuText.h"
#include "text/ListFormat.h"

#include <QCoreApplication>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

using ViewTexts::appDisplayName;
using ViewTexts::Detail::pluralCount;

// `instant` formatted by the locale's best pattern for `skeleton`, in `zoneId`; empty
// when the locale's data is missing.
QString formatWithSkeleton(double instant, const char *skeleton, const QByteArray &zoneId, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.bcp47Name().toLatin1().constData());
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !generator)
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat format(pattern, icuLocale, status);
    if (U_FAILURE(status))
        return {};
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    icu::UnicodeString result;
    format.format(instant, result);
    return Text::fromIcu(result);
}

} // namespace

QString HistoryTexts::rowTitle(HistoryKind kind, qint64 fileCount, bool isTrashOnly)
{
    if (isTrashOnly) {
        //: History row title. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "Moved %Ln files to the Trash", nullptr, pluralCount(fileCount));
    }
    if (kind == HistoryKind::automatic) {
        //: History row title. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "Tidied %Ln files automatically", nullptr,
                                           pluralCount(fileCount));
    }
    //: History row title. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Moved %Ln files", nullptr, pluralCount(fileCount));
}

QString HistoryTexts::rowDetail(HistoryKind kind, const QList<HistorySource> &sources)
{
    QString origin;
    if (sources.size() == 1) {
        //: History row detail; the placeholder is a folder name.
        origin = QCoreApplication::translate("ViewTexts", "All from %1").arg(sources.first().name);
    } else if (!sources.isEmpty()) {
        QStringList pieces;
        for (const HistorySource &source : sources) {
            //: History row detail: a count of files and the folder they came from.
            pieces.append(QCoreApplication::translate("ViewTexts", "%1 from %2")
                              .arg(ViewTexts::Detail::number(source.count), source.name));
        }
        origin = Text::formatList(pieces, Text::ListKind::conjunction, Text::ListWidth::narrow);
    }
    if (kind != HistoryKind::reviewed)
        return origin;
    if (origin.isEmpty())
        return QCoreApplication::translate("ViewTexts", "You approved the move first");
    //: History row detail: they were reviewed first, then where the files came from.
    return QCoreApplication::translate("ViewTexts", "You approved the move first · %1").arg(origin);
}

QString HistoryTexts::rowSpokenLabel(const QString &title, const QString &time, const QString &detail)
{
    if (detail.isEmpty()) {
        //: Screen reader text for a History row: what happened, then when.
        return QCoreApplication::translate("ViewTexts", "%1 at %2").arg(title, time);
    }
    //: Screen reader text for a History row: what happened, when, then where the files came from.
    return QCoreApplication::translate("ViewTexts", "%1 at %2, %3").arg(title, time, detail);
}

QString HistoryTexts::stateText(const HistoryState &state)
{
    switch (state.kind) {
    case HistoryState::Kind::undone:
        return QCoreApplication::translate("ViewTexts", "Undone");
    case HistoryState::Kind::partiallyUndone:
        //: History row: how many of the files an Undo put back.
        return QCoreApplication::translate("ViewTexts", "Undone %1 of %2")
            .arg(ViewTexts::Detail::number(state.restored), ViewTexts::Detail::number(state.of));
    case HistoryState::Kind::active:
        break;
    }
    return {};
}

QString HistoryTexts::undoTitle(const UndoOffer &offer)
{
    if (offer.kind == UndoOffer::Kind::some) {
        //: Undo button when only some files can be put back: how many of how many.
        return QCoreApplication::translate("ViewTexts", "Undo %1 of %2")
            .arg(ViewTexts::Detail::number(offer.count), ViewTexts::Detail::number(offer.of));
    }
    return QCoreApplication::translate("ViewTexts", "Undo");
}

QString HistoryTexts::undoHelp(const UndoOffer &offer)
{
    switch (offer.kind) {
    case UndoOffer::Kind::all:
        //: Tooltip of Undo. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "Put these %Ln files back", nullptr, pluralCount(offer.count));
    case UndoOffer::Kind::some:
        //: Tooltip of a partial Undo. Plural by the first number (files that are gone); the second is how many can be put back. Reuse the translated button label verbatim.
        return QCoreApplication::translate("ViewTexts",
                                           "%Ln files were moved or deleted since. “Undo” puts the other %1 back.",
                                           nullptr, pluralCount(offer.of - offer.count))
            .arg(ViewTexts::Detail::number(offer.count));
    case UndoOffer::Kind::none:
        break;
    }
    return {};
}

QString HistoryTexts::dayTitle(const QDate &day, const QDate &today, const QLocale &locale)
{
    if (day == today)
        return QCoreApplication::translate("ViewTexts", "Today");
    if (day == today.addDays(-1))
        return QCoreApplication::translate("ViewTexts", "Yesterday");
    // Noon UTC of that date, shown in UTC: the date itself, whatever the zone.
    const double instant = double(QDateTime(day, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    const QString text = formatWithSkeleton(instant, "EEEEdMMMM", QByteArrayLiteral("UTC"), locale);
    return text.isEmpty() ? locale.toString(day, QLocale::LongFormat) : text;
}

QString HistoryTexts::timeText(const QDateTime &date, const QTimeZone &timeZone, const QLocale &locale)
{
    const QString text = formatWithSkeleton(double(date.toMSecsSinceEpoch()), "jmm", timeZone.id(), locale);
    return text.isEmpty() ? locale.toString(date.toTimeZone(timeZone).time(), QLocale::ShortFormat) : text;
}

QString HistoryTexts::categoryName(FileCategory category)
{
    switch (category) {
    case FileCategory::documents:
        return QCoreApplication::translate("ViewTexts", "Documents");
    case FileCategory::images:
        return QCoreApplication::translate("ViewTexts", "Images");
    case FileCategory::screenshots:
        return QCoreApplication::translate("ViewTexts", "Screenshots");
    case FileCategory::videos:
        return QCoreApplication::translate("ViewTexts", "Videos");
    case FileCategory::audio:
        return QCoreApplication::translate("ViewTexts", "Audio");
    case FileCategory::archives:
        return QCoreApplication::translate("ViewTexts", "Archives");
    case FileCategory::codeAndData:
        return QCoreApplication::translate("ViewTexts", "Code & Data");
    case FileCategory::installers:
        return QCoreApplication::translate("ViewTexts", "Installers");
    case FileCategory::other:
        break;
    }
    return QCoreApplication::translate("ViewTexts", "Other");
}

QString HistoryTexts::fileStatus(const HistoryItem &item)
{
    if (item.failed)
        return QCoreApplication::translate("ViewTexts", "Couldn’t be moved");
    if (item.isRestored)
        return QCoreApplication::translate("ViewTexts", "Put back");
    return {};
}

QString HistoryTexts::hiddenDestinationsText(qint64 destinations)
{
    // Plain digits: the chip reads "+2" in every language.
    return destinations > 4 ? QLatin1Char('+') + QString::number(destinations - 4) : QString();
}

QString HistoryTexts::showAllFilesTitle(qint64 n)
{
    //: Button under the first 20 files of a tidy. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Show All %Ln", nullptr, pluralCount(n));
}

QString HistoryTexts::noResultsTitle(const QString &searchText)
{
    return QCoreApplication::translate("ViewTexts", "No tidy has moved a file called “%1”.").arg(searchText);
}

QString HistoryTexts::emptyMessage()
{
    return QCoreApplication::translate("ViewTexts", "When %1 moves files, you’ll see them here, with a way to undo.")
        .arg(appDisplayName());
}

QString HistoryTexts::subtitle()
{
    return QCoreApplication::translate("ViewTexts", "You can undo a tidy while its files are still where %1 put them.")
        .arg(appDisplayName());
}

QString HistoryTexts::mostCommonText(const std::optional<FileCategory> &category)
{
    return category ? categoryName(*category) : QCoreApplication::translate("ViewTexts", "None yet");
}

namespace {

UndoOffer offerFrom(UndoOffer::Kind kind, int count, int of)
{
    switch (kind) {
    case UndoOffer::Kind::all:
        return UndoOffer::all(count);
    case UndoOffer::Kind::some:
        return UndoOffer::some(count, of);
    case UndoOffer::Kind::none:
        break;
    }
    return UndoOffer::none();
}

} // namespace

QString HistoryTexts::rowDetail(HistoryKind kind, const QVariantList &sources)
{
    QList<HistorySource> list;
    list.reserve(sources.size());
    for (const QVariant &source : sources)
        list.append(source.value<HistorySource>());
    return rowDetail(kind, list);
}

QString HistoryTexts::stateText(const QString &state, int restored, int of)
{
    if (state == QLatin1String("undone"))
        return stateText(HistoryState::undone({}));
    if (state == QLatin1String("partiallyUndone"))
        return stateText(HistoryState::partiallyUndone(restored, of));
    return {};
}

QString HistoryTexts::undoTitle(UndoOffer::Kind offer, int count, int of)
{
    return undoTitle(offerFrom(offer, count, of));
}

QString HistoryTexts::undoHelp(UndoOffer::Kind offer, int count, int of)
{
    return undoHelp(offerFrom(offer, count, of));
}

QString HistoryTexts::timeText(const QDateTime &date, const QString &timeZoneId)
{
    return timeText(date, QTimeZone(timeZoneId.toLatin1()));
}

QString HistoryTexts::mostCommonText(const QString &category)
{
    return mostCommonText(category.isEmpty() ? std::nullopt : enumFromString<FileCategory>(category));
}
