#pragma once

#include <benchmark/benchmark.h>

// The core's work on the downloads mix (DownloadsMix.h) against the bare system calls it
// is built on, each in alternating pairs (Bench::compare). The first argument of each is
// the number of files in Downloads. bench_FolderScanner, bench_Planner, bench_Engine and
// bench_Mover run them at 10,000 and 100,000 files, bench_Scaling from 1,000 to 300,000.
namespace CoreComparisons {

// A re-scan of Downloads (warmed up: what the last listing learnt is reused) against the
// bare readdir + statx loop. At most 2x.
void rescan(benchmark::State &state);

// A first listing of Downloads (nothing known) against the bare loop that also reads the
// capture marker attribute of every file whose extension can carry one. At most 2x.
void firstListing(benchmark::State &state);

// Planning Desktop and Downloads (clashing destinations) against re-scanning them. At
// most a tenth.
void plan(benchmark::State &state);

// An engine scan of Desktop and Downloads against the bare readdir + statx loop over
// both; nothing moves. Second argument: 1 with Automatic on (nothing due yet), 0 off.
// At most 2.5x.
void engineScan(benchmark::State &state);

// Tidying Desktop and Downloads as the engine does for a Move in Review (the plan put on
// record, the moves, the history entry written) against a bare renameat2 loop over the
// same files and destinations, each on a fresh copy of the folders. Second argument: 1
// for Mover::apply alone, without the record and the history. At most 1.5x.
void tidy(benchmark::State &state);

} // namespace CoreComparisons
