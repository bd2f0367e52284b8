/*
 * Builds the session's platform services on one bus connection and wires them together. The typed
 * members and the `services` bundle share the same notifier, appearance, system settings and
 * updater objects, so what start-up code connects on one side takes effect on the other. A helper
 * creates folders that only the user can enter.
 */
#include "LiveServices.h"

#include "LiveActivationPolicy.h"
#include "LiveLoginItemService.h"
#include "LiveNotificationPermission.h"
#include "PlatformLogging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>

LiveServices LiveServices::create(QDBusConnection bus, const QString &configFolder)
{
    LiveServices live;
    live.desktopAppearance = std::make_unique<DesktopAppearance>(bus);
    live.notifier = std::make_shared<TidyNotifier>(bus, [] { return QDateTime::currentDateTimeUtc(); });
    live.responder = std::make_unique<NotificationResponder>();
    // Connected before the notifier is handed out, so an action that comes before the application
    // is ready waits in the responder.
    live.responder->listen(*live.notifier);
    // Holds a reference to the desktop object. That object is on the heap, so returning the struct
    // by move keeps the reference valid, and as the first member it is destroyed last. A copy of
    // this pointer kept elsewhere must not outlive it.
    live.appearance = std::make_shared<LiveAppearance>(*live.desktopAppearance);
    live.systemSettings = std::make_shared<LiveSystemSettings>(LiveSystemSettings::standardPlatform(bus),
                                                               qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    live.updater = std::make_shared<CheckOnlyUpdater>(
        CheckOnlyUpdater::Config{
            .feed = CheckOnlyUpdater::configuredFeed(),
            .currentVersion = QVersionNumber::fromString(QCoreApplication::applicationVersion()),
            .settingsFile = configFolder + QStringLiteral("/updates.json"),
        },
        std::make_shared<NetworkFeedFetcher>(),
        [](const QUrl &page) {
            // An address that fails the check is dropped without a message.
            if (UpdateFeed::isSafeAddress(page))
                QDesktopServices::openUrl(page);
        });
    live.services = AppServices{
        .notifier = live.notifier,
        .loginItems = std::make_shared<LiveLoginItemService>(
            LiveLoginItemService::standardAutostartFolder(), LiveLoginItemService::standardProgram(),
            [](const QString &folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }),
        .appearance = live.appearance,
        .activation = std::make_shared<LiveActivationPolicy>(),
        .systemSettings = live.systemSettings,
        .notificationPermission = std::make_shared<LiveNotificationPermission>(bus),
        .installLocation = InstallLocationPolicy::current(),
        .updater = live.updater,
    };
    return live;
}

bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    // mkpath() also succeeds for an existing folder, so one with wider permissions is narrowed
    // here. Parents created on the way keep their default permissions.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
