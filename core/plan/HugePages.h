#pragma once

#include <cstddef>
#include <cstdint>

// A plan of many files writes its large blocks (the list of moves, the claims' tables)
// once, from fresh memory: faulted in page by page, 4 KB at a time, and read back at
// random through as many TLB entries. At 300,000 files that was a third of planning
// (bench_Scaling, BM_PlanAgainstRescan). Transparent huge pages, where the system
// gives them on request, take a fault and a TLB entry per 2 MB instead.
// Oracle: tst_HugePages, against the plain arithmetic and an unadvised block.
namespace HugePages {

// The size the advice works in: a huge page on x86-64 and arm64 with 4 KB pages.
inline constexpr std::size_t size = std::size_t(2) << 20;

struct Range
{
    std::uintptr_t begin = 0;
    std::size_t bytes = 0; // a multiple of `size`; 0 when the block holds no whole one

    friend bool operator==(const Range &, const Range &) = default;
};

// The whole huge pages inside the block of `bytes` bytes at `data`.
[[nodiscard]] Range within(const void *data, std::size_t bytes);

// Asks for huge pages for the whole ones inside a block, before it is written. Only
// advice: the block's contents and size do not change, and where the system gives no
// huge pages nothing happens. A block that never holds a whole one is left alone.
void advise(const void *data, std::size_t bytes);

} // namespace HugePages
