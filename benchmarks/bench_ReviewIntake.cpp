// The Review model taking in one engine scan of 10,000 waiting files of the downloads mix
// (pending list, groups, counts, rows) against the engine scan (Automatic off) of the same
// folder, in alternating pairs: the intake should cost at most half of that scan. Also a
// rescan in which one file changed: it should touch only the rows it affects.

#include "BenchSupport.h"
#include "DownloadsMix.h"

#include "ReviewModel.h"

#include "engine/TidyEngine.h"
#include "fs/Trashing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// One folder of waiting files, its engine and the outcome of one scan of it.
struct Setup
{
    explicit Setup(int count)
        : home(DownloadsMix::shared(count, false))
    {
        const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
        engine = std::make_unique<TidyEngine>(home.locations(), std::make_shared<FolderTrash>(trash.path()),
                                              [now] { return now; });
        (void)QCoro::waitFor(engine->history());
        request = ScanRequest{.settings = home.settings(), .autoTidy = false};
        outcome = QCoro::waitFor(engine->scan(request, {})).value_or(ScanOutcome{});
        oneFileGone = outcome;
        if (!oneFileGone.pending.isEmpty()) {
            const PlannedMove gone = oneFileGone.pending.takeAt(oneFileGone.pending.size() / 2);
            oneFileGone.automaticDue.remove(gone.source);
        }
    }

    const DownloadsMix::Home &home;
    QTemporaryDir trash;
    std::unique_ptr<TidyEngine> engine;
    ScanRequest request;
    ScanOutcome outcome;
    // The same scan with one file gone from the middle of the list.
    ScanOutcome oneFileGone;
};

// Made before the first measurement and gone before the application.
std::unique_ptr<Setup> setup;

int fileCount()
{
    return Bench::size(10'000, 200);
}

Setup &shared()
{
    if (!setup)
        setup = std::make_unique<Setup>(fileCount());
    return *setup;
}

// A model that has never seen a scan takes in all the files.
void BM_IntakeAgainstScan(benchmark::State &state)
{
    Setup &s = shared();
    const qsizetype waiting = s.outcome.pending.size();
    if (waiting == 0) {
        state.SkipWithError("the scan found nothing");
        return;
    }
    std::unique_ptr<ReviewModel> model;
    const Bench::Side intake{
        .prepare = [&] {
            model = std::make_unique<ReviewModel>(*s.engine, s.home.locations());
            model->setScanRequest(s.request);
        },
        .run = [&] {
            model->receive(s.outcome, true);
            return model->visibleCount() == waiting && !model->rows().isEmpty() && !model->groupCounts().isEmpty();
        },
    };
    const Bench::Side scan{.run = [&] {
        const std::optional<ScanOutcome> outcome = QCoro::waitFor(s.engine->scan(s.request, {}));
        return outcome && outcome->pending.size() == waiting;
    }};
    Bench::compare(state, intake, scan, {.target = 0.5, .files = double(waiting)});
    model.reset();
}

// A model holding the files takes in a rescan in which one file went away, then one in
// which it is back.
void BM_RescanOneFileChanged(benchmark::State &state)
{
    Setup &s = shared();
    ReviewModel model(*s.engine, s.home.locations());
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
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int result = Bench::run(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_IntakeAgainstScan", BM_IntakeAgainstScan)
            ->Iterations(Bench::rounds(15))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RescanOneFileChanged", BM_RescanOneFileChanged)
            ->Iterations(Bench::rounds(50))
            ->Unit(benchmark::kMillisecond);
    });
    setup.reset();
    return result;
}
