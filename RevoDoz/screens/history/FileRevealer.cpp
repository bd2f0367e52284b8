#include "FileRevealer.h"

#include "FileManagerCall.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

FileRevealer::FileRevealer(QObject *parent) : QObject(parent) {}

QString FileRevealer::itemUri(const QString &path)
{
    return FileManagerCall::itemUri(path);
}

QUrl FileRevealer::fallbackFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return {};
    return QUrl::fromLocalFile(folder);
}

void FileRevealer::reveal(const QString &path)
{
    if (path.isEmpty())
        return;
    FileManagerCall::showItems(QDBusConnection::sessionBus(), {path}, this, [path] {
        // Checked now, not when asked: the folder may have gone meanwhile.
        if (const QUrl folder = fallbackFolder(path); !folder.isEmpty())
            QDesktopServices::openUrl(folder);
    });
}
