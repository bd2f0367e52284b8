#include "plan/DestinationClaims.h"

#include "fs/FileMoves.h"
#include "text/Text.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <charconv>
#include <iterator>


namespace {

std::uint32_t tagOf(std::size_t hash)
{
    return std::uint32_t(std::uint64_t(hash) >> 32);
}

} // namespace

DestinationClaims::DestinationClaims(qsizetype expected, Folders folders, SharedTexts *paths)
    : m_folders(std::move(folders.texts))
    , m_parents(m_folders.size(), -1)
    , m_folderNumbers(std::move(folders.numbers))
    , m_paths(paths ? paths : &m_ownPaths)
{
    std::size_t capacity = 16;
    while (capacity < std::size_t(expected) * 2)
        capacity *= 2;
    m_slots.assign(capacity, Slot{});
    m_claimed.reserve(std::size_t(expected));
}

int DestinationClaims::folder(const QString &directory)
{
    const QString prefix = directory.endsWith(u'/') ? directory : directory + u'/';
    const auto found = m_folderNumbers.constFind(prefix);
    if (found != m_folderNumbers.constEnd())
        return *found;
    const int number = int(m_folders.size());
    m_folders.push_back(prefix);
    m_parents.push_back(-1);
    m_folderNumbers.insert(prefix, number);
    return number;
}

std::size_t DestinationClaims::hashOf(int folder, QStringView name) const
{
    // Seeded as QHash seeds (Qt hashes seeded texts with its fastest function), and
    // differently for every folder.
    return qHash(name, QHashSeed::globalSeed() ^ (std::size_t(folder) * 0x9E3779B97F4A7C15ull));
}

std::size_t DestinationClaims::find(int folder, QStringView name, std::size_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.index == 0)
            return at;
        if (slot.tag != tag)
            continue;
        const Claimed &claimed = m_claimed[slot.index - 1];
        if (claimed.folder == folder && claimed.nameView() == name)
            return at;
    }
}

bool DestinationClaims::claim(int folder, QStringView name, std::size_t hash)
{
    std::size_t at = find(folder, name, hash);
    if (m_slots[at].index != 0)
        return false;
    if ((m_claimed.size() + 1) * 2 > m_slots.size()) {
        rehash(m_slots.size() * 2);
        at = find(folder, name, hash);
    }
    m_claimed.push_back(Claimed{.name = name.utf16(), .nameSize = std::uint32_t(name.size()), .folder = folder});
    m_slots[at] = Slot{.tag = tagOf(hash), .index = std::uint32_t(m_claimed.size())};
    return true;
}

void DestinationClaims::rehash(std::size_t capacity)
{
    m_slots.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (std::size_t i = 0; i < m_claimed.size(); ++i) {
        // Not kept: growing past the expected count is rare enough to hash again.
        const std::size_t hash = hashOf(m_claimed[i].folder, m_claimed[i].nameView());
        std::size_t at = hash & mask;
        while (m_slots[at].index != 0)
            at = (at + 1) & mask;
        m_slots[at] = Slot{.tag = tagOf(hash), .index = std::uint32_t(i + 1)};
    }
}

std::optional<DestinationClaims::Free> DestinationClaims::claimFreeName(int folder, QStringView name)
{
    // As FileMoves::collisionCandidate names them: in the parent of the taken path,
    // the name's base and extension (after its last dot, unless that starts the name).
    // A name holds no slash and is never "." or "..", so the parent is the same for
    // every name of a folder.
    if (m_parents[std::size_t(folder)] < 0) {
        // Numbering the parent may add a folder: no reference into the list is held.
        const int found = this->folder(Text::parentPath(path(folder, name)));
        m_parents[std::size_t(folder)] = found;
    }
    const int into = m_parents[std::size_t(folder)];
    qsizetype dot = name.size() - 1;
    while (dot > 0 && name[dot] != u'.')
        --dot;
    const QStringView base = dot > 0 ? name.first(dot) : name;
    const QStringView extension = dot > 0 ? name.sliced(dot + 1) : QStringView();

    QVarLengthArray<char16_t, 256> candidate;
    candidate.append(base.utf16(), base.size());
    candidate.append(u' ');
    const qsizetype numberAt = candidate.size();
    // The first candidate is the taken path itself.
    for (int index = 2; index <= FileMoves::maxCollisionAttempts + 1; ++index) {
        candidate.resize(numberAt);
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), index);
        for (const char *digit = digits; digit != written.ptr; ++digit)
            candidate.append(char16_t(*digit));
        if (!extension.isEmpty()) {
            candidate.append(u'.');
            candidate.append(extension.utf16(), extension.size());
        }
        const QStringView text(candidate.constData(), candidate.size());
        const std::size_t hash = hashOf(into, text);
        if (m_slots[find(into, text, hash)].index != 0)
            continue;
        m_freeNames.push_back(text.toString());
        const QStringView kept = m_freeNames.back();
        claim(into, kept, hash);
        return Free{.folder = into, .name = kept};
    }
    return std::nullopt;
}

QString DestinationClaims::path(int folder, QStringView name)
{
    return m_paths->joined(m_folders[std::size_t(folder)], name);
}
