// Planning a folder against the default rules, next to scanning the same folder.
// Planning should cost at most a tenth of the scan and grow linearly with the files.

#include "BenchSupport.h"

#include "files/FolderScanner.h"
#include "fs/TidyLocations.h"
#include "plan/Planner.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Names that reach most default rules, the unmatched folder and the skip tests.
const QStringList namePatterns{
    QStringLiteral("invoice %1.pdf"),      QStringLiteral("photo %1.jpg"),
    QStringLiteral("Screenshot 2024-05-01 at 10.00.%1.png"), QStringLiteral("clip %1.mov"),
    QStringLiteral("song %1.mp3"),         QStringLiteral("letter %1.docx"),
    QStringLiteral("budget %1.xlsx"),      QStringLiteral("backup %1.zip"),
    QStringLiteral("setup %1.dmg"),        QStringLiteral("notes %1.txt"),
    QStringLiteral("mock %1.fig"),         QStringLiteral("logo %1.svg"),
    QStringLiteral("data %1.json"),        QStringLiteral("thing %1.xyz"),
    QStringLiteral("movie %1.mkv.crdownload"), QStringLiteral("README %1"),
};

const FileFixture &fixture(int count)
{
    static std::map<int, std::unique_ptr<FileFixture>> fixtures;
    auto &slot = fixtures[count];
    if (!slot) {
        slot = std::make_unique<FileFixture>(0);
        for (int i = 0; i < count; ++i)
            slot->touch(namePatterns.at(i % namePatterns.size()).arg(i));
    }
    return *slot;
}

void BM_Scan(benchmark::State &state)
{
    const FileFixture &files = fixture(int(state.range(0)));
    for (auto _ : state) {
        FolderInventory inventory = FolderScanner::inventory(files.path());
        benchmark::DoNotOptimize(inventory);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Plan(benchmark::State &state)
{
    const FileFixture &files = fixture(int(state.range(0)));
    const QList<FolderInventory> inventories{FolderScanner::inventory(files.path())};
    if (inventories.first().files.size() != state.range(0)) {
        state.SkipWithError("the fixture was not listed completely");
        return;
    }
    const TidyLocations locations = TidyLocations::make(files.path(), files.path() + QStringLiteral("/.data"));
    TidySettings settings = TidySettings::factory(locations);
    settings.watchedFolders = {files.path()};
    const Planner planner{.settings = settings, .locations = locations};
    // A day on: every file is past the minimum age.
    const QDateTime now = QDateTime::currentDateTimeUtc().addDays(1);

    for (auto _ : state) {
        PlanResult result = planner.plan(inventories, now, {});
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The fastest repetition is the least disturbed by other work on the machine.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_Scan)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_Plan)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

// The usual console output, plus the per-size comparison of planning and scanning.
class ComparingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions (--benchmark_repetitions=N) the fastest one stands for the size.
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !fastest))
                continue;
            const std::string name = run.run_name.str();
            const double perIteration = run.GetAdjustedRealTime();
            const auto slash = name.find('/');
            const std::string kind = name.substr(0, slash);
            const std::string size = slash == std::string::npos ? std::string() : name.substr(slash + 1);
            if (kind == "BM_Scan")
                m_scan[size] = perIteration;
            else if (kind == "BM_Plan")
                m_plan[size] = perIteration;
        }
    }

    void printComparison() const
    {
        std::printf("\n%10s %14s %14s %10s\n", "files", "scan (ms)", "plan (ms)", "plan/scan");
        for (const auto &[size, plan] : m_plan) {
            const auto scan = m_scan.find(size);
            if (scan == m_scan.end())
                continue;
            std::printf("%10s %14.2f %14.2f %9.1f%%\n", size.c_str(), scan->second, plan, 100.0 * plan / scan->second);
        }
    }

private:
    std::map<std::string, double> m_scan;
    std::map<std::string, double> m_plan;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printComparison();
    benchmark::Shutdown();
    return 0;
}
