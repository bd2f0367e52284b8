#include "ScanScheduler.h"

#include <QPointer>

#include <algorithm>

ScanScheduler::ScanScheduler(ScanPerforming &scanner, Deliver deliver, QObject *parent)
    : QObject(parent), m_scanner(scanner), m_deliver(std::move(deliver))
{
    m_delay.setSingleShot(true);
    m_delay.setTimerType(Qt::PreciseTimer);
    connect(&m_delay, &QTimer::timeout, this, [this] { runScan(m_delayedGeneration); });
    connect(&m_wake, &WakeTimer::fired, this, [this] { scan(); });
}

void ScanScheduler::setScanning(bool scanning)
{
    if (m_isScanning == scanning)
        return;
    m_isScanning = scanning;
    // A copy: the owner may release the scheduler from inside its callback.
    if (const auto onScanningChange = m_onScanningChange)
        onScanningChange(scanning);
}

void ScanScheduler::scan(std::chrono::milliseconds delay)
{
    m_delayedGeneration = cancel();
    m_delay.start(std::max(delay, std::chrono::milliseconds(0)));
}

qint64 ScanScheduler::cancel()
{
    m_delay.stop();
    if (m_running) {
        m_running->cancel();
        m_running.reset();
    }
    ++m_generation;
    setScanning(false);
    return m_generation;
}

QCoro::Task<> ScanScheduler::runScan(qint64 generation)
{
    if (!m_request)
        co_return;
    const QPointer<ScanScheduler> self(this);
    setScanning(true);
    // The scanning callback may have started another scan or released the scheduler.
    if (!self || generation != m_generation)
        co_return;
    const CancelToken cancelToken;
    m_running = cancelToken;

    const std::optional<ScanOutcome> outcome = co_await m_scanner.scan(*m_request, cancelToken);
    if (!self)
        co_return;
    if (generation == m_generation) {
        setScanning(false);
        if (!self)
            co_return;
    }
    if (!outcome)
        co_return;

    const bool isCurrent = generation == m_generation;
    if (isCurrent) {
        m_running.reset();
        // Armed first, so that the owner already sees the new wake when it takes the outcome.
        scheduleWake(outcome->plan.nextEligibleDate);
    }
    const Deliver deliver = m_deliver;
    deliver(*outcome, isCurrent);
}

void ScanScheduler::observe(std::optional<TickStream> ticks)
{
    ++m_ticksLoop;
    if (ticks)
        consumeTicks(*ticks, m_ticksLoop);
}

QCoro::Task<> ScanScheduler::consumeTicks(TickStream ticks, quint64 loop)
{
    const QPointer<ScanScheduler> self(this);
    for (;;) {
        QCoro::Task<bool> next = ticks.next();
        if (!co_await next)
            co_return;
        if (!self)
            co_return;
        if (loop != m_ticksLoop) {
            // Replaced while waiting: hand the tick back for a newer loop on the same stream.
            ticks.yield();
            co_return;
        }
        scan();
    }
}

void ScanScheduler::scheduleWake(std::optional<QDateTime> date)
{
    m_wake.disarm();
    m_nextWake = date;
    if (date)
        m_wake.arm(*date);
}

void ScanScheduler::stop()
{
    cancel();
    observe(std::nullopt);
    scheduleWake(std::nullopt);
}
