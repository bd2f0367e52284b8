#pragma once

// Internal to the folder scanner and the file identity: the statx fields they
// read, their conversions, and the listing seam through which a test makes a
// folder refuse to open (tests run as root, so permissions cannot do it).

#include "files/FolderScanner.h"

#include <QDateTime>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <optional>

namespace FolderListing {

inline constexpr unsigned statxMask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME;

// The FileIdentity.fileID of a statx result; none when no inode number was reported.
[[nodiscard]] std::optional<std::uint64_t> fileIdentifier(const struct statx &status);

// Millisecond precision, UTC; none when the time does not fit a QDateTime.
[[nodiscard]] std::optional<QDateTime> dateTime(const struct statx_timestamp &time);

// opendir(3) or a stand-in that fails with errno set.
using OpenDirectory = DIR *(*)(const char *path);

[[nodiscard]] FolderInventory inventory(const QString &folder, OpenDirectory openDirectory);
[[nodiscard]] FolderAccess probe(const QString &folder, OpenDirectory openDirectory);

} // namespace FolderListing
