// One engine scan (list, plan, wake dates; Automatic off, so nothing moves) of a
// folder of 10,000 waiting files, next to the bare readdir + statx loop over the
// same folder. The scan should stay within 2.5 times the bare loop.
// Argument: 1 for ".pdf" files (the listing reads one attribute per file for a
// capture marker) or 0 for ".txt".

#include "BenchSupport.h"

#include "engine/TidyEngine.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "plan/Planner.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int fileCount = 10'000;

const FileFixture &fixture(const benchmark::State &state)
{
    return sharedFixture(fileCount, state.range(0) != 0);
}

void BM_EngineScan(benchmark::State &state)
{
    const FileFixture &files = fixture(state);
    const QTemporaryDir home;
    const TidyLocations locations = TidyLocations::make(home.path(), home.path() + QStringLiteral("/data"));
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
    TidyEngine engine(locations, std::make_shared<FolderTrash>(home.path() + QStringLiteral("/bin")),
                      [now] { return now; });
    (void)QCoro::waitFor(engine.history());

    ScanRequest request{.settings = TidySettings::factory(locations), .autoTidy = false};
    request.settings.watchedFolders = {files.path()};
    for (auto _ : state) {
        const std::optional<ScanOutcome> outcome = QCoro::waitFor(engine.scan(request, {}));
        if (!outcome || outcome->pending.size() != fileCount || outcome->automaticDue.size() != fileCount)
            state.SkipWithError("the scan missed files");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

// The listing and planning alone, called directly: what the engine adds is the rest.
void BM_ListAndPlan(benchmark::State &state)
{
    const FileFixture &files = fixture(state);
    const QTemporaryDir home;
    const TidyLocations locations = TidyLocations::make(home.path(), home.path() + QStringLiteral("/data"));
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
    Planner planner{.settings = TidySettings::factory(locations), .locations = locations};
    planner.settings.watchedFolders = {files.path()};
    for (auto _ : state) {
        const PlanResult plan = planner.plan(FolderScanner::inventories(planner.settings.watchedFolders), now);
        if (plan.moves.size() != fileCount)
            state.SkipWithError("the plan missed files");
        benchmark::DoNotOptimize(plan);
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

void BM_BareLoop(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(fixture(state).path());
    for (auto _ : state) {
        const std::size_t regular = bareListing(folder);
        if (regular != static_cast<std::size_t>(fileCount))
            state.SkipWithError("the bare loop missed files");
        benchmark::DoNotOptimize(regular);
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

BENCHMARK(BM_EngineScan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListAndPlan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the scan's cost as a multiple of the bare loop.
class RatioReporter : public SummaryReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nfiles   extension   engine scan   list+plan   bare loop   ratio (target at most 2.5x)\n");
        for (const char *capture : {"1", "0"}) {
            const std::string arguments = std::string(capture) + "/real_time";
            const auto scan = seconds("BM_EngineScan/" + arguments);
            const auto direct = seconds("BM_ListAndPlan/" + arguments);
            const auto bare = seconds("BM_BareLoop/" + arguments);
            if (!scan || !direct || !bare)
                continue;
            std::printf("%-7d %-9s %9.2f ms  %7.2f ms  %7.2f ms  %5.2fx\n", fileCount, *capture == '1' ? "pdf" : "txt",
                        *scan * 1e3, *direct * 1e3, *bare * 1e3, *scan / *bare);
        }
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter, {{fileCount, true}, {fileCount, false}});
}
