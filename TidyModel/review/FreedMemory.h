#pragma once

// Gives the memory that a burst of work has freed back to the system.
namespace FreedMemory {

// A scan allocates a whole listing and plan on the engine's thread, whose allocator
// arena keeps the freed pages resident until told otherwise; the running app's
// resident set per waiting file (bench_ProgramStart, BM_MemoryPerWaitingFile) counts
// them. Costs a walk over the allocator's free lists: call it after a burst, not per
// file.
void release();

} // namespace FreedMemory
