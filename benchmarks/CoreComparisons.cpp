/*
 * Compares listing, planning, scanning and tidying with simpler work on the same folders: bare
 * system calls, or, for planning, a rescan. Each comparison knows beforehand how many files or
 * moves to expect, and a side whose count differs reports failure, so that wrong work cannot pass
 * as fast work. The listing, planning and scanning comparisons use a shared set of folders and
 * leave the files in place. Tidying moves its files, so it builds new folders and a new plan
 * before each timed side.
 */
#include "CoreComparisons.h"

#include "BenchSupport.h"
#include "DownloadsMix.h"

#include "engine/TidyEngine.h"
#include "files/FolderListing.h"
#include "files/FolderScanner.h"
#include "fs/OwnChangeLog.h"
#include "fs/Trashing.h"
#include "move/Mover.h"
#include "plan/Planner.h"
#include "text/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <memory>
#include <utility>
#include <vector>

namespace CoreComparisons {

namespace {

void listing(benchmark::State &state, bool first)
{
    const DownloadsMix::Home &home = DownloadsMix::shared(int(state.range(0)), false);
    const QString folder = home.downloads();
    // Encoded once here, so the bare side's time holds no string conversion.
    const QByteArray native = QFile::encodeName(folder);
    const auto expected = std::size_t(home.downloadsLooseCount());
    // An untimed listing first, so that the first timed rescan already finds what an earlier
    // listing left in the shared memory.
    if (!first)
        (void)FolderScanner::inventory(folder);
    const Bench::Side scanner{
        .prepare = [first] {
            // Needed before every timed run, because the run itself lists the folder again and the
            // next would no longer be a first listing.
            if (first)
                FolderListing::sharedMemory().forget();
        },
        .run = [&] { return std::size_t(FolderScanner::inventory(folder).files.size()) == expected; },
    };
    const Bench::Side bare{.run = [&] {
        // The reference does the same kind of work as the subject: markers are read only where a
        // first listing is measured.
        return (first ? Bench::bareListingReadingMarkers(native) : Bench::bareListing(native)) == expected;
    }};
    Bench::compare(state, scanner, bare, {.target = 2.0, .files = double(expected)});
}

qsizetype fileCount(const QList<FolderInventory> &inventories)
{
    qsizetype files = 0;
    for (const FolderInventory &inventory : inventories)
        files += inventory.files.size();
    return files;
}

// A fresh copy of the folders and their plan, as Review would hand it to the engine.
struct Round
{
    // Holds the folders the moves point into, so it has to live as long as they are used.
    std::unique_ptr<DownloadsMix::Home> home;
    QList<PlannedMove> moves;

