#include "plan/Planner.h"

#include "fs/FileMoves.h"
#include "plan/DestinationClaims.h"
#include "plan/HugePages.h"
#include "plan/PlanSetup.h"
#include "plan/SharedTexts.h"
#include "rules/RuleMatcher.h"
#include "text/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

// Inline: these run for every file.
bool sameText(QStringView text, QLatin1StringView latin1)
{
    return text.size() == latin1.size()
        && std::equal(text.begin(), text.end(), latin1.begin(),
                      [](QChar a, char b) { return a.unicode() == char16_t(uchar(b)); });
}

bool endsWith(QStringView text, QLatin1StringView end)
{
    return text.size() >= end.size() && sameText(text.last(end.size()), end);
}

// `extension`: lower-cased, as Text::lowercased(Text::pathExtension(name)).
bool hasSkippedExtension(QStringView extension)
{
    return std::any_of(skippedExtensionList.begin(), skippedExtensionList.end(),
                       [extension](QLatin1StringView skipped) { return sameText(extension, skipped); });
}

// Each file's path is a separate block, rarely still in the cache when a large
// folder is planned: asking for it a few files ahead hides most of the wait.
constexpr qsizetype prefetchDistance = 8;

// Always inlined: as calls, GCC takes functions of nothing but prefetches for
// ones without effects and drops them. The addresses are hints, never read.
[[gnu::always_inline]] inline void prefetchNameEnd(const ScannedFile &file)
{
    __builtin_prefetch(file.url.constData() + std::max<qsizetype>(file.url.size() - 1, 0));
}

// The file's own record, further ahead: prefetching its path's text reads the record.
[[gnu::always_inline]] inline void prefetchRecord(const ScannedFile &file)
{
    __builtin_prefetch(&file);
    __builtin_prefetch(reinterpret_cast<const char *>(&file) + sizeof(ScannedFile) - 1);
}

// All that deciding a file reads of it; its record was prefetched before.
[[gnu::always_inline]] inline void prefetchName(const ScannedFile &file)
{
    prefetchNameEnd(file);
    // The reference count, just before the text.
    const auto text = reinterpret_cast<std::uintptr_t>(file.url.constData());
    __builtin_prefetch(reinterpret_cast<const void *>(text - sizeof(QArrayData)));
}

// ScannedFile::name() without a copy: a view into the path unless the path ends
// with a slash, which a scanned file's never does.
QStringView nameOf(const ScannedFile &file, QString &storage)
{
    const QString &url = file.url;
    if (!url.isEmpty() && url.back() != u'/') {
        qsizetype start = url.size();
        while (start > 0 && url[start - 1] != u'/')
            --start;
        return QStringView(url).sliced(start);
    }
    storage = file.name();
    return storage;
}

// The name of a file whose path is `nameStart` units of its folder's path, then the
// name; a null view when the path is not of that form (then nameOf() finds it).
// The caller checks that it holds no slash: the rule matcher looks at every unit anyway.
QStringView nameAfter(const ScannedFile &file, qsizetype nameStart)
{
    const QString &url = file.url;
    if (nameStart <= 0 || url.size() <= nameStart || url[nameStart - 1] != u'/')
        return {};
    return QStringView(url).sliced(nameStart);
}

// The caller's set of claimed destination paths, for one file's decision.
struct SetClaims
{
    QSet<QString> &set;

    // False when `path` was claimed before.
    bool claim(const QString &path)
    {
        const qsizetype before = set.size();
        set.insert(path);
        return set.size() != before;
    }
};

// The names with a "<name>.part" sibling: Firefox keeps an empty file under the final
// name while the ".part" downloads. Most folders hold none or a few, so a name is
// looked up only when some of them has its length and its first and last units: a
// large folder holds hundreds, which have most lengths between them, and hashing every
// name for the look-up was a twentieth of planning (bench_Planner).
class Placeholders
{
public:
    explicit Placeholders(const QSet<QString> &names)
        : m_names(names)
    {
        for (const QString &name : names) {
            const std::size_t bit = bitOf(name);
            m_bits[bit / 64] |= std::uint64_t(1) << (bit % 64);
        }
    }

