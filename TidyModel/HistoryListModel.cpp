/*
 * Serves the history as one flat list for a view and updates it row by row, so that a view can
 * keep its state for rows that stay. itemsFor flattens days and their entries into items, and
 * setItems compares those with the current ones by entry id and signals removals, moves,
 * insertions and changes. value is the single place that turns an item into role data: data reads
 * through it, and so does changedRoles when it works out what to report. setItems leaves its
 * counts in m_lastDiff.
 */
#include "HistoryListModel.h"

#include <QMetaEnum>
#include <QVariantList>

namespace {

// The range changedRoles walks. A role numbered outside it would never be named in dataChanged, so
// a new first or last role must be entered here.
constexpr int firstRole = HistoryListModel::IdRole;
constexpr int lastRole = HistoryListModel::FilesRole;

// Keeps order and duplicates. Value must be a type QVariant can hold and compare, since
// changedRoles compares the resulting lists.
template<typename Value>
QVariantList variantList(const QList<Value> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const Value &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

QList<int> changedRoles(const HistoryListItem &before, const HistoryListItem &after)
{
    QList<int> roles;
    for (int role = firstRole; role <= lastRole; ++role) {
        if (HistoryListModel::value(before, role) != HistoryListModel::value(after, role))
            roles.append(role);
    }
    return roles;
}

} // namespace

HistoryListModel::HistoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    // Debug builds stop on a bad index; where asserts are compiled out, the check below returns an
    // empty value instead.
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    return value(m_items.at(index.row()), role);
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    const QMetaEnum roles = QMetaEnum::fromType<Role>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        // QML's role names come from the enum keys: IsTrashOnlyRole loses its last four letters
        // and becomes isTrashOnly. Renaming a key therefore renames what delegates use, and each
        // key must end in Role with something before it.
        QByteArray name = roles.key(i);
        name.chop(4); // "Role"
        name[0] = char(QChar::toLower(char32_t(uchar(name[0]))));
        names.insert(roles.value(i), name);
    }
    return names;
}

QVariant HistoryListModel::value(const HistoryListItem &item, int role)
{
    const HistoryRow &row = item.row;
    switch (role) {
    case IdRole:
        return row.id;
    case DayRole:
        return item.day;
    case DateRole:
        return row.date;
    case KindRole:
        return toString(row.kind);
    case FileCountRole:
        return row.fileCount;
    case FailedCountRole:
        return row.failedCount;
    case DestinationsRole:
        return variantList(row.destinations);
    case SourcesRole:
        return variantList(row.sources);
    case StateRole:
        return toString(row.state.kind);
    case UndoneDateRole:
        // Undefined in QML unless the entry was undone, so a delegate never gets a date that means
        // nothing.
        return row.isUndone() ? QVariant(row.state.date) : QVariant();
    case RestoredCountRole:
        return row.state.restored;
    case StateTotalRole:
        return row.state.of;
    case IsUndoneRole:
        return row.isUndone();
    case UndoRole:
        return toString(row.undo.kind);
    case UndoCountRole:
        return row.undo.count;
    case UndoOfRole:
        return row.undo.of;
    case IsTrashOnlyRole:
        return row.isTrashOnly;
    case MatchesRole:
        return variantList(row.matches);
    case IsExpandedRole:
        return item.isExpanded;
    case FilesRole:
        return variantList(item.files);
    default:
        return {};
    }
}

QList<HistoryListItem> HistoryListModel::itemsFor(const QList<HistoryDay> &days, const QSet<QUuid> &expanded,
                                                  const HistoryItemsByEntry &expandedFiles)
{
    QList<HistoryListItem> items;
    for (const HistoryDay &day : days) {
        for (const HistoryRow &row : day.entries) {
            // Each item carries its day's id, since the nesting is lost here: days with 2 and 3
            // entries give 5 items, and a day without entries leaves no trace. A row with no files
            // in expandedFiles gets an empty list, even when it is expanded.
            items.append({
                .row = row,
                .day = day.id,
                .isExpanded = expanded.contains(row.id),
                .files = expandedFiles.value(row.id),
            });
        }
    }
    return items;
}

// Example by id: from A B C D to C A E D, B is removed, C moves from 1 to 0, A is kept, E is
// inserted at 2 and D is kept, giving one removal, one move and one insertion.
void HistoryListModel::setItems(const QList<HistoryListItem> &items)
{
    Diff diff;
    QSet<QUuid> wanted;
    wanted.reserve(items.size());
    for (const HistoryListItem &item : items)
        wanted.insert(item.row.id);
    if (wanted.size() != items.size()) {
        // Ids repeat (a damaged history): no keyed diff can name the rows.
        const int before = int(m_items.size());
        beginResetModel();
        m_items = items;
        endResetModel();
        m_lastDiff = {.inserted = int(items.size()), .removed = before};
        return;
    }

    // Removals first, from the end, one run of neighbours at a time.
    for (qsizetype last = m_items.size() - 1; last >= 0;) {
        if (wanted.contains(m_items.at(last).row.id)) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !wanted.contains(m_items.at(first - 1).row.id))
            --first;
        // Qt wants both ends inclusive and the call made before the list changes. If only A of A B
        // C D stays, this removes 1 to 3 in one step.
        beginRemoveRows({}, int(first), int(last));
        m_items.remove(first, last - first + 1);
        endRemoveRows();
        diff.removed += int(last - first + 1);
        last = first - 1;
    }

    // Every current id is now wanted. Walk the new list: keep, move up, or insert.
    QSet<QUuid> present;
    present.reserve(m_items.size());
    for (const HistoryListItem &item : std::as_const(m_items))
        present.insert(item.row.id);

    for (qsizetype index = 0; index < items.size();) {
        const HistoryListItem &item = items.at(index);
        if (index < m_items.size() && m_items.at(index).row.id == item.row.id) {
            if (!(m_items.at(index) == item)) {
                // The roles must be worked out before the old item is overwritten, and the new
                // item stored before the signal, because views read data() while handling it.
                const QList<int> roles = changedRoles(m_items.at(index), item);
                m_items[index] = item;
                const QModelIndex changed = this->index(int(index));
                Q_EMIT dataChanged(changed, changed, roles);
                ++diff.changed;
            }
            ++index;
            continue;
        }
        if (!present.contains(item.row.id)) {
            qsizetype end = index + 1;
            while (end < items.size() && !present.contains(items.at(end).row.id))
                ++end;
            beginInsertRows({}, int(index), int(end - 1));
            // Opens the gap with blank items and fills it at once. Views are told by
            // endInsertRows, after the copy, so they do not see the blanks.
            m_items.insert(index, end - index, HistoryListItem{});
            std::copy(items.cbegin() + index, items.cbegin() + end, m_items.begin() + index);
            endInsertRows();
            diff.inserted += int(end - index);
            index = end;
            continue;
        }
        // Present further down: bring it up, then compare it on the next turn.
        qsizetype from = index + 1;
        // Needs no end check: the id is in present, and it cannot lie before index, where the rows
        // already match other ids of the new list.
        while (m_items.at(from).row.id != item.row.id)
            ++from;
        beginMoveRows({}, int(from), int(from), {}, int(index));
        m_items.move(from, index);
        endMoveRows();
        ++diff.moved;
    }
    m_lastDiff = diff;
}
