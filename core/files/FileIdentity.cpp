/*
 * Recognises a file again by an identifier and its size, and converts the raw statx fields this
 * needs. fileIdentifier folds inode number and birth time into 63 bits; current() reads them from
 * disk, while fromJson and toJson carry them through JSON as signed integers. The time conversions
 * and the UTF-8 check serve the folder listing, which takes its identifiers from the same
 * fileIdentifier, so both sides agree on a file's identity.
 */
#include "FileIdentity.h"

#include "files/FolderListing.h"
#include "fs/FileMoves.h"
#include "store/JSONStoreFile.h"

#include <QFile>
#include <QJsonValue>
#include <QVariant>

#include <fcntl.h>

namespace {

std::uint64_t mix(std::uint64_t value)
{
    // splitmix64's finaliser: spreads nearby birth times over all bits.
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Only JSON integers: a double may already have lost the low bits of an identifier.
std::optional<qint64> integer(const QJsonValue &value)
{
    // A missing key, a string or a fractional number has another type here and gives none.
    if (value.toVariant().metaType().id() != QMetaType::LongLong)
        return std::nullopt;
    return value.toInteger();
}

} // namespace

namespace FolderListing {

std::optional<std::uint64_t> fileIdentifier(const struct statx &status)
{
    if (!(status.stx_mask & STATX_INO))
        return std::nullopt;
    // Without a birth time the inode number stands alone, its top bit cleared to stay below 2^63.
    if (!(status.stx_mask & STATX_BTIME))
        return status.stx_ino & 0x7FFF'FFFF'FFFF'FFFFull;
    // A reused inode number gets a new birth time, so it is not taken for the old file.
    const std::uint64_t birth =
        mix(static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1'000'000'007ull ^ status.stx_btime.tv_nsec);
    // Bits 0 to 39 hold the inode number and bits 40 to 62 hold 23 mixed birth bits: inode 5 with
    // birth bits 3 gives 3 * 2^40 + 5. Changing this layout or the mixing would make identifiers
    // already saved stop matching their files.
    return (status.stx_ino & ((std::uint64_t{1} << 40) - 1)) | ((birth & 0x7FFFFF) << 40);
}

std::optional<qint64> milliseconds(const struct statx_timestamp &time)
{
    // QDateTime spans about ±292 million years; anything beyond is a bogus stamp.
    constexpr std::int64_t limit = std::int64_t{1} << 52;
    if (time.tv_sec > limit || time.tv_sec < -limit)
        return std::nullopt;
    // The limit keeps the product near 4.5e18 at most, within 64 bits. Nanoseconds count forward
    // before the epoch too: -1 s and 500,000,000 ns give -500 ms.
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

std::optional<QDateTime> dateTime(const struct statx_timestamp &time)
{
    const std::optional<qint64> msecs = milliseconds(time);
    if (!msecs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC);
}

bool decodesExactly(QByteArrayView name)
{
    // Well-formed UTF-8 (Unicode's table 3-7: no overlong forms, no surrogates, nothing
    // past U+10FFFF), which decodes and encodes back unchanged, except for a byte order
    // mark at the start, which decoding drops.
    if (name.startsWith("\xEF\xBB\xBF"))
        return false;
    const auto *byte = reinterpret_cast<const unsigned char *>(name.data());
    const auto *const end = byte + name.size();
    // The bound is tested before the byte is read, so a sequence cut off by the end of the name
    // fails. Callers check the bytes in order and stop at the first failure.
    const auto inRange = [&end](const unsigned char *at, unsigned char low, unsigned char high) {
        return at < end && *at >= low && *at <= high;
    };
    while (byte < end) {
        const unsigned char lead = *byte;
        if (lead < 0x80) {
            ++byte;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (!inRange(byte + 1, 0x80, 0xBF))
                return false;
            byte += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // E0 9F BF would be an overlong U+07FF, and ED A0 80 the surrogate U+D800; narrowing
            // the second byte's range rules out both.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            if (!inRange(byte + 1, low, high) || !inRange(byte + 2, 0x80, 0xBF))
                return false;
            byte += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // Likewise F0 8F BF BF would be an overlong U+FFFF, and F4 90 80 80 would be U+110000.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            if (!inRange(byte + 1, low, high) || !inRange(byte + 2, 0x80, 0xBF) || !inRange(byte + 3, 0x80, 0xBF))
                return false;
            byte += 4;
        } else {
            // A stray continuation byte (80 to BF), C0, C1 or anything from F5 up cannot begin a
            // character.
            return false;
        }
    }
    return true;
}

} // namespace FolderListing

std::optional<FileIdentity> FileIdentity::current(const QString &path)
{
    struct statx status {};
    const FileMoves::NativePath native(path);
    if (::statx(AT_FDCWD, native.get(), AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) != 0)
        return std::nullopt;
    // A symbolic link is reported as itself, so it fails this test even when it points to a
    // regular file.
    if (!(status.stx_mask & STATX_TYPE) || !S_ISREG(status.stx_mode))
        return std::nullopt;
    const auto fileID = FolderListing::fileIdentifier(status);
    if (!fileID)
        return std::nullopt;
    const std::int64_t size = (status.stx_mask & STATX_SIZE) ? static_cast<std::int64_t>(status.stx_size) : 0;
    return FileIdentity{.fileID = *fileID, .size = size};
}

std::optional<FileIdentity> FileIdentity::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto fileID = integer(object.value(QLatin1String("fileID")));
    const auto size = integer(object.value(QLatin1String("size")));
    // A negative number would turn into an identifier of 2^63 or more, which fileIdentifier never
    // produces.
    if (!fileID || !size || *fileID < 0)
        return std::nullopt;
    return FileIdentity{.fileID = static_cast<std::uint64_t>(*fileID), .size = *size};
}

QJsonObject FileIdentity::toJson() const
{
    return QJsonObject{
        {QLatin1String("fileID"), static_cast<qint64>(fileID)},
        {QLatin1String("size"), static_cast<qint64>(size)},
    };
}

void FileIdentity::writeJson(StoreJson::IndentedWriter &writer) const
{
    // Keys go out in alphabetical order, the order in which QJsonObject keeps them.
    writer.beginObject();
    writer.key("fileID");
    writer.value(static_cast<qint64>(fileID));
    writer.key("size");
    writer.value(static_cast<qint64>(size));
    writer.endObject();
}