    [[nodiscard]] bool contains(QStringView name) const
    {
        const std::size_t bit = bitOf(name);
        if (!(m_bits[bit / 64] & (std::uint64_t(1) << (bit % 64))))
            return false;
        // A key borrowing the name: no copy for the look-up.
        return m_names.contains(QString::fromRawData(name.data(), name.size()));
    }

private:
    static constexpr std::size_t bitCount = 4096;

    // Equal names give equal bits.
    static std::size_t bitOf(QStringView name)
    {
        if (name.isEmpty())
            return 0;
        const std::size_t mixed = std::size_t(name.size()) * 0x9E3779B1u + std::size_t(name.front().unicode()) * 0x85EBCA77u
            + std::size_t(name.back().unicode()) * 0xC2B2AE3Du;
        return (mixed >> 7) % bitCount;
    }

    const QSet<QString> &m_names;
    std::array<std::uint64_t, bitCount / 64> m_bits{};
};

// Where a file goes, as references to texts that outlive the decision (the
// folder's targets, the settings, or `MonthTexts` of the caller): nothing is
// copied until the planned move is made.
struct Choice
{
    const QString *directory = nullptr; // a month sub-folder included
    const QString *groupDirectory = nullptr;
    const QString *group = nullptr;
    const QString *reason = nullptr;
    RuleAction action = RuleAction::move;
    FileCategory category = FileCategory::other;
    std::optional<QDateTime> wakeAt;
    int ageDays = 0;
    bool inWatchedFolder = false; // `directory` is the file's own watched folder
    int claimsFolder = -1;        // `directory`'s number in the plan's claims, if any

    [[nodiscard]] Planner::Resolved resolved() const
    {
        return {.directory = *directory,
                .groupDirectory = *groupDirectory,
                .group = *group,
                .reason = *reason,
                .action = action,
                .category = category,
                .wakeAt = wakeAt,
                .ageDays = ageDays};
    }
};

// The texts of a choice that are made for one file.
struct MonthTexts
{
    QString month;
    QString folder;
};

const QString &otherReason()
{
    static const QString reason = u"Other"_s;
    return reason;
}

// `tested` is the file's name. `claims`, when given, numbers a month folder made for the file.
// False when the file stays; `choice` is filled in place, as copying it per file showed in bench_Planner.
bool resolveWith(const Planner &planner, const RuleMatcher &matcher, const FolderTargets &targets,
                 const ScannedFile &file, QStringView name, RuleMatcher::Name &tested, const QDateTime &firstSeen,
                 const QDateTime &now, MonthTexts &monthTexts, DestinationClaims *claims, Choice &choice)
{
    const TidySettings &settings = planner.settings;

    if (settings.mode == OrganizeMode::byDate) {
        monthTexts.month = Planner::monthFolderName(file.created);
        monthTexts.folder = Text::appendingPathComponent(targets.folder, monthTexts.month);
        choice = Choice{
            .directory = &monthTexts.folder,
            .groupDirectory = &monthTexts.folder,
            .group = &monthTexts.month,
            .reason = &monthTexts.month,
            .action = RuleAction::move,
            .category = FileCategories::forName(name.toString(), file.screenCapture),
            .wakeAt = std::nullopt,
            .ageDays = 0,
            .inWatchedFolder = Text::standardized(monthTexts.folder) == targets.standardFolder,
            .claimsFolder = claims ? claims->folder(monthTexts.folder) : -1,
        };
        return true;
    }

    std::optional<QDateTime> wake;
    const auto into = [&](const PlanTarget &target, const QString &reason, FileCategory category) {
        choice.directory = &target.folder;
        choice.groupDirectory = &target.folder;
        choice.group = &target.name;
        choice.reason = &reason;
        choice.action = RuleAction::move;
        choice.category = category;
        choice.wakeAt = std::move(wake);
        choice.ageDays = 0;
        choice.inWatchedFolder = target.isWatchedFolder;
        choice.claimsFolder = target.claimsFolder;
        if (settings.subfoldersByMonth) {
            monthTexts.folder = Text::appendingPathComponent(target.folder, Planner::monthFolderName(file.created));
            choice.directory = &monthTexts.folder;
            choice.inWatchedFolder = Text::standardized(monthTexts.folder) == targets.standardFolder;
            choice.claimsFolder = claims ? claims->folder(monthTexts.folder) : -1;
        }
        return true;
    };

    const qsizetype ruleCount = settings.rules.size();
    for (qsizetype index = matcher.nextMatch(0, tested); index < ruleCount;
         index = matcher.nextMatch(index + 1, tested)) {
        const Rule &rule = settings.rules.at(index);
        if (!rule.enabled)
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
            choice = Choice{
                .directory = &planner.locations.trashFolder,
                .groupDirectory = &planner.locations.trashFolder,
                .group = &planner.locations.trashDisplayName,
                .reason = &rule.name,
                .action = RuleAction::trash,
                .category = targets.categories.at(index),
                .wakeAt = wake,
                .ageDays = days,
                .inWatchedFolder = false,
                .claimsFolder = targets.trashClaimsFolder,
            };
            return true;
        }
        const std::optional<PlanTarget> &target = targets.rules.at(index);
        if (!target)
            return false;
        return into(*target, rule.name, targets.categories.at(index));
    }

    // Nothing takes the file and it has nowhere to go: a waiting rule's date is dropped.
    if (!targets.other)
        return false;
    return into(*targets.other, otherReason(), FileCategory::other);
}

