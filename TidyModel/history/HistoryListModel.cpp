/*
 * Flattens the day sections of the history into list lines and reads single roles out of a line.
 * HistoryModel calls itemsFor with its days and its open and undoing state, hands the result to
 * setItems, and value then answers for one line and one role at a time. Both functions are static
 * and work from their arguments alone, so a change of state shows up only once new lines are built
 * and set.
 */
#include "HistoryListModel.h"

#include <QVariantList>

namespace {

// Wraps each element by itself, so that a view gets a list of variants instead of one variant
// holding a typed QList.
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

HistoryListModel::HistoryListModel(QObject *parent)
    : KeyedListModel(
          QMetaEnum::fromType<Role>(), [](const HistoryListItem &item) -> const QUuid & { return item.row.id; },
          &HistoryListModel::value, parent)
{
}

QVariant HistoryListModel::value(const HistoryListItem &item, int role)
{
    const HistoryRow &row = item.row;
    switch (role) {
    case EntryIdRole:
        return row.idText();
    case DayRole:
        return item.day;
    case DayKeyRole:
        return item.dayKey;
    case DateRole:
        return row.date;
    case KindRole:
        return int(row.kind);
    case FileCountRole:
        return row.fileCount;
    case FailedCountRole:
        return row.failedCount;
    case DestinationsRole:
        return row.destinationList();
    case SourcesRole:
        return row.sourceList();
    case TidyStateRole:
        return toString(row.state.kind);
    case UndoneDateRole:
        // The empty variant is what marks a missing date: a variant holding an unset QDateTime
        // would still count as valid.
        return row.isUndone() ? QVariant(row.state.date) : QVariant();
    case RestoredCountRole:
        return row.state.restored;
    case StateTotalRole:
        return row.state.of;
    case IsUndoneRole:
        return row.isUndone();
    case UndoRole:
        return int(row.undo.kind);
    case UndoCountRole:
        return row.undo.count;
    case UndoOfRole:
        return row.undo.of;
    case IsTrashOnlyRole:
        return row.isTrashOnly;
    case MatchesRole:
        return row.matchList();
    case IsExpandedRole:
        return item.isExpanded;
    case IsUndoingRole:
        return item.isUndoing;
    case FilesRole:
        return variantList(item.files);
    default:
        return {};
    }
}

QList<HistoryListItem> HistoryListModel::itemsFor(const QList<HistoryDay> &days, const QSet<QUuid> &expanded,
                                                  const HistoryItemsByEntry &expandedFiles,
                                                  const QList<QUuid> &undoing, const QTimeZone &timeZone)
{
    QList<HistoryListItem> items;
    for (const HistoryDay &day : days) {
        // The day's id is an instant, so it has to go back to the local zone before its date is
        // read. Two hours ahead of UTC, 3 May begins at 22:00 UTC on 2 May, and without the
        // conversion the key would name 2 May.
        const QString dayKey = day.id.toTimeZone(timeZone).date().toString(Qt::ISODate);
        for (const HistoryRow &row : day.entries) {
            items.append({
                .row = row,
                .day = day.id,
                .dayKey = dayKey,
                .isExpanded = expanded.contains(row.id),
                .isUndoing = undoing.contains(row.id),
                .files = expandedFiles.value(row.id),
            });
        }
    }
    return items;
}
