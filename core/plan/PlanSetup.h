#pragma once

#include "files/FileCategory.h"
#include "plan/DestinationClaims.h"
#include "plan/Planner.h"
#include "rules/RuleMatcher.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A group folder files of one watched folder can be moved into.
struct PlanTarget
{
    QString folder;
    QString name;
    bool isWatchedFolder = false; // the watched folder itself
    int claimsFolder = -1;        // the folder's number in the plan's claims
};

// What every rule and the unmatched-files folder would do with the files of one
// watched folder. None of it depends on the file, so it is worked out once per folder.
struct FolderTargets
{
    QString folder;
    QString standardFolder;
    QList<std::optional<PlanTarget>> rules; // by rule index; none: a file the rule takes is skipped
    QList<FileCategory> categories;         // by rule index
    std::optional<PlanTarget> other;
    int trashClaimsFolder = -1; // the Trash's number in the plan's claims

    // The targets of `folder`, one of the watched folders `watchedPaths` (standardised).
    // `claims`: where a plan numbers its folders; none for one file's decision.
    [[nodiscard]] static FolderTargets of(const Planner &planner, const QString &folder,
                                          const QSet<QString> &watchedPaths, DestinationClaims *claims);
};

// What a plan works out from its planner and watched folders alone: the rule matcher,
// each folder's targets, and the claims' numbers of their folders. Made afresh for
// every plan, they were most of a small plan's fixed cost (bench_Scaling,
// BM_PlanAgainstRescan at 1,000 files), so the last one is kept per thread and used
// again while the planner and the folders are equal to its own. Its own file: in the
// planner's, the compiler inlined less of what runs for every file.
struct PlanSetup
{
    Planner planner;
    QStringList folders; // the inventories' folders as given, in order
    RuleMatcher matcher;
    std::vector<FolderTargets> targets; // by inventory
    DestinationClaims::Folders claimsFolders;

    // The setup for `folders` (as given); valid until the next call on this thread.
    [[nodiscard]] static const PlanSetup &of(const Planner &planner, const QStringList &folders);
};
