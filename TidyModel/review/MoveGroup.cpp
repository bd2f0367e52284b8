/*
 * Turns a plan of moves into ordered groups, each with a destination. MoveGroup::groups() buckets
 * plan positions by group key, sorts each bucket by file name, derives the destination from the
 * sorted moves and finally orders the groups. Buckets hold positions rather than moves, and
 * MoveList pairs them with the plan to present them as a list. sourceTags() then tells apart
 * groups that share a name, while GroupCount::counts() makes a separate summary by name alone.
 */
#include "MoveGroup.h"

#include "text/Text.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Names as a file browser orders them: case ignored, digit runs by value, the
// user's locale. Qt ignores numeric mode in the C locale, so C collates as English.
QCollator nameCollator()
{
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

// Stable: files whose names compare the same keep the order the scan listed them in.
QList<int> sortedByFileName(const QList<PlannedMove> &plan, const QList<int> &positions, const QCollator &collator)
{
    // One sort key per name instead of a full collation per comparison.
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(static_cast<std::size_t>(positions.size()));
    for (const int position : positions)
        keys.emplace_back(collator.sortKey(Text::lastPathComponent(plan[position].source)), position);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });

    QList<int> sorted;
    sorted.reserve(positions.size());
    for (const auto &key : keys)
        sorted.append(key.second);
    return sorted;
}

// Orders by rank, then larger groups first, then by name. Names that collate as equal, such as
// "Images" and "images", are settled by id; ids are unique within one result of groups(), so the
// order there is definite.
bool precedesWith(const QCollator &collator, const MoveGroup &a, const MoveGroup &b)
{
    if (a.sortRank() != b.sortRank())
        return a.sortRank() < b.sortRank();
    if (a.moves.size() != b.moves.size())
        return a.moves.size() > b.moves.size();
    if (const int byName = collator.compare(a.name, b.name); byName != 0)
        return byName < 0;
    return Text::plainLess(a.id, b.id);
}

// Both forMoves() and sourceTags() compare folders in this form, so that they agree on what counts
// as one folder.
QString standardizedFolder(const QString &path)
{
    return Text::standardized(Text::parentPath(path));
}

} // namespace

MoveList::MoveList(QList<PlannedMove> plan, QList<int> positions)
    : m_plan(std::move(plan)), m_positions(std::move(positions))
{
}

QList<PlannedMove> MoveList::toList() const
{
    return QList<PlannedMove>(begin(), end());
}

bool operator==(const MoveList &a, const MoveList &b)
{
    // The sizes must match before std::equal runs below, as it is given no end for the second
    // list.
    if (a.m_positions.size() != b.m_positions.size())
        return false;
    // Read from the same plan, the same positions are the same moves.
    if (a.m_plan.constData() == b.m_plan.constData() && a.m_positions == b.m_positions)
        return true;
    // Lists from different plans or positions can still hold equal moves, so the moves themselves
    // are compared.
    return std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const MoveList &a, const QList<PlannedMove> &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.cbegin());
}

GroupDestination GroupDestination::folder(QStringList path, bool byMonth)
{
    return {.kind = Kind::folder, .path = std::move(path), .byMonth = byMonth, .olderThanDays = {}};
}

GroupDestination GroupDestination::trash(std::optional<int> olderThanDays)
{
    return {.kind = Kind::trash, .path = {}, .byMonth = false, .olderThanDays = olderThanDays};
}

GroupDestination GroupDestination::forMoves(const MoveList &moves, const TidyLocations &locations)
{
    // An empty list has no first move to read, so it gives a folder with no path.
    if (moves.isEmpty())
        return folder({}, false);
    const PlannedMove &first = moves.first();
    // The first move decides for the whole group. An age below one day is left out: 30 gives 30, 0
    // gives none.
    if (first.action == RuleAction::trash)
        return trash(first.ageDays >= 1 ? std::optional(first.ageDays) : std::nullopt);

    QSet<QString> folders;
    for (const PlannedMove &move : moves) {
        folders.insert(standardizedFolder(move.destination));
        // A second distinct folder is enough to treat the group as split by month, so the loop
        // stops there. The path shown is then the group's own directory, not one of the
        // subfolders.
        if (folders.size() > 1)
            return folder(pathComponents(Text::standardized(first.groupDirectory), locations), true);
    }
    return folder(pathComponents(*folders.cbegin(), locations), false);
}

QStringList GroupDestination::pathComponents(const QString &path, const TidyLocations &locations)
{
    // A path abbreviated to "~/Documents/Work" gives "Documents" and "Work". Empty pieces from
    // leading or doubled slashes are dropped.
    QStringList pieces = locations.abbreviatingWithTilde(path).split(u'/', Qt::SkipEmptyParts);
    pieces.removeAll(u"~"_s);
    return pieces;
}

bool MoveGroup::isTrash() const
{
    return !moves.isEmpty() && moves.first().action == RuleAction::trash;
}

