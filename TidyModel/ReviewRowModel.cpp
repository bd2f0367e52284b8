/*
 * Serves the review as a flat list in which group headers, files and "more" rows are mixed, and
 * updates it by row id. setRows removes rows that are gone, then walks the new list and keeps,
 * moves or inserts, wrapping each step in the begin and end calls views rely on. value maps a row
 * to role data according to its kind, and both data and changedRoles use it, so what is shown and
 * what is reported as changed follow the same rules. The counts of the last update end up in
 * m_lastDiff.
 */
#include "ReviewRowModel.h"

#include "text/Text.h"

#include <QMetaEnum>

namespace {

constexpr int firstRole = ReviewRowModel::RowIdRole;
constexpr int lastRole = ReviewRowModel::IsExpandedRole;

// Compares what QML would see, so an age going from absent to 30 reports OlderThanDaysRole. The
// result is empty when the rows differ only in something no role exposes.
QList<int> changedRoles(const ReviewRow &before, const ReviewRow &after)
{
    QList<int> roles;
    for (int role = firstRole; role <= lastRole; ++role) {
        if (ReviewRowModel::value(before, role) != ReviewRowModel::value(after, role))
            roles.append(role);
    }
    return roles;
}

} // namespace

ReviewRowModel::ReviewRowModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ReviewRowModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is one of the rows, and rows in a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReviewRowModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    return value(m_rows.at(index.row()), role);
}

QHash<int, QByteArray> ReviewRowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    const QMetaEnum roles = QMetaEnum::fromType<Role>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        QByteArray name = roles.key(i);
        name.chop(4); // "Role"
        // The cast to uchar comes first so that a byte above 127 is not widened as a negative
        // number.
        name[0] = char(QChar::toLower(char32_t(uchar(name[0]))));
        names.insert(roles.value(i), name);
    }
    return names;
}

// A role that does not belong to the row's kind gives an empty variant, undefined in QML, so
// delegates should look at the kind before using the others.
QVariant ReviewRowModel::value(const ReviewRow &row, int role)
{
    using Kind = ReviewRow::Content::Kind;
    const ReviewRow::Content &content = row.content;
    const GroupHeader &header = content.header;
    const PlannedMove &move = content.file.move;
    const bool isHeader = content.kind == Kind::header;
    const bool isFile = content.kind == Kind::file;
    const bool isMore = content.kind == Kind::more;

    switch (role) {
    case RowIdRole:
        return row.id;
    case GroupIdRole:
        return row.groupID;
    case KindRole:
        return toString(content.kind);
    case IsLastInGroupRole:
        return row.isLastInGroup;
    case NameRole:
        return isHeader ? QVariant(header.name) : QVariant();
    case CategoryRole:
        // The one role here that two kinds share: a header gives its group's category, a file that
        // of its own move.
        if (isHeader)
            return FileCategories::toString(header.category);
        return isFile ? QVariant(FileCategories::toString(move.category)) : QVariant();
    case IsTrashRole:
        return isHeader ? QVariant(header.isTrash) : QVariant();
    case DestinationPathRole:
        return isHeader ? QVariant(header.destination.path) : QVariant();
    case ByMonthRole:
        return isHeader ? QVariant(header.destination.byMonth) : QVariant();
    // The optional is tested before it is read. An absent age becomes undefined, which
    // Texts::destinationFromRoles takes as no age.
    case OlderThanDaysRole:
        return isHeader && header.destination.olderThanDays ? QVariant(*header.destination.olderThanDays)
                                                            : QVariant();
    case FileCountRole:
        return isHeader ? QVariant(header.fileCount) : QVariant();
    case SelectedCountRole:
        return isHeader ? QVariant(header.selectedCount) : QVariant();
    case SelectionStateRole:
        // Asked of the header on each read, so a change in the state is found by changedRoles
        // without extra bookkeeping.
        return isHeader ? QVariant(toString(header.selectionState())) : QVariant();
    case SourceTagRole:
        return isHeader && header.sourceTag ? QVariant(*header.sourceTag) : QVariant();
    case FileNameRole:
        return isFile ? QVariant(Text::lastPathComponent(move.source)) : QVariant();
    case SourcePathRole:
        return isFile ? QVariant(move.source) : QVariant();
    case ReasonRole:
        return isFile ? QVariant(move.reason) : QVariant();
    case ActionRole:
        return isFile ? QVariant(toString(move.action)) : QVariant();
    case IsIncludedRole:
        return isFile ? QVariant(content.file.isIncluded) : QVariant();
    case HiddenRole:
        return isMore ? QVariant(content.hidden) : QVariant();
    case IsExpandedRole:
        return isMore ? QVariant(content.isExpanded) : QVariant();
    default:
        return {};
    }
}

