/*
 * Works out, for each watched folder, where every rule and the unmatched-files folder would send a
 * file. PlanSetup::of standardises the watched folders, has FolderTargets::of resolve the targets
 * of each in turn, and numbers their folders in one shared DestinationClaims. The result stays in
 * a thread-local slot and is handed out again while the planner and the folders compare equal.
 */
#include "plan/PlanSetup.h"

#include "text/Text.h"

#include <utility>

namespace {

// A sub-folder of the watched folder, or none when `typed` cannot name one.
std::optional<PlanTarget> subfolder(const QString &folder, const QString &standardFolder, const QString &typed)
{
    const std::optional<QString> valid = FolderName::validated(typed);
    if (!valid)
        return std::nullopt;
    QString group = Text::appendingPathComponent(folder, *valid);
    // A valid name must still land directly in the watched folder; one whose path has another
    // parent gives no target.
    if (Text::parentPath(group) != standardFolder)
        return std::nullopt;
    return PlanTarget{.folder = std::move(group), .name = *valid, .isWatchedFolder = false};
}

} // namespace

FolderTargets FolderTargets::of(const Planner &planner, const QString &folder, const QSet<QString> &watchedPaths,
                                DestinationClaims *claims)
{
    FolderTargets targets{
        .folder = folder,
        .standardFolder = Text::standardized(folder),
        .rules = {},
        .categories = {},
        .other = std::nullopt,
    };
    targets.rules.reserve(planner.settings.rules.size());
    targets.categories.reserve(planner.settings.rules.size());
    // Each pass appends one entry to both lists, an empty target included, so a rule's index finds
    // its own target and category.
    for (const Rule &rule : planner.settings.rules) {
        targets.categories.append(rule.category());
        if (rule.action == RuleAction::trash) {
            targets.rules.append(std::nullopt);
        } else if (const std::optional<QString> destination = rule.destinationURL(planner.locations)) {
            // The watched folder is in watchedPaths too, so it is told apart first and kept as a
            // target.
            const bool itself = *destination == targets.standardFolder;
            // Never into another watched folder: that folder's own scan would take the file on.
            if (!itself && watchedPaths.contains(*destination))
                targets.rules.append(std::nullopt);
            else
                targets.rules.append(PlanTarget{.folder = *destination,
                                                .name = Text::lastPathComponent(*destination),
                                                .isWatchedFolder = itself});
        } else {
            // An unusable folder name skips the file rather than handing it to a later rule.
            targets.rules.append(subfolder(folder, targets.standardFolder, rule.folder));
        }
    }
    targets.other = subfolder(folder, targets.standardFolder, planner.settings.otherFolder);
    // Without claims the folder numbers stay -1.
    if (claims) {
        for (std::optional<PlanTarget> &target : targets.rules) {
            if (target)
                target->claimsFolder = claims->folder(target->folder);
        }
        if (targets.other)
            targets.other->claimsFolder = claims->folder(targets.other->folder);
        targets.trashClaimsFolder = claims->folder(planner.locations.trashFolder);
    }
    return targets;
}

const PlanSetup &PlanSetup::of(const Planner &planner, const QStringList &folders)
{
    thread_local std::optional<PlanSetup> last;
    if (last && last->planner == planner && last->folders == folders)
        return *last;
    // Ends the reference an earlier call returned, and drops the old setup before the new one is
    // built.
    last.reset();
    QSet<QString> watchedPaths;
    watchedPaths.reserve(folders.size());
    for (const QString &folder : folders)
        watchedPaths.insert(Text::standardized(folder));
    // Takes no destinations, only numbers folders: two watched folders whose rules share a target
    // folder get the same number for it.
    DestinationClaims numbering(0);
    std::vector<FolderTargets> targets;
    targets.reserve(std::size_t(folders.size()));
    for (const QString &folder : folders)
        targets.push_back(FolderTargets::of(planner, folder, watchedPaths, &numbering));
    last.emplace(PlanSetup{
        .planner = planner,
        .folders = folders,
        .matcher = RuleMatcher(planner.settings.rules),
        .targets = std::move(targets),
        .claimsFolders = numbering.folders(),
    });
    return *last;
}
