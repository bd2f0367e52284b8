#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

// What a panel's tray offers on the session bus: org.kde.StatusNotifierWatcher at
// /StatusNotifierWatcher. Qt reads IsStatusNotifierHostRegistered through introspection, which
// the exported object answers itself. Registered items are recorded as "service path".
class FakeStatusNotifierWatcherObject : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit FakeStatusNotifierWatcherObject(bool hostRegistered);

    [[nodiscard]] bool isHostRegistered() const;
    [[nodiscard]] QStringList registeredItems() const;
    [[nodiscard]] int protocolVersion() const { return 0; }
    void setHostRegistered();

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &serviceOrPath);
    void RegisterStatusNotifierHost(const QString &service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    mutable QMutex m_mutex;
    bool m_hostRegistered = false;
    QStringList m_items;
};

// Runs the watcher on its own thread and bus connection, so that a process can both own a
// tray icon and be its tray: Qt asks the watcher with blocking calls from the main thread.
class FakeStatusNotifierWatcher
{
public:
    // Joins the session bus of DBUS_SESSION_BUS_ADDRESS and takes the watcher's name.
    explicit FakeStatusNotifierWatcher(bool hostRegistered = true);
    ~FakeStatusNotifierWatcher();
    FakeStatusNotifierWatcher(const FakeStatusNotifierWatcher &) = delete;
    FakeStatusNotifierWatcher &operator=(const FakeStatusNotifierWatcher &) = delete;

    [[nodiscard]] bool ownsName() const { return m_ownsName; }
    // A host (the panel) registers after the watcher came up.
    void registerHost();
    [[nodiscard]] QStringList registeredItems() const;

private:
    QThread m_thread;
    QString m_connectionName;
    FakeStatusNotifierWatcherObject *m_object = nullptr;
    bool m_ownsName = false;
};