void ReviewRowModel::setRows(const QList<ReviewRow> &rows)
{
    Diff diff;
    QSet<QString> wanted;
    wanted.reserve(rows.size());
    for (const ReviewRow &row : rows)
        wanted.insert(row.id);
    // A set drops repeats, so ids A, A, B give 2 against 3 rows and lead to a full reset. The walk
    // below relies on each new id occurring once.
    if (wanted.size() != rows.size()) {
        // Ids repeat (the same file listed twice): no keyed diff can name the rows.
        const int before = int(m_rows.size());
        beginResetModel();
        m_rows = rows;
        endResetModel();
        m_lastDiff = {.inserted = int(rows.size()), .removed = before, .moved = 0, .changed = 0};
        return;
    }

    // Removals first, from the end, one run of neighbours at a time.
    for (qsizetype last = m_rows.size() - 1; last >= 0;) {
        if (wanted.contains(m_rows.at(last).id)) {
            --last;
            continue;
        }
        qsizetype first = last;
        // On leaving this loop, the row before first is wanted or there is none, so the outer loop
        // can go on from first - 1. Working from the end keeps the lower positions valid.
        while (first > 0 && !wanted.contains(m_rows.at(first - 1).id))
            --first;
        beginRemoveRows({}, int(first), int(last));
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        diff.removed += int(last - first + 1);
        last = first - 1;
    }

    // Every current id is now wanted. Walk the new list: keep, move up, or insert.
    QSet<QString> present;
    // Built after the removals and not updated later. Inserted ids need no entry, because a unique
    // id is not looked up again once its row is placed.
    present.reserve(m_rows.size());
    for (const ReviewRow &row : std::as_const(m_rows))
        present.insert(row.id);

    for (qsizetype index = 0; index < rows.size();) {
        const ReviewRow &row = rows.at(index);
        if (index < m_rows.size() && m_rows.at(index).id == row.id) {
            if (!(m_rows.at(index) == row)) {
                const QList<int> roles = changedRoles(m_rows.at(index), row);
                m_rows[index] = row;
                // The local index hides the model's index() method, hence this->. An empty roles
                // list tells Qt that any role may have changed, so views then read too much rather
                // than too little.
                const QModelIndex changed = this->index(int(index));
                Q_EMIT dataChanged(changed, changed, roles);
                ++diff.changed;
            }
            ++index;
            continue;
        }
        if (!present.contains(row.id)) {
            // Gathers neighbouring new rows into one insertion: with A and B present and A X Y B
            // wanted, index is 1, end becomes 3, and rows 1 to 2 go in together.
            qsizetype end = index + 1;
            while (end < rows.size() && !present.contains(rows.at(end).id))
                ++end;
            beginInsertRows({}, int(index), int(end - 1));
            m_rows.insert(index, end - index, ReviewRow{});
            std::copy(rows.cbegin() + index, rows.cbegin() + end, m_rows.begin() + index);
            endInsertRows();
            diff.inserted += int(end - index);
            index = end;
            continue;
        }
        // Present further down: bring it up, then compare it on the next turn.
        qsizetype from = index + 1;
        while (m_rows.at(from).id != row.id)
            ++from;
        // from is greater than index, so Qt's target, the row to insert before, equals the final
        // position that move() takes. For a downward move the two would differ by one.
        beginMoveRows({}, int(from), int(from), {}, int(index));
        m_rows.move(from, index);
        endMoveRows();
        // index stays put, so the next turn finds the row in place and compares its content; one
        // row can count as both moved and changed. Since rows only move up, A B C to B C A takes
        // two moves.
        ++diff.moved;
    }
    // Set after the signals, so a slot that runs during the update still finds the previous
    // counts.
    m_lastDiff = diff;
}
