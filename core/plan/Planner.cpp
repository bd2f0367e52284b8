#include "plan/Planner.h"

#include "fs/FileMoves.h"
#include "text/Text.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 secondsPerDay = 86400;

void keepEarlier(std::optional<QDateTime> &current, const QDateTime &candidate)
{
    if (!current || candidate < *current)
        current = candidate;
}

void keepEarlier(std::optional<QDateTime> &current, const std::optional<QDateTime> &candidate)
{
    if (candidate)
        keepEarlier(current, *candidate);
}

// The extensions of files still being downloaded or written, lower-case ASCII.
constexpr std::array skippedExtensionList{"crdownload"_L1, "download"_L1, "part"_L1,    "partial"_L1,
                                          "tmp"_L1,        "opdownload"_L1, "filepart"_L1};

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool equalsIgnoringAsciiCase(QStringView text, QLatin1StringView lower)
{
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(lower[i].unicode()))
            return false;
    }
    return true;
}

bool hasSkippedExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return false;
    const QStringView extension = QStringView(name).mid(dot + 1);
    // Runs for every file: an ASCII extension, the usual case, needs no lower-cased copy.
    if (isAscii(extension)) {
        return std::any_of(skippedExtensionList.begin(), skippedExtensionList.end(),
                           [extension](QLatin1StringView skipped) { return equalsIgnoringAsciiCase(extension, skipped); });
    }
    return Planner::skippedExtensions().contains(Text::lowercased(Text::pathExtension(name)));
}

// Text::appendingPathComponent with one allocation: it runs for every planned file.
QString inFolder(const QString &folder, const QString &name)
{
    const bool slash = folder.endsWith(u'/');
    QString path;
    path.reserve(folder.size() + (slash ? 0 : 1) + name.size());
    path.append(folder);
    if (!slash)
        path.append(u'/');
    path.append(name);
    return path;
}

// A group folder files of one watched folder can be moved into.
struct Target
{
    QString folder;
    QString name;
    bool isWatchedFolder = false; // the watched folder itself
};

// What every rule and the unmatched-files folder would do with the files of one
// watched folder. None of it depends on the file, so it is worked out once per folder.
struct FolderTargets
{
    QString folder;
    QString standardFolder;
    QList<std::optional<Target>> rules; // by rule index; none: a file the rule takes is skipped
    QList<FileCategory> categories;     // by rule index
    std::optional<Target> other;
};

// A sub-folder of the watched folder, or none when `typed` cannot name one.
std::optional<Target> subfolder(const QString &folder, const QString &standardFolder, const QString &typed)
{
    const std::optional<QString> valid = FolderName::validated(typed);
    if (!valid)
        return std::nullopt;
    QString group = Text::appendingPathComponent(folder, *valid);
    if (Text::parentPath(group) != standardFolder)
        return std::nullopt;
    return Target{.folder = std::move(group), .name = *valid, .isWatchedFolder = false};
}

FolderTargets targetsFor(const Planner &planner, const QString &folder, const QSet<QString> &watchedPaths)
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
    for (const Rule &rule : planner.settings.rules) {
        targets.categories.append(rule.category());
        if (rule.action == RuleAction::trash) {
            targets.rules.append(std::nullopt);
        } else if (const std::optional<QString> destination = rule.destinationURL(planner.locations)) {
            const bool itself = *destination == targets.standardFolder;
            // Never into another watched folder: that folder's own scan would take the file on.
            if (!itself && watchedPaths.contains(*destination))
                targets.rules.append(std::nullopt);
            else
                targets.rules.append(Target{.folder = *destination,
                                            .name = Text::lastPathComponent(*destination),
                                            .isWatchedFolder = itself});
        } else {
            // An unusable folder name skips the file rather than handing it to a later rule.
            targets.rules.append(subfolder(folder, targets.standardFolder, rule.folder));
        }
    }
    targets.other = subfolder(folder, targets.standardFolder, planner.settings.otherFolder);
    return targets;
}

struct Resolution
{
    Planner::Resolved resolved;
    bool inWatchedFolder = false; // `directory` is the file's own watched folder
};

