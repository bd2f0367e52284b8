/*
 * Answers the view's role queries for review rows. The constructor gives the keyed base model the
 * role enumeration, an accessor for the row id that serves as key, and the static value function
 * that maps a row and a role to a variant. A row has storage for header, file and more data side
 * by side, and its kind says which part counts, so kind-specific roles test the kind before they
 * read. The id lookup searches the list the base model currently holds.
 */
#include "ReviewRowModel.h"

#include "text/Text.h"

ReviewRowModel::ReviewRowModel(QObject *parent)
    : KeyedListModel(
          QMetaEnum::fromType<Role>(), [](const ReviewRow &row) -> const QString & { return row.id; },
          &ReviewRowModel::value, parent)
{
}

QVariant ReviewRowModel::value(const ReviewRow &row, int role)
{
    using Kind = ReviewRow::Content::Kind;
    // These references bind whatever the kind is; the parts that don't belong to it hold defaults,
    // such as a file count of 0, which must not reach the view as real values.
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
        return int(content.kind);
    case IsLastInGroupRole:
        return row.isLastInGroup;
    case NameRole:
        return isHeader ? QVariant(header.name) : QVariant();
    case CategoryRole:
        // Two kinds answer this role: a header with its group's category, a file with that of its
        // own move.
        if (isHeader)
            return toString(header.category);
        return isFile ? QVariant(toString(move.category)) : QVariant();
    case IsTrashRole:
        return isHeader ? QVariant(header.isTrash) : QVariant();
    case DestinationPathRole:
        return isHeader ? QVariant(header.destination.path) : QVariant();
    case ByMonthRole:
        return isHeader ? QVariant(header.destination.byMonth) : QVariant();
    case OlderThanDaysRole:
        // Tests presence, not the number, so a stored 0 is still returned as 0.
        return isHeader && header.destination.olderThanDays ? QVariant(*header.destination.olderThanDays)
                                                            : QVariant();
    case FileCountRole:
        return isHeader ? QVariant(header.fileCount) : QVariant();
    case SelectedCountRole:
        return isHeader ? QVariant(header.selectedCount) : QVariant();
    case SelectionStateRole:
        return isHeader ? QVariant(int(header.selectionState())) : QVariant();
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
    case SizeRole:
        return isFile ? QVariant(qint64(move.size)) : QVariant();
    case FolderNameRole:
        return isFile ? QVariant(Text::lastPathComponent(Text::parentPath(move.source))) : QVariant();
    case HiddenRole:
        return isMore ? QVariant(content.hidden) : QVariant();
    case IsExpandedRole:
        return isMore ? QVariant(content.isExpanded) : QVariant();
    default:
        return {};
    }
}

int ReviewRowModel::indexOf(const QString &id) const
{
    // A linear search, so its cost grows with the row count. The result holds only until the next
    // list is applied.
    const QList<ReviewRow> &items = currentItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).id == id)
            return int(i);
    }
    return -1;
}
