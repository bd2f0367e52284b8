/*
 * Puts one object on the session bus through a connection of its own, so clients reach the
 * exported slots by real D-Bus calls. Signals go out as hand-built messages, since the class
 * declares none. The free function at the end sends the same kind of message from another
 * connection.
 */
#include "FakeNotificationServer.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

FakeNotificationServer::FakeNotificationServer(const QString &connectionName, QStringList capabilities, uint firstId)
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    , m_capabilities(std::move(capabilities))
    , m_lastId(firstId)
{
    m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
    // Claimed after the object is registered, so a client that sees the name can already call it.
    // False when another connection holds the name.
    m_ownsName = m_bus.registerService(service);
}

FakeNotificationServer::~FakeNotificationServer()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

void FakeNotificationServer::emitSignal(const QString &name, const QList<QVariant> &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, service, name);
    signal.setArguments(arguments);
    m_bus.send(signal);
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &icon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int timeout)
{
    calls.append({appName, replacesId, icon, summary, body, actions, hints, timeout});
    // With `firstId` 40, new notifications get 41, then 42; replacing 41 answers 41 again and
    // leaves the counter at 42.
    m_lastAnswered = replacesId != 0 ? replacesId : ++m_lastId;
    return m_lastAnswered;
}

void sendForgedNotificationSignal(const QString &name, const QList<QVariant> &arguments)
{
    // A different connection has a different unique name, which the receiver sees as the signal's
    // sender.
    QDBusConnection forger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("forger"));
    QDBusMessage signal = QDBusMessage::createSignal(FakeNotificationServer::path, FakeNotificationServer::service, name);
    signal.setArguments(arguments);
    forger.send(signal);
    // A round trip: the bus has routed the signal before this returns.
    forger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}
