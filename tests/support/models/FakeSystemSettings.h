#pragma once

#include "AppServices.h"

#include <QStringList>

// Records the settings pages opened, by name: "filesAndFolders", "notifications".
class FakeSystemSettings final : public SystemSettingsOpening
{
public:
    void openFilesAndFolders() override;
    void openNotifications() override;
    [[nodiscard]] bool canOpenNotifications() const override { return hasNotificationsTool; }

    QStringList opened;
    bool hasNotificationsTool = true;
};
