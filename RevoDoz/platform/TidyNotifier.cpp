#include "TidyNotifier.h"

#include "DesktopEntry.h"
#include "PlatformLogging.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QPointer>

#include <qcoro/qcorodbuspendingcall.h>

#include <algorithm>

namespace {

const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");

bool isMissingService(const QDBusMessage &reply)
{
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

TidyNotifier::TidyNotifier(QDBusConnection bus, std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_now(std::move(now))
{
    if (!m_bus.isConnected())
        return;
    // Any program on the bus can send these signals: `postedBy` checks the sender.
    m_bus.connect(QString(), path, notificationsInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(QDBusMessage)));
    m_bus.connect(QString(), path, notificationsInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(QDBusMessage)));
    m_watcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) { ownerChanged(oldOwner, newOwner); });
}

TidyNotifier::~TidyNotifier() = default;

void TidyNotifier::notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry)
{
    if (moves.isEmpty())
        return;
    // The batch advances whether or not the notification can be shown.
    enqueue(m_batcher.add(NotifiedTidy::of(moves, entry), m_now()));
}

void TidyNotifier::notifyUndone(int restored)
{
    m_batcher.reset();
    enqueue({.identifier = TidyNotificationBatcher::undoneIdentifier, .text = TidyMessages::undone(restored)});
}

void TidyNotifier::enqueue(TidyNotificationBatcher::Outgoing outgoing)
{
    const auto waiting = std::find_if(m_queue.begin(), m_queue.end(), [&outgoing](const auto &queued) {
        return queued.identifier == outgoing.identifier;
    });
    if (waiting != m_queue.end())
        *waiting = std::move(outgoing);
    else
        m_queue.append(std::move(outgoing));
    if (m_posting)
        return;
    m_posting = true;
    QCoro::connect(postQueued(), this, [] {});
}

QCoro::Task<> TidyNotifier::postQueued()
{
    // Two Notify calls in flight at once would both create a notification, and the
    // first one's buttons would then point at a record the second replaced.
    const QPointer<TidyNotifier> self(this);
    while (!m_queue.isEmpty()) {
        const TidyNotificationBatcher::Outgoing next = m_queue.takeFirst();
        QCoro::Task<> posting = post(next.identifier, next.text, next.entryIDs);
        co_await posting;
        if (!self)
            co_return;
    }
    m_posting = false;
}

QCoro::Task<QStringList> TidyNotifier::capabilities()
{
    // A copy: QCoro moves from the value given to co_return, even from a member. Only
    // the owner as last heard of: another server may read markup where the last did not.
    if (m_capabilities && !m_owner.isEmpty() && m_capabilitiesOf == m_owner)
        co_return QStringList(*m_capabilities);
    const QPointer<TidyNotifier> self(this);
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, notificationsInterface, QStringLiteral("GetCapabilities"));
    QDBusPendingCall pending = m_bus.asyncCall(call);
    const QDBusMessage reply = co_await pending;
    if (!self || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        co_return QStringList();
    const QStringList capabilities = reply.arguments().constFirst().toStringList();
    m_capabilities = capabilities;
    m_capabilitiesOf = reply.service();
    co_return capabilities;
}

