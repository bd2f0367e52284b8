/*
 * Asks the file manager over the session bus to select a file, and falls back to opening its
 * folder when the call fails. reveal returns at once; the answer arrives later in the watcher's
 * handler, which alone decides on the fallback.
 */
#include "FileRevealer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

FileRevealer::FileRevealer(QObject *parent) : QObject(parent) {}

QString FileRevealer::itemUri(const QString &path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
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
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{itemUri(path)} << QString();
    // As our child, the watcher goes when the revealer does, and no fallback runs then. The path
    // is captured by value because the caller's reference may not last until the answer.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [path](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (!QDBusPendingReply<>(*finished).isError())
            return;
        // Checked now, not when asked: the folder may have gone meanwhile.
        if (const QUrl folder = fallbackFolder(path); !folder.isEmpty())
            QDesktopServices::openUrl(folder);
    });
}
