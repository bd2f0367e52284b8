#pragma once

#include "files/FileCategory.h"
#include "fs/TidyLocations.h"
#include "plan/PlannedMove.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace MoveGroupEnums {
Q_NAMESPACE

enum class DestinationKind { folder, trash };
Q_ENUM_NS(DestinationKind)

} // namespace MoveGroupEnums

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
    [[nodiscard]] static GroupDestination forMoves(const QList<PlannedMove> &moves, const TidyLocations &locations);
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
    QList<PlannedMove> moves = {};
    GroupDestination destination = {};

    [[nodiscard]] bool isTrash() const;
    [[nodiscard]] FileCategory category() const;
    // 0 ordinary folder groups, 1 groups whose first file is of category other, 2 the Trash.
    [[nodiscard]] int sortRank() const;

    // One group per group key, in display order. `locations` only shorten the home.
    [[nodiscard]] static QList<MoveGroup> groups(const QList<PlannedMove> &moves, const TidyLocations &locations);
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
