/*
 * Rounds a block inward to whole 2 MB pages and passes only that range to madvise.
 */
#include "plan/HugePages.h"

#include <sys/mman.h>

namespace HugePages {

Range within(const void *data, std::size_t bytes)
{
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    if (bytes < size || start > UINTPTR_MAX - bytes)
        return {};
    // The start rounds up and the end down: 5 MB from address 3 MB gives 4 MB to 8 MB.
    const std::uintptr_t first = (start + (size - 1)) & ~std::uintptr_t(size - 1);
    const std::uintptr_t end = (start + bytes) & ~std::uintptr_t(size - 1);
    // Rounding up near the top of the address space can wrap to below the start.
    if (first < start || end <= first)
        return {};
    return {.begin = first, .bytes = std::size_t(end - first)};
}

Range advised(const void *data, std::size_t bytes)
{
    return bytes >= smallestBlock ? within(data, bytes) : Range{};
}

void advise(const void *data, std::size_t bytes)
{
    const Range range = advised(data, bytes);
    if (range.bytes == 0)
        return;
    // A failure (no huge pages in this kernel, or turned off) leaves ordinary pages.
    (void)::madvise(reinterpret_cast<void *>(range.begin), range.bytes, MADV_HUGEPAGE);
}

} // namespace HugePages
