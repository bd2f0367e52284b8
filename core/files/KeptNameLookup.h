#pragma once

// Internal to the folder scanner.

#include "files/FolderListing.h"

#include <QStringView>

#include <cstddef>

namespace FolderListing {

// Finds a name's entry in a folder's memory, trying first the entry the last listing
// read at the same place: an unchanged folder reads its names in the same order. In a
// folder of a hundred thousand names the entries lie scattered far beyond the caches,
// and hashing the name, then following the table to the entry and the entry to its
// text, waits for memory three times a name. Taken in the last listing's order, the
// entries of the next places are fetched while the system is asked about this one.
// A name that came or went shifts the places after it by one: the shift is followed.
// Measured by bench_Scaling (BM_Rescan, BM_EngineScan_ask at 100k and 300k files);
// the table's own lookup is its oracle (tst_FolderScanner).
class KeptNameLookup
{
public:
    using Entry = Memory::Entry;

    // `folder` must not gain or lose entries while this is in use.
    explicit KeptNameLookup(Memory::Folder &folder);

    // The entry kept under `name`, or null. `place`: how many names this listing
    // looked up before this one.
    [[nodiscard]] Entry *find(QStringView name, std::size_t place);
    // Starts reading what the lookups after `place` will likely compare.
    void prefetch(std::size_t place) const;

private:
    [[nodiscard]] Entry *guessAt(std::size_t place, std::ptrdiff_t shift) const;

    Memory::Folder &m_folder;
    std::ptrdiff_t m_shift = 0; // this listing's place minus the last one's
};

} // namespace FolderListing
