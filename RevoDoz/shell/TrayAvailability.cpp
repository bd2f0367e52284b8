/*
 * Works out whether a tray icon can be shown by asking the StatusNotifier watcher on the session
 * bus if a host is registered. The question is asked at construction and again whenever the
 * watcher's owner changes or a host comes or goes. Answers arrive asynchronously and are turned
 * into a state, with a grace timer holding back an early "no" while the state is still undecided.
 */
#include "TrayAvailability.h"

#include "ShellLogging.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QSystemTrayIcon>

namespace {

const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

TrayAvailability::TrayAvailability(QDBusConnection bus, int graceMs, PlatformProbe probe, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_probe(probe ? std::move(probe) : PlatformProbe(&QSystemTrayIcon::isSystemTrayAvailable))
{
    m_grace.setSingleShot(true);
    m_grace.setInterval(graceMs);
    // Ends the wait if no tray was found: a "no" during the grace period changed nothing, so the
    // state is still Deciding.
    connect(&m_grace, &QTimer::timeout, this, [this] {
        if (m_state == State::Deciding)
            setState(State::Absent);
    });

    if (!m_bus.isConnected()) {
        qCInfo(lcShell) << "No session bus: no tray";
        // Set directly, as nobody can be connected to the signal during construction. Without a
        // bus nothing is watched, so this state is final.
        m_state = State::Absent;
        return;
    }

    m_serviceWatcher = new QDBusServiceWatcher(watcherService, m_bus,
        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayAvailability::check);
    // Signals of whichever process owns the name, now or later.
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        // Connected by name through the SLOT macro, so check() must stay a declared slot.
        m_bus.connect(watcherService, watcherPath, watcherInterface, QString::fromLatin1(signal),
                      this, SLOT(check()));
    }
    // Started before the first question, because onHostAnswer() tells a grace period by the
    // running timer. With 0 it never starts and the first "no" counts.
    if (graceMs > 0)
        m_grace.start();
    check();
}

void TrayAvailability::check()
{
    // Only the newest question counts: an owner change can overtake an answer on its way.
    const quint64 generation = ++m_generation;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // If two questions are out, numbered 1 and 2, the counter stands at 2 and the answer to 1
        // is dropped.
        if (generation != m_generation)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            // No watcher on the bus is the common case on desktops without a tray.
            qCDebug(lcShell) << "No StatusNotifier watcher:" << reply.error().message();
            onHostAnswer(false);
            return;
        }
        onHostAnswer(reply.value().variant().toBool());
    });
}

void TrayAvailability::onHostAnswer(bool hostRegistered)
{
    // Qt's check runs only with a host present, so its per-process answer is the right one.
    if (hostRegistered && m_probe()) {
        // Stopping the timer ends the grace period for good, so a host that leaves later makes the
        // state Absent at once.
        m_grace.stop();
        setState(State::Available);
        return;
    }
    if (hostRegistered)
        qCInfo(lcShell) << "A tray host is registered but this platform cannot show a tray icon";
    // Still within the grace period: wait for a host signal or the timeout to decide.
    if (m_state == State::Deciding && m_grace.isActive())
        return;
    setState(State::Absent);
}

void TrayAvailability::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    qCInfo(lcShell) << "Tray" << state;
    emit stateChanged();
}
