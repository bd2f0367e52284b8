/*
 * Turns history entries into the values the screens show: rows, file lists, undo offers, day
 * sections and the facts of the past week. makeRow does most of it for one entry, counting its
 * records by destination and source and asking undoOffer what can be put back. groupByDay then
 * sorts finished rows into days, while computeFacts goes back to the entries themselves. The
 * functions keep no state: locations, time zone and the current time come in as arguments.
 */
#include "HistoryRows.h"

#include "text/Text.h"

#include <QMap>

#include <algorithm>

namespace {

bool isTidied(const HistoryRecord &record)
{
    return record.outcome.isTidied();
}

// A record went to a trash: by its outcome, or because its destination lies in one.
bool wentToTrash(const HistoryRecord &record, const TidyLocations &locations)
{
    if (record.outcome.kind == RecordOutcome::Kind::trashed)
        return true;
    return record.to && locations.isInTrash(*record.to);
}

// The folder a file went to, relative to home: "Downloads › Images", "~" for home.
QString folderForDisplay(const QString &folder, const TidyLocations &locations)
{
    QString shown = locations.abbreviatingWithTilde(folder);
    if (shown == QStringLiteral("~"))
        return shown;
    // "~/Downloads/Images" loses its first two characters and becomes "Downloads › Images". In a
    // path that is still absolute, such as "/mnt/Photos", the leading slash goes with the empty
    // parts, which gives "mnt › Photos".
    if (shown.startsWith(QStringLiteral("~/")))
        shown.remove(0, 2);
    return shown.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QStringLiteral(" \u203A "));
}

// Most files first; equal counts by name in plain text order.
template<typename Counted>
void sortByCount(QList<Counted> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const Counted &a, const Counted &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return Text::plainLess(a.name, b.name);
    });
}

// Finds the element with this name or appends one that has only its name set. The reference points
// into the list and holds only until the next append to it.
template<typename Counted>
Counted &named(QList<Counted> &list, const QString &name, bool *isNew)
{
    for (Counted &counted : list) {
        if (counted.name == name) {
            *isNew = false;
            return counted;
        }
    }
    *isNew = true;
    list.append(Counted{.name = name});
    return list.last();
}

} // namespace

UndoOffer UndoOffer::from(const UndoAvailability &availability)
{
    switch (availability.kind) {
    case UndoAvailability::Kind::all:
        return all(availability.count);
    case UndoAvailability::Kind::some:
        return some(availability.count, availability.of);
    case UndoAvailability::Kind::none:
        break;
    }
    return none();
}