QCoro::Task<> TidyNotifier::post(QString identifier, TidyMessages::Text text, QList<QUuid> entryIDs)
{
    const QPointer<TidyNotifier> self(this);
    if (!m_bus.isConnected()) {
        Q_EMIT postFinished();
        co_return;
    }
    QCoro::Task<QStringList> asking = capabilities();
    const QStringList capabilities = co_await asking;
    if (!self)
        co_return;

    // Names of files and folders must not turn into markup.
    const QString body = capabilities.contains(QLatin1String("body-markup")) ? text.body.toHtmlEscaped() : text.body;
    QStringList actions;
    if (!entryIDs.isEmpty() && capabilities.contains(QLatin1String("actions"))) {
        actions = {undoAction, QCoreApplication::translate("TidyNotifier", "Undo"), showHistoryAction,
                   QCoreApplication::translate("TidyNotifier", "Show History")};
    }
    // An id means something only to the server that gave it.
    const Shown previous = m_shown.value(identifier);
    const uint replacesId = !previous.server.isEmpty() && previous.server == m_owner ? previous.id : 0;
    const QVariantMap hints = {{QStringLiteral("desktop-entry"), DesktopEntry::applicationId}};
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, notificationsInterface, QStringLiteral("Notify"));
    call.setArguments({QStringLiteral("Ziru"), replacesId, DesktopEntry::applicationId, text.title, body, actions,
                       hints, -1});
    QDBusPendingCall pending = m_bus.asyncCall(call);
    const QDBusMessage reply = co_await pending;
    if (!self)
        co_return;

    if (reply.type() != QDBusMessage::ReplyMessage) {
        // No notification service: notifications are simply not available.
        if (!isMissingService(reply))
            qCWarning(lcNotifications, "Couldn't post the tidy notification: %s", qUtf8Printable(reply.errorMessage()));
        Q_EMIT postFinished();
        co_return;
    }
    const QList<QVariant> arguments = reply.arguments();
    if (arguments.size() != 1 || arguments[0].metaType() != QMetaType::fromType<uint>()) {
        qCWarning(lcNotifications, "The notification server answered Notify with something else");
        Q_EMIT postFinished();
        co_return;
    }
    // The sender of the answer is the server that shows this notification and the only
    // one whose signals about it count, whatever we heard of owners meanwhile.
    const Shown shown{.server = reply.service(), .id = arguments[0].toUInt()};
    if (m_owner.isEmpty())
        m_owner = shown.server;
    if (!previous.server.isEmpty() && (previous.server != shown.server || previous.id != shown.id)) {
        auto held = m_posted.find(previous.server);
        if (held != m_posted.end()) {
            held->remove(previous.id);
            if (held->isEmpty())
                m_posted.erase(held);
        }
    }
    m_shown.insert(identifier, shown);
    m_posted[shown.server].insert(shown.id, Posted{.identifier = identifier, .entryIDs = entryIDs});
    Q_EMIT postFinished();
}

const TidyNotifier::Posted *TidyNotifier::postedBy(const QDBusMessage &message) const
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.isEmpty() || arguments[0].metaType() != QMetaType::fromType<uint>())
        return nullptr;
    const auto server = m_posted.constFind(message.service());
    if (server == m_posted.constEnd())
        return nullptr;
    const auto posted = server->constFind(arguments[0].toUInt());
    return posted == server->constEnd() ? nullptr : &*posted;
}

void TidyNotifier::actionInvoked(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2 || arguments[1].metaType() != QMetaType::fromType<QString>())
        return;
    const Posted *posted = postedBy(message);
    if (!posted) {
        qCDebug(lcNotifications, "Ignored an action from %s", qUtf8Printable(message.service()));
        return;
    }
    const QString action = arguments[1].toString();
    if (action == undoAction && !posted->entryIDs.isEmpty())
        Q_EMIT undoRequested(posted->entryIDs);
    else if (action == showHistoryAction && !posted->entryIDs.isEmpty())
        Q_EMIT showHistoryRequested();
    // "default" (a click on the notification itself) and anything else: nothing.
}

void TidyNotifier::notificationClosed(const QDBusMessage &message)
{
    const Posted *posted = postedBy(message);
    if (!posted)
        return;
    const QString server = message.service();
    const uint id = message.arguments().constFirst().toUInt();
    // A closed notification cannot be replaced: the next post of the batch shows anew.
    const auto shown = m_shown.constFind(posted->identifier);
    if (shown != m_shown.constEnd() && shown->server == server && shown->id == id)
        m_shown.erase(shown);
    auto held = m_posted.find(server);
    held->remove(id);
    if (held->isEmpty())
        m_posted.erase(held);
}

void TidyNotifier::ownerChanged(const QString &oldOwner, const QString &newOwner)
{
    m_owner = newOwner;
    if (oldOwner.isEmpty())
        return;
    // Only what the server that left answered: a newer server may have answered already,
    // when its answer came in before this news.
    m_posted.remove(oldOwner);
    for (auto shown = m_shown.begin(); shown != m_shown.end();) {
        if (shown->server == oldOwner)
            shown = m_shown.erase(shown);
        else
            ++shown;
    }
    if (m_capabilitiesOf == oldOwner)
        m_capabilities.reset();
}
