#pragma once

#include "AppServices.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A desktop tool that opens the notification settings: a fixed program and its
// arguments, started directly, never through a shell.
struct SettingsTool
{
    QString program = {}; // absolute
    QStringList arguments = {};

    friend bool operator==(const SettingsTool &, const SettingsTool &) = default;
};

// Access to folders is a matter of file permissions here, so "Files and Folders" shows
// the blocked folders in the file manager. The notification settings open only where
// a known tool of the desktop is installed.
class LiveSystemSettings final : public SystemSettingsOpening
{
public:
    // `findProgram` finds an executable by name (empty when absent); `start` starts a
    // program detached; `showItems` shows files or folders in the file manager.
    struct Platform
    {
        std::function<QString(const QString &name)> findProgram = {};
        std::function<bool(const SettingsTool &tool)> start = {};
        std::function<void(const QStringList &paths)> showItems = {};
    };

    LiveSystemSettings(Platform platform, QString currentDesktop);

    // The folders to show, read when asked: the unreadable watched folders.
    void setBlockedFolders(std::function<QStringList()> blockedFolders)
    {
        m_blockedFolders = std::move(blockedFolders);
    }

    // The tool for `currentDesktop` (XDG_CURRENT_DESKTOP), else the first one found.
    [[nodiscard]] static std::optional<SettingsTool> notificationsTool(
        const QString &currentDesktop, const std::function<QString(const QString &)> &findProgram);
    // False: the control that opens the notification settings is hidden.
    [[nodiscard]] bool canOpenNotifications() const override { return m_notificationsTool.has_value(); }

    void openFilesAndFolders() override;
    void openNotifications() override;

    // The live platform: PATH lookup, a detached process and the file manager.
    [[nodiscard]] static Platform standardPlatform(QDBusConnection bus);

private:
    Platform m_platform;
    std::optional<SettingsTool> m_notificationsTool;
    std::function<QStringList()> m_blockedFolders;
};

// Shows paths in the file manager through org.freedesktop.FileManager1, asynchronously;
// without one, opens the parent folder of the first path.
void showInFileManager(QDBusConnection bus, const QStringList &paths);
