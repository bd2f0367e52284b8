#include "ScanScheduler.h"

#include "FreedMemory.h"

#include <algorithm>
#include <utility>

ScanScheduler::ScanScheduler(ScanPerforming &scanner, QObject *parent) : QObject(parent), m_scanner(scanner)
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
    Q_EMIT scanningChanged(scanning);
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
    // A receiver of scanningChanged may have started another scan or released the scheduler.
    if (!self || generation != m_generation)
        co_return;
    const CancelToken cancelToken;
    m_running = cancelToken;

    // From the event loop, once the scan's burst, its result's copies and whatever the
    // receivers built from it in passing have been freed.
    const struct ReleaseFreedMemory
    {
        ~ReleaseFreedMemory() { QTimer::singleShot(0, [] { FreedMemory::release(); }); }
    } releaseAtEnd;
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
    Q_EMIT delivered(*outcome, isCurrent);
}

void ScanScheduler::observe(const FolderWatcher *watcher)
{
    if (watcher && watcher == m_watcher && m_ticks)
        return;
    disconnect(m_ticks);
    m_ticks = {};
    m_tickPending = false;
    m_watcher = watcher;
    if (watcher)
        m_ticks = connect(watcher, &FolderWatcher::ticked, this, &ScanScheduler::noteTick, Qt::DirectConnection);
}

void ScanScheduler::noteTick()
{
    if (m_tickPending)
        return;
    m_tickPending = true;
    // Taken from the event loop: a scan started inside the watcher's signal would run the
    // owner's code there, and the owner may release the watcher.
    QMetaObject::invokeMethod(this, &ScanScheduler::takeTick, Qt::QueuedConnection);
}

void ScanScheduler::takeTick()
{
    // Cleared by observing another watcher, or already taken by an earlier call.
    if (!std::exchange(m_tickPending, false))
        return;
    if (!m_watcher || !m_watcher->isRunning())
        return;
    scan();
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
    observe(nullptr);
    scheduleWake(std::nullopt);
}
