#pragma once

#include "WakeTimer.h"

#include "engine/CancelToken.h"
#include "engine/EngineInterfaces.h"
#include "engine/EngineTypes.h"
#include "watch/TickStream.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

// Decides when the engine scans: on request after an optional delay, on every tick
// of the folder watcher, and at the date the last plan names as the next moment a
// waiting file becomes eligible. At most one scan runs for the current generation;
// every outcome is handed to the owner marked current or stale. Main thread only.
class ScanScheduler final : public QObject
{
    Q_OBJECT

public:
    using Deliver = std::function<void(const ScanOutcome &outcome, bool isCurrent)>;

    // `scanner` must outlive the scheduler.
    ScanScheduler(ScanPerforming &scanner, Deliver deliver, QObject *parent = nullptr);

    // Read when a scan begins, after its delay; none means no scan runs.
    [[nodiscard]] const std::optional<ScanRequest> &request() const { return m_request; }
    void setRequest(std::optional<ScanRequest> request) { m_request = std::move(request); }

    // The date of the armed wake. Left as it is when the wake fires.
    [[nodiscard]] std::optional<QDateTime> nextWake() const { return m_nextWake; }

    [[nodiscard]] bool isScanning() const { return m_isScanning; }
    // True while a scan asked for waits for its delay (or for the next turn of the
    // event loop); once false, that scan has started or found no request.
    [[nodiscard]] bool isWaiting() const { return m_delay.isActive(); }
    // Calls onScanningChange on a change only.
    void setScanning(bool scanning);
    void setOnScanningChange(std::function<void(bool)> onScanningChange)
    {
        m_onScanningChange = std::move(onScanningChange);
    }

    // Scans after `delay`, replacing the scan that is waiting or running; a burst of
    // calls within a delay gives one scan. A delay of zero or less scans on the next
    // turn of the event loop.
    void scan(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Stops the waiting or running scan and makes any outcome still to come stale.
    // Leaves the wake, the watcher loop and the request alone. Gives the new generation.
    qint64 cancel();
    // Every tick of `ticks` starts a new scan at once; none ends the current loop.
    void observe(std::optional<TickStream> ticks);
    // Replaces the wake: at `date` (at once when it has passed) a scan starts; none clears it.
    void scheduleWake(std::optional<QDateTime> date);
    // Cancels the scan, ends the watcher loop and clears the wake; the request stays.
    void stop();

private:
    QCoro::Task<> runScan(qint64 generation);
    QCoro::Task<> consumeTicks(TickStream ticks, quint64 loop);

    ScanPerforming &m_scanner;
    Deliver m_deliver;
    std::optional<ScanRequest> m_request;
    std::optional<QDateTime> m_nextWake;
    bool m_isScanning = false;
    std::function<void(bool)> m_onScanningChange;
    qint64 m_generation = 0;

    // The delay of the scan that is waiting, and the generation it was asked under.
    QTimer m_delay;
    qint64 m_delayedGeneration = 0;
    // The running scan's stop request; cleared once its outcome is delivered as current.
    std::optional<CancelToken> m_running;
    WakeTimer m_wake;
    // Only the loop with the newest number takes ticks.
    quint64 m_ticksLoop = 0;
};
