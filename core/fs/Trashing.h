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

    // Removes the .trashinfo of an item in a trash's files folder, so that a file put
    // back is no longer listed in the Trash. A .trashinfo already gone is fine;
    // a path outside a "files" folder fails with EINVAL.
    [[nodiscard]] static FsStatus forgetTrashInfo(const QString &trashedPath, const OwnChangeLog *changes = nullptr);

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

// The steps of SystemTrash, each usable on its own so that tests can give the top
// directory or the trash folder that the machine cannot provide.
namespace TrashFolders {

// The top directory of the file system `folder` lies on: the last folder upwards
// still on the same device.
[[nodiscard]] QString mountPointOf(const QString &folder);

// The home trash ($XDG_DATA_HOME/Trash), its files/ and info/ created 0700 when missing.
[[nodiscard]] FsResult<QString> homeTrash(const OwnChangeLog *changes = nullptr);

// The running user's trash on the file system whose top directory is `topdir`:
// $topdir/.Trash/$uid when $topdir/.Trash is a folder (not a link) with the sticky
// bit, else $topdir/.Trash-$uid; created 0700 with files/ and info/ when missing.
[[nodiscard]] FsResult<QString> topDirectoryTrash(const QString &topdir, const OwnChangeLog *changes = nullptr);

// Moves `path` into the trash folder `trash` (holding files/ and info/) under a free
// name, its .trashinfo naming `infoPath` (absolute, or relative to the top
// directory). Returns the item's path in files/.
[[nodiscard]] FsResult<QString> moveInto(const QString &path, const QString &trash, const QString &infoPath,
                                         const OwnChangeLog *changes = nullptr);

} // namespace TrashFolders
