#pragma once

#include "FakeActivationPolicy.h"
#include "FakeAppearance.h"
#include "FakeLoginItemService.h"
#include "FakeNotificationPermission.h"
#include "FakeSystemSettings.h"
#include "FakeTidyNotifier.h"
#include "FakeUpdater.h"

#include <memory>

// One fake of each service, kept typed so that a test can set answers and read calls
// on the same objects the models are given through `services()`.
struct FakeServices
{
    std::shared_ptr<FakeTidyNotifier> notifier = std::make_shared<FakeTidyNotifier>();
    std::shared_ptr<FakeLoginItemService> loginItems = std::make_shared<FakeLoginItemService>();
    std::shared_ptr<FakeAppearance> appearance = std::make_shared<FakeAppearance>();
    std::shared_ptr<FakeActivationPolicy> activation = std::make_shared<FakeActivationPolicy>();
    std::shared_ptr<FakeSystemSettings> systemSettings = std::make_shared<FakeSystemSettings>();
    std::shared_ptr<FakeNotificationPermission> notificationPermission =
        std::make_shared<FakeNotificationPermission>();
    InstallLocation installLocation = InstallLocation::applications;
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();

    [[nodiscard]] AppServices services() const;
};
