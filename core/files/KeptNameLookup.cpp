#include "KeptNameLookup.h"

#include "files/Prefetch.h"

namespace FolderListing {

KeptNameLookup::KeptNameLookup(Memory::Folder &folder)
    : m_folder(folder)
{
}

KeptNameLookup::Entry *KeptNameLookup::guessAt(std::size_t place, std::ptrdiff_t shift) const
{
    const std::ptrdiff_t index = std::ptrdiff_t(place) + shift;
    if (index < 0 || std::size_t(index) >= m_folder.readOrder.size())
        return nullptr;
    return m_folder.readOrder[std::size_t(index)];
}

KeptNameLookup::Entry *KeptNameLookup::find(QStringView name, std::size_t place)
{
    Entry *guess = guessAt(place, m_shift);
    // Names are unique in the table: the guess, when it has the name, is its entry.
    if (guess && guess->first.name() == name)
        return guess;
    const auto found = m_folder.sortKeys.find(name);
    if (found == m_folder.sortKeys.end())
        return nullptr;
    Entry *entry = &*found;
    // A name gone since the last listing moves the later names one place up, a new
    // name one place down; compared by address, no text is read.
    if (entry == guessAt(place, m_shift + 1))
        ++m_shift;
    else if (entry == guessAt(place, m_shift - 1))
        --m_shift;
    return entry;
}

void KeptNameLookup::prefetch(std::size_t place) const
{
    // The next place's entry was asked for by the last call: its text can be found now.
    if (const Entry *next = guessAt(place + 1, m_shift))
        prefetchText(next->first.path);
    if (const Entry *after = guessAt(place + 2, m_shift))
        prefetchObject(after, sizeof(*after));
}

} // namespace FolderListing
