/*
 * Classifies where the running program is installed by comparing its path with known folders.
 * current() gathers the path, the home folder and the read-only state, and classify() decides from
 * these. Both sides of the folder comparison go through normalized(), so a linked and a real path
 * to one folder agree.
 */
#include "InstallLocation.h"

#include "text/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

const QList<InstallLocation> &allInstallLocations()
{
    static const QList<InstallLocation> locations{InstallLocation::applications, InstallLocation::elsewhere,
                                                  InstallLocation::temporary};
    return locations;
}

namespace InstallLocationPolicy {

namespace {

const QLatin1String translocationComponent("AppTranslocation");

// Ends a prefix at a component boundary: "/opt/" does not match "/optional/app", while "/opt"
// would.
QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

QString normalized(const QString &path)
{
    const QString standard = Text::standardized(path);
    // Resolve the deepest part that exists; the rest cannot hold links.
    QString existing = standard;
    QString rest;
    while (!existing.isEmpty()) {
        // Empty for a path that does not exist. If /opt links to /data and /opt/a/b is missing,
        // two passes collect "a/b", then /opt resolves and the result is /data/a/b.
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : Text::appendingPathComponent(canonical, rest);
        // No parent is left to try, so the standardized path is returned unresolved.
        if (existing == QLatin1String("/") || !existing.contains(QLatin1Char('/')))
            break;
        const QString name = Text::lastPathComponent(existing);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        existing = Text::parentPath(existing);
    }
    return standard;
}

InstallLocation classify(const QString &programPath, const QStringList &applicationsFolders, bool volumeIsReadOnly)
{
    const QString path = normalized(programPath);
    // Tested before the folders, so a program under /opt on a read-only volume is temporary.
    if (volumeIsReadOnly)
        return InstallLocation::temporary;
    if (path.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(translocationComponent))
        return InstallLocation::temporary;
    for (const QString &folder : applicationsFolders) {
        if (path.startsWith(withTrailingSlash(normalized(folder)), Qt::CaseSensitive))
            return InstallLocation::applications;
    }
    return InstallLocation::elsewhere;
}

QStringList applicationsFolders(const QString &home)
{
    return {Text::appendingPathComponent(home, QStringLiteral(".local")), QStringLiteral("/usr/local"),
            QStringLiteral("/usr"), QStringLiteral("/opt")};
}

bool isAppImageMount(const QString &path, const QString &tempFolder)
{
    // No slash follows the prefix, so with /tmp both "/tmp/.mount_a/app" and "/tmp/.mount_b/app"
    // match.
    const QString prefix = withTrailingSlash(Text::standardized(tempFolder)) + QStringLiteral(".mount_");
    return Text::standardized(path).startsWith(prefix, Qt::CaseSensitive);
}

bool isOnReadOnlyVolume(const QString &path)
{
    struct statvfs info = {};
    // A failed query counts as writable, which leaves the decision to the path checks.
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return (info.f_flag & ST_RDONLY) != 0;
}

InstallLocation current()
{
    // Needs the QCoreApplication object to exist already.
    const QString program = QCoreApplication::applicationFilePath();
    const bool readOnly = isOnReadOnlyVolume(program) || isAppImageMount(program, QDir::tempPath());
    return classify(program, applicationsFolders(QDir::homePath()), readOnly);
}

} // namespace InstallLocationPolicy
