#pragma once

#include "AppServices.h"
#include "text/EnumText.h"

#include "fs/TidyLocations.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace SettingsEnums {
Q_NAMESPACE
QML_ELEMENT

enum class NotifyRowState { available, denied };
Q_ENUM_NS(NotifyRowState)

enum class FolderAccessKind {
    readable,   // `looseFiles` of its files wait in Review
    unreadable, // `message` says why
    blocked,    // no permission
    missing,    // no such folder
};
Q_ENUM_NS(FolderAccessKind)

} // namespace SettingsEnums

// QML names, scoped as for every enumeration class: SystemState.LoginItemStatus.enabled,
// SystemState.NotificationAuthorization.denied, InstallPlace.InstallLocation.temporary.
namespace ServiceEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ServiceEnums)
QML_NAMED_ELEMENT(SystemState)
} // namespace ServiceEnumsForeign

namespace InstallLocationEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(InstallLocationEnums)
QML_NAMED_ELEMENT(InstallPlace)
} // namespace InstallLocationEnumsForeign

class Preferences;
class ReviewModel;

// The two states of the notify row: denied points the user to the system settings.
using SettingsEnums::NotifyRowState;

// One watched folder as the Settings screen lists it; QML reads the access flattened.
struct WatchedFolderRow
{
    Q_GADGET
    QML_VALUE_TYPE(watchedFolderRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString displayPath MEMBER displayPath CONSTANT)
    Q_PROPERTY(SettingsEnums::FolderAccessKind accessKind READ accessKind CONSTANT)
    Q_PROPERTY(int looseFiles READ looseFiles CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    struct Access
    {
        using Kind = SettingsEnums::FolderAccessKind;

        Kind kind = Kind::readable;
        int looseFiles = 0;
        QString message = {};

        [[nodiscard]] static Access readable(int looseFiles) { return {.kind = Kind::readable, .looseFiles = looseFiles}; }
        [[nodiscard]] static Access unreadable(const QString &message)
        {
            return {.kind = Kind::unreadable, .looseFiles = 0, .message = message};
        }
        [[nodiscard]] static Access blocked() { return {.kind = Kind::blocked}; }
        [[nodiscard]] static Access missing() { return {.kind = Kind::missing}; }

        friend bool operator==(const Access &, const Access &) = default;
    };

    QString id = {}; // the path exactly as stored in the preferences
    QString name = {};
    QString displayPath = {}; // the home folder written as "~"
    Access access = {};

    [[nodiscard]] SettingsEnums::FolderAccessKind accessKind() const { return access.kind; }
    [[nodiscard]] int looseFiles() const { return access.looseFiles; }
    [[nodiscard]] QString message() const { return access.message; }

    friend bool operator==(const WatchedFolderRow &, const WatchedFolderRow &) = default;
};

// The Settings rows that touch the system or the watched folders: Open at login with
// its install-location question, the notify switch with the permission behind it,
// the watched folders with their access, the folder for unmatched files and the links
// into the system settings. Main thread only.
class SettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(ServiceEnums::LoginItemStatus loginItem READ loginItem NOTIFY loginItemChanged)
    Q_PROPERTY(ServiceEnums::NotificationAuthorization notifications READ notifications NOTIFY notificationsChanged)
    Q_PROPERTY(bool loginItemFailed READ loginItemFailed NOTIFY loginItemFailedChanged)
    Q_PROPERTY(bool isAskingAboutInstallLocation READ isAskingAboutInstallLocation NOTIFY
                   isAskingAboutInstallLocationChanged)
    Q_PROPERTY(InstallLocationEnums::InstallLocation installLocation READ installLocation CONSTANT)
    // Derived on every read.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(bool isOpenAtLogin READ isOpenAtLogin NOTIFY loginItemChanged)
    Q_PROPERTY(bool notifyAfterTidy READ notifyAfterTidy NOTIFY notifyAfterTidyChanged)
    Q_PROPERTY(bool notificationsDenied READ notificationsDenied NOTIFY notificationsChanged)
    Q_PROPERTY(SettingsEnums::NotifyRowState notifyRowState READ notifyRowState NOTIFY notificationsChanged)
    // WatchedFolderRow gadgets.
    Q_PROPERTY(QVariantList watchedFolderRows READ watchedFolderRowsValue NOTIFY watchedFolderRowsChanged)
    // The folder last turned away by addFolder, as a WatchedFolderRow whose message says
    // why; undefined when none.
    Q_PROPERTY(QVariant refusedFolder READ refusedFolderValue NOTIFY refusedFolderChanged)
    // False where no tool for the desktop's notification settings is installed.
    Q_PROPERTY(bool canOpenNotificationSettings READ canOpenNotificationSettings CONSTANT)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(bool isSwitchingNotify READ isSwitchingNotify NOTIFY isSwitchingNotifyChanged)

public:
    // `preferences` and `review` must outlive the model.
    SettingsModel(Preferences &preferences, ReviewModel &review, std::shared_ptr<LoginItemService> loginItems,
                  InstallLocation installLocation, std::shared_ptr<NotificationPermission> permission,
                  std::shared_ptr<SystemSettingsOpening> systemSettings, TidyLocations locations,
                  QObject *parent = nullptr);

    [[nodiscard]] LoginItemStatus loginItem() const { return m_loginItem; }
    [[nodiscard]] NotificationAuthorization notifications() const { return m_notifications; }
    // The last attempt to change Open at login failed.
    [[nodiscard]] bool loginItemFailed() const { return m_loginItemFailed; }
    [[nodiscard]] bool isAskingAboutInstallLocation() const { return m_isAskingAboutInstallLocation; }
    [[nodiscard]] InstallLocation installLocation() const { return m_installLocation; }

