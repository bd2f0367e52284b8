/*
 * Moves an item into the trash of the file system it lies on, and deletes the record of a trashed
 * item. SystemTrash::trash compares devices: an item on the home trash's device goes there, one on
 * another device goes to a trash at the top of its own mount. Both ways end in moveInto, which
 * writes the .trashinfo record first and then renames the item. Changes made on disk are told to
 * the OwnChangeLog when the caller has one.
 */
#include "Trashing.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "text/Text.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString infoSuffix = QStringLiteral(".trashinfo");

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

using Change = OwnChangeLog::Change;

// The log is optional: with a null one nothing is noted.
void noteIn(const OwnChangeLog *changes, const QString &path, OwnChangeLog::Changes what)
{
    if (changes)
        changes->notePath(path, what);
}

QString filesOf(const QString &trash)
{
    return trash + QStringLiteral("/files");
}

QString infoOf(const QString &trash)
{
    return trash + QStringLiteral("/info");
}

// A folder of the trash: made 0700 when missing; when present it must be a real
// folder (not a link) of the running user, or another user could catch our files.
FsStatus ownedFolder(const QString &path, const OwnChangeLog *changes)
{
    const QByteArray bytes = encoded(path);
    struct stat st {};
    if (::lstat(bytes.constData(), &st) != 0) {
        if (errno != ENOENT)
            return FsError::fromErrno(errno, path);
        if (::mkdir(bytes.constData(), 0700) == 0) {
            noteIn(changes, path, Change::folderMade);
            return fsOk();
        }
        // EEXIST means another process made the folder since the first lstat. The second lstat
        // fills `st` again, so that folder goes through the type and owner checks below as well.
        if (errno != EEXIST || ::lstat(bytes.constData(), &st) != 0)
            return FsError::fromErrno(errno, path);
    }
    if (!S_ISDIR(st.st_mode))
        return FsError::fromErrno(ENOTDIR, path);
    if (st.st_uid != ::getuid())
        return FsError::fromErrno(EPERM, path);
    return fsOk();
}

FsStatus ownedTrash(const QString &trash, const OwnChangeLog *changes)
{
    // The trash itself comes first, as mkdir makes one level only and files and info lie inside
    // it.
    for (const QString &folder : {trash, filesOf(trash), infoOf(trash)}) {
        if (const FsStatus made = ownedFolder(folder, changes); !made)
            return made;
    }
    return fsOk();
}

// `infoPath` is absolute for the home trash and relative to the top directory for the others. Its
// bytes are percent-encoded except for the slashes, so "docs/a b.txt" is written as
// "docs/a%20b.txt".
QByteArray trashInfo(const QString &infoPath)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Local time without a zone, as the Trash format wants.
    const QString date = now.date().toString(Qt::ISODate) + QLatin1Char('T') + now.time().toString(QStringLiteral("HH:mm:ss"));
    return QByteArrayLiteral("[Trash Info]\nPath=") + encoded(infoPath).toPercentEncoding("/")
        + QByteArrayLiteral("\nDeletionDate=") + date.toLatin1() + '\n';
}

// The folder with links resolved, so that the top directory and the Path relative
// to it name the file system the file really lies on.
QString realFolder(const QString &folder)
{
    // An empty result means that realpath failed; the caller then reads the reason from errno.
    char resolved[PATH_MAX];
    if (!::realpath(encoded(folder).constData(), resolved))
        return {};
    return QFile::decodeName(resolved);
}

} // namespace

