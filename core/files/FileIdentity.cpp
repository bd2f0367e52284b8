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
    if (!(status.stx_mask & STATX_BTIME))
        return status.stx_ino & 0x7FFF'FFFF'FFFF'FFFFull;
    // A reused inode number gets a new birth time, so it is not taken for the old file.
    const std::uint64_t birth =
        mix(static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1'000'000'007ull ^ status.stx_btime.tv_nsec);
    return (status.stx_ino & ((std::uint64_t{1} << 40) - 1)) | ((birth & 0x7FFFFF) << 40);
}

std::optional<QDateTime> dateTime(const struct statx_timestamp &time)
{
    // QDateTime spans about ±292 million years; anything beyond is a bogus stamp.
    constexpr std::int64_t limit = std::int64_t{1} << 52;
    if (time.tv_sec > limit || time.tv_sec < -limit)
        return std::nullopt;
    const qint64 msecs = time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace FolderListing

std::optional<FileIdentity> FileIdentity::current(const QString &path)
{
    struct statx status {};
    if (::statx(AT_FDCWD, FileMoves::nativePath(path).constData(), AT_SYMLINK_NOFOLLOW, FolderListing::statxMask,
                &status)
        != 0)
        return std::nullopt;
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
    writer.beginObject();
    writer.key(QLatin1String("fileID"));
    writer.value(static_cast<qint64>(fileID));
    writer.key(QLatin1String("size"));
    writer.value(static_cast<qint64>(size));
    writer.endObject();
}