namespace {

template<typename Value>
QVariantList variantList(const QList<Value> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const Value &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

} // namespace

QVariantList HistoryRow::destinationList() const
{
    return variantList(destinations);
}

QVariantList HistoryRow::sourceList() const
{
    return variantList(sources);
}

QVariantList HistoryRow::matchList() const
{
    return variantList(matches);
}

HistoryUndoTarget HistoryUndoTarget::from(const UndoTarget &target)
{
    return {.entryId = target.entryID.toString(QUuid::WithoutBraces),
            .availability = UndoOffer::from(target.availability)};
}

HistoryUndoReport HistoryUndoReport::from(const UndoReport &report)
{
    return {.restored = report.restored,
            .notRestored = int(report.notRestored.size()),
            .renamed = int(report.renamed.size())};
}

namespace HistoryRows {

QString searchQuery(const QString &searchText)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype first = 0;
    qsizetype end = searchText.size();
    while (first < end && isBlank(searchText.at(first)))
        ++first;
    // Stopping at first matters for text that is all blanks: three spaces leave both positions at
    // 3 and give an empty string. Blanks between words stay.
    while (end > first && isBlank(searchText.at(end - 1)))
        --end;
    return searchText.mid(first, end - first);
}

// An empty query is found in every name, so callers test for it beforehand.
bool nameMatches(const QString &name, const QString &query)
{
    // Composed first, so that a name stored decomposed matches a typed query.
    return Text::composed(name).contains(Text::composed(query), Qt::CaseInsensitive);
}

UndoOffer undoOffer(const HistoryEntry &entry, const std::optional<UndoAvailability> &availability)
{
    // Comes before the stored availability, so an entry that can no longer be undone offers
    // nothing, whatever was known of it.
    if (!entry.isUndoable())
        return UndoOffer::none();
    if (availability)
        return UndoOffer::from(*availability);
    // Stands in until the engine has answered: with 3 undoable records out of 5 the offer is for
    // all 3.
    const auto undoable = std::count_if(entry.records.cbegin(), entry.records.cend(),
                                        [](const HistoryRecord &record) { return record.isUndoable(); });
    return UndoOffer::all(int(undoable));
}

QList<HistoryItem> fileItems(const HistoryEntry &entry, const TidyLocations &locations)
{
    QList<HistoryItem> items;
    items.reserve(entry.records.size());
    for (const HistoryRecord &record : entry.records) {
        // The path an undo gave the file comes before the tidy's destination, because the file has
        // since left that destination. With neither, the current path stays unset.
        HistoryItem item{
            .id = record.from,
            .name = Text::lastPathComponent(record.from),
            .currentPath = record.restoredPath ? record.restoredPath : record.to,
            .isRestored = record.restoredAt.has_value(),
            .failed = !isTidied(record),
        };
        if (record.to) {
            item.destination = wentToTrash(record, locations)
                ? locations.trashDisplayName
                : folderForDisplay(Text::parentPath(*record.to), locations);
        }
        items.append(item);
    }
    return items;
}

HistoryRow makeRow(const HistoryEntry &entry, const std::optional<UndoAvailability> &availability,
                   const QString &query, const TidyLocations &locations)
{
    HistoryRow row{
        .id = entry.id,
        .date = entry.date,
        .kind = entry.kind,
        .failedCount = entry.failedCount(),
        .state = entry.state,
        .undo = undoOffer(entry, availability),
    };

    // Starts true and stays so when no file was tidied, which is why isTrashOnly below also asks
    // for a file count above zero.
    bool everyTidiedTrashed = true;
    for (const HistoryRecord &record : entry.records) {
        if (!isTidied(record))
            continue;
        ++row.fileCount;
        const bool trashed = wentToTrash(record, locations);
        everyTidiedTrashed = everyTidiedTrashed && trashed;
        // The file is already counted, so fileCount can be higher than the destination counts
        // added up.
        if (!record.to)
            continue;

        // Counters are keyed by the folder's name alone: files sent to "/a/Images" and "/b/Images"
        // share one destination with a count of 2. Everything in a trash falls under the one
        // display name.
        const QString name = trashed ? locations.trashDisplayName
                                     : Text::lastPathComponent(Text::parentPath(*record.to));
        bool isNew = false;
        HistoryDestination &destination = named(row.destinations, name, &isNew);
        // The first file to reach a destination sets its category; later ones only raise the
        // count.
        if (isNew) {
            destination.category = FileCategories::forName(Text::lastPathComponent(*record.to));
            destination.isTrash = trashed;
        }
        ++destination.count;
        ++named(row.sources, Text::lastPathComponent(Text::parentPath(record.from)), &isNew).count;
    }
    sortByCount(row.destinations);
    sortByCount(row.sources);
    row.isTrashOnly = row.fileCount > 0 && everyTidiedTrashed;

    // A query fills the matches but never drops the row; leaving out rows without a match is up to
    // the caller.
    if (!query.isEmpty()) {
        for (const HistoryItem &item : fileItems(entry, locations)) {
            if (nameMatches(item.name, query))
                row.matches.append(item);
        }
    }
    return row;
}

QDateTime startOfDay(const QDateTime &date, const QTimeZone &timeZone)
{
    // Asks for the first instant of the local date instead of assuming 00:00, which does not exist
    // where the clock jumps over midnight. As UTC, rows of one local day get the same value.
    return date.toTimeZone(timeZone).date().startOfDay(timeZone).toUTC();
}

QList<HistoryDay> groupByDay(const QList<HistoryRow> &rows, const QTimeZone &timeZone)
{
    // Keyed by the day's start in milliseconds, which orders the days.
    QMap<qint64, HistoryDay> days;
    for (const HistoryRow &row : rows) {
        const QDateTime start = startOfDay(row.date, timeZone);
        // Creates the day at its first row; later rows find it and write the same id again.
        HistoryDay &day = days[start.toMSecsSinceEpoch()];
        day.id = start;
        day.entries.append(row);
    }
    QList<HistoryDay> newestFirst;
    newestFirst.reserve(days.size());
    for (auto it = days.begin(); it != days.end(); ++it) {
        // Stable, so rows with equal dates keep the order they came in.
        std::stable_sort(it->entries.begin(), it->entries.end(),
                         [](const HistoryRow &a, const HistoryRow &b) { return a.date > b.date; });
        // The map runs from the oldest day to the newest, so prepending turns it around: days 1,
        // 2, 3 come out as 3, 2, 1.
        newestFirst.prepend(*it);
    }
    return newestFirst;
}

HistoryFacts computeFacts(const QList<HistoryEntry> &entries, const QDateTime &now, const QTimeZone &timeZone)
{
    // Seven calendar days, so a week across a daylight-saving change is not 7 × 24 hours.
    QDateTime windowStart = now.toTimeZone(timeZone).addDays(-7);
    if (!windowStart.isValid())
        windowStart = now;

    HistoryFacts facts;
    QMap<FileCategory, int> counts;
    for (const HistoryEntry &entry : entries) {
        // An entry dated exactly at the window's start still counts. The loop goes on instead of
        // stopping, so the entries need no particular order.
        if (entry.date < windowStart)
            continue;
        for (const HistoryRecord &record : entry.records) {
            // Leaves out files that failed, were put back or have no destination, so the facts
            // cover only what is still tidied.
            if (!isTidied(record) || record.restoredAt || !record.to)
                continue;
            ++facts.weekCount;
            ++counts[FileCategories::forName(Text::lastPathComponent(*record.to))];
        }
    }
    // With counts of 3, 5 and 5 the second category wins. Without any counted file nothing exceeds
    // zero and mostCommon keeps its initial value.
    int highest = 0;
    for (FileCategory category : FileCategories::allCases()) {
        // Strictly more, so that a tie goes to the earlier category.
        if (counts.value(category) > highest) {
            highest = counts.value(category);
            facts.mostCommon = category;
        }
    }
    return facts;
}

} // namespace HistoryRows
