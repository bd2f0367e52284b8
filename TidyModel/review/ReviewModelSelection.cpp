// The user's selection and the expanded groups of the Review list.

#include "ReviewModel.h"

// Edits two sets: the deselected source paths and the ids of expanded groups. The file, group and
// select-all actions gather paths and pass them to setIncluded(), which stores the new set and
// recounts; the expansion actions store theirs and refresh the rows. Each pair of steps shares a
// Batch, so observers are told only after the second.
QList<PlannedMove> ReviewModel::selectedMoves() const
{
    QList<PlannedMove> moves;
    moves.reserve(m_selectedCount);
    for (const MoveGroup &group : m_groups) {
        for (const PlannedMove &move : group.moves) {
            if (!m_excluded.contains(move.source))
                moves.append(move);
        }
    }
    return moves;
}

// Works on a copy, so a call that changes nothing, such as deselecting a deselected file, ends
// before any recount.
void ReviewModel::setIncluded(bool include, const QStringList &sourcePaths)
{
    PathSet excluded = m_excluded;
    if (include) {
        if (excluded.isEmpty())
            return;
        for (const QString &path : sourcePaths)
            excluded.remove(path);
    } else {
        for (const QString &path : sourcePaths)
            excluded.insert(path);
    }
    if (excluded == m_excluded)
        return;
    const Batch batch(*this);
    setExcluded(excluded);
    recount();
}

// Paths come from m_groups, which holds just the visible moves.
void ReviewModel::setAllIncluded(bool include)
{
    QStringList paths;
    paths.reserve(m_visibleCount);
    for (const MoveGroup &group : std::as_const(m_groups)) {
        for (const PlannedMove &move : group.moves)
            paths.append(move.source);
    }
    setIncluded(include, paths);
}

void ReviewModel::toggleFile(const QString &sourcePath)
{
    // A deselected file passes true and is selected again; a selected one passes false.
    setIncluded(m_excluded.contains(sourcePath), {sourcePath});
}

void ReviewModel::toggleGroup(const QString &groupID)
{
    const auto group = std::find_if(m_groups.cbegin(), m_groups.cend(),
                                    [&groupID](const MoveGroup &candidate) { return candidate.id == groupID; });
    if (group == m_groups.cend())
        return;
    QStringList paths;
    paths.reserve(group->moves.size());
    bool anyExcluded = false;
    for (const PlannedMove &move : group->moves) {
        paths.append(move.source);
        anyExcluded = anyExcluded || m_excluded.contains(move.source);
    }
    // With one of three files deselected, the first toggle selects all three and the next
    // deselects all three.
    setIncluded(anyExcluded, paths);
}

void ReviewModel::selectAll()
{
    setAllIncluded(true);
}

void ReviewModel::selectNone()
{
    setAllIncluded(false);
}

void ReviewModel::toggleExpanded(const QString &groupID)
{
    const Batch batch(*this);
    PathSet expanded = m_expandedGroups;
    // remove() returns false when the id was absent, meaning the group was collapsed and must now
    // be added.
    if (!expanded.remove(groupID))
        expanded.insert(groupID);
    setExpandedGroups(expanded);
    refreshRows();
}

void ReviewModel::expandAll()
{
    const Batch batch(*this);
    // Starts empty, so ids of groups not currently shown are dropped.
    PathSet expanded;
    expanded.reserve(m_groups.size());
    for (const MoveGroup &group : std::as_const(m_groups))
        expanded.insert(group.id);
    setExpandedGroups(expanded);
    refreshRows();
}

void ReviewModel::collapseAll()
{
    const Batch batch(*this);
    setExpandedGroups({});
    refreshRows();
}
