#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <functional>

class QDBusServiceWatcher;

// Whether a StatusNotifier tray is there to show our icon, followed for the life of the
// process.
//
// Qt decides once per process whether StatusNotifierItem trays exist: the first
// QSystemTrayIcon (or isSystemTrayAvailable()) made while no host is registered leaves every
// later icon without one. So this asks the session bus itself and consults Qt only once a host
// is registered, and it follows the StatusNotifierWatcher and its hosts coming and going.
class TrayAvailability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State {
        Deciding,  // waiting for a tray that may still appear (start at login)
        Available,
        Absent,
    };
    Q_ENUM(State)

    // Whether the platform can show a tray icon once a host is there (Qt's check by default;
    // false on the offscreen platform).
    using PlatformProbe = std::function<bool()>;

    // How long to wait for a tray when started at login (--background).
    static constexpr int loginGraceMs = 5000;

    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

    // `graceMs`: how long to wait for a tray before the first answer may be Absent; started at
    // login the panel may come up after us.
    TrayAvailability(QDBusConnection bus, int graceMs, PlatformProbe probe = {}, QObject *parent = nullptr);

    [[nodiscard]] State state() const { return m_state; }

signals:
    void stateChanged();

private Q_SLOTS:
    void check();

private:
    void onHostAnswer(bool hostRegistered);
    void setState(State state);

    QDBusConnection m_bus;
    PlatformProbe m_probe;
    QDBusServiceWatcher *m_serviceWatcher = nullptr;
    QTimer m_grace;
    State m_state = State::Deciding;
    quint64 m_generation = 0;
};
