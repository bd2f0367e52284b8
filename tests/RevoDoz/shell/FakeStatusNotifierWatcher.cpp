/*
 * Runs a tray watcher on the session bus from a thread of its own, so a test thread blocked in a
 * D-Bus call can still be answered. The outer class starts the thread, hands its work over to it
 * and waits for the result. The inner object keeps the host flag and the item list under a mutex,
 * because the test thread reads the list directly.
 */
#include "FakeStatusNotifierWatcher.h"

#include <QAtomicInt>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMutexLocker>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
// Gives each watcher in the process its own connection name, so a new one never picks up an
// earlier one's connection.
QAtomicInt connectionSerial;

} // namespace

FakeStatusNotifierWatcherObject::FakeStatusNotifierWatcherObject(bool hostRegistered)
    : m_hostRegistered(hostRegistered)
{
}

bool FakeStatusNotifierWatcherObject::isHostRegistered() const
{
    QMutexLocker lock(&m_mutex);
    return m_hostRegistered;
}

QStringList FakeStatusNotifierWatcherObject::registeredItems() const
{
    QMutexLocker lock(&m_mutex);
    return m_items;
}

// The lock ends before the signal goes out: a directly connected slot that calls a getter would
// otherwise deadlock on the non-recursive mutex.
void FakeStatusNotifierWatcherObject::setHostRegistered()
{
    {
        QMutexLocker lock(&m_mutex);
        m_hostRegistered = true;
    }
    emit StatusNotifierHostRegistered();
}

// A path "/Item" sent from ":1.7" is stored as ":1.7 /Item"; a name "org.example.App" becomes
// "org.example.App /StatusNotifierItem".
void FakeStatusNotifierWatcherObject::RegisterStatusNotifierItem(const QString &serviceOrPath)
{
    // The StatusNotifierItem protocol allows a bus name (object at /StatusNotifierItem) or a path
    // on the caller's own connection.
    const QString item = serviceOrPath.startsWith(QLatin1Char('/'))
        ? message().service() + QLatin1Char(' ') + serviceOrPath
        : serviceOrPath + QStringLiteral(" /StatusNotifierItem");
    {
        QMutexLocker lock(&m_mutex);
        m_items.append(item);
    }
    emit StatusNotifierItemRegistered(item);
}

void FakeStatusNotifierWatcherObject::RegisterStatusNotifierHost(const QString &)
{
    setHostRegistered();
}

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(bool hostRegistered)
    : m_connectionName(QStringLiteral("fake-status-notifier-watcher-%1").arg(connectionSerial.fetchAndAddRelaxed(1)))
{
    m_thread.start();
    m_object = new FakeStatusNotifierWatcherObject(hostRegistered);
    m_object->moveToThread(&m_thread);
    // Blocks until the worker has run this, so `m_ownsName` is settled when the constructor
    // returns. The name is claimed only once the object is registered.
    QMetaObject::invokeMethod(m_object, [this] {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
        m_ownsName = bus.isConnected()
            && bus.registerObject(watcherPath, m_object, QDBusConnection::ExportAllContents)
            && bus.registerService(watcherService);
    }, Qt::BlockingQueuedConnection);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher()
{
    // The name goes first, so that watchers of the bus see the tray leave.
    QDBusConnection bus(m_connectionName);
    bus.unregisterService(watcherService);
    bus.unregisterObject(watcherPath);
    // Posted before the thread quits, so the object is destroyed on its own thread, at the latest
    // as that thread finishes.
    m_object->deleteLater();
    m_thread.quit();
    m_thread.wait();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void FakeStatusNotifierWatcher::registerHost()
{
    QMetaObject::invokeMethod(m_object, [this] { m_object->setHostRegistered(); }, Qt::BlockingQueuedConnection);
}

QStringList FakeStatusNotifierWatcher::registeredItems() const
{
    return m_object->registeredItems();
}
