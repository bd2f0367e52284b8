// Planning Desktop and Downloads of the downloads mix (DownloadsMix.h: non-ASCII names,
// downloads in progress, clashing destinations) against re-scanning the same folders, in
// alternating pairs, at 10,000 and 100,000 files: planning should cost at most a tenth
// of the re-scan.

#include "BenchSupport.h"
#include "CoreComparisons.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        for (const int count : {Bench::size(10'000, 200), Bench::size(100'000, 400)}) {
            benchmark::RegisterBenchmark("BM_PlanAgainstRescan", CoreComparisons::plan)
                ->Arg(count)
                ->Iterations(Bench::rounds(count > 10'000 ? 7 : 15))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    });
}
