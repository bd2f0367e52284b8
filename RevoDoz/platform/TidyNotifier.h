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
// replaces the notification already shown; notifications go out one at a time, in
// order, so a merged batch always knows the id it replaces. Undo and Show History are
// offered when the batch has entries and the server has the `actions` capability;
// bodies hold file and folder names and are escaped exactly when it reads markup.
// An action counts only from the connection that answered the Notify of that very
// notification, and its entries come from our own records. What a server answered is
// forgotten once that server leaves the bus, however that news and its answers
// interleave. Main thread only.
class TidyNotifier final : public QObject, public TidyNotifying
{
    Q_OBJECT

public:
    explicit TidyNotifier(QDBusConnection bus, std::function<QDateTime()> now, QObject *parent = nullptr);
    ~TidyNotifier() override;

    void notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry) override;
    void notifyUndone(int restored) override;

    // Posts one notification; no entries means no actions. Finishes once the server
    // answered (or did not). The caller waits for one post before the next.
    QCoro::Task<> post(QString identifier, TidyMessages::Text text, QList<QUuid> entryIDs);

    // The server's id of a notification we posted under `identifier`, 0 when none.
    [[nodiscard]] uint serverId(const QString &identifier) const { return m_shown.value(identifier).id; }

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
    // A notification as a server holds it: the server's unique name and its id there.
    struct Shown
    {
        QString server;
        uint id = 0;
    };

    // Queues a post behind the ones waiting; a newer text of the same identifier takes
    // the place of one still waiting.
    void enqueue(TidyNotificationBatcher::Outgoing outgoing);
    QCoro::Task<> postQueued();
    QCoro::Task<QStringList> capabilities();
    void ownerChanged(const QString &oldOwner, const QString &newOwner);
    // The record of the notification `message` is about, when its sender posted it.
    [[nodiscard]] const Posted *postedBy(const QDBusMessage &message) const;

    QDBusConnection m_bus;
    std::function<QDateTime()> m_now;
    TidyNotificationBatcher m_batcher;
    QDBusServiceWatcher *m_watcher = nullptr;
    // The unique name that owns the service, as last heard; empty when not known.
    QString m_owner;
    // The capabilities and the unique name that told them.
    std::optional<QStringList> m_capabilities;
    QString m_capabilitiesOf;
    // By identifier: where the notification of that identifier shows.
    QHash<QString, Shown> m_shown;
    // By server, then by that server's id.
    QHash<QString, QHash<uint, Posted>> m_posted;
    QList<TidyNotificationBatcher::Outgoing> m_queue;
    bool m_posting = false;
};
