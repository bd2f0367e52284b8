#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The file manager's ShowItems call (org.freedesktop.FileManager1), shared by every
// place that shows files selected in their folder.
namespace FileManagerCall {

// A file's URL as the file manager receives it: every character that means something in
// a URL ("#", "%", "?") is escaped.
[[nodiscard]] QString itemUri(const QString &path);

// Asks the file manager on `bus` to show `paths` selected; `failed` runs, on `parent`'s
// thread, when no file manager answers. The pending call belongs to `parent` (may be null).
void showItems(const QDBusConnection &bus, const QStringList &paths, QObject *parent,
               std::function<void()> failed);

} // namespace FileManagerCall
