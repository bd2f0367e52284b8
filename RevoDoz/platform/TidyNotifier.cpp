#include "TidyNotifier.h"

#include "DesktopEntry.h"
#include "PlatformLogging.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QPointer>

#include <qcoro/qcorodbuspendingcall.h>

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
    // Any program on the bus can send these signals: `fromServer` checks the sender.
    m_bus.connect(QString(), path, notificationsInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(QDBusMessage)));
    m_bus.connect(QString(), path, notificationsInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(QDBusMessage)));
    m_watcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { forgetServer(); });
}

TidyNotifier::~TidyNotifier() = default;

void TidyNotifier::notifyTidied(const QList<PlannedMove> &moves, const HistoryEntry &entry)
{
    if (moves.isEmpty())
        return;
    // The batch advances whether or not the notification can be shown.
    const TidyNotificationBatcher::Outgoing outgoing = m_batcher.add(NotifiedTidy::of(moves, entry), m_now());
    QCoro::Task<> posting = post(outgoing.identifier, outgoing.text, outgoing.entryIDs);
    Q_UNUSED(posting);
}

void TidyNotifier::notifyUndone(int restored)
{
    m_batcher.reset();
    QCoro::Task<> posting = post(TidyNotificationBatcher::undoneIdentifier, TidyMessages::undone(restored), {});
    Q_UNUSED(posting);
}

QCoro::Task<QStringList> TidyNotifier::capabilities()
{
    // A copy: QCoro moves from the value given to co_return, even from a member.
    if (m_capabilities)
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
    const QVariantMap hints = {{QStringLiteral("desktop-entry"), DesktopEntry::applicationId}};
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, notificationsInterface, QStringLiteral("Notify"));
    call.setArguments({QStringLiteral("Ziru"), m_serverIds.value(identifier), DesktopEntry::applicationId, text.title,
                       body, actions, hints, -1});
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
    if (m_server != reply.service()) {
        // Another server answered: the ids we kept were the old one's.
        m_serverIds.clear();
        m_posted.clear();
        m_server = reply.service();
    }
    const uint id = arguments[0].toUInt();
    if (const uint previous = m_serverIds.value(identifier); previous != 0 && previous != id)
        m_posted.remove(previous);
    m_serverIds.insert(identifier, id);
    m_posted.insert(id, Posted{.identifier = identifier, .entryIDs = entryIDs});
    Q_EMIT postFinished();
}

bool TidyNotifier::fromServer(const QDBusMessage &message) const
{
    return !m_server.isEmpty() && message.service() == m_server;
}

void TidyNotifier::actionInvoked(const QDBusMessage &message)
{
    if (!fromServer(message))
        return;
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2 || arguments[0].metaType() != QMetaType::fromType<uint>()
        || arguments[1].metaType() != QMetaType::fromType<QString>())
        return;
    const auto posted = m_posted.constFind(arguments[0].toUInt());
    if (posted == m_posted.constEnd())
        return;
    const QString action = arguments[1].toString();
    if (action == undoAction && !posted->entryIDs.isEmpty())
        Q_EMIT undoRequested(posted->entryIDs);
    else if (action == showHistoryAction && !posted->entryIDs.isEmpty())
        Q_EMIT showHistoryRequested();
    // "default" (a click on the notification itself) and anything else: nothing.
}

void TidyNotifier::notificationClosed(const QDBusMessage &message)
{
    if (!fromServer(message))
        return;
    const QList<QVariant> arguments = message.arguments();
    if (arguments.isEmpty() || arguments[0].metaType() != QMetaType::fromType<uint>())
        return;
    const uint id = arguments[0].toUInt();
    const auto posted = m_posted.constFind(id);
    if (posted == m_posted.constEnd())
        return;
    // A closed notification cannot be replaced: the next post of the batch shows anew.
    m_serverIds.remove(posted->identifier);
    m_posted.erase(posted);
}

void TidyNotifier::forgetServer()
{
    m_server.clear();
    m_capabilities.reset();
    m_serverIds.clear();
    m_posted.clear();
}
