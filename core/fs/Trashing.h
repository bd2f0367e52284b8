#pragma once

#include "fs/FsError.h"

#include <QString>

class OwnChangeLog;

// Sends a file to a trash and says where it now lies.
class Trashing
{
public:
    virtual ~Trashing() = default;
    [[nodiscard]] virtual FsResult<QString> trash(const QString &path) const = 0;
};

// The freedesktop.org Trash: the home trash, or the top-directory trash of the
// file's own file system. Writes the .trashinfo first, then moves the file without
// replacing anything; on failure removes what it created and leaves the file.
class SystemTrash final : public Trashing
{
public:
    explicit SystemTrash(const OwnChangeLog *changes = nullptr) : m_changes(changes) {}
    [[nodiscard]] FsResult<QString> trash(const QString &path) const override;

private:
    const OwnChangeLog *m_changes;
};

// Moves items into an ordinary folder, under a free name.
class FolderTrash final : public Trashing
{
public:
    explicit FolderTrash(QString folder) : m_folder(std::move(folder)) {}
    [[nodiscard]] FsResult<QString> trash(const QString &path) const override;
    [[nodiscard]] const QString &folder() const { return m_folder; }

private:
    QString m_folder;
};
