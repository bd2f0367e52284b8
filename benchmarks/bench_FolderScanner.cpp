// Listing a watched folder: FolderScanner::inventory against the bare
// readdir + statx loop it is built on, at 10,000 and 100,000 loose files.
// Arguments: the file count, then 1 for ".pdf" files (an extension that can carry
// a capture marker, so the inventory reads one attribute per file) or 0 for ".txt".

#include "BenchSupport.h"

#include "files/FolderListing.h"
#include "files/FolderScanner.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const FileFixture &fixture(const benchmark::State &state)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<FileFixture>> fixtures;
    const int count = static_cast<int>(state.range(0));
    const bool capture = state.range(1) != 0;
    auto &slot = fixtures[{count, capture}];
    if (!slot)
        slot = std::make_unique<FileFixture>(count, capture ? QStringLiteral("pdf") : QStringLiteral("txt"));
    return *slot;
}

// What any listing must do at least: every name and one statx per entry.
std::size_t bareListing(const QByteArray &folder)
{
    std::size_t regular = 0;
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return 0;
    const int fd = ::dirfd(directory);
    while (const dirent *entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        struct statx status {};
        if (::statx(fd, entry->d_name, AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) == 0
            && S_ISREG(status.stx_mode))
            ++regular;
    }
    ::closedir(directory);
    return regular;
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
BENCHMARK(BM_BareLoop)->ArgsProduct({{10'000, 100'000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the inventory's cost as a multiple of the bare loop.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // With --benchmark_repetitions the fastest repetition counts: the least disturbed by other load.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto [slot, added] = m_seconds.try_emplace(run.benchmark_name(), seconds);
            if (!added)
                slot->second = std::min(slot->second, seconds);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nfiles   extension    inventory     bare loop   ratio\n");
        for (const char *count : {"10000", "100000"}) {
            for (const char *capture : {"1", "0"}) {
                const std::string arguments = std::string(count) + "/" + capture + "/real_time";
                const auto inventory = m_seconds.find("BM_Inventory/" + arguments);
                const auto bare = m_seconds.find("BM_BareLoop/" + arguments);
                if (inventory == m_seconds.end() || bare == m_seconds.end())
                    continue;
                std::printf("%-7s %-9s %9.2f ms  %9.2f ms  %5.2fx\n", count, *capture == '1' ? "pdf" : "txt",
                            inventory->second * 1e3, bare->second * 1e3, inventory->second / bare->second);
            }
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
