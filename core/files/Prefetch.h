#pragma once

#include <QString>

#include <cstddef>

// Hints that start reading memory needed a few steps later. Walks over tens of thousands
// of items scattered beyond the caches otherwise wait for memory at each one. Measured by
// bench_Scaling (BM_EngineScan_ask and BM_Rescan at 100k and 300k files). Hints only:
// they change no value, and an address beside the item costs only the fetch.

// The first bytes of an object, up to two cache lines.
inline void prefetchObject(const void *object, std::size_t size)
{
    const char *bytes = static_cast<const char *>(object);
    __builtin_prefetch(bytes);
    if (size > 64)
        __builtin_prefetch(bytes + 64);
}

// A text's count of references and its units, for a path about to be copied or hashed.
inline void prefetchText(const QString &text)
{
    if (text.isEmpty())
        return;
    const char *units = reinterpret_cast<const char *>(text.constData());
    // The count of references sits just before the units.
    __builtin_prefetch(units - sizeof(QArrayData));
    __builtin_prefetch(units + 48);
    const char *last = reinterpret_cast<const char *>(text.constData() + text.size() - 1);
    if (last >= units + 112)
        __builtin_prefetch(last);
}
