/*
 * Opens the desktop's notification settings and shows blocked folders in the file manager. The
 * settings tool is looked up once, at construction, and decides whether the notification settings
 * can be opened at all; the blocked folders are asked for on each request. Every outside effect of
 * the class goes through the Platform functions, which standardPlatform() fills with the real
 * ones, among them showInFileManager().
 */
#include "LiveSystemSettings.h"

#include "PlatformLogging.h"

#include "text/Text.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// One row of the table: the desktop name to match, the executable to look for, and the arguments
// that lead to its notification page.
struct KnownTool
{
    QString desktop;
    QString name;
    QStringList arguments;
};

const QList<KnownTool> &knownTools()
{
    static const QList<KnownTool> tools = {
        {QStringLiteral("GNOME"), QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}},
        {QStringLiteral("KDE"), QStringLiteral("systemsettings"), {QStringLiteral("kcm_notifications")}},
        {QStringLiteral("XFCE"), QStringLiteral("xfce4-notifyd-config"), {}},
    };
    return tools;
}

} // namespace

// `m_platform` is declared before `m_notificationsTool`, so it already holds findProgram when the
// lookup runs; by then the `platform` parameter has been moved from.
LiveSystemSettings::LiveSystemSettings(Platform platform, QString currentDesktop)
    : m_platform(std::move(platform))
    , m_notificationsTool(notificationsTool(currentDesktop, m_platform.findProgram))
{
}

std::optional<SettingsTool> LiveSystemSettings::notificationsTool(
    const QString &currentDesktop, const std::function<QString(const QString &)> &findProgram)
{
    // The variable may list several names: "ubuntu:GNOME" gives "ubuntu", which matches no row,
    // and then "GNOME", which picks gnome-control-center if it is installed.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    auto found = [&](const KnownTool &tool) -> std::optional<SettingsTool> {
        const QString program = findProgram(tool.name);
        // Covers both a program that wasn't found (empty) and a relative path, so
        // SettingsTool::program stays absolute.
        if (!program.startsWith(QLatin1Char('/')))
            return std::nullopt;
        return SettingsTool{.program = program, .arguments = tool.arguments};
    };
    for (const QString &desktop : desktops) {
        for (const KnownTool &tool : knownTools()) {
            if (tool.desktop.compare(desktop, Qt::CaseInsensitive) == 0) {
                if (std::optional<SettingsTool> result = found(tool))
                    return result;
            }
        }
    }
    // No listed desktop gave an installed tool: the table's order now decides, whatever desktop is
    // running.
    for (const KnownTool &tool : knownTools()) {
        if (std::optional<SettingsTool> result = found(tool))
            return result;
    }
    return std::nullopt;
}

void LiveSystemSettings::openFilesAndFolders()
{
    QStringList folders = m_blockedFolders ? m_blockedFolders() : QStringList();
    // Sorted so that the same set of folders is shown in the same order; showInFileManager() falls
    // back to the parent of the first one.
    folders.sort();
    if (folders.isEmpty()) {
        qCDebug(lcPlatform, "No blocked folder to show");
        return;
    }
    m_platform.showItems(folders);
}

void LiveSystemSettings::openNotifications()
{
    if (!m_notificationsTool)
        return;
    if (!m_platform.start(*m_notificationsTool))
        qCWarning(lcPlatform, "Couldn't start %s", qUtf8Printable(m_notificationsTool->program));
}

LiveSystemSettings::Platform LiveSystemSettings::standardPlatform(QDBusConnection bus)
{
    return {
        .findProgram = [](const QString &name) { return QStandardPaths::findExecutable(name); },
        .start = [](const SettingsTool &tool) { return QProcess::startDetached(tool.program, tool.arguments); },
        .showItems = [bus](const QStringList &paths) { showInFileManager(bus, paths); },
    };
}

void showInFileManager(QDBusConnection bus, const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Worked out now and captured by value below, because the fallback may run after this function
    // has returned and `paths` is gone.
    const QString parent = Text::parentPath(paths.constFirst());
    auto openParent = [parent] {
        // Only a folder: whatever took its place could be a file that opening would run.
        if (QFileInfo(parent).isDir())
            QDesktopServices::openUrl(QUrl::fromLocalFile(parent));
    };
    // Without a bus no call can be made, so the fallback runs directly.
    if (!bus.isConnected()) {
        openParent();
        return;
    }
    QStringList uris;
    for (const QString &path : paths)
        uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call.setArguments({uris, QString()});
    // It has no parent, so the handler must delete it. deleteLater() waits until the signal has
    // been delivered.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, openParent] {
        if (watcher->isError())
            openParent();
        watcher->deleteLater();
    });
}
