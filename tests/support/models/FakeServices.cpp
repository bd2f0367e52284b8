/*
 * Builds the bundle from the members as they stand at the call, so replace fakes or set
 * installLocation beforehand.
 */
#include "FakeServices.h"

AppServices FakeServices::services() const
{
    return {
        .notifier = notifier,
        .loginItems = loginItems,
        .appearance = appearance,
        .activation = activation,
        .systemSettings = systemSettings,
        .notificationPermission = notificationPermission,
        .installLocation = installLocation,
        .updater = updater,
    };
}
