#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// A notification server (org.freedesktop.Notifications) on a connection of its own: it
// records every Notify and answers with ids as a real server does, and sends the signals
// a server sends when the user presses a button. Going away releases its name, as a
// server that quits or restarts does.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    // `connectionName` names the connection in this process; the server's ids start after `firstId`.
    FakeNotificationServer(const QString &connectionName, QStringList capabilities, uint firstId = 40);
    ~FakeNotificationServer() override;

    [[nodiscard]] bool ownsName() const { return m_ownsName; }
    // The unique name the bus gave this server's connection.
    [[nodiscard]] QString uniqueName() const { return m_bus.baseService(); }
    // The id the last Notify was answered with; 0 before any.
    [[nodiscard]] uint lastId() const { return m_lastAnswered; }

    void emitSignal(const QString &name, const QList<QVariant> &arguments);
    // The user pressed the button `action` of notification `id`.
    void invoke(uint id, const QString &action) { emitSignal(QStringLiteral("ActionInvoked"), {id, action}); }

    QList<Call> calls;

public Q_SLOTS:
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint) {}

private:
    QDBusConnection m_bus;
    QStringList m_capabilities;
    uint m_lastId;
    uint m_lastAnswered = 0;
    bool m_ownsName = false;
};

// Sends a notification server's signal from a connection of its own, as any program on
// the bus could.
void sendForgedNotificationSignal(const QString &name, const QList<QVariant> &arguments);
