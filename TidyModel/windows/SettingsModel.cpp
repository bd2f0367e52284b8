/*
 * Connects the Settings rows to the preferences, the Review model and the system services, keeping
 * little state of its own. Watched folders and the notify flag are read from the preferences on
 * demand, and their change signals are passed on. Login item and permission are cached copies of
 * what the system last reported, renewed by a refresh or after a change. Permission calls are
 * coroutines that may finish after a later switch or after the model is gone, so they check for
 * both before they store a choice.
 */
#include "SettingsModel.h"

#include "Logging.h"
#include "Preferences.h"
#include "ReviewModel.h"

#include "files/FolderScanner.h"
#include "fs/ProtectedFolders.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QPointer>

#include <qcoro/qcorotask.h>

SettingsModel::SettingsModel(Preferences &preferences, ReviewModel &review,
                             std::shared_ptr<LoginItemService> loginItems, InstallLocation installLocation,
                             std::shared_ptr<NotificationPermission> permission,
                             std::shared_ptr<SystemSettingsOpening> systemSettings, TidyLocations locations,
                             QObject *parent)
    : QObject(parent)
    , m_installLocation(installLocation)
    , m_preferences(preferences)
    , m_review(review)
    , m_loginItems(std::move(loginItems))
    , m_permission(std::move(permission))
    , m_systemSettings(std::move(systemSettings))
    , m_locations(std::move(locations))
{
    // Values derived from the preferences and Review have no copy here, so views learn of a change
    // only through these forwarded signals.
    connect(&m_preferences, &Preferences::isLoadedChanged, this, &SettingsModel::isLoadedChanged);
    connect(&m_preferences, &Preferences::notifyAfterAutoTidyChanged, this, &SettingsModel::notifyAfterTidyChanged);
    connect(&m_preferences, &Preferences::watchedFoldersChanged, this, &SettingsModel::watchedFolderRowsChanged);
    connect(&m_review, &ReviewModel::unreadableFoldersChanged, this, &SettingsModel::watchedFolderRowsChanged);
    connect(&m_review, &ReviewModel::folderCountsChanged, this, &SettingsModel::watchedFolderRowsChanged);
}

// MARK: - Derived values

bool SettingsModel::isLoaded() const
{
    return m_preferences.isLoaded();
}

bool SettingsModel::isOpenAtLogin() const
{
    return m_loginItem == LoginItemStatus::enabled || m_loginItem == LoginItemStatus::requiresApproval;
}

bool SettingsModel::notifyAfterTidy() const
{
    // A denied permission hides the stored flag without erasing it: stored on and denied reads as
    // off, and reads as on again once the permission is no longer denied.
    return m_preferences.notifyAfterAutoTidy() && !notificationsDenied();
}

QList<WatchedFolderRow> SettingsModel::watchedFolderRows() const
{
    QList<WatchedFolderRow> rows;
    const QStringList folders = m_preferences.watchedFolders();
    rows.reserve(folders.size());
    for (const QString &path : folders)
        rows.append(row(path));
    return rows;
}

QVariantList SettingsModel::watchedFolderRowsValue() const
{
    QVariantList rows;
    for (const WatchedFolderRow &row : watchedFolderRows())
        rows.append(QVariant::fromValue(row));
    return rows;
}

bool SettingsModel::canOpenNotificationSettings() const
{
    return m_systemSettings->canOpenNotifications();
}

WatchedFolderRow SettingsModel::row(const QString &path) const
{
    WatchedFolderRow row{
        .id = path,
        .name = Text::lastPathComponent(path),
        .displayPath = m_locations.abbreviatingWithTilde(path),
    };
    // Refusal comes before the access Review reports: a protected folder shows its reason even if
    // it could be read.
    if (const std::optional<QString> reason = refusalReason(path, m_locations)) {
        row.access = WatchedFolderRow::Access::unreadable(*reason);
        return row;
    }
    const FolderAccess access = m_review.unreadableFolders().value(path);
    switch (access.state) {
    case FolderAccess::State::denied:
        row.access = WatchedFolderRow::Access::blocked();
        break;
    case FolderAccess::State::missing:
        row.access = WatchedFolderRow::Access::missing();
        break;
    case FolderAccess::State::unreadable:
        row.access = WatchedFolderRow::Access::unreadable(access.message);
        break;
    case FolderAccess::State::ok:
        // A folder without an entry in the counts shows 0 files.
        row.access = WatchedFolderRow::Access::readable(m_review.folderCounts().value(path, 0));
        break;
    }
    return row;
}

