#pragma once

#include "AppServices.h"
#include "CheckOnlyUpdater.h"
#include "DesktopAppearance.h"
#include "LiveAppearance.h"
#include "LiveSystemSettings.h"
#include "NotificationResponder.h"
#include "TidyNotifier.h"

#include <QDBusConnection>
#include <QString>

#include <memory>

// The live services of the running session, kept typed for the start-up code that
// connects them, and gathered as the models take them.
struct LiveServices
{
    std::unique_ptr<DesktopAppearance> desktopAppearance = {};
    std::shared_ptr<TidyNotifier> notifier = {};
    std::unique_ptr<NotificationResponder> responder = {};
    std::shared_ptr<LiveAppearance> appearance = {};
    std::shared_ptr<LiveSystemSettings> systemSettings = {};
    std::shared_ptr<CheckOnlyUpdater> updater = {};
    AppServices services = {};

    // Builds every service on `bus`; `configFolder` holds the updater's setting.
    [[nodiscard]] static LiveServices create(QDBusConnection bus, const QString &configFolder);
};

// Creates `path` and any missing parent, and makes `path` itself private to the user
// (mode 0700): the history lists the user's file paths. False when it failed.
bool makePrivateFolder(const QString &path);