FileCategory MoveGroup::category() const
{
    return moves.isEmpty() ? FileCategory::other : moves.first().category;
}

// Trash is tested first, so a Trash group ranks last even when its category is other. An empty
// group is neither Trash nor categorized and gets rank 1.
int MoveGroup::sortRank() const
{
    if (isTrash())
        return 2;
    return category() == FileCategory::other ? 1 : 0;
}

QList<MoveGroup> MoveGroup::groups(const QList<PlannedMove> &moves, const TidyLocations &locations)
{
    // Lists every position from 0 to size - 1, so the whole list serves as the plan.
    QList<int> positions(moves.size());
    std::iota(positions.begin(), positions.end(), 0);
    return groups(moves, positions, locations);
}

// Every position must be a valid index into `plan`. The positions may be a subset, and only their
// moves are grouped.
QList<MoveGroup> MoveGroup::groups(const QList<PlannedMove> &plan, const QList<int> &positions,
                                   const TidyLocations &locations)
{
    QHash<QString, qsizetype> indexOfKey;
    QStringList keys;
    QList<QList<int>> lists;
    for (const int position : positions) {
        const QString key = plan[position].groupKey();
        auto found = indexOfKey.constFind(key);
        if (found == indexOfKey.cend()) {
            // The new index is the size of the lists before the append, so this must run first.
            // `keys` and `lists` grow together and share that index.
            found = indexOfKey.insert(key, lists.size());
            keys.append(key);
            lists.append(QList<int>());
        }
        lists[found.value()].append(position);
    }

    // One collator serves the file names of every group and the group names, rather than one being
    // built per comparison.
    const QCollator collator = nameCollator();
    QList<MoveGroup> groups;
    groups.reserve(lists.size());
    for (qsizetype i = 0; i < lists.size(); ++i) {
        MoveList sorted(plan, sortedByFileName(plan, lists[i], collator));
        // Must follow the sort, since the first move in name order supplies the Trash age or the
        // group directory, and must precede the move of `sorted` into the group below. Each list
        // holds at least one position, so first() is valid.
        GroupDestination destination = GroupDestination::forMoves(sorted, locations);
        QString name = plan[lists[i].first()].group;
        groups.append(MoveGroup{
            .id = keys[i], .name = std::move(name), .moves = std::move(sorted), .destination = std::move(destination)});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [&collator](const MoveGroup &a, const MoveGroup &b) { return precedesWith(collator, a, b); });
    return groups;
}

// Tags a group with its source folder's name when another group has the same name, ignoring case.
// Groups "Images" from Downloads and "images" from Desktop get "Downloads" and "Desktop". A group
// drawn from several folders gets no tag, nor does one with a unique name.
QHash<QString, QString> MoveGroup::sourceTags(const QList<MoveGroup> &groups)
{
    const QLocale locale;
    QStringList folded;
    folded.reserve(groups.size());
    QHash<QString, int> countOfName;
    for (const MoveGroup &group : groups) {
        // Kept in step with `groups`, so the second loop can look up each folded name by index.
        folded.append(locale.toLower(group.name));
        ++countOfName[folded.last()];
    }

    QHash<QString, QString> tags;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const MoveGroup &group = groups[i];
        if (countOfName.value(folded[i]) < 2 || group.moves.isEmpty())
            continue;
        const QString firstFolder = standardizedFolder(group.moves.first().source);
        const bool oneFolder = std::all_of(group.moves.cbegin(), group.moves.cend(), [&](const PlannedMove &move) {
            return standardizedFolder(move.source) == firstFolder;
        });
        if (oneFolder)
            tags.insert(group.id, Text::lastPathComponent(firstFolder));
    }
    return tags;
}

// Builds a collator on every call; to sort many groups, share one through precedesWith() as
// groups() does.
bool MoveGroup::precedes(const MoveGroup &a, const MoveGroup &b)
{
    return precedesWith(nameCollator(), a, b);
}

// Groups by exact name, not by key, so groups with different keys but one name are merged.
// Category and the Trash flag come from the first move seen with that name.
QList<GroupCount> GroupCount::counts(const QList<PlannedMove> &moves)
{
    QHash<QString, qsizetype> indexOfName;
    QList<GroupCount> counts;
    for (const PlannedMove &move : moves) {
        auto found = indexOfName.constFind(move.group);
        if (found == indexOfName.cend()) {
            found = indexOfName.insert(move.group, counts.size());
            counts.append(GroupCount{.name = move.group,
                                     .count = 0,
                                     .category = move.category,
                                     .isTrash = move.action == RuleAction::trash});
        }
        // The entry starts at 0 because its first move is counted here too.
        ++counts[found.value()].count;
    }
    // Larger counts come first, then names. Each name has a single entry, so the tie-break never
    // meets two equal names.
    std::sort(counts.begin(), counts.end(), [](const GroupCount &a, const GroupCount &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return Text::plainLess(a.name, b.name);
    });
    return counts;
}