    explicit Round(int count)
        : home(std::make_unique<DownloadsMix::Home>(count, true))
    {
        // The files have only just been made; planning as of tomorrow keeps the minimum age from
        // holding them back.
        const Planner planner{.settings = home->settings(), .locations = home->locations()};
        moves = planner.plan(FolderScanner::inventories(home->watchedFolders()),
                             QDateTime::currentDateTimeUtc().addDays(1))
                    .moves;
    }
};

// Before each timed side: the fixture's writes are on disk. After one sync() the
// next journal commit still waited for the fixture's work (the tidy's first fsync
// took 70-110 ms, 6-14 ms after a second sync), a cost only the side that syncs,
// the tidy, would pay: the second sync settles the disk for both sides.
void settle()
{
    // The quick run's figures are not used, so it does without the wait for the disk.
    if (!Bench::smoke()) {
        ::sync();
        ::sync();
    }
}

} // namespace

void rescan(benchmark::State &state)
{
    listing(state, false);
}

void firstListing(benchmark::State &state)
{
    listing(state, true);
}

void plan(benchmark::State &state)
{
    const DownloadsMix::Home &home = DownloadsMix::shared(int(state.range(0)), true);
    const QStringList folders = home.watchedFolders();
    const QList<FolderInventory> inventories = FolderScanner::inventories(folders);
    const Planner planner{.settings = home.settings(), .locations = home.locations()};
    // A day on: every file is past the minimum age.
    const QDateTime now = QDateTime::currentDateTimeUtc().addDays(1);
    // Planned once untimed, to have the number each timed plan must reach again.
    const qsizetype planned = planner.plan(inventories, now).moves.size();
    const qsizetype listed = fileCount(inventories);
    // An empty plan would be fast and say nothing, and an incomplete listing would make both sides
    // too cheap.
    if (planned == 0 || listed != home.looseCount()) {
        state.SkipWithError("the folders were not listed or planned");
        return;
    }
    // Works on the inventories listed above, so no listing is part of the planning time.
    const Bench::Side planning{.run = [&] { return planner.plan(inventories, now).moves.size() == planned; }};
    const Bench::Side rescanning{.run = [&] { return fileCount(FolderScanner::inventories(folders)) == listed; }};
    // Planning may take a tenth of a rescan: with 20 ms for the rescan, up to 2 ms.
    Bench::compare(state, planning, rescanning, {.target = 0.10, .files = double(listed)});
}

void engineScan(benchmark::State &state)
{
    const DownloadsMix::Home &home = DownloadsMix::shared(int(state.range(0)), true);
    // The second argument chooses a scan with automatic tidying on; it must still move nothing, as
    // the folders are shared.
    const bool automatic = state.range(1) != 0;
    const QTemporaryDir trash;
    // Half an hour on, with an hour's wait: every file is planned and none is due.
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(1800);
    // The engine's clock stands still, so files do not become due during the run and every scan
    // can be held to the same plan.
    TidyEngine engine(home.locations(), std::make_shared<FolderTrash>(trash.path()), [now] { return now; });
    (void)QCoro::waitFor(engine.history());

    ScanRequest request{.settings = home.settings(), .autoTidy = automatic, .autoTidyAllowed = automatic};
    request.settings.autoTidyWaitMinutes = 60;
    // Untimed; its number of moves is what the timed scans are checked against.
    const std::optional<ScanOutcome> first = QCoro::waitFor(engine.scan(request, {}));
    const qsizetype planned = first ? first->plan.moves.size() : 0;
    // A scan without an outcome has planned 0, so the test stops before it reads through the empty
    // optional.
    if (planned == 0 || first->autoTidy) {
        state.SkipWithError("the scan planned nothing or moved files");
        return;
    }
    QList<QByteArray> folders;
    for (const QString &folder : home.watchedFolders())
        folders.append(QFile::encodeName(folder));

    const Bench::Side scan{.run = [&] {
        const std::optional<ScanOutcome> outcome = QCoro::waitFor(engine.scan(request, {}));
        return outcome && outcome->plan.moves.size() == planned && !outcome->autoTidy;
    }};
    const Bench::Side bare{.run = [&] {
        std::size_t files = 0;
        for (const QByteArray &folder : folders)
            files += Bench::bareListing(folder);
        // Hidden files are not in this count, so it matches only as long as looseCount() leaves
        // them out too.
        return files == std::size_t(home.looseCount());
    }};
    Bench::compare(state, scan, bare, {.target = 2.5, .files = double(home.looseCount())});
}

void tidy(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool moverOnly = state.range(1) != 0;
    const QTemporaryDir trash;
    // The sides below hold these by reference, and each prepare replaces what they contain, so the
    // timed parts must look them up anew and keep nothing from an earlier round.
    std::unique_ptr<Round> round;
    std::unique_ptr<TidyEngine> engine;
    std::vector<std::pair<QByteArray, QByteArray>> names;
    const auto fresh = [&] {
        // The engine goes before the folders it was set up for are replaced.
        engine.reset();
        round = std::make_unique<Round>(count);
    };

    const Bench::Side tidying{
        .prepare = [&] {
            fresh();
            // A new engine for each round, with its history waited for here so that this does not
            // fall into the timed tidy.
            engine = std::make_unique<TidyEngine>(
                round->home->locations(), std::make_shared<FolderTrash>(trash.path()),
                [] { return QDateTime::currentDateTimeUtc(); }, std::make_shared<OwnChangeLog>());
            (void)QCoro::waitFor(engine->history());
            settle();
        },
        .run = [&] {
            const std::optional<TidyResult> result = QCoro::waitFor(engine->tidy(round->moves, HistoryKind::reviewed));
            // Every move must have been carried out and the history saved; an empty plan counts as
            // failure.
            return result && !round->moves.isEmpty() && result->entry.tidiedCount() == round->moves.size()
                && !result->historySaveError;
        },
    };
    const Bench::Side applying{
        .prepare = [&] {
            fresh();
            settle();
        },
        .run = [&] {
            // The same moves without the engine around them, so the difference from the full tidy
            // is what the engine adds.
            const std::optional<HistoryEntry> entry = Mover::apply(
                round->moves, HistoryKind::reviewed, FolderTrash(trash.path()), QDateTime::currentDateTimeUtc());
            return entry && entry->tidiedCount() == round->moves.size();
        },
    };
    const Bench::Side bare{
        .prepare = [&] {
            fresh();
            // Many files share a destination folder; the set has each one created once.
            QSet<QString> destinations;
            names.clear();
            names.reserve(std::size_t(round->moves.size()));
            for (const PlannedMove &move : std::as_const(round->moves)) {
                // Folders are made and names encoded before timing, which leaves the renames alone
                // in the timed part.
                destinations.insert(Text::parentPath(move.destination));
                names.emplace_back(QFile::encodeName(move.source), QFile::encodeName(move.destination));
            }
            for (const QString &folder : std::as_const(destinations))
                QDir().mkpath(folder);
            settle();
        },
        .run = [&] {
            int failed = 0;
            // RENAME_NOREPLACE makes a rename fail when the destination exists, so a name clash
            // shows as failure and no file is lost. The loop goes on after a failure and counts
            // it.
            for (const auto &[from, to] : names)
                failed += ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0;
            return failed == 0 && !names.empty();
        },
    };
    // On the clock: the tidy waits for the disk to hold its record and history.
    Bench::compare(state, moverOnly ? applying : tidying, bare,
                   {.target = moverOnly ? 0 : 1.5,
                    .files = double(DownloadsMix::looseCount(count, true)),
                    .clock = Bench::Clock::wall});
    // The same order as in fresh(): the engine first, then the last round's folders.
    engine.reset();
    round.reset();
}

} // namespace CoreComparisons
