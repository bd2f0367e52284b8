#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;

// Fires once at a wall-clock date, also when the machine slept through it: the date
// is armed on the real-time clock as an absolute time, not as an interval that would
// stop counting during sleep. A date in the past fires at once. Main thread only.
class WakeTimer : public QObject
{
    Q_OBJECT

public:
    explicit WakeTimer(QObject *parent = nullptr);
    ~WakeTimer() override;

    WakeTimer(const WakeTimer &) = delete;
    WakeTimer &operator=(const WakeTimer &) = delete;

    // Replaces any armed date. An invalid date counts as now.
    void arm(const QDateTime &date);
    void disarm();
    [[nodiscard]] bool isArmed() const { return m_armed; }

Q_SIGNALS:
    void fired();

private:
    void expired();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_armed = false;
};