std::optional<Resolution> resolveWith(const Planner &planner, const FolderTargets &targets, const ScannedFile &file,
                                      const QString &name, const QDateTime &firstSeen, const QDateTime &now)
{
    const TidySettings &settings = planner.settings;

    if (settings.mode == OrganizeMode::byDate) {
        const QString month = Planner::monthFolderName(file.created);
        const QString folder = Text::appendingPathComponent(targets.folder, month);
        return Resolution{
            .resolved = {.directory = folder,
                         .groupDirectory = folder,
                         .group = month,
                         .reason = month,
                         .action = RuleAction::move,
                         .category = FileCategories::forName(name, file.screenCapture),
                         .wakeAt = std::nullopt,
                         .ageDays = 0},
            .inWatchedFolder = Text::standardized(folder) == targets.standardFolder,
        };
    }

    std::optional<QDateTime> wake;
    const auto into = [&](const Target &target, const QString &reason, FileCategory category) {
        Resolution resolution{
            .resolved = {.directory = target.folder,
                         .groupDirectory = target.folder,
                         .group = target.name,
                         .reason = reason,
                         .action = RuleAction::move,
                         .category = category,
                         .wakeAt = wake,
                         .ageDays = 0},
            .inWatchedFolder = target.isWatchedFolder,
        };
        if (settings.subfoldersByMonth) {
            resolution.resolved.directory =
                Text::appendingPathComponent(target.folder, Planner::monthFolderName(file.created));
            resolution.inWatchedFolder = Text::standardized(resolution.resolved.directory) == targets.standardFolder;
        }
        return resolution;
    };

    for (qsizetype index = 0; index < settings.rules.size(); ++index) {
        const Rule &rule = settings.rules.at(index);
        if (!rule.enabled || !rule.matches(name, file.screenCapture))
            continue;
        const int days = rule.minAgeDays;
        if (rule.action == RuleAction::trash && days <= 0)
            continue;
        if (days >= 1) {
            const QDateTime due = firstSeen.addSecs(qint64(days) * secondsPerDay);
            if (now < due) {
                // Still too young for this rule; a later rule may take the file meanwhile.
                keepEarlier(wake, due);
                continue;
            }
        }

        if (rule.action == RuleAction::trash) {
            return Resolution{
                .resolved = {.directory = planner.locations.trashFolder,
                             .groupDirectory = planner.locations.trashFolder,
                             .group = planner.locations.trashDisplayName,
                             .reason = rule.name,
                             .action = RuleAction::trash,
                             .category = targets.categories.at(index),
                             .wakeAt = wake,
                             .ageDays = days},
                .inWatchedFolder = false,
            };
        }
        const std::optional<Target> &target = targets.rules.at(index);
        if (!target)
            return std::nullopt;
        return into(*target, rule.name, targets.categories.at(index));
    }

    // Nothing takes the file and it has nowhere to go: a waiting rule's date is dropped.
    if (!targets.other)
        return std::nullopt;
    return into(*targets.other, u"Other"_s, FileCategory::other);
}

Planner::FileDecision decideWith(const Planner &planner, const FolderTargets &targets, const ScannedFile &file,
                                 const QDateTime &now, bool exempt, QSet<QString> &claimed,
                                 const QSet<QString> &partialNames)
{
    using FileDecision = Planner::FileDecision;

    const QString name = file.name();
    if (hasSkippedExtension(name))
        return FileDecision::skip();
    if (partialNames.contains(name))
        return FileDecision::skip();
    // Office lock files and editor backups.
    if (name.startsWith(u"~$"_s) || name.endsWith(u'~'))
        return FileDecision::skip();

    const QDateTime firstSeen = file.firstSeen();
    if (!exempt) {
        const QDateTime due = firstSeen.addMSecs(qRound64(planner.settings.minAgeSeconds * 1000.0));
        if (now < due)
            return FileDecision::later(due);
    }

    std::optional<Resolution> resolution = resolveWith(planner, targets, file, name, firstSeen, now);
    if (!resolution)
        return FileDecision::skip();
    Planner::Resolved &resolved = resolution->resolved;

    QString destination = inFolder(resolved.directory, name);
    int ageDays = 0;
    if (resolved.action == RuleAction::trash) {
        // Same names may meet here: the Trash gives each its own name.
        ageDays = resolved.ageDays;
    } else {
        if (resolution->inWatchedFolder) {
            if (resolved.wakeAt)
                return FileDecision::later(*resolved.wakeAt);
            return FileDecision::skip();
        }
        // One hash look-up in the usual case: the name is claimed unless it already was.
        const qsizetype claimsBefore = claimed.size();
        claimed.insert(destination);
        if (claimed.size() == claimsBefore) {
            const std::optional<QString> free =
                Planner::uniqueURL(destination, [&claimed](const QString &path) { return claimed.contains(path); });
            if (!free)
                return FileDecision::skip();
            destination = *free;
            claimed.insert(destination);
        }
    }

    return FileDecision::moving(
        PlannedMove{
            .source = file.url,
            .destination = std::move(destination),
            .group = std::move(resolved.group),
            .reason = std::move(resolved.reason),
            .action = resolved.action,
            .groupDirectory = std::move(resolved.groupDirectory),
            .category = resolved.category,
            .sourceIdentity = file.identity,
            .size = file.size,
            .ageDays = ageDays,
        },
        std::move(resolved.wakeAt));
}

} // namespace

