#include "ProtectedFolders.h"

#include "text/Text.h"

#include <QFile>

#include <cstdlib>
#include <sys/stat.h>

namespace ProtectedFolders {

namespace {

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const Identity &, const Identity &) = default;
};

// Follows links: a link to the data folder is the data folder.
std::optional<Identity> identityOf(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Identity{.device = st.st_dev, .inode = st.st_ino};
}

bool isAtOrInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Whether `protectedFolder` is `folder` or one of the folders that contain it: by
// path as written, by resolved path, and by device and inode (a bind mount shows the
// same folder under another path).
bool liesIn(const QString &folder, const QString &resolvedFolder, const QString &protectedFolder)
{
    if (protectedFolder.isEmpty())
        return false;
    if (isAtOrInside(Text::standardized(folder), Text::standardized(protectedFolder)))
        return true;
    if (isAtOrInside(resolvedFolder, resolved(protectedFolder)))
        return true;
    const std::optional<Identity> target = identityOf(protectedFolder);
    if (!target)
        return false;
    for (QString path = resolvedFolder;; path = Text::parentPath(path)) {
        if (identityOf(path) == target)
            return true;
        if (path == QLatin1String("/") || path == QLatin1String("."))
            return false;
    }
}

} // namespace

QString resolved(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return Text::standardized(path);
    QString existing = path;
    while (existing.size() > 1 && existing.endsWith(QLatin1Char('/')))
        existing.chop(1);
    QString rest;
    for (;;) {
        if (char *real = ::realpath(QFile::encodeName(existing).constData(), nullptr)) {
            const QString base = QFile::decodeName(real);
            std::free(real);
            if (rest.isEmpty())
                return base;
            return Text::standardized(base == QLatin1String("/") ? rest : base + rest);
        }
        if (existing == QLatin1String("/"))
            return Text::standardized(path);
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        rest = existing.mid(slash) + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

std::optional<Kind> kindOf(const QString &folder, const TidyLocations &locations)
{
    const QString real = resolved(folder);
    if (liesIn(folder, real, locations.dataFolder))
        return Kind::dataFolder;
    // The home trash as a whole: its "info" folder is no place to tidy either.
    const QString homeTrash = locations.trashFolder.isEmpty() ? QString() : Text::parentPath(locations.trashFolder);
    if (liesIn(folder, real, homeTrash))
        return Kind::trash;
    // A bind mount of a folder inside the trash shows that folder, not the trash,
    // under its new path: its own device and inode tell it.
    if (!homeTrash.isEmpty()) {
        for (const QLatin1String inside : {QLatin1String("/files"), QLatin1String("/info")}) {
            if (liesIn(folder, real, homeTrash + inside))
                return Kind::trash;
        }
    }
    // Top-directory trashes are known by their place under a mount point.
    if (locations.isInTrash(folder) || locations.isInTrash(real))
        return Kind::trash;
    return std::nullopt;
}

} // namespace ProtectedFolders