namespace TrashFolders {

// Climbs from `folder` while the parent is on the same device. With a drive mounted at /media/usb,
// /media/usb/docs gives /media/usb, because /media has another device. A folder that cannot be
// read is returned as it is, standardised.
QString mountPointOf(const QString &folder)
{
    QString current = Text::standardized(folder);
    struct stat st {};
    if (::stat(encoded(current).constData(), &st) != 0)
        return current;
    const dev_t device = st.st_dev;
    for (;;) {
        const QString parent = Text::parentPath(current);
        if (parent == current)
            return current;
        if (::stat(encoded(parent).constData(), &st) != 0 || st.st_dev != device)
            return current;
        current = parent;
    }
}

// Without a data home there is no path to blame, so the error names the variable instead.
FsResult<QString> homeTrash(const OwnChangeLog *changes)
{
    const QString dataHome = TidyLocations::standardDataHome();
    if (dataHome.isEmpty())
        return FsError::fromErrno(ENOENT, QStringLiteral("$XDG_DATA_HOME"));
    const QString trash = dataHome + QStringLiteral("/Trash");
    // A home trash that is a link to a folder elsewhere is the user's choice: follow it.
    for (const QString &folder : {trash, filesOf(trash), infoOf(trash)}) {
        if (const FsStatus made = FileMoves::makePath(folder, changes, 0700); !made)
            return made.error();
    }
    return trash;
}

// Prefers the shared .Trash and falls back to a folder of the user's own. For user 1000 on
// /media/usb that is /media/usb/.Trash/1000, then /media/usb/.Trash-1000.
FsResult<QString> topDirectoryTrash(const QString &topdir, const OwnChangeLog *changes)
{
    const QString uid = QString::number(::getuid());
    const QString shared = Text::appendingPathComponent(topdir, QStringLiteral(".Trash"));
    struct stat st {};
    // lstat, so a .Trash that is a link does not count. The sticky bit is required because it
    // keeps users from removing each other's entries in a shared folder.
    if (::lstat(encoded(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString trash = shared + QLatin1Char('/') + uid;
        // A failure here is not reported: the user's own folder is tried next.
        if (ownedTrash(trash, changes))
            return trash;
    }
    const QString own = Text::appendingPathComponent(topdir, QStringLiteral(".Trash-") + uid);
    if (const FsStatus made = ownedTrash(own, changes); !made)
        return made.error();
    return own;
}

// Returns where the item ended up. The files and info folders must exist already, and the caller
// picks a trash on the item's own device.
FsResult<QString> moveInto(const QString &path, const QString &trash, const QString &infoPath,
                           const OwnChangeLog *changes)
{
    const QString files = filesOf(trash);
    const QString info = infoOf(trash);
    const QString name = Text::lastPathComponent(path);
    const QByteArray contents = trashInfo(infoPath);
    // Index 1 is the plain name; collisionCandidate makes the others from 2 on. When they are all
    // taken, the result is EEXIST.
    for (int index = 1; index <= FileMoves::maxCollisionAttempts + 1; ++index) {
        const QString first = files + QLatin1Char('/') + name;
        const QString target = index == 1 ? first : FileMoves::collisionCandidate(first, index);
        const QString candidate = Text::lastPathComponent(target);
        // An item left in files/ without its .trashinfo still holds its name.
        if (FileMoves::exists(target))
            continue;
        // The exclusive .trashinfo claims the name; only then does the file move.
        const QString infoFile = info + QLatin1Char('/') + candidate + infoSuffix;
        // The record is named after the target, not the original item; forgetTrashInfo finds it
        // again by that rule.
        const QByteArray infoBytes = encoded(infoFile);
        // O_EXCL makes the open fail with EEXIST when the record exists, so two processes cannot
        // both claim one name.
        const int fd = ::open(infoBytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return FsError::fromErrno(errno, infoFile);
        }
        noteIn(changes, infoFile, Change::any);
        const int written = FileMoves::writeAll(fd, contents.constData(), contents.size());
        // A close can report a write that failed late, so its errno is kept and counts as much as
        // a failed write.
        const int closed = ::close(fd) == 0 ? 0 : errno;
        const auto removeInfo = [&] {
            ::unlink(infoBytes.constData());
            noteIn(changes, infoFile, Change::any);
        };
        if (written || closed) {
            removeInfo();
            return FsError::fromErrno(written ? written : closed, infoFile);
        }
        const FsStatus moved = FileMoves::renameNoReplace(path, target, changes);
        if (moved)
            return target;
        // A record left behind would describe an item that never came and block its name for later
        // ones.
        removeInfo();
        // Taken since the test: the next name, never a replacement.
        if (moved.error().code != EEXIST)
            return moved.error();
    }
    return FsError::fromErrno(EEXIST, files);
}

} // namespace TrashFolders

// lstat is used for the item, so a link is trashed itself and its device is that of the folder it
// lies in, not of its target.
FsResult<QString> SystemTrash::trash(const QString &path) const
{
    const QString standard = Text::standardized(path);
    const QByteArray bytes = encoded(standard);
    struct stat item {};
    if (standard.isEmpty() || ::lstat(bytes.constData(), &item) != 0)
        return FsError::fromErrno(standard.isEmpty() ? ENOENT : errno, path);

    const QString dataHome = TidyLocations::standardDataHome();
    if (dataHome.isEmpty())
        return FsError::fromErrno(ENOENT, QStringLiteral("$XDG_DATA_HOME"));
    // The home trash's device, or that of its nearest existing ancestor before it is made.
    QString probe = dataHome + QStringLiteral("/Trash");
    struct stat home {};
    // stat follows links here, so a home trash linked to another disk counts with that disk's
    // device. The climb ends at the folder that is its own parent.
    while (::stat(encoded(probe).constData(), &home) != 0) {
        const QString parent = Text::parentPath(probe);
        if (parent == probe)
            return FsError::fromErrno(errno, probe);
        probe = parent;
    }

    if (home.st_dev == item.st_dev) {
        const FsResult<QString> trash = TrashFolders::homeTrash(m_changes);
        if (!trash)
            return trash.error();
        // The home trash records the full path, so the same text serves as source and as Path.
        return TrashFolders::moveInto(standard, *trash, standard, m_changes);
    }

    // Only the parent is resolved. Resolving the whole path would follow an item that is a link
    // and trash its target.
    const QString folder = realFolder(Text::parentPath(standard));
    if (folder.isEmpty())
        return FsError::fromErrno(errno, Text::parentPath(standard));
    const QString topdir = TrashFolders::mountPointOf(folder);
    const FsResult<QString> trash = TrashFolders::topDirectoryTrash(topdir, m_changes);
    if (!trash)
        return trash.error();
    const QString real = Text::appendingPathComponent(folder, Text::lastPathComponent(standard));
    // /media/usb/docs/a.txt under /media/usb becomes docs/a.txt. The root already ends in its
    // slash, so there only one character is cut.
    const QString relative = topdir == QLatin1String("/") ? real.mid(1) : real.mid(topdir.size() + 1);
    return TrashFolders::moveInto(real, *trash, relative, m_changes);
}

FsStatus SystemTrash::forgetTrashInfo(const QString &trashedPath, const OwnChangeLog *changes)
{
    const QString standard = Text::standardized(trashedPath);
    const QString files = Text::parentPath(standard);
    const QString trash = Text::parentPath(files);
    const QString trashName = Text::lastPathComponent(trash);
    // Only a trash's own files folder: the home "Trash", ".Trash-$uid" or ".Trash/$uid".
    const bool isTrash = trashName == QLatin1String("Trash") || trashName.startsWith(QLatin1String(".Trash-"))
        || Text::lastPathComponent(Text::parentPath(trash)) == QLatin1String(".Trash");
    if (Text::lastPathComponent(files) != QLatin1String("files") || !isTrash)
        return FsError::fromErrno(EINVAL, trashedPath);
    const QString infoFile =
        infoOf(trash) + QLatin1Char('/') + Text::lastPathComponent(standard) + infoSuffix;
    // A record that is already gone counts as success.
    if (::unlink(encoded(infoFile).constData()) != 0 && errno != ENOENT)
        return FsError::fromErrno(errno, infoFile);
    noteIn(changes, infoFile, Change::fileRemoved | Change::attributesSet);
    return fsOk();
}
