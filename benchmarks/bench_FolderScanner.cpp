// Listing a watched folder of the downloads mix (DownloadsMix.h) at 10,000 and 100,000
// files, each against the bare system calls it is built on, in alternating pairs:
// - a re-scan (warmed up: what the last listing learnt is reused) against the bare
//   readdir + statx loop; at most 2x;
// - a first listing (nothing known) against the bare loop that also reads the capture
//   marker attribute of every file whose extension can carry one; at most 2x.

#include "BenchSupport.h"
#include "CoreComparisons.h"

#include <QCoreApplication>

#include <utility>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        using Function = void (*)(benchmark::State &);
        for (const auto &[name, function] : {std::pair<const char *, Function>{"BM_Rescan", CoreComparisons::rescan},
                                             {"BM_FirstListing", CoreComparisons::firstListing}}) {
            for (const int count : {Bench::size(10'000, 200), Bench::size(100'000, 400)}) {
                benchmark::RegisterBenchmark(name, function)
                    ->Arg(count)
                    ->Iterations(Bench::rounds(count > 10'000 ? 7 : 15))
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    });
}
