// One engine scan of Desktop and Downloads holding the downloads mix (DownloadsMix.h)
// against the bare readdir + statx loop over the same folders, in alternating pairs, at
// 10,000 and 100,000 files: the scan should stay within 2.5 times the bare loop. The
// scan lists, plans and works out the automatic wait; nothing moves. "ask": Automatic
// off (every move listed); "automatic": Automatic on with nothing due yet.

#include "BenchSupport.h"
#include "CoreComparisons.h"

#include <QCoreApplication>

#include <utility>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        for (const auto &[name, automatic] : {std::pair{"BM_EngineScan_ask", 0}, std::pair{"BM_EngineScan_automatic", 1}}) {
            for (const int count : {Bench::size(10'000, 200), Bench::size(100'000, 400)}) {
                benchmark::RegisterBenchmark(name, CoreComparisons::engineScan)
                    ->Args({count, automatic})
                    ->Iterations(Bench::rounds(count > 10'000 ? 7 : 15))
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    });
}