std::optional<QString> SettingsModel::refusalReason(const QString &path, const TidyLocations &locations)
{
    // By identity, so that a link to these folders is refused as well.
    const std::optional<ProtectedFolders::Kind> kind = ProtectedFolders::kindOf(path, locations);
    if (kind == ProtectedFolders::Kind::dataFolder) {
        // Tidying here would move the rules and history files themselves.
        //: Shown for a folder that cannot be watched because the app keeps its own data there.
        return QCoreApplication::translate("SettingsModel", "This folder holds your rules and history.");
    }
    if (kind == ProtectedFolders::Kind::trash) {
        //: Shown for a folder that cannot be watched because it lies in the Trash.
        return QCoreApplication::translate("SettingsModel", "This folder is in the Trash.");
    }
    return std::nullopt;
}

// MARK: - Open at login

void SettingsModel::setOpenAtLogin(bool on)
{
    // Switching off never needs the question. Switching on outside the applications folder, with
    // the hint not yet shown, falls through and registers nothing.
    if (!on || m_installLocation == InstallLocation::applications || m_preferences.installHintShown()) {
        applyOpenAtLogin(on);
        return;
    }
    // The login item is registered only after the answer.
    setAskingAboutInstallLocation(true);
}

void SettingsModel::applyOpenAtLogin(bool on)
{
    // An earlier failure is cleared first, so a second failure in a row goes from true to false to
    // true and is signalled again.
    setLoginItemFailed(false);
    if (const std::optional<QString> error = m_loginItems->setEnabled(on)) {
        qCCritical(lcModels, "Couldn't change Open at login: %s", qUtf8Printable(*error));
        setLoginItemFailed(true);
    }
    // The switch shows what the system really did, approval pending included.
    setLoginItem(m_loginItems->status());
}

void SettingsModel::answerInstallLocationQuestion(bool turnOnAnyway)
{
    setAskingAboutInstallLocation(false);
    // From here on setOpenAtLogin passes a switch-on straight to applyOpenAtLogin.
    m_preferences.markInstallHintShown();
    if (turnOnAnyway)
        applyOpenAtLogin(true);
}

void SettingsModel::openLoginItemsSettings()
{
    m_loginItems->openSystemSettings();
}

// MARK: - Notifications

void SettingsModel::refresh()
{
    // A count, not a flag, because refreshes can overlap. With two running it goes 0, 1, 2, 1, 0,
    // and the signal fires only on the first and last step. It is raised before the task starts,
    // since the task runs at once up to its first wait.
    if (m_refreshes++ == 0)
        Q_EMIT isRefreshingChanged();
    // With the model as context, the callback is dropped if the model is destroyed first.
    QCoro::connect(refreshTask(), this, [this] {
        if (--m_refreshes == 0)
            Q_EMIT isRefreshingChanged();
    });
}

QCoro::Task<> SettingsModel::refreshTask()
{
    // The model may be destroyed during the wait. The pointer then turns null, and no member may
    // be touched after that.
    const QPointer<SettingsModel> self(this);
    // Done before the first wait, so the login item is current as soon as the call returns to its
    // caller.
    readLoginItem();
    // Kept alive through the wait even if the model goes.
    const std::shared_ptr<NotificationPermission> permission = m_permission;
    const NotificationAuthorization authorization = co_await permission->status();
    if (!self)
        co_return;
    setNotifications(authorization);
    // Completes a switch-on that earlier found no permission. The wish is cleared first, so it is
    // fulfilled once and a later refresh does not override a switch-off.
    if (m_wantsNotifications && authorization == NotificationAuthorization::allowed) {
        m_wantsNotifications = false;
        m_preferences.setNotifyAfterAutoTidy(true);
    }
}

void SettingsModel::setNotifyAfterTidy(bool on)
{
    // Counted in the same way as the refreshes: quick switches overlap while the system's prompt
    // is open.
    if (m_notifySwitches++ == 0)
        Q_EMIT isSwitchingNotifyChanged();
    QCoro::connect(setNotifyAfterTidyTask(on), this, [this] {
        if (--m_notifySwitches == 0)
            Q_EMIT isSwitchingNotifyChanged();
    });
}

