#pragma once

#include "files/FileCategory.h"
#include "files/FileIdentity.h"
#include "rules/Rule.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QTypeInfo>
#include <QString>

#include <cstdint>
#include <optional>

struct TidyLocations;

// The plan for one loose file: where it goes, why, and what it was when planned.
struct PlannedMove
{
    QString source{};
    // The full path the file is to have, its name included.
    QString destination{};
    QString group{};
    QString reason{};
    RuleAction action = RuleAction::move;
    // The folder the move is listed under; normally the parent of destination.
    QString groupDirectory{};
    FileCategory category = FileCategory::other;
    // The Mover refuses a file whose identity changed since planning.
    std::optional<FileIdentity> sourceIdentity{};
    std::int64_t size = 0;
    // The minimum age of the Trash rule that sends the file to the Trash; 0 otherwise.
    int ageDays = 0;
    // When the file was first seen in its folder (ScannedFile::firstSeen), where its
    // automatic wait counts from; carried so that no table by path is needed for it.
    // Invalid when not known.
    QDateTime firstSeen{};

    // Two planned moves of the same file share it.
    [[nodiscard]] QString id() const { return source; }

    // The same file sent to the Trash instead.
    [[nodiscard]] PlannedMove trashing(const TidyLocations &locations) const;

    // "trash" for every Trash move, otherwise the standardised group folder.
    [[nodiscard]] QString groupKey() const;
    [[nodiscard]] QString sourceFolderName() const;
    // The Trash's name, or the destination's folder with the home written as "~".
    [[nodiscard]] QString destinationDisplay(const TidyLocations &locations) const;

    friend bool operator==(const PlannedMove &, const PlannedMove &) = default;
};

// Plans hold tens of thousands of moves: let lists grow them by moving memory.
Q_DECLARE_TYPEINFO(PlannedMove, Q_RELOCATABLE_TYPE);

[[nodiscard]] size_t qHash(const PlannedMove &move, size_t seed = 0) noexcept;
