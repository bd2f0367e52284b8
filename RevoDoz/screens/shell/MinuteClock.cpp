/*
 * Keeps a current time and wakes itself with a single-shot timer at the next minute boundary.
 * Every refresh reads the time, announces it if it changed and, while running, arms the timer
 * again from that same reading, so the ticks form a chain. Stopping breaks the chain, and starting
 * refreshes to resume it.
 */
#include "MinuteClock.h"

namespace {

constexpr qint64 minuteMs = 60'000;

} // namespace

MinuteClock::MinuteClock(QObject *parent)
    : QObject(parent)
{
    m_now = read();
    // A coarse timer may fire a little early and read the minute before.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MinuteClock::refresh);
}

void MinuteClock::setRunning(bool running)
{
    if (m_running == running)
        return;
    // Set before the refresh, since arm() does nothing while this is false.
    m_running = running;
    Q_EMIT runningChanged();
    if (m_running) {
        // Whatever was read while stopped is stale.
        refresh();
    } else {
        m_timer.stop();
        setNextTickIn(-1);
    }
}

void MinuteClock::setSince(const QDateTime &since)
{
    if (m_since == since)
        return;
    m_since = since;
    Q_EMIT sinceChanged();
    if (m_running)
        refresh();
}

void MinuteClock::setClock(const QJSValue &clock)
{
    // Takes effect at once, even while stopped, though only a running clock arms the timer.
    m_clock = clock;
    Q_EMIT clockChanged();
    refresh();
}

void MinuteClock::refresh()
{
    const QDateTime now = read();
    if (now != m_now) {
        m_now = now;
        Q_EMIT nowChanged();
    }
    arm();
}

qint64 MinuteClock::untilNextTick(const QDateTime &now, const QDateTime &since)
{
    const QTime time = now.toLocalTime().time();
    // At 9:41:20 this is 40 s. With an event at 9:40:50 the age is 30 s, so the wait shrinks to 30
    // s.
    qint64 wait = minuteMs - (qint64(time.second()) * 1000 + time.msec());
    if (since.isValid()) {
        const qint64 age = since.msecsTo(now);
        // Before the event (a clock set back) the first whole minute is the event itself.
        const qint64 untilWhole = age < 0 ? -age % minuteMs : minuteMs - age % minuteMs;
        // Zero means the event is a whole number of minutes ahead; the wall-clock wait then
        // stands.
        if (untilWhole > 0)
            wait = std::min(wait, untilWhole);
    }
    return std::max<qint64>(wait, 1);
}

QDateTime MinuteClock::read() const
{
    if (m_clock.isCallable()) {
        const QJSValue value = m_clock.call();
        // A result that is no Date, such as a thrown error, falls back to the system clock.
        if (value.isDate())
            return value.toDateTime();
    }
    return QDateTime::currentDateTime();
}

void MinuteClock::arm()
{
    if (!m_running)
        return;
    const qint64 wait = untilNextTick(m_now, m_since);
    m_timer.start(std::chrono::milliseconds(wait));
    setNextTickIn(int(wait));
}

void MinuteClock::setNextTickIn(int ms)
{
    if (m_nextTickIn == ms)
        return;
    m_nextTickIn = ms;
    Q_EMIT nextTickInChanged();
}
