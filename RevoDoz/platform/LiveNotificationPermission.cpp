/*
 * Works out from two questions to the session bus whether notifications can be shown. status()
 * first asks if the notification service is running and, if not, whether the bus could start it;
 * request() passes the same answer on.
 */
#include "LiveNotificationPermission.h"

#include "TidyNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCall>

#include <qcoro/qcorodbuspendingcall.h>

namespace {

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

LiveNotificationPermission::LiveNotificationPermission(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

QCoro::Task<NotificationAuthorization> LiveNotificationPermission::status()
{
    // The connection is a value: the task does not touch `this` after its first await.
    QDBusConnection bus = m_bus;
    if (!bus.isConnected())
        co_return NotificationAuthorization::notDetermined;

    QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
    hasOwner.setArguments({TidyNotifier::service});
    QDBusPendingCall owned = bus.asyncCall(hasOwner);
    const QDBusMessage ownerReply = co_await owned;
    // An error reply falls through to the second question instead of ending the check.
    if (ownerReply.type() == QDBusMessage::ReplyMessage && ownerReply.arguments().value(0).toBool())
        co_return NotificationAuthorization::allowed;

    // A service that starts on demand has no owner until its first call, so the missing owner
    // alone doesn't settle it.
    QDBusPendingCall listed = bus.asyncCall(busCall(QStringLiteral("ListActivatableNames")));
    const QDBusMessage listReply = co_await listed;
    if (listReply.type() == QDBusMessage::ReplyMessage
        && listReply.arguments().value(0).toStringList().contains(TidyNotifier::service))
        co_return NotificationAuthorization::allowed;
    co_return NotificationAuthorization::notDetermined;
}

QCoro::Task<NotificationAuthorization> LiveNotificationPermission::request()
{
    // QCoro tasks start at once, so status() copies the connection during this call, before
    // anything is awaited.
    QCoro::Task<NotificationAuthorization> reading = status();
    co_return co_await reading;
}
