// The Review model taking in one engine scan of 10,000 waiting files (pending list,
// groups, counts, rows), and a rescan in which one file changed, next to the engine
// scan (Automatic off) of the same folder. The intake should cost at most half of
// that scan, and a one-file change should touch only the rows it affects.

#include "BenchSupport.h"

#include "ReviewModel.h"

#include "engine/TidyEngine.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int fileCount = 10'000;

// One folder of waiting files, its engine and the outcome of one scan of it.
struct Setup
{
    FileFixture files{fileCount};
    QTemporaryDir home;
    TidyLocations locations = TidyLocations::make(home.path(), home.path() + QStringLiteral("/data"));
    std::unique_ptr<TidyEngine> engine;
    ScanRequest request;
    ScanOutcome outcome;
    // The same scan with one file gone from the middle of the list.
    ScanOutcome oneFileGone;

    Setup()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
        engine = std::make_unique<TidyEngine>(
            locations, std::make_shared<FolderTrash>(home.path() + QStringLiteral("/bin")), [now] { return now; });
        (void)QCoro::waitFor(engine->history());
        request = ScanRequest{.settings = TidySettings::factory(locations), .autoTidy = false};
        request.settings.watchedFolders = {files.path()};
        outcome = QCoro::waitFor(engine->scan(request, {})).value_or(ScanOutcome{});
        oneFileGone = outcome;
        if (!oneFileGone.pending.isEmpty()) {
            const PlannedMove gone = oneFileGone.pending.takeAt(oneFileGone.pending.size() / 2);
            oneFileGone.automaticDue.remove(gone.source);
        }
    }
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

void BM_EngineScan(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        const std::optional<ScanOutcome> outcome = QCoro::waitFor(s.engine->scan(s.request, {}));
        if (!outcome || outcome->pending.size() != fileCount)
            state.SkipWithError("the scan missed files");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

// A model that has never seen a scan takes in all 10,000 files.
void BM_Intake(benchmark::State &state)
{
    Setup &s = setup();
    if (s.outcome.pending.size() != fileCount) {
        state.SkipWithError("the scan missed files");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<ReviewModel>(*s.engine, s.locations);
        model->setScanRequest(s.request);
        state.ResumeTiming();

        model->receive(s.outcome, true);

        state.PauseTiming();
        if (model->visibleCount() != fileCount || model->rows().isEmpty() || model->groupCounts().isEmpty())
            state.SkipWithError("the intake missed files");
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}

// A model holding the 10,000 files takes in a rescan in which one file went away,
// then one in which it is back.
void BM_RescanOneFileChanged(benchmark::State &state)
{
    Setup &s = setup();
    ReviewModel model(*s.engine, s.locations);
    model.setScanRequest(s.request);
    model.receive(s.outcome, true);
    int diff = 0;
    bool gone = false;
    for (auto _ : state) {
        gone = !gone;
        model.receive(gone ? s.oneFileGone : s.outcome, true);
        diff = std::max(diff, model.rowModel()->lastDiff().total());
    }
    state.counters["rowsTouched"] = diff;
    state.counters["rows"] = double(model.rows().size());
    state.SetItemsProcessed(state.iterations() * fileCount);
}

BENCHMARK(BM_EngineScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Intake)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RescanOneFileChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the intake next to the engine scan.
class IntakeReporter : public SummaryReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        SummaryReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto touched = run.counters.find("rowsTouched");
            if (touched != run.counters.end())
                m_rowsTouched = std::max(m_rowsTouched, int(touched->second.value));
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto scan = seconds("BM_EngineScan/real_time");
        const auto intake = seconds("BM_Intake/real_time");
        const auto rescan = seconds("BM_RescanOneFileChanged/real_time");
        if (!scan || !intake || !rescan)
            return;
        std::printf("\nfiles   engine scan   intake      ratio (target at most 0.5x)   one-file rescan   rows touched\n");
        std::printf("%-7d %8.2f ms  %7.2f ms   %5.2fx                        %7.2f ms        %d\n", fileCount,
                    *scan * 1e3, *intake * 1e3, *intake / *scan, *rescan * 1e3, m_rowsTouched);
        std::fflush(stdout);
    }

private:
    int m_rowsTouched = 0;
};

} // namespace

int main(int argc, char **argv)
{
    IntakeReporter reporter;
    return runBenchmarks(argc, argv, reporter);
}
