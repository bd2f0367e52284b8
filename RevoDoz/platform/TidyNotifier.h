#pragma once

#include "AppServices.h"
#include "TidyNotificationBatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QDBusServiceWatcher;

// The tidy and undo notifications, through org.freedesktop.Notifications. A batch keeps
// its identifier "tidy.<UUID>", mapped to the server's id so that a merged batch
// replaces the notification already shown. Undo and Show History are offered when the
// batch has entries and the server has the `actions` capability; bodies hold file and
// folder names and are escaped exactly when it reads markup. An action counts only
// from the server that answered our Notify, for a notification we posted, and its
// entries come from our own records. Main thread only.
class TidyNotifier final : public QObject, public TidyNotifying
{
    Q_OBJECT

public:
    explicit TidyNotifier(QDBusConnection bus, std::function<QDateTime()> now, QObject *parent = nullptr);
    ~TidyNotifier() override;

    void notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry) override;
    void notifyUndone(int restored) override;

    // Posts one notification; no entries means no actions. Finishes once the server
    // answered (or did not).
    QCoro::Task<> post(QString identifier, TidyMessages::Text text, QList<QUuid> entryIDs);

    // The server's id of a notification we posted under `identifier`, 0 when none.
    [[nodiscard]] uint serverId(const QString &identifier) const { return m_serverIds.value(identifier); }

    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString undoAction = QStringLiteral("undo");
    static inline const QString showHistoryAction = QStringLiteral("show-history");

Q_SIGNALS:
    // The user pressed Undo in a notification carrying these entries, oldest first.
    void undoRequested(const QList<QUuid> &entryIDs);
    void showHistoryRequested();
    // Every Notify call that ended, posted or not.
    void postFinished();

private Q_SLOTS:
    void actionInvoked(const QDBusMessage &message);
    void notificationClosed(const QDBusMessage &message);

private:
    struct Posted
    {
        QString identifier;
        QList<QUuid> entryIDs;
    };

    QCoro::Task<QStringList> capabilities();
    // Our records belong to one server; a new owner of the name starts afresh.
    void forgetServer();
    [[nodiscard]] bool fromServer(const QDBusMessage &message) const;

    QDBusConnection m_bus;
    std::function<QDateTime()> m_now;
    TidyNotificationBatcher m_batcher;
    QDBusServiceWatcher *m_watcher = nullptr;
    // The unique name that answered our Notify calls; empty until one answered.
    QString m_server;
    std::optional<QStringList> m_capabilities;
    QHash<QString, uint> m_serverIds;
    QHash<uint, Posted> m_posted;
};
