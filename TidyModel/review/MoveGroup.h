#pragma once

#include "files/FileCategory.h"
#include "fs/TidyLocations.h"
#include "plan/PlannedMove.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <iterator>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace MoveGroupEnums {
Q_NAMESPACE

enum class DestinationKind { folder, trash };
Q_ENUM_NS(DestinationKind)

} // namespace MoveGroupEnums

// Some moves of a plan, by their positions in it: a group refers to the plan it was
// made from instead of holding a second copy of tens of thousands of moves. Reads as
// a list of moves; equal when it lists equal moves, whatever plan they are read from.
class MoveList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PlannedMove;
        using difference_type = std::ptrdiff_t;
        using pointer = const PlannedMove *;
        using reference = const PlannedMove &;

        const_iterator() = default;
        const_iterator(const PlannedMove *plan, const int *position) : m_plan(plan), m_position(position) {}

        reference operator*() const { return m_plan[*m_position]; }
        pointer operator->() const { return &m_plan[*m_position]; }
        reference operator[](difference_type offset) const { return m_plan[m_position[offset]]; }
        const_iterator &operator++() { ++m_position; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_position; return was; }
        const_iterator &operator--() { --m_position; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_position; return was; }
        const_iterator &operator+=(difference_type offset) { m_position += offset; return *this; }
        const_iterator &operator-=(difference_type offset) { m_position -= offset; return *this; }
        friend const_iterator operator+(const_iterator at, difference_type offset) { return at += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator at) { return at += offset; }
        friend const_iterator operator-(const_iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.m_position - b.m_position;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_position == b.m_position; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b) { return a.m_position <=> b.m_position; }

    private:
        const PlannedMove *m_plan = nullptr;
        const int *m_position = nullptr;
    };

    MoveList() = default;
    // `positions` index `plan`.
    MoveList(QList<PlannedMove> plan, QList<int> positions);

    [[nodiscard]] qsizetype size() const { return m_positions.size(); }
    [[nodiscard]] bool isEmpty() const { return m_positions.isEmpty(); }
    [[nodiscard]] const PlannedMove &at(qsizetype index) const { return m_plan.at(m_positions.at(index)); }
    [[nodiscard]] const PlannedMove &first() const { return at(0); }
    [[nodiscard]] const_iterator begin() const { return {m_plan.constData(), m_positions.constData()}; }
    [[nodiscard]] const_iterator end() const { return begin() + size(); }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }

    // A list of its own, for a caller that keeps the moves apart from the plan.
    [[nodiscard]] QList<PlannedMove> toList() const;
    operator QList<PlannedMove>() const { return toList(); }

    friend bool operator==(const MoveList &a, const MoveList &b);
    friend bool operator==(const MoveList &a, const QList<PlannedMove> &b);

private:
    QList<PlannedMove> m_plan;
    QList<int> m_positions;
};

// Where the files of one group go.
struct GroupDestination
{
    using Kind = MoveGroupEnums::DestinationKind;

    Kind kind = Kind::folder;
    // folder: the folder cut into display components, the home folder left out.
    QStringList path = {};
    // folder: the files go into two or more month folders of the folder `path` names.
    bool byMonth = false;
    // trash: the minimum age of the rule that sends the files there, when at least 1.
    std::optional<int> olderThanDays = {};

    [[nodiscard]] static GroupDestination folder(QStringList path, bool byMonth);
    [[nodiscard]] static GroupDestination trash(std::optional<int> olderThanDays);

    // `moves` sorted as in a group.
    [[nodiscard]] static GroupDestination forMoves(const MoveList &moves, const TidyLocations &locations);
    // The path with the home written as "~", split at "/", without empty pieces and "~".
    [[nodiscard]] static QStringList pathComponents(const QString &path, const TidyLocations &locations);

    friend bool operator==(const GroupDestination &, const GroupDestination &) = default;
};

// The planned moves that share one destination: a group folder, or the Trash.
struct MoveGroup
{
    // The moves' shared group key: "trash", or the standardised group folder.
    QString id = {};
    // The group name of the group's first move as listed by the scan.
    QString name = {};
    // By file name, as a file browser orders names.
    MoveList moves = {};
    GroupDestination destination = {};

    [[nodiscard]] bool isTrash() const;
    [[nodiscard]] FileCategory category() const;
    // 0 ordinary folder groups, 1 groups whose first file is of category other, 2 the Trash.
    [[nodiscard]] int sortRank() const;

    // One group per group key, in display order. `locations` only shorten the home.
    [[nodiscard]] static QList<MoveGroup> groups(const QList<PlannedMove> &moves, const TidyLocations &locations);
    // The same of the moves at `positions` in `plan`, which the groups then refer to.
    [[nodiscard]] static QList<MoveGroup> groups(const QList<PlannedMove> &plan, const QList<int> &positions,
                                                 const TidyLocations &locations);
    // For groups whose names look alike on screen and whose files all come from one
    // folder: group id to that folder's name.
    [[nodiscard]] static QHash<QString, QString> sourceTags(const QList<MoveGroup> &groups);
    // The display order of groups.
    [[nodiscard]] static bool precedes(const MoveGroup &a, const MoveGroup &b);

    friend bool operator==(const MoveGroup &, const MoveGroup &) = default;
};

// How many waiting files carry one group name: the popover's chips.
struct GroupCount
{
    QString name = {};
    qint64 count = 0;
    FileCategory category = FileCategory::other;
    bool isTrash = false;

    // Per group name, the most files first, then by name in plain text order.
    [[nodiscard]] static QList<GroupCount> counts(const QList<PlannedMove> &moves);

    friend bool operator==(const GroupCount &, const GroupCount &) = default;
};