// The minimum age test for many files. QDateTime's arithmetic and order are
// calls into Qt; on valid UTC date-times (what a scan gives) they are plain
// millisecond arithmetic, done here inline. Other date-times take QDateTime's way.
class AgeClock
{
public:
    AgeClock(const QDateTime &now, double minAgeSeconds)
        : m_now(now)
        , m_minAge(qRound64(minAgeSeconds * 1000.0))
        , m_nowMSecs(plainMSecs(now))
    {
        if (m_minAge < -plainLimit || m_minAge > plainLimit)
            m_nowMSecs.reset();
    }

    [[nodiscard]] const QDateTime &now() const { return m_now; }

    // ScannedFile::firstSeen() without a copy.
    [[nodiscard]] const QDateTime &firstSeen(const ScannedFile &file, std::optional<qint64> &msecs) const
    {
        msecs = m_nowMSecs ? plainMSecs(file.modified) : std::nullopt;
        if (!file.added)
            return file.modified;
        const std::optional<qint64> added = m_nowMSecs ? plainMSecs(*file.added) : std::nullopt;
        if (msecs && added ? *added <= *msecs : !(*file.added > file.modified))
            return file.modified;
        msecs = added;
        return *file.added;
    }

    // When a file first seen at `firstSeen` (`msecs`, from firstSeen()) is old
    // enough; none when it already is.
    [[nodiscard]] std::optional<QDateTime> youngUntil(const QDateTime &firstSeen, std::optional<qint64> msecs) const
    {
        if (m_nowMSecs && msecs && *m_nowMSecs >= *msecs + m_minAge)
            return std::nullopt;
        const QDateTime due = firstSeen.addMSecs(m_minAge);
        if (m_now < due)
            return due;
        return std::nullopt;
    }

private:
    // Far inside QDateTime's range: sums of two stay exact and valid.
    static constexpr qint64 plainLimit = qint64(1) << 52;

    static std::optional<qint64> plainMSecs(const QDateTime &date)
    {
        if (date.timeSpec() != Qt::UTC || !date.isValid())
            return std::nullopt;
        const qint64 msecs = date.toMSecsSinceEpoch();
        if (msecs < -plainLimit || msecs > plainLimit)
            return std::nullopt;
        return msecs;
    }

    QDateTime m_now;
    qint64 m_minAge = 0;
    std::optional<qint64> m_nowMSecs; // none: QDateTime decides every file
};

