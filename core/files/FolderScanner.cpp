#include "FolderScanner.h"

#include "files/FolderListing.h"
#include "files/KeptNameLookup.h"
#include "files/KeyOrder.h"
#include "files/NameCollator.h"
#include "text/Text.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <iterator>
#include <vector>

namespace {

struct Listed
{
    ScannedFile file;
    qsizetype nameStart = 0; // where the name begins in the file's path
    // The extension can carry a capture: the capture kind is decided once the name's
    // memory is at hand, from `marker` or, when that is none, from the name.
    bool captureExtension = false;
    std::optional<bool> marker = {};
    // What the folder's memory keeps of the name, when an earlier listing saw it.
    FolderListing::Memory::Entry *known = nullptr;

    // The name as a string that borrows the path's text: valid while the file is
    // here, never to be kept.
    [[nodiscard]] QString borrowedName() const
    {
        return QString::fromRawData(file.url.constData() + nameStart, file.url.size() - nameStart);
    }
};

FolderAccess accessFromErrno(int code, const QString &folder)
{
    return FolderAccess::fromError(FsError::fromErrno(code, folder));
}

// The folder's memory while one listing uses and renews it.
struct Recall
{
    FolderListing::Memory::Folder folder;
    std::int64_t now = 0; // when the listing began; a file changed since is not settled
};

bool operator==(const statx_timestamp &a, const statx_timestamp &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::optional<bool> marker(int directory, const char *entryName, const ScannedFile &file,
                           const struct statx &status, Recall &recall)
{
    const bool changeKnown = file.identity && (status.stx_mask & STATX_CTIME);
    if (!changeKnown)
        return ScreenCaptures::isMarkedAt(directory, entryName, file.url);
    const std::uint64_t id = file.identity->fileID;
    auto &markers = recall.folder.markers;
    const auto known = markers.find(id);
    if (known != markers.end() && known->changed == status.stx_ctime) {
        known->listing = recall.folder.listing;
        return known->marker;
    }
    const std::optional<bool> read = ScreenCaptures::isMarkedAt(directory, entryName, file.url);
    if (FolderListing::Memory::settled(status.stx_ctime, recall.now))
        markers.insert(id, {.changed = status.stx_ctime, .marker = read, .listing = recall.folder.listing});
    return read;
}

// One directory entry as a loose file, or none when it is not one or cannot be read.
// `folderPrefix` is the folder with its slash, made once per listing; `place` the number
// of files listed before this one.
std::optional<Listed> scannedFile(int directory, const char *entryName, const QString &folderPrefix, Recall &recall,
                                  FolderListing::KeptNameLookup &keptNames, std::size_t place)
{
    // A name that is not valid UTF-8 would come back from QString as another
    // path; such a file is left alone rather than risk acting on the wrong one.
    const QByteArrayView rawName(entryName);
    const bool ascii = std::all_of(rawName.begin(), rawName.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii && !FolderListing::decodesExactly(rawName))
        return std::nullopt;

    struct statx status {};
    if (::statx(directory, entryName, AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) != 0)
        return std::nullopt;
    if (!(status.stx_mask & STATX_TYPE) || !S_ISREG(status.stx_mode))
        return std::nullopt;

    Listed listed{.file = {}, .nameStart = folderPrefix.size()};
    ScannedFile &file = listed.file;
    // A name an earlier listing saw has its path kept in the folder's memory: the file
    // shares that text, so that a rescan makes no path and every listing of the file
    // (and a move planned from it) holds one. A path is the one text made per file
    // otherwise, in one piece; the name is read from its end.
    // The name is decoded on the stack: a heap copy of it, freed at once, would leave a
    // hole between the paths kept for the life of the app.
    QVarLengthArray<char16_t, 256> widened(rawName.size());
    if (ascii) {
        std::copy(rawName.begin(), rawName.end(), widened.begin());
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        widened.resize(decoder.requiredSpace(rawName.size()));
        QChar *begin = reinterpret_cast<QChar *>(widened.data());
        widened.resize(decoder.appendToBuffer(begin, rawName) - begin);
    }
    const QStringView name(widened.constData(), widened.size());
    if (FolderListing::Memory::Entry *found = keptNames.find(name, place)) {
        const FolderListing::Memory::KeptName &kept = found->first;
        if (kept.nameStart == folderPrefix.size() && QStringView(kept.path).first(kept.nameStart) == folderPrefix) {
            file.url = kept.path;
            listed.known = found;
        }
    }
    if (!listed.known) {
        file.url = QString(folderPrefix.size() + name.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(file.url.data());
        out = std::copy(folderPrefix.utf16(), folderPrefix.utf16() + folderPrefix.size(), out);
        std::copy(name.utf16(), name.utf16() + name.size(), out);
    }
    file.size = (status.stx_mask & STATX_SIZE) ? static_cast<std::int64_t>(status.stx_size) : 0;

    // A file's times are often the same to the millisecond: each date is made once.
    const auto millisecondsOf = [&status](unsigned field, const statx_timestamp &time) -> std::optional<qint64> {
        return (status.stx_mask & field) ? FolderListing::milliseconds(time) : std::nullopt;
    };
    const std::optional<qint64> modified = millisecondsOf(STATX_MTIME, status.stx_mtime);
    const std::optional<qint64> added = millisecondsOf(STATX_CTIME, status.stx_ctime);
    const std::optional<qint64> created = millisecondsOf(STATX_BTIME, status.stx_btime);
    const auto dateOf = [](qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC); };
    file.modified = modified ? dateOf(*modified) : ScannedFile::distantPast();
    if (added)
        file.added = added == modified ? file.modified : dateOf(*added);
    if (created)
        file.created = created == modified ? file.modified : created == added ? *file.added : dateOf(*created);
    else
        file.created = file.modified;
    if (const auto fileID = FolderListing::fileIdentifier(status))
        file.identity = FileIdentity{.fileID = *fileID, .size = file.size};

    // Only an extension that can carry a capture costs the attribute read; for the
    // others detection gives none whatever the marker or the name.
    listed.captureExtension = ScreenCaptures::hasCaptureExtension(listed.borrowedName());
    if (listed.captureExtension)
        listed.marker = marker(directory, entryName, file, status, recall);
    return listed;
}

QLocale collationLocale()
{
    // Qt's collator compares code units in the C locale and ignores numeric mode
    // there; English collates by the root order, which is what C users expect.
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Drops the bytes of keys whose names are gone, once they outweigh the kept ones: the
// block is copied only after many names went, not on every listing that lost one.
void compactKeys(FolderListing::Memory::Folder &folder)
{
    qsizetype kept = 0;
    for (const auto &entry : folder.sortKeys)
        kept += entry.second.keySize;
    if (folder.keyBytes.size() - kept <= kept)
        return;
    QByteArray compacted;
    compacted.reserve(kept);
    for (auto &entry : folder.sortKeys) {
        FolderListing::Memory::SortKey &key = entry.second;
        const QByteArrayView bytes = key.key(folder.keyBytes);
        key.keyStart = static_cast<std::uint32_t>(compacted.size());
        compacted.append(bytes);
    }
    folder.keyBytes = std::move(compacted);
}

// Case ignored, digit runs by value, the user's locale; stable for equal names.
QList<ScannedFile> sortedByName(std::vector<Listed> listed, Recall &recall)
{
    const QLocale locale = collationLocale();
    // Opened only for a name without a kept key: opening loads ICU's collation data,
    // resident from then on, which an empty or unchanged folder never needs.
    std::optional<NameCollator> collator;

    // One sort key per name instead of a full collation per comparison; a name
    // listed last time keeps its key while the locale is the same.
    auto &known = recall.folder.sortKeys;
    if (recall.folder.collationLocale != locale.name()) {
        // The files keep their paths, which they share with what is dropped here.
        for (Listed &item : listed)
            item.known = nullptr;
        known.clear();
        recall.folder.keyBytes.clear();
        recall.folder.collationLocale = locale.name();
    }
    const std::uint64_t listing = recall.folder.listing;
    QByteArray &keyBytes = recall.folder.keyBytes;
    const qsizetype keptBytes = keyBytes.size();
    // Grown once, not step by step as a first listing adds its names.
    known.reserve(listed.size());
    // Node addresses stay put while the map grows.
    std::vector<FolderListing::Memory::Entry *> entries;
    entries.reserve(listed.size());
    bool allRanked = true;
    for (Listed &item : listed) {
        const QString name = item.borrowedName();
        auto *found = item.known;
        if (!found) {
            // The memory outlives this listing: it keeps the file's path, whose text the
            // listed file shares, rather than a copy of the name.
            if (!collator)
                collator.emplace(locale);
            const qsizetype keyStart = keyBytes.size();
            collator->appendSortKey(name, keyBytes);
            FolderListing::Memory::SortKey key{.keyStart = static_cast<std::uint32_t>(keyStart),
                                               .keySize = static_cast<std::uint32_t>(keyBytes.size() - keyStart),
                                               .listing = listing};
            found = &*known
                          .emplace(FolderListing::Memory::KeptName{.path = item.file.url, .nameStart = item.nameStart},
                                   std::move(key))
                          .first;
        }
        found->second.listing = listing;
        if (item.captureExtension) {
            // Without a marker the name decides; what it announces is worked out once
            // per name, not on every listing.
            if (item.marker) {
                item.file.screenCapture = ScreenCaptures::detect(name, item.marker);
            } else {
                auto &kept = found->second;
                if (!kept.nameKindKnown())
                    kept.setNameKind(ScreenCaptures::kindForName(name));
                item.file.screenCapture = kept.nameKind();
            }
        }
        allRanked = allRanked && found->second.ranked();
        entries.push_back(found);
    }
    // Each listed name has its own entry: when all the entries are this listing's,
    // nothing is gone, and walking the whole table to find that out would cost a
    // cache miss per name in a large folder.
    if (known.size() != entries.size()) {
        std::erase_if(known, [listing](const auto &entry) { return entry.second.listing != listing; });
        compactKeys(recall.folder);
    }
    // What a first listing appended grew the block step by step: give back its spare end.
    if (keyBytes.size() != keptBytes)
        keyBytes.squeeze();

    // The same names as last time: their last order is the order, no collation
    // needed. Ranks are distinct places in the last listing, so each file goes
    // straight to its place and the places of names gone since are skipped.
    std::vector<std::uint32_t> order;
    if (allRanked) {
        constexpr std::uint32_t vacant = std::numeric_limits<std::uint32_t>::max();
        std::size_t places = 0;
        for (const auto *entry : entries)
            places = std::max<std::size_t>(places, std::size_t(entry->second.rank) + 1);
        std::vector<std::uint32_t> byRank(places, vacant);
        bool placed = true;
        for (std::size_t index = 0; index < entries.size() && placed; ++index) {
            std::uint32_t &slot = byRank[entries[index]->second.rank];
            placed = slot == vacant;
            slot = static_cast<std::uint32_t>(index);
        }
        if (placed) {
            order.reserve(entries.size());
            std::copy_if(byRank.begin(), byRank.end(), std::back_inserter(order),
                         [](std::uint32_t index) { return index != vacant; });
        }
    }
    if (order.size() != entries.size()) {
        std::vector<QByteArrayView> keys;
        keys.reserve(entries.size());
        for (const auto *entry : entries)
            keys.push_back(entry->second.key(keyBytes));
        order = KeyOrder::stableOrder(keys);
    }
    for (std::size_t place = 0; place < order.size(); ++place)
        entries[order[place]]->second.rank = static_cast<std::uint32_t>(place);

    QList<ScannedFile> files;
    files.reserve(static_cast<qsizetype>(listed.size()));
    for (const std::size_t index : order)
        files.append(std::move(listed[index].file));
    // The entries in the order their names were read, for the next listing's lookups.
    recall.folder.readOrder = std::move(entries);
    return files;
}

} // namespace

namespace FolderListing {

Memory::Memory(Clock clock)
    : m_clock(clock)
{
}

Memory::Folder Memory::take(const QString &folder)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_folders.find(folder);
    if (found == m_folders.end())
        return {};
    Folder taken = std::move(found->second);
    m_folders.erase(found);
    return taken;
}

void Memory::keep(const QString &folder, Folder memory)
{
    const std::lock_guard lock(m_mutex);
    // Folders no longer listed would otherwise stay for the whole run.
    if (m_folders.size() >= maximumFolders && !m_folders.contains(folder))
        m_folders.clear();
    m_folders.insert_or_assign(folder, std::move(memory));
}

std::int64_t Memory::now() const
{
    if (m_clock)
        return m_clock();
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time.tv_sec;
}

bool Memory::settled(const statx_timestamp &changed, std::int64_t now)
{
    return changed.tv_sec + settleSeconds <= now;
}

void Memory::forget()
{
    const std::lock_guard lock(m_mutex);
    m_folders.clear();
}

Memory &sharedMemory()
{
    static Memory memory;
    return memory;
}

FolderInventory inventory(const QString &folder, OpenDirectory openDirectory, Memory &memory)
{
    FolderInventory result{.folder = folder, .access = FolderAccess::ok(), .files = {}};
    DIR *directory = openDirectory(QFile::encodeName(folder).constData());
    if (!directory) {
        result.access = accessFromErrno(errno, folder);
        return result;
    }
    const int fd = ::dirfd(directory);
    Recall recall{.folder = memory.take(folder), .now = memory.now()};
    const std::uint64_t listing = ++recall.folder.listing;
    const QString folderPrefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // One block, sized by the last listing: small blocks freed between the paths kept
    // for the life of the app would leave holes that keep their pages resident.
    std::vector<Listed> listed;
    listed.reserve(recall.folder.sortKeys.size());
    FolderListing::KeptNameLookup keptNames(recall.folder);
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(directory);
        if (!entry) {
            const int code = errno;
            if (code != 0) {
                ::closedir(directory);
                result.access = accessFromErrno(code, folder);
                return result;
            }
            break;
        }
        // Hidden names, "." and ".." all begin with a dot.
        if (entry->d_name[0] == '.')
            continue;
        // The entry type spares a statx for what surely is no regular file.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        keptNames.prefetch(listed.size());
        if (auto file = scannedFile(fd, entry->d_name, folderPrefix, recall, keptNames, listed.size()))
            listed.push_back(std::move(*file));
    }
    ::closedir(directory);
    result.files = sortedByName(std::move(listed), recall);
    recall.folder.markers.removeIf([listing](const auto &entry) { return entry.value().listing != listing; });
    memory.keep(folder, std::move(recall.folder));
    return result;
}

FolderAccess probe(const QString &folder, OpenDirectory openDirectory)
{
    DIR *directory = openDirectory(QFile::encodeName(folder).constData());
    if (!directory)
        return accessFromErrno(errno, folder);
    errno = 0;
    const dirent *entry = ::readdir(directory);
    const int code = errno;
    ::closedir(directory);
    if (!entry && code != 0)
        return accessFromErrno(code, folder);
    return FolderAccess::ok();
}

} // namespace FolderListing