QCoro::Task<> SettingsModel::setNotifyAfterTidyTask(bool on)
{
    // Taken before any wait, so numbers follow the order of the user's switches. If switch 1 turns
    // notifications on and switch 2 turns them off while the prompt is open, switch 1 later finds
    // 2 in the member and leaves the flag off.
    const qint64 switchNumber = ++m_notifySwitch;
    // Switching off needs no permission and finishes without waiting. It also drops a pending
    // wish, which a refresh could otherwise fulfil against this choice.
    if (!on) {
        m_wantsNotifications = false;
        m_preferences.setNotifyAfterAutoTidy(false);
        co_return;
    }

    const QPointer<SettingsModel> self(this);
    const std::shared_ptr<NotificationPermission> permission = m_permission;
    NotificationAuthorization authorization = co_await permission->status();
    if (!self)
        co_return;
    // The system is asked only while the user has not decided; an earlier denial is taken as the
    // answer.
    if (authorization == NotificationAuthorization::notDetermined) {
        authorization = co_await permission->request();
        if (!self)
            co_return;
    }
    // Stored even when this switch is outdated, because the answer describes the system's
    // permission and not the user's choice.
    setNotifications(authorization);
    // The user switched again while the system answered: that later choice stands.
    if (switchNumber != m_notifySwitch)
        co_return;
    // Without permission the flag is stored as off and the wish is remembered, for refreshTask to
    // complete once it finds the permission allowed.
    const bool allowed = authorization == NotificationAuthorization::allowed;
    m_wantsNotifications = !allowed;
    m_preferences.setNotifyAfterAutoTidy(allowed);
}

void SettingsModel::openNotificationSettings()
{
    m_systemSettings->openNotifications();
}

void SettingsModel::openFolderAccessSettings()
{
    m_systemSettings->openFilesAndFolders();
}

// MARK: - Folders

std::optional<WatchedFolderRow> SettingsModel::addFolderRow(const QUrl &folder)
{
    // Only a local folder has a path to watch; an empty one would stand for the working folder.
    if (!folder.isLocalFile() || folder.toLocalFile().isEmpty())
        return std::nullopt;
    // Standardized first, so the refusal check and the preferences work on the same spelling of
    // the path.
    const QString path = Preferences::standardizedFolder(folder.toLocalFile());
    if (refusalReason(path, m_locations)) {
        qCDebug(lcModels, "Not watching a folder the application cannot use: %s", qUtf8Printable(path));
        // Kept for the screen: a refused choice must say why rather than vanish.
        setRefusedFolder(row(path));
        return m_refusedFolder;
    }
    // An accepted folder removes the notice about the one refused before it.
    setRefusedFolder(std::nullopt);
    m_preferences.addWatchedFolder(path);
    return std::nullopt;
}

QString SettingsModel::addFolder(const QUrl &folder)
{
    const std::optional<WatchedFolderRow> refused = addFolderRow(folder);
    // For a refused path, row puts the refusal reason into the access message, so this text is the
    // reason itself.
    return refused ? refused->access.message : QString();
}

void SettingsModel::clearRefusedFolder()
{
    setRefusedFolder(std::nullopt);
}

void SettingsModel::setRefusedFolder(const std::optional<WatchedFolderRow> &row)
{
    if (m_refusedFolder == row)
        return;
    m_refusedFolder = row;
    Q_EMIT refusedFolderChanged();
}

void SettingsModel::stopWatching(const QString &path)
{
    // The rows are not touched here; they follow from the preferences' watchedFoldersChanged.
    m_preferences.removeWatchedFolder(path);
}

QString SettingsModel::setUnmatchedFolder(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        // Unmatched files stay where they are.
        m_preferences.setUnmatchedFolder(QString());
    } else if (const std::optional<QString> name = FolderName::validated(trimmed)) {
        m_preferences.setUnmatchedFolder(*name);
    }
    // Read back instead of echoing the input: a name that fails validation reaches neither setter,
    // so the caller gets the unchanged earlier name to show again.
    return m_preferences.unmatchedFolder();
}

void SettingsModel::readLoginItem()
{
    setLoginItem(m_loginItems->status());
}

// MARK: - Setters

void SettingsModel::setLoginItem(LoginItemStatus status)
{
    if (m_loginItem == status)
        return;
    m_loginItem = status;
    Q_EMIT loginItemChanged();
}

void SettingsModel::setNotifications(NotificationAuthorization authorization)
{
    if (m_notifications == authorization)
        return;
    // Must be read before the permission changes, because notifyAfterTidy depends on it. With the
    // flag stored on, going from allowed to denied turns true into false and emits both signals;
    // with it stored off, only notificationsChanged goes out.
    const bool notifyBefore = notifyAfterTidy();
    m_notifications = authorization;
    Q_EMIT notificationsChanged();
    if (notifyAfterTidy() != notifyBefore)
        Q_EMIT notifyAfterTidyChanged();
}

void SettingsModel::setLoginItemFailed(bool failed)
{
    if (m_loginItemFailed == failed)
        return;
    m_loginItemFailed = failed;
    Q_EMIT loginItemFailedChanged();
}

void SettingsModel::setAskingAboutInstallLocation(bool asking)
{
    // Switching on again while the question is already raised ends here without a second signal.
    if (m_isAskingAboutInstallLocation == asking)
        return;
    m_isAskingAboutInstallLocation = asking;
    Q_EMIT isAskingAboutInstallLocationChanged();
}