const QSet<QString> &Planner::skippedExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        for (QLatin1StringView extension : skippedExtensionList)
            set.insert(extension);
        return set;
    }();
    return extensions;
}

PlanResult Planner::plan(const QList<FolderInventory> &inventories, const QDateTime &now,
                         const QSet<QString> &exemptPaths) const
{
    PlanResult result;

    QSet<QString> watchedPaths;
    watchedPaths.reserve(inventories.size());
    qsizetype fileCount = 0;
    for (const FolderInventory &inventory : inventories) {
        watchedPaths.insert(Text::standardized(inventory.folder));
        fileCount += inventory.files.size();
    }
    QSet<QString> claimed;
    claimed.reserve(fileCount);

    const QString partSuffix = u".part"_s;
    for (const FolderInventory &inventory : inventories) {
        result.access.insert(inventory.folder, inventory.access);
        const FolderTargets targets = targetsFor(*this, inventory.folder, watchedPaths);

        // Firefox keeps an empty file under the final name while "<name>.part" downloads.
        QSet<QString> partialNames;
        for (const ScannedFile &file : inventory.files) {
            if (file.url.endsWith(partSuffix))
                partialNames.insert(file.name().chopped(partSuffix.size()));
        }

        int count = 0;
        for (const ScannedFile &file : inventory.files) {
            FileDecision decision =
                decideWith(*this, targets, file, now, exemptPaths.contains(file.url), claimed, partialNames);
            switch (decision.kind) {
            case FileDecision::Kind::move:
                result.moves.append(std::move(*decision.move));
                ++count;
                keepEarlier(result.nextEligibleDate, decision.date);
                break;
            case FileDecision::Kind::later:
                keepEarlier(result.nextEligibleDate, decision.date);
                break;
            case FileDecision::Kind::skip:
                break;
            }
        }
        result.countsByFolder.insert(inventory.folder, count);
    }
    return result;
}

Planner::FileDecision Planner::decide(const ScannedFile &file, const QString &watchedFolder,
                                      const QSet<QString> &watchedPaths, const QDateTime &now, bool exempt,
                                      QSet<QString> &claimed, const QSet<QString> &partialNames) const
{
    return decideWith(*this, targetsFor(*this, watchedFolder, watchedPaths), file, now, exempt, claimed,
                      partialNames);
}

std::optional<Planner::Resolved> Planner::resolve(const ScannedFile &file, const QString &watchedFolder,
                                                  const QSet<QString> &watchedPaths, const QDateTime &now) const
{
    std::optional<Resolution> resolution =
        resolveWith(*this, targetsFor(*this, watchedFolder, watchedPaths), file, file.name(), file.firstSeen(), now);
    if (!resolution)
        return std::nullopt;
    return std::move(resolution->resolved);
}

QString Planner::monthFolderName(const QDateTime &date)
{
    const QDate local = date.toLocalTime().date();
    const int year = local.isValid() ? local.year() : 0;
    const int month = local.isValid() ? local.month() : 0;
    return QString::asprintf("%04d-%02d", year, month);
}

std::optional<QString> Planner::uniqueURL(const QString &path, const std::function<bool(const QString &)> &isTaken)
{
    return FileMoves::uniquePath(path, isTaken);
}