FolderAccess FolderAccess::fromError(const FsError &error)
{
    switch (error.code) {
    case EACCES:
    case EPERM:
        return denied();
    case ENOENT:
    case ENOTDIR:
        return missing();
    default:
        return unreadable(error.message);
    }
}

FolderAccess FolderAccess::probe(const QString &folder)
{
    return FolderListing::probe(folder, ::opendir);
}

QString ScannedFile::name() const
{
    return Text::lastPathComponent(url);
}

QDateTime ScannedFile::firstSeen() const
{
    return added && *added > modified ? *added : modified;
}

QDateTime ScannedFile::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

namespace FolderScanner {

QList<FolderInventory> inventories(const QStringList &folders)
{
    QList<FolderInventory> result;
    result.reserve(folders.size());
    for (const QString &folder : folders)
        result.append(inventory(folder));
    return result;
}

FolderInventory inventory(const QString &folder)
{
    return FolderListing::inventory(folder, ::opendir, FolderListing::sharedMemory());
}

} // namespace FolderScanner

namespace FolderName {

std::optional<QString> validated(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // A NUL would end the name early once it becomes a path on disk.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return std::nullopt;
    if (name.startsWith(QLatin1Char('~')) || name.toUtf8().size() >= 256)
        return std::nullopt;
    return name;
}

} // namespace FolderName