    [[nodiscard]] bool isLoaded() const;
    // A login item waiting for approval counts as on.
    [[nodiscard]] bool isOpenAtLogin() const;
    // Reads the login item as the system has it now: it may have changed since the last
    // refresh, outside the application too.
    void readLoginItem();
    // Never on while the permission is denied.
    [[nodiscard]] bool notifyAfterTidy() const;
    [[nodiscard]] bool notificationsDenied() const
    {
        return m_notifications == NotificationAuthorization::denied;
    }
    [[nodiscard]] NotifyRowState notifyRowState() const
    {
        return notificationsDenied() ? NotifyRowState::denied : NotifyRowState::available;
    }
    // In the order of the watched folders.
    [[nodiscard]] QList<WatchedFolderRow> watchedFolderRows() const;
    [[nodiscard]] QVariantList watchedFolderRowsValue() const;
    [[nodiscard]] std::optional<WatchedFolderRow> refusedFolder() const { return m_refusedFolder; }
    [[nodiscard]] QVariant refusedFolderValue() const
    {
        return m_refusedFolder ? QVariant::fromValue(*m_refusedFolder) : QVariant();
    }
    [[nodiscard]] bool canOpenNotificationSettings() const;
    [[nodiscard]] bool isRefreshing() const { return m_refreshes > 0; }
    [[nodiscard]] bool isSwitchingNotify() const { return m_notifySwitches > 0; }

    // For models that derive values from the same waiting files.
    [[nodiscard]] ReviewModel &review() const { return m_review; }

    // Reads the login item and the permission again; completes a pending wish for
    // notifications once the permission is allowed.
    QCoro::Task<> refreshTask();
    // Starts refreshTask; isRefreshing while any runs.
    Q_INVOKABLE void refresh();
    // The Open at login switch: outside the installed-programs folders the first
    // switch-on only raises the install-location question.
    Q_INVOKABLE void setOpenAtLogin(bool on);
    // Registers or unregisters now, then reads back what the system did.
    Q_INVOKABLE void applyOpenAtLogin(bool on);
    // "Turn On Anyway" gives true, "Not Now" false; either way the question is not asked again.
    Q_INVOKABLE void answerInstallLocationQuestion(bool turnOnAnyway);
    Q_INVOKABLE void openLoginItemsSettings();
    // Switching on asks for the permission when it is not determined yet; the flag is
    // stored as on only while the permission is allowed.
    QCoro::Task<> setNotifyAfterTidyTask(bool on);
    // Starts setNotifyAfterTidyTask; isSwitchingNotify while any runs.
    Q_INVOKABLE void setNotifyAfterTidy(bool on);
    Q_INVOKABLE void openNotificationSettings();
    Q_INVOKABLE void openFolderAccessSettings();
    // Adds the folder unless the application cannot use it (its own data folder, a
    // trash); gives the row of a refused folder, none when it is watched or is no
    // local folder. Sets refusedFolder either way.
    std::optional<WatchedFolderRow> addFolderRow(const QUrl &folder);
    // The same for a view: why the folder was refused, empty when it is watched.
    Q_INVOKABLE QString addFolder(const QUrl &folder);
    Q_INVOKABLE void clearRefusedFolder();
    Q_INVOKABLE void stopWatching(const QString &path);
    // Gives the name in effect afterwards: the previous one after an invalid name.
    Q_INVOKABLE QString setUnmatchedFolder(const QString &text);

    // Why the application must not watch `path`, or none when it may.
    [[nodiscard]] static std::optional<QString> refusalReason(const QString &path, const TidyLocations &locations);

Q_SIGNALS:
    void loginItemChanged();
    void notificationsChanged();
    void loginItemFailedChanged();
    void isAskingAboutInstallLocationChanged();
    void isLoadedChanged();
    void notifyAfterTidyChanged();
    void watchedFolderRowsChanged();
    void refusedFolderChanged();
    void isRefreshingChanged();
    void isSwitchingNotifyChanged();

private:
    void setLoginItem(LoginItemStatus status);
    void setNotifications(NotificationAuthorization authorization);
    void setLoginItemFailed(bool failed);
    void setAskingAboutInstallLocation(bool asking);
    [[nodiscard]] WatchedFolderRow row(const QString &path) const;
    void setRefusedFolder(const std::optional<WatchedFolderRow> &row);

    LoginItemStatus m_loginItem = LoginItemStatus::disabled;
    NotificationAuthorization m_notifications = NotificationAuthorization::notDetermined;
    bool m_loginItemFailed = false;
    bool m_isAskingAboutInstallLocation = false;
    const InstallLocation m_installLocation;
    Preferences &m_preferences;
    ReviewModel &m_review;
    std::shared_ptr<LoginItemService> m_loginItems;
    std::shared_ptr<NotificationPermission> m_permission;
    // The user switched notifications on without the permission; a refresh that
    // finds it allowed completes the wish. Kept in memory only.
    bool m_wantsNotifications = false;
    std::shared_ptr<SystemSettingsOpening> m_systemSettings;
    const TidyLocations m_locations;
    // Bumped by every switch of the notify flag: an answer that arrives after a later
    // switch must not store its flag over the user's later choice.
    qint64 m_notifySwitch = 0;
    std::optional<WatchedFolderRow> m_refusedFolder;
    int m_refreshes = 0;
    int m_notifySwitches = 0;
};
