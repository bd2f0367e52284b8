/*
 * Passes a non-empty folder path to showInFileManager on the session bus, and gives QML the home
 * folder as a file URL.
 */
#include "FileManager.h"

#include "LiveSystemSettings.h"

#include <QDBusConnection>
#include <QDir>

FileManager::FileManager(QObject *parent)
    : QObject(parent)
{
}

void FileManager::showFolder(const QString &path) const
{
    if (!path.isEmpty())
        showInFileManager(QDBusConnection::sessionBus(), {path});
}

QUrl FileManager::homeFolder()
{
    return QUrl::fromLocalFile(QDir::homePath());
}
