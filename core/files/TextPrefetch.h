#pragma once

#include <QString>

// Starts reading a text's count of references and its first units, so that a walk over
// tens of thousands of paths scattered beyond the caches, each copied or hashed in turn,
// does not wait for memory at each one: called a few items ahead of the one in hand.
// Measured by bench_Scaling (BM_EngineScan_ask and BM_Rescan at 100k and 300k files).
// A hint only: it changes no value, and an address beside the text costs only the fetch.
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
