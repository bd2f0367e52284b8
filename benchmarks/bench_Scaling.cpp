// The cost per file of scanning (re-scan and first listing), planning, the engine scan
// and the tidy, from 1,000 to 300,000 files of the downloads mix (DownloadsMix.h), each
// against its bare system calls in alternating pairs, as bench_FolderScanner,
// bench_Planner, bench_Engine and bench_Mover measure them at two sizes. The ratio, and
// the cost per file apart from the bare loop's own growth, should stay flat. Making the
// larger folders takes a while; --benchmark_filter picks one kind.

#include "BenchSupport.h"
#include "CoreComparisons.h"

#include <QCoreApplication>

#include <tuple>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        const std::vector<int> counts = Bench::smoke()
            ? std::vector<int>{100, 300}
            : std::vector<int>{1'000, 3'000, 10'000, 30'000, 100'000, 300'000};
        using Function = void (*)(benchmark::State &);
        // Name, comparison, second argument, whether each round makes its own folders.
        const std::vector<std::tuple<const char *, Function, int, bool>> kinds{
            {"BM_Rescan", CoreComparisons::rescan, -1, false},
            {"BM_FirstListing", CoreComparisons::firstListing, -1, false},
            {"BM_PlanAgainstRescan", CoreComparisons::plan, -1, false},
            {"BM_EngineScan_ask", CoreComparisons::engineScan, 0, false},
            {"BM_Tidy", CoreComparisons::tidy, 0, true},
        };
        for (const auto &[name, function, second, fresh] : kinds) {
            for (const int count : counts) {
                // Fewer rounds where a round takes long.
                const int rounds = fresh ? (count >= 100'000 ? 1 : 3) : (count >= 100'000 ? 3 : 7);
                auto *registered = benchmark::RegisterBenchmark(name, function);
                if (second < 0)
                    registered->Arg(count);
                else
                    registered->Args({count, second});
                registered->Iterations(Bench::rounds(rounds))->UseManualTime()->Unit(benchmark::kMillisecond);
            }
        }
    });
}