// One file's decision up to claiming its destination. Only the claim depends on
// the files before it, so a plan works this out one file ahead and asks for the
// claim's slot meanwhile. Filled in place: the choice and the name may point into it.
struct Prepared
{
    Planner::FileDecision::Kind kind = Planner::FileDecision::Kind::skip; // move: still to be claimed
    std::optional<QDateTime> date;                                           // later: when
    const ScannedFile *file = nullptr;
    const QDateTime *firstSeen = nullptr; // the file's
    Choice choice;
    MonthTexts monthTexts;
    QStringView name; // the file's, in its path or in `nameStorage`
    QString nameStorage;
    std::size_t hash = 0; // the claims' hash of the destination; plans, moves that claim only
};

// `claims`: the plan's, to which the destination's hash is worked out; none for
// one file's decision.
// `nameStart`: where the name starts in the paths of the folder's files, when known
// (0 otherwise): no search for the last slash in every path.
void prepareWith(const Planner &planner, const RuleMatcher &matcher, const FolderTargets &targets,
                 const ScannedFile &file, const AgeClock &clock, bool exempt, const Placeholders &placeholders,
                 DestinationClaims *claims, Prepared &prepared, qsizetype nameStart = 0)
{
    using Kind = Planner::FileDecision::Kind;
    prepared.kind = Kind::skip;
    prepared.file = &file;

    // What the rules test of the name is worked out once for all of them.
    QStringView name = nameAfter(file, nameStart);
    std::optional<RuleMatcher::Name> testedName;
    if (!name.isNull())
        testedName.emplace(matcher, name, file.screenCapture);
    if (name.isNull() || testedName->hasSlash()) {
        name = nameOf(file, prepared.nameStorage);
        testedName.emplace(matcher, name, file.screenCapture);
    }
    RuleMatcher::Name &tested = *testedName;
    if (hasSkippedExtension(tested.lowerExtension()))
        return;
    if (placeholders.contains(name))
        return;
    // Office lock files and editor backups.
    if ((name.size() >= 2 && name[0] == u'~' && name[1] == u'$') || (!name.isEmpty() && name.back() == u'~'))
        return;

    std::optional<qint64> firstSeenMSecs;
    const QDateTime &firstSeen = clock.firstSeen(file, firstSeenMSecs);
    prepared.firstSeen = &firstSeen;
    if (!exempt) {
        if (std::optional<QDateTime> due = clock.youngUntil(firstSeen, firstSeenMSecs)) {
            prepared.kind = Kind::later;
            prepared.date = std::move(due);
            return;
        }
    }

    Choice &choice = prepared.choice;
    if (!resolveWith(planner, matcher, targets, file, name, tested, firstSeen, clock.now(), prepared.monthTexts,
                     claims, choice))
        return;
    if (choice.action != RuleAction::trash && choice.inWatchedFolder) {
        if (choice.wakeAt) {
            prepared.kind = Kind::later;
            prepared.date = choice.wakeAt;
        }
        return;
    }
    prepared.kind = Kind::move;
    prepared.name = name;
    if (claims && prepared.choice.action != RuleAction::trash)
        prepared.hash = claims->hashOf(prepared.choice.claimsFolder, name);
}

// The planned move of a prepared file with its destination.
PlannedMove plannedMove(const Prepared &prepared, QString destination)
{
    const Choice &choice = prepared.choice;
    const ScannedFile &file = *prepared.file;
    return PlannedMove{
        .source = file.url,
        .destination = std::move(destination),
        .group = *choice.group,
        .reason = *choice.reason,
        .action = choice.action,
        .groupDirectory = *choice.groupDirectory,
        .category = choice.category,
        .sourceIdentity = file.identity,
        .size = file.size,
        // Only a Trash rule's age is carried; Trash moves are never claimed: the Trash
        // gives each file of the same name its own.
        .ageDays = choice.action == RuleAction::trash ? choice.ageDays : 0,
        .firstSeen = *prepared.firstSeen,
    };
}

