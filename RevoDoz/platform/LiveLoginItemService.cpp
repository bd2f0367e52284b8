/*
 * Turns starting at login on and off by writing or removing one desktop entry in the autostart
 * folder. No state is cached: status() reads the file each time, so changes made by the desktop or
 * by hand show up at once. setEnabled() builds the contents with fileContents() and returns an
 * error text, or none on success.
 */
#include "LiveLoginItemService.h"

#include "DesktopEntry.h"
#include "PlatformLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// `Hidden=true` in the [Desktop Entry] group: the user or the desktop turned it off.
bool isHidden(const QByteArray &contents)
{
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.split('\n')) {
        // Trimming also drops the carriage return of a file with CRLF line ends.
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // A `Hidden` key in another group, such as a desktop action, doesn't count.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        // Spaces around the equals sign are accepted, so "Hidden = true" matches, but the
        // comparison is case-sensitive: "Hidden=True" leaves the item enabled.
        if (line.left(equals).trimmed() == "Hidden" && line.mid(equals + 1).trimmed() == "true")
            return true;
    }
    return false;
}

} // namespace

LiveLoginItemService::LiveLoginItemService(QString autostartFolder, QString program,
                                           std::function<void(const QString &)> showFolder)
    : m_folder(std::move(autostartFolder))
    , m_program(std::move(program))
    , m_showFolder(std::move(showFolder))
{
}

QString LiveLoginItemService::standardAutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString LiveLoginItemService::standardProgram()
{
    return DesktopEntry::launchProgram(QCoreApplication::applicationFilePath(), qEnvironmentVariable("APPIMAGE"),
                                       QDir::tempPath());
}

QString LiveLoginItemService::filePath() const
{
    return m_folder + QLatin1Char('/') + DesktopEntry::applicationId + QStringLiteral(".desktop");
}

std::optional<QByteArray> LiveLoginItemService::fileContents() const
{
    const std::optional<QString> exec = DesktopEntry::execLine(m_program, {backgroundFlag});
    if (!exec)
        return std::nullopt;
    QByteArray contents = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Ziru\n"
                          "Icon=app.larkspan.ziru\n";
    contents += "Exec=" + exec->toUtf8() + '\n';
    contents += "Terminal=false\n"
                "X-GNOME-Autostart-enabled=true\n";
    return contents;
}

LoginItemStatus LiveLoginItemService::status() const
{
    QFile file(filePath());
    // A file that exists but can't be read counts as disabled too.
    if (!file.open(QIODevice::ReadOnly))
        return LoginItemStatus::disabled;
    return isHidden(file.readAll()) ? LoginItemStatus::disabled : LoginItemStatus::enabled;
}

std::optional<QString> LiveLoginItemService::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile file(filePath());
        // A missing file is already the wanted result, so turning off twice succeeds.
        if (!file.exists() || file.remove())
            return std::nullopt;
        return file.errorString();
    }
    // Built before anything touches the disk, so a program path that can't be written leaves no
    // folder behind.
    const std::optional<QByteArray> contents = fileContents();
    if (!contents)
        return QCoreApplication::translate("LiveLoginItemService",
                                           "The program's location can't be written into a start-up entry.");
    if (!QDir().mkpath(m_folder))
        return QCoreApplication::translate("LiveLoginItemService", "Couldn't create the folder %1.").arg(m_folder);
    // Written whole or not at all: a half-written entry could start something else.
    QSaveFile file(filePath());
    // The checks run in this order and stop at the first failure. Only commit() replaces the
    // existing entry, including one that says `Hidden=true`; without it the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(*contents) != contents->size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void LiveLoginItemService::openSystemSettings()
{
    // The folder may not exist before the first enabling, and a file manager can't show a missing
    // one.
    QDir().mkpath(m_folder);
    if (m_showFolder)
        m_showFolder(m_folder);
}
