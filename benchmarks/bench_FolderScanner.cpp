// Listing a watched folder: FolderScanner::inventory against the bare
// readdir + statx loop it is built on, at 10,000 and 100,000 loose files; a
// rescan (what the last listing learnt reused) and a first listing (nothing known).
// Arguments: the file count, then 1 for ".pdf" files (an extension that can carry
// a capture marker, so the inventory reads one attribute per file) or 0 for ".txt".

#include "BenchSupport.h"

#include "files/FolderListing.h"
#include "files/FolderScanner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

const FileFixture &fixture(const benchmark::State &state)
{
    return sharedFixture(static_cast<int>(state.range(0)), state.range(1) != 0);
}

void BM_Inventory(benchmark::State &state)
{
    const FileFixture &files = fixture(state);
    for (auto _ : state) {
        const FolderInventory inventory = FolderScanner::inventory(files.path());
        if (inventory.files.size() != state.range(0))
            state.SkipWithError("the inventory missed files");
        benchmark::DoNotOptimize(inventory);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FirstInventory(benchmark::State &state)
{
    const FileFixture &files = fixture(state);
    for (auto _ : state) {
        state.PauseTiming();
        FolderListing::sharedMemory().forget();
        state.ResumeTiming();
        const FolderInventory inventory = FolderScanner::inventory(files.path());
        if (inventory.files.size() != state.range(0))
            state.SkipWithError("the inventory missed files");
        benchmark::DoNotOptimize(inventory);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BareLoop(benchmark::State &state)
{
    const FileFixture &files = fixture(state);
    const QByteArray folder = QFile::encodeName(files.path());
    for (auto _ : state) {
        const std::size_t regular = bareListing(folder);
        if (regular != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the bare loop missed files");
        benchmark::DoNotOptimize(regular);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Inventory)->ArgsProduct({{10'000, 100'000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstInventory)->ArgsProduct({{10'000, 100'000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLoop)->ArgsProduct({{10'000, 100'000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the inventory's cost as a multiple of the bare loop.
class RatioReporter : public SummaryReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nfiles   extension       rescan   first listing     bare loop   rescan  first\n");
        for (const char *count : {"10000", "100000"}) {
            for (const char *capture : {"1", "0"}) {
                const std::string arguments = std::string(count) + "/" + capture + "/real_time";
                const auto inventory = seconds("BM_Inventory/" + arguments);
                const auto first = seconds("BM_FirstInventory/" + arguments);
                const auto bare = seconds("BM_BareLoop/" + arguments);
                if (!inventory || !first || !bare)
                    continue;
                std::printf("%-7s %-9s %9.2f ms  %11.2f ms  %9.2f ms   %5.2fx  %5.2fx\n", count,
                            *capture == '1' ? "pdf" : "txt", *inventory * 1e3, *first * 1e3, *bare * 1e3,
                            *inventory / *bare, *first / *bare);
            }
        }
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter, {{10'000, true}, {10'000, false}, {100'000, true}, {100'000, false}});
}