// The same, made straight in a plan's list: no temporary move to copy and destroy,
// about a twentieth of planning's instructions (bench_Planner). The fields go in
// declaration order, unnamed; plans made this way are checked against decisions made
// with plannedMove() (tst_Planner's planMatchesDecisions tests).
void appendPlannedMove(QList<PlannedMove> &moves, const Prepared &prepared, QString destination)
{
    const Choice &choice = prepared.choice;
    const ScannedFile &file = *prepared.file;
    moves.emplaceBack(file.url, std::move(destination), *choice.group, *choice.reason, choice.action,
                      *choice.groupDirectory, choice.category, file.identity, file.size,
                      choice.action == RuleAction::trash ? choice.ageDays : 0, *prepared.firstSeen);
}

// Claims a prepared move's destination in a plan; none when the file is skipped after all.
std::optional<QString> claimedDestination(const Prepared &prepared, DestinationClaims &claims)
{
    const Choice &choice = prepared.choice;
    QString destination = claims.path(choice.claimsFolder, prepared.name);
    if (choice.action != RuleAction::trash) {
        // The claims keep a view of the name: the one in the planned move's destination.
        const QStringView name = QStringView(destination).sliced(destination.size() - prepared.name.size());
        // One look-up in the usual case: the name is claimed unless it already was.
        if (!claims.claim(choice.claimsFolder, name, prepared.hash)) {
            const std::optional<DestinationClaims::Free> free = claims.claimFreeName(choice.claimsFolder, name);
            if (!free)
                return std::nullopt;
            destination = claims.path(free->folder, free->name);
        }
    }
    return destination;
}

