/*
 * Sends paths to the desktop's file manager as encoded file URLs, in one asynchronous D-Bus call
 * whose error reply triggers the caller's fallback.
 */
#include "FileManagerCall.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUrl>

namespace FileManagerCall {

QString itemUri(const QString &path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

void showItems(const QDBusConnection &bus, const QStringList &paths, QObject *parent,
               std::function<void()> failed)
{
    QStringList uris;
    uris.reserve(paths.size());
    for (const QString &path : paths)
        uris.append(itemUri(path));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call.setArguments({uris, QString()});
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), parent);
    // The watcher is its own context: if `parent` deletes it before the answer, `failed` never
    // runs.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, failed = std::move(failed)] {
                         watcher->deleteLater();
                         if (watcher->isError() && failed)
                             failed();
                     });
}

} // namespace FileManagerCall
