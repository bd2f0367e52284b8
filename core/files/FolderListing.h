#pragma once

// Internal to the folder scanner and the file identity: the statx fields they
// read, their conversions, and the listing seam through which a test makes a
// folder refuse to open (tests run as root, so permissions cannot do it).

#include "files/FolderScanner.h"

#include <QByteArrayView>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace FolderListing {

inline constexpr unsigned statxMask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME;

// The FileIdentity.fileID of a statx result; none when no inode number was reported.
[[nodiscard]] std::optional<std::uint64_t> fileIdentifier(const struct statx &status);

// Millisecond precision, UTC; none when the time does not fit a QDateTime.
[[nodiscard]] std::optional<QDateTime> dateTime(const struct statx_timestamp &time);
// The same as milliseconds since the epoch.
[[nodiscard]] std::optional<qint64> milliseconds(const struct statx_timestamp &time);

// Whether `name` decodes with QFile::decodeName (UTF-8) into a text that
// QFile::encodeName gives back as the same bytes, without decoding it. Measured by
// bench_FolderScanner; the round trip is its oracle (tst_FolderScanner).
[[nodiscard]] bool decodesExactly(QByteArrayView name);

// opendir(3) or a stand-in that fails with errno set.
using OpenDirectory = DIR *(*)(const char *path);

// What a folder's latest listing learnt that the next listing of it can reuse:
// each file's capture marker, valid while the file's change time stays the same
// (writing an attribute changes it), and each name's collation key and capture kind.
class Memory
{
public:
    // Seconds since the epoch, now.
    using Clock = std::int64_t (*)();

    struct Marker
    {
        statx_timestamp changed{};
        std::optional<bool> marker;
        std::uint64_t listing = 0; // the last listing that saw the file
    };

    // One per name of the folder, for as long as the app runs: kept small, as each byte
    // here is 10 KB resident at 10k waiting files (bench_ProgramStart).
    struct SortKey
    {
        static constexpr std::uint32_t unranked = std::numeric_limits<std::uint32_t>::max();

        // NameCollator::sortKey, in the folder's keyBytes: one block for all the keys
        // instead of a heap block with its header per name.
        std::uint32_t keyStart = 0;
        std::uint32_t keySize = 0;
        std::uint64_t listing = 0;
        std::uint32_t rank = unranked; // the name's place in the last listing's order
        // The capture kind the name announces (ScreenCaptures::kindForName), once asked:
        // 0 not asked yet, 1 none, 2 + the kind otherwise.
        std::uint8_t nameKindCode = 0;

        [[nodiscard]] bool ranked() const { return rank != unranked; }
        [[nodiscard]] QByteArrayView key(const QByteArray &keyBytes) const
        {
            return QByteArrayView(keyBytes.constData() + keyStart, keySize);
        }
        [[nodiscard]] bool nameKindKnown() const { return nameKindCode != 0; }
        [[nodiscard]] std::optional<ScreenCapture> nameKind() const
        {
            if (nameKindCode < 2)
                return std::nullopt;
            return static_cast<ScreenCapture>(nameKindCode - 2);
        }
        void setNameKind(std::optional<ScreenCapture> kind)
        {
            nameKindCode = kind ? static_cast<std::uint8_t>(2 + static_cast<int>(*kind)) : 1;
        }
    };

    // A name as the memory keeps it: the path of the file listed under it, whose text
    // the listed file (and a move planned from it) shares, and where the name begins.
    struct KeptName
    {
        QString path;
        qsizetype nameStart = 0;

        [[nodiscard]] QStringView name() const { return QStringView(path).sliced(nameStart); }
    };
    // Kept names are looked up by the name alone.
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView name) const { return qHash(name); }
        std::size_t operator()(const KeptName &kept) const { return qHash(kept.name()); }
    };
    struct NameEqual
    {
        using is_transparent = void;
        static QStringView nameOf(QStringView name) { return name; }
        static QStringView nameOf(const KeptName &kept) { return kept.name(); }
        template<typename A, typename B>
        bool operator()(const A &a, const B &b) const
        {
            return nameOf(a) == nameOf(b);
        }
    };

    using Entry = std::pair<const KeptName, SortKey>;

    // Updated in place by each listing; what a listing did not see is dropped at its end.
    struct Folder
    {
        // Moved, never copied: a copy's readOrder would point into the original's table.
        Folder() = default;
        Folder(Folder &&) = default;
        Folder &operator=(Folder &&) = default;
        Folder(const Folder &) = delete;
        Folder &operator=(const Folder &) = delete;

        std::uint64_t listing = 0;
        QHash<std::uint64_t, Marker> markers; // by file id
        QString collationLocale;               // the locale the keys were made in
        std::unordered_map<KeptName, SortKey, NameHash, NameEqual> sortKeys;
        QByteArray keyBytes; // the sort keys' bytes, and those of names gone since
        // The entries of sortKeys in the order the last listing read their names
        // (KeptNameLookup); entries stay where they are while the table grows.
        std::vector<Entry *> readOrder;
    };

    // `clock` is a seam for tests; a marker is only kept once the file's change time
    // is a few seconds old, so a change within the clock's granularity is never missed.
    explicit Memory(Clock clock = nullptr);

    // What is kept of `folder`, taken out so that two listings never share it.
    [[nodiscard]] Folder take(const QString &folder);
    void keep(const QString &folder, Folder memory);
    // Seconds since the epoch, read once per listing.
    [[nodiscard]] std::int64_t now() const;
    // Whether a marker read at `now` of a file changed at `changed` may be kept.
    [[nodiscard]] static bool settled(const statx_timestamp &changed, std::int64_t now);
    void forget();

private:
    static constexpr std::int64_t settleSeconds = 2;
    static constexpr std::size_t maximumFolders = 64;

    Clock m_clock;
    std::mutex m_mutex;
    std::unordered_map<QString, Folder> m_folders;
};

// The memory FolderScanner uses.
[[nodiscard]] Memory &sharedMemory();

[[nodiscard]] FolderInventory inventory(const QString &folder, OpenDirectory openDirectory, Memory &memory);
[[nodiscard]] FolderAccess probe(const QString &folder, OpenDirectory openDirectory);

} // namespace FolderListing