// The same for one file's decision, against the caller's set of paths.
Planner::FileDecision finishWith(Prepared &prepared, SetClaims &claimed)
{
    using FileDecision = Planner::FileDecision;
    switch (prepared.kind) {
    case FileDecision::Kind::skip:
        return FileDecision::skip();
    case FileDecision::Kind::later:
        return FileDecision::later(*prepared.date);
    case FileDecision::Kind::move:
        break;
    }
    QString destination = Text::appendingPathComponent(*prepared.choice.directory, prepared.name);
    if (prepared.choice.action != RuleAction::trash && !claimed.claim(destination)) {
        const std::optional<QString> free = Planner::uniqueURL(
            destination, [&claimed](const QString &path) { return claimed.set.contains(path); });
        if (!free)
            return FileDecision::skip();
        destination = *free;
        claimed.claim(destination);
    }
    return FileDecision::moving(plannedMove(prepared, std::move(destination)), std::move(prepared.choice.wakeAt));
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

    QStringList folders;
    folders.reserve(inventories.size());
    qsizetype allFiles = 0;
    for (const FolderInventory &inventory : inventories) {
        folders.append(inventory.folder);
        allFiles += inventory.files.size();
    }
    const PlanSetup &setup = PlanSetup::of(*this, folders);
    // The destination paths' blocks, kept on this thread from plan to plan. A plan's
    // texts are its newest memory, at the top of the C library's heap: once the plan was
    // freed, glibc gave that top back to the system, and the next plan faulted the pages
    // of its moves and texts in again one by one (at 1,000 files some 50 faults, nine
    // tenths of planning: bench_Scaling, BM_PlanAgainstRescan). The block being filled
    // stays alive until it is full and keeps the memory under it in the heap. One block
    // per planning thread.
    thread_local SharedTexts paths;
    DestinationClaims claims(allFiles, setup.claimsFolders, &paths);
    result.moves.reserve(allFiles);
    HugePages::advise(result.moves.constData(), std::size_t(allFiles) * sizeof(PlannedMove));
    const RuleMatcher &matcher = setup.matcher;
    const AgeClock clock(now, settings.minAgeSeconds);

    constexpr QLatin1StringView partSuffix = ".part"_L1;
    for (qsizetype folderIndex = 0; folderIndex < inventories.size(); ++folderIndex) {
        const FolderInventory &inventory = inventories.at(folderIndex);
        result.access.insert(inventory.folder, inventory.access);
        const FolderTargets &targets = setup.targets.at(std::size_t(folderIndex));

        // Firefox keeps an empty file under the final name while "<name>.part" downloads.
        QSet<QString> partialNames;
        const qsizetype fileCount = inventory.files.size();
        for (qsizetype i = 0; i < fileCount; ++i) {
            if (i + 2 * prefetchDistance < fileCount)
                prefetchRecord(inventory.files.at(i + 2 * prefetchDistance));
            if (i + prefetchDistance < fileCount)
                prefetchNameEnd(inventory.files.at(i + prefetchDistance));
            const ScannedFile &file = inventory.files.at(i);
            if (endsWith(file.url, partSuffix))
                partialNames.insert(file.name().chopped(partSuffix.size()));
        }

        int count = 0;
        // finishWith, against the plan's claims and into the result.
        const auto finish = [&](Prepared &prepared) {
            switch (prepared.kind) {
            case FileDecision::Kind::move:
                if (std::optional<QString> destination = claimedDestination(prepared, claims)) {
                    // Moved into place: the destination keeps the text the claims point into.
                    appendPlannedMove(result.moves, prepared, std::move(*destination));
                    ++count;
                    keepEarlier(result.nextEligibleDate, prepared.choice.wakeAt);
                }
                break;
            case FileDecision::Kind::later:
                keepEarlier(result.nextEligibleDate, prepared.date);
                break;
            case FileDecision::Kind::skip:
                break;
            }
        };
        const Placeholders placeholders(partialNames);
        // Each file is prepared while the one before it is still to be claimed.
        std::array<Prepared, 2> inFlight;
        Prepared *pending = nullptr;
        // Scanned paths are the folder as given, then the name.
        const qsizetype nameStart = inventory.folder.size() + (inventory.folder.endsWith(u'/') ? 0 : 1);
        for (qsizetype i = 0; i < fileCount; ++i) {
            if (i + 2 * prefetchDistance < fileCount)
                prefetchRecord(inventory.files.at(i + 2 * prefetchDistance));
            if (i + prefetchDistance < fileCount)
                prefetchName(inventory.files.at(i + prefetchDistance));
            const ScannedFile &file = inventory.files.at(i);
            Prepared &current = inFlight[std::size_t(i % 2)];
            prepareWith(*this, matcher, targets, file, clock, exemptPaths.contains(file.url), placeholders, &claims,
                        current, nameStart);
            if (current.kind == FileDecision::Kind::move && current.choice.action != RuleAction::trash)
                claims.prefetch(current.hash);
            if (pending)
                finish(*pending);
            pending = &current;
        }
        if (pending)
            finish(*pending);
        result.countsByFolder.insert(inventory.folder, count);
    }
    return result;
}

Planner::FileDecision Planner::decide(const ScannedFile &file, const QString &watchedFolder,
                                      const QSet<QString> &watchedPaths, const QDateTime &now, bool exempt,
                                      QSet<QString> &claimed, const QSet<QString> &partialNames) const
{
    // The prepared choice points into the targets: they live until the decision is made.
    const FolderTargets targets = FolderTargets::of(*this, watchedFolder, watchedPaths, nullptr);
    Prepared prepared;
    prepareWith(*this, RuleMatcher(settings.rules), targets, file, AgeClock(now, settings.minAgeSeconds), exempt,
                Placeholders(partialNames), nullptr, prepared);
    SetClaims claims{.set = claimed};
    return finishWith(prepared, claims);
}

std::optional<Planner::Resolved> Planner::resolve(const ScannedFile &file, const QString &watchedFolder,
                                                  const QSet<QString> &watchedPaths, const QDateTime &now) const
{
    const QString name = file.name();
    const FolderTargets targets = FolderTargets::of(*this, watchedFolder, watchedPaths, nullptr);
    MonthTexts monthTexts;
    const RuleMatcher matcher(settings.rules);
    RuleMatcher::Name tested(matcher, name, file.screenCapture);
    Choice choice;
    if (!resolveWith(*this, matcher, targets, file, name, tested, file.firstSeen(), now, monthTexts, nullptr, choice))
        return std::nullopt;
    return choice.resolved();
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
