#pragma once

#include <cstddef>
#include <cstdint>

// A plan of many files writes its list of moves once, from fresh memory: faulted in
// page by page, 4 KB at a time. At 300,000 files that was a third of planning
// (bench_Scaling, BM_PlanAgainstRescan). Transparent huge pages, where the system
// gives them on request, take a fault per 2 MB instead.
// Oracle: tst_HugePages, against the plain arithmetic and an unadvised block.
namespace HugePages {

// The size the advice works in: a huge page on x86-64 and arm64 with 4 KB pages.
inline constexpr std::size_t size = std::size_t(2) << 20;

// The smallest block advised. malloc gives a block this large a mapping of its own
// (past glibc's largest threshold for one), so the advice ends when the block is freed.
// On heap memory it would outlive the block, and the system could later gather the
// scattered small allocations made there into huge pages, holding more memory.
inline constexpr std::size_t smallestBlock = std::size_t(32) << 20;

struct Range
{
    std::uintptr_t begin = 0;
    std::size_t bytes = 0; // a multiple of `size`; 0 when the block holds no whole one

    friend bool operator==(const Range &, const Range &) = default;
};

// The whole huge pages inside the block of `bytes` bytes at `data`.
[[nodiscard]] Range within(const void *data, std::size_t bytes);

// What advise() asks huge pages for: within(), for a block of at least smallestBlock.
[[nodiscard]] Range advised(const void *data, std::size_t bytes);

// Asks for huge pages for a block from malloc, before it is written. Only advice: the
// block's contents and size do not change, and where the system gives no huge pages
// nothing happens.
void advise(const void *data, std::size_t bytes);

} // namespace HugePages
