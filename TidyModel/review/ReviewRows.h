#pragma once

#include "MoveGroup.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A group header's checkbox.
enum class SelectionState { all, nothing, mixed };

[[nodiscard]] QString toString(SelectionState state);
[[nodiscard]] std::optional<SelectionState> selectionStateFromString(const QString &text);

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
        enum class Kind { header, file, more };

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

[[nodiscard]] QString toString(ReviewRow::Content::Kind kind);
[[nodiscard]] std::optional<ReviewRow::Content::Kind> reviewRowKindFromString(const QString &text);

namespace ReviewRows {

// A collapsed group shows this many files at most.
inline constexpr int collapsedFileCount = 5;

// The Review list of `groups`, in their order: per group its header, its first five
// files (all when its id is in `expanded`) and, for more than five, the expand row.
[[nodiscard]] QList<ReviewRow> build(const QList<MoveGroup> &groups, const QHash<QString, QString> &sourceTags,
                                     const QSet<QString> &excluded, const QSet<QString> &expanded);

} // namespace ReviewRows
