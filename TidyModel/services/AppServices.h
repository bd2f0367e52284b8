#pragma once

#include "text/EnumText.h"
#include "InstallLocation.h"

#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"
#include "rules/TidySettings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace ServiceEnums {
Q_NAMESPACE

enum class LoginItemStatus {
    disabled,
    enabled,
    requiresApproval, // registered, waiting for the user's approval in the system settings
};
Q_ENUM_NS(LoginItemStatus)

enum class NotificationAuthorization { notDetermined, allowed, denied };
Q_ENUM_NS(NotificationAuthorization)

// What the update window tells: nothing yet, a check under way, or what a check found.
enum class UpdateOutcome {
    none,
    checking,
    upToDate,
    available,     // a newer version, with a page that tells about it
    failed,        // no usable answer
    systemManaged, // no feed: new versions come with the system's software updates
};
Q_ENUM_NS(UpdateOutcome)

} // namespace ServiceEnums

// The platform as the models reach it. The shell builds the live services once; the
// tests pass fakes. Every operation is called on the main thread.

using ServiceEnums::LoginItemStatus;

// Any authorised state of the platform is allowed; any unknown one is denied.
using ServiceEnums::NotificationAuthorization;

using ServiceEnums::UpdateOutcome;

// Posts the tidy and undo notifications; failures stay inside.
class TidyNotifying
{
public:
    virtual ~TidyNotifying() = default;
    // Only the moved or trashed files of an automatic tidy; never an empty list.
    virtual void notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry) = 0;
    // `restored` is above 0.
    virtual void notifyUndone(int restored) = 0;
};

class LoginItemService
{
public:
    virtual ~LoginItemService() = default;
    [[nodiscard]] virtual LoginItemStatus status() const = 0;
    // The system's error text when registering or unregistering failed; the caller
    // reads `status` again either way.
    [[nodiscard]] virtual std::optional<QString> setEnabled(bool enabled) = 0;
    virtual void openSystemSettings() = 0;
};

// Both resume on the main thread and never fail.
class NotificationPermission
{
public:
    virtual ~NotificationPermission() = default;
    // notDetermined where no notification service is available.
    [[nodiscard]] virtual QCoro::Task<NotificationAuthorization> status() = 0;
    // The authorisation in force after asking; an error of the system is not reported.
    [[nodiscard]] virtual QCoro::Task<NotificationAuthorization> request() = 0;
};

class AppearanceApplying
{
public:
    virtual ~AppearanceApplying() = default;
    // `system` follows the desktop's setting.
    virtual void apply(AppearanceMode mode, bool animated) = 0;
};

class ActivationPolicyControlling
{
public:
    virtual ~ActivationPolicyControlling() = default;
    // True: a regular application with a taskbar entry while a window is open;
    // false: back to a tray application.
    virtual void setRegular(bool regular) = 0;
    virtual void activate() = 0;
};

class SystemSettingsOpening
{
public:
    virtual ~SystemSettingsOpening() = default;
    // Where the user grants access to files and folders.
    virtual void openFilesAndFolders() = 0;
    // This application's notification settings.
    virtual void openNotifications() = 0;
    // False where nothing can open them: the control that would is hidden.
    [[nodiscard]] virtual bool canOpenNotifications() const { return true; }
};

// The updater's calls into the updates model, each holding that model weakly.
struct UpdaterCallbacks
{
    // The automatic-check setting or the can-check state changed.
    std::function<void()> changed = {};
    // True when the update window is about to show a check or an update, false when it is done.
    std::function<void(bool)> updateWindowShown = {};
    // Asked before an update found by a scheduled check is shown; false holds it back.
    std::function<bool()> mayShowScheduledAlert = {};
    // A scheduled update alert was held back.
    std::function<void()> scheduledAlertDeferred = {};
};

class UpdaterService
{
public:
    virtual ~UpdaterService() = default;
    [[nodiscard]] virtual bool automaticallyChecks() const = 0;
    virtual void setAutomaticallyChecks(bool checks) = 0;
    // Whether a check started by the user can begin now.
    [[nodiscard]] virtual bool canCheck() const = 0;
    virtual void checkForUpdates() = 0;
    // Called exactly once, while the models are built.
    virtual void bind(UpdaterCallbacks callbacks) = 0;
    // The host a check asks; empty when the system's software updates bring new versions.
    [[nodiscard]] virtual QString checkHost() const { return {}; }
    // What the update window shows, and the newer version when one is available.
    [[nodiscard]] virtual UpdateOutcome outcome() const = 0;
    [[nodiscard]] virtual QString offeredVersion() const = 0;
    // Opens the https page of the newer version, then ends the update window's session.
    virtual void openOfferedPage() = 0;
    // The user is done with the update window.
    virtual void dismissOutcome() = 0;
};

// One implementation of each service, shared: a copy holds the same services.
struct AppServices
{
    std::shared_ptr<TidyNotifying> notifier = {};
    std::shared_ptr<LoginItemService> loginItems = {};
    std::shared_ptr<AppearanceApplying> appearance = {};
    std::shared_ptr<ActivationPolicyControlling> activation = {};
    std::shared_ptr<SystemSettingsOpening> systemSettings = {};
    std::shared_ptr<NotificationPermission> notificationPermission = {};
    InstallLocation installLocation = InstallLocation::elsewhere; // classified once at launch
    std::shared_ptr<UpdaterService> updater = {};

    friend bool operator==(const AppServices &, const AppServices &) = default;
};
