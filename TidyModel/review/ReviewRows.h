#pragma once

#include "text/EnumText.h"
#include "MoveGroup.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace ReviewRowEnums {
Q_NAMESPACE
QML_ELEMENT

enum class SelectionState { all, nothing, mixed };
Q_ENUM_NS(SelectionState)

enum class RowContentKind { header, file, more };
Q_ENUM_NS(RowContentKind)

} // namespace ReviewRowEnums

// A group header's checkbox.
using ReviewRowEnums::SelectionState;

// The header row of one destination group. Counts cover every file of the group,
// shown or not.
struct GroupHeader
{
    QString id = {};
    QString name = {};
    FileCategory category = FileCategory::other;
    bool isTrash = false;
    GroupDestination destination = {};
    int fileCount = 0;
    int selectedCount = 0;
    std::optional<QString> sourceTag = {};

    [[nodiscard]] SelectionState selectionState() const;

    friend bool operator==(const GroupHeader &, const GroupHeader &) = default;
};

// One file row.
struct FileEntry
{
    PlannedMove move = {};
    bool isIncluded = true; // its source path is not deselected

    friend bool operator==(const FileEntry &, const FileEntry &) = default;
};

// One row of the Review list: a group's header, one of its files, or the row that
// shows or hides the rest of a long group.
struct ReviewRow
{
    struct Content
    {
        using Kind = ReviewRowEnums::RowContentKind;

        Kind kind = Kind::header;
        GroupHeader header = {}; // header
        FileEntry file = {};     // file
        int hidden = 0;          // more: files beyond the first five, the same expanded or not
        bool isExpanded = false; // more

        friend bool operator==(const Content &, const Content &) = default;
    };

    // "h:" + group id, "f:" + source path or "m:" + group id.
    QString id = {};
    QString groupID = {};
    Content content = {};
    bool isLastInGroup = false;

    friend bool operator==(const ReviewRow &, const ReviewRow &) = default;
};

namespace ReviewRows {

// A collapsed group shows this many files at most.
inline constexpr int collapsedFileCount = 5;

// The Review list of `groups`, in their order: per group its header, its first five
// files (all when its id is in `expanded`) and, for more than five, the expand row.
[[nodiscard]] QList<ReviewRow> build(const QList<MoveGroup> &groups, const QHash<QString, QString> &sourceTags,
                                     const QSet<QString> &excluded, const QSet<QString> &expanded);

} // namespace ReviewRows
