#pragma once

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The time that texts like "Just now", "5 min. ago" or "Today at 9:41" are measured from.
// While running it is read again at the start of every minute of the local time (so
// "Today" turns into "Yesterday" at midnight) and at every whole minute after `since`
// (so "Just now" turns into "1 min. ago" exactly a minute after the event), and nothing
// else reads the time in between. Main thread only.
class MinuteClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    // The event relative times count from; none (an invalid date) for wall-clock minutes only.
    Q_PROPERTY(QDateTime since READ since WRITE setSince NOTIFY sinceChanged)
    // Where the time is read: a function that returns a Date; the system clock when unset.
    Q_PROPERTY(QJSValue clock READ clock WRITE setClock NOTIFY clockChanged)
    // How long until the next reading, in milliseconds; -1 while stopped.
    Q_PROPERTY(int nextTickIn READ nextTickIn NOTIFY nextTickInChanged)

public:
    explicit MinuteClock(QObject *parent = nullptr);

    [[nodiscard]] QDateTime now() const { return m_now; }
    [[nodiscard]] bool isRunning() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] QDateTime since() const { return m_since; }
    void setSince(const QDateTime &since);
    [[nodiscard]] QJSValue clock() const { return m_clock; }
    void setClock(const QJSValue &clock);
    [[nodiscard]] int nextTickIn() const { return m_nextTickIn; }

    // Reads the time now and, while running, waits for the next minute to begin.
    Q_INVOKABLE void refresh();

    // Milliseconds from `now` to the next start of a local minute, or of a whole minute
    // after `since` when that comes first. Always at least 1.
    [[nodiscard]] static qint64 untilNextTick(const QDateTime &now, const QDateTime &since);

Q_SIGNALS:
    void nowChanged();
    void runningChanged();
    void sinceChanged();
    void clockChanged();
    void nextTickInChanged();

private:
    [[nodiscard]] QDateTime read() const;
    void arm();
    void setNextTickIn(int ms);

    QDateTime m_now;
    QDateTime m_since;
    QJSValue m_clock;
    QTimer m_timer;
    int m_nextTickIn = -1;
    bool m_running = false;
};
