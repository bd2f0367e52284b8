/*
 * Flattens move groups into one list of rows, group after group: a header, the visible files, then
 * a more row when the group is long. Selection is stored as exclusions by source path, and both
 * the header's selected count and each file's included flag derive from that same set. The
 * header's checkbox state is not stored but worked out from its two counts.
 */
#include "ReviewRows.h"

#include <algorithm>

SelectionState GroupHeader::selectionState() const
{
    // Tested first so that an empty group, 0 of 0, reads as nothing and not as all.
    if (selectedCount == 0)
        return SelectionState::nothing;
    return selectedCount == fileCount ? SelectionState::all : SelectionState::mixed;
}

QList<ReviewRow> ReviewRows::build(const QList<MoveGroup> &groups, const QHash<QString, QString> &sourceTags,
                                   const QSet<QString> &excluded, const QSet<QString> &expanded)
{
    using Kind = ReviewRow::Content::Kind;
    QList<ReviewRow> rows;
    for (const MoveGroup &group : groups) {
        const int fileCount = int(group.moves.size());
        const bool isExpanded = expanded.contains(group.id);
        // With 8 files a collapsed group shows 5 and an expanded one 8; with 3 files both show 3.
        const int shown = isExpanded ? fileCount : std::min(fileCount, collapsedFileCount);
        // Doesn't depend on the expansion, so an expanded group keeps the row that collapses it
        // again.
        const bool hasMoreRow = fileCount > collapsedFileCount;
        // Counts over all moves, so files behind the more row are included. With nothing excluded
        // the walk is skipped.
        const int selectedCount = excluded.isEmpty()
                                      ? fileCount
                                      : int(std::count_if(group.moves.cbegin(), group.moves.cend(),
                                                          [&excluded](const PlannedMove &move) {
                                                              return !excluded.contains(move.source);
                                                          }));
        const auto tag = sourceTags.constFind(group.id);

        // The two extra places are for the header and a possible more row.
        rows.reserve(rows.size() + shown + 2);
        // The prefix keeps this id distinct from the more row's, which is built from the same
        // group id.
        rows.append({.id = QStringLiteral("h:") + group.id,
                     .groupID = group.id,
                     .content = {.kind = Kind::header,
                                 .header = {.id = group.id,
                                            .name = group.name,
                                            .category = group.category(),
                                            .isTrash = group.isTrash(),
                                            .destination = group.destination,
                                            .fileCount = fileCount,
                                            .selectedCount = selectedCount,
                                            .sourceTag = tag != sourceTags.cend() ? std::optional(*tag)
                                                                                  : std::nullopt}},
                     .isLastInGroup = false});
        for (int index = 0; index < shown; ++index) {
            const PlannedMove &move = group.moves.at(index);
            // The last shown file closes the group only when no more row follows it.
            rows.append({.id = QStringLiteral("f:") + move.source,
                         .groupID = group.id,
                         .content = {.kind = Kind::file,
                                     .file = {.move = move, .isIncluded = !excluded.contains(move.source)}},
                         .isLastInGroup = !hasMoreRow && index == shown - 1});
        }
        if (hasMoreRow) {
            // For 12 files this gives 7.
            rows.append({.id = QStringLiteral("m:") + group.id,
                         .groupID = group.id,
                         .content = {.kind = Kind::more,
                                     .hidden = fileCount - collapsedFileCount,
                                     .isExpanded = isExpanded},
                         .isLastInGroup = true});
        }
    }
    return rows;
}
