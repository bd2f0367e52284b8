#pragma once

#include "AppServices.h"

#include <QString>

#include <functional>

// The login item as an XDG autostart file. Enabled while the file exists and does not
// say `Hidden=true`; a login start passes `--background`, so it opens no window.
// Outside a sandbox nothing needs approval: `requiresApproval` never occurs.
class LiveLoginItemService final : public LoginItemService
{
public:
    // `autostartFolder` is usually ~/.config/autostart; `program` is the absolute
    // path started at login.
    LiveLoginItemService(QString autostartFolder, QString program,
                         std::function<void(const QString &folder)> showFolder);

    // The user's autostart folder and the program that should start at login.
    [[nodiscard]] static QString standardAutostartFolder();
    [[nodiscard]] static QString standardProgram();

    [[nodiscard]] QString filePath() const;
    // The file written when enabling, or none when the program path cannot be written.
    [[nodiscard]] std::optional<QByteArray> fileContents() const;

    [[nodiscard]] LoginItemStatus status() const override;
    [[nodiscard]] std::optional<QString> setEnabled(bool enabled) override;
    // Opens the autostart folder in the file manager.
    void openSystemSettings() override;

    static inline const QString backgroundFlag = QStringLiteral("--background");

private:
    QString m_folder;
    QString m_program;
    std::function<void(const QString &)> m_showFolder;
};
