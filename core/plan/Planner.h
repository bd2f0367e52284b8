#pragma once

#include "files/FileCategory.h"
#include "files/FolderScanner.h"
#include "fs/TidyLocations.h"
#include "plan/PlannedMove.h"
#include "rules/TidySettings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

struct PlanResult
{
    // Folders in inventory order, within a folder in scanned (name) order.
    QList<PlannedMove> moves;
    // The earliest date at which some file's decision changes.
    std::optional<QDateTime> nextEligibleDate;
    // Keyed by each inventory's folder exactly as given; 0 counts included.
    QHash<QString, int> countsByFolder;
    QHash<QString, FolderAccess> access;

    friend bool operator==(const PlanResult &, const PlanResult &) = default;
};

// Decides for every loose file whether it is skipped, waits, or moves, and where.
// A pure computation: reads nothing from the disk.
struct Planner
{
    TidySettings settings;
    TidyLocations locations;

    struct FileDecision
    {
        enum class Kind { move, later, skip };
        Kind kind = Kind::skip;
        std::optional<PlannedMove> move; // only for move
        // later: when to look again; move: the wake date of a rule still waiting, if any.
        std::optional<QDateTime> date;

        [[nodiscard]] static FileDecision skip() { return {}; }
        [[nodiscard]] static FileDecision later(const QDateTime &date) { return {.kind = Kind::later, .move = std::nullopt, .date = date}; }
        [[nodiscard]] static FileDecision moving(PlannedMove move, std::optional<QDateTime> wakeAt)
        {
            return {.kind = Kind::move, .move = std::move(move), .date = std::move(wakeAt)};
        }

        friend bool operator==(const FileDecision &, const FileDecision &) = default;
    };

    // Where a file would go.
    struct Resolved
    {
        QString directory; // a month sub-folder included
        QString groupDirectory;
        QString group;
        QString reason;
        RuleAction action = RuleAction::move;
        FileCategory category = FileCategory::other;
        // When a matching rule still waiting for its minimum age would take the file.
        std::optional<QDateTime> wakeAt;
        int ageDays = 0;

        friend bool operator==(const Resolved &, const Resolved &) = default;
    };

    // Extensions of files still being downloaded or written; never planned.
    [[nodiscard]] static const QSet<QString> &skippedExtensions();

    // `exemptPaths`: files an undo put back unchanged; they skip the minimum age.
    [[nodiscard]] PlanResult plan(const QList<FolderInventory> &inventories, const QDateTime &now,
                                  const QSet<QString> &exemptPaths = {}) const;

    // One file of the watched folder `watchedFolder`. `partialNames` holds the names
    // that have a "<name>.part" sibling in the same folder; `claimed` the destination
    // paths taken by this plan so far, and receives this file's.
    [[nodiscard]] FileDecision decide(const ScannedFile &file, const QString &watchedFolder,
                                      const QSet<QString> &watchedPaths, const QDateTime &now, bool exempt,
                                      QSet<QString> &claimed, const QSet<QString> &partialNames = {}) const;

    [[nodiscard]] std::optional<Resolved> resolve(const ScannedFile &file, const QString &watchedFolder,
                                                  const QSet<QString> &watchedPaths, const QDateTime &now) const;

    // "2026-11", from the year and month in the local time zone.
    [[nodiscard]] static QString monthFolderName(const QDateTime &date);

    // `path` when not taken, else the first free name of the collision rule
    // ("B 2.E", "B 3.E" …); none when the collision rule runs out of names.
    [[nodiscard]] static std::optional<QString> uniqueURL(const QString &path,
                                                          const std::function<bool(const QString &)> &isTaken);

    friend bool operator==(const Planner &, const Planner &) = default;
};
