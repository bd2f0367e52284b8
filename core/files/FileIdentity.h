#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace StoreJson {
class IndentedWriter;
}

// A file's identifier within its volume plus its size, read fresh whenever a file
// must be recognised again. On Linux the identifier is the inode number combined
// with the birth time where the file system reports one, kept below 2^63 so JSON
// holds it as an exact integer.
struct FileIdentity
{
    std::uint64_t fileID = 0;
    std::int64_t size = 0;

    // The identity of the regular file at `path` now (fresh statx, no link
    // followed); none when nothing is there, it is not a regular file, or it
    // cannot be read.
    [[nodiscard]] static std::optional<FileIdentity> current(const QString &path);

    // Both keys are required; none when either is missing or not an integer.
    [[nodiscard]] static std::optional<FileIdentity> fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};
