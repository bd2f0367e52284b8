/*
 * Derives from a planned move its variant for the Trash, the key and names it is grouped or shown
 * by, and its hash. The action decides first: a trashing move has a fixed key and display name,
 * any other takes them from its paths.
 */
#include "plan/PlannedMove.h"

#include "fs/TidyLocations.h"
#include "text/Text.h"

using namespace Qt::StringLiterals;

PlannedMove PlannedMove::trashing(const TidyLocations &locations) const
{
    PlannedMove trashed = *this;
    // Named after the source, not the planned destination: "Report.pdf" planned as "Report 2.pdf"
    // is trashed as "Report.pdf".
    trashed.destination = Text::appendingPathComponent(locations.trashFolder, Text::lastPathComponent(source));
    trashed.group = locations.trashDisplayName;
    trashed.action = RuleAction::trash;
    trashed.groupDirectory = locations.trashFolder;
    trashed.ageDays = 0;
    return trashed;
}

QString PlannedMove::groupKey() const
{
    if (action == RuleAction::trash)
        return u"trash"_s;
    // Standardised, so that different spellings of one folder can share a key.
    return Text::standardized(groupDirectory);
}

QString PlannedMove::sourceFolderName() const
{
    return Text::lastPathComponent(Text::parentPath(source));
}

QString PlannedMove::destinationDisplay(const TidyLocations &locations) const
{
    if (action == RuleAction::trash)
        return locations.trashDisplayName;
    return locations.abbreviatingWithTilde(Text::parentPath(destination));
}

size_t qHash(const PlannedMove &move, size_t seed) noexcept
{
    // Keeps a missing identity apart from a present one that equals the default.
    const bool hasIdentity = move.sourceIdentity.has_value();
    const FileIdentity identity = move.sourceIdentity.value_or(FileIdentity{});
    return qHashMulti(seed, move.source, move.destination, move.group, move.reason, int(move.action),
                      move.groupDirectory, int(move.category), hasIdentity, identity.fileID, identity.size,
                      move.size, move.ageDays);
}
