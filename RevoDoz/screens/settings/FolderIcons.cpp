/*
 * Picks a symbol name for a folder by comparing its cleaned path with the user's desktop and
 * downloads locations, and keeps each answer in a hash that later calls read first.
 */
#include "FolderIcons.h"

#include <QDir>
#include <QStandardPaths>

FolderIcons::FolderIcons(QObject *parent)
    : QObject(parent)
{
}

QString FolderIcons::symbolFor(const QString &path)
{
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.cend())
        return *cached;
    // Drops a trailing slash and dot segments but resolves no symbolic links, so a link to the
    // desktop folder gets the plain symbol.
    const QString clean = QDir::cleanPath(path);
    const auto isUserFolder = [&clean](QStandardPaths::StandardLocation location) {
        const QString folder = QStandardPaths::writableLocation(location);
        // Without a desktop folder of its own the home folder stands in: it is no desktop.
        return !folder.isEmpty() && folder != QDir::homePath() && QDir::cleanPath(folder) == clean;
    };
    QString symbol = QStringLiteral("folder");
    if (isUserFolder(QStandardPaths::DesktopLocation))
        symbol = QStringLiteral("display");
    else if (isUserFolder(QStandardPaths::DownloadLocation))
        symbol = QStringLiteral("arrow.down.circle");
    m_cache.insert(path, symbol);
    return symbol;
}
