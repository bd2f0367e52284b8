#pragma once

#include "WakeTimer.h"

#include "engine/CancelToken.h"
#include "engine/EngineInterfaces.h"
#include "engine/EngineTypes.h"
#include "watch/FolderWatcher.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

// Decides when the engine scans: on request after an optional delay, on every tick
// of the folder watcher, and at the date the last plan names as the next moment a
// waiting file becomes eligible. At most one scan runs for the current generation;
// every outcome is emitted as `delivered`, marked current or stale. Main thread only.
class ScanScheduler final : public QObject
{
    Q_OBJECT

public:
    // `scanner` must outlive the scheduler.
    explicit ScanScheduler(ScanPerforming &scanner, QObject *parent = nullptr);

    // Read when a scan begins, after its delay; none means no scan runs.
    [[nodiscard]] const std::optional<ScanRequest> &request() const { return m_request; }
    void setRequest(std::optional<ScanRequest> request) { m_request = std::move(request); }

    // The date of the armed wake. Left as it is when the wake fires.
    [[nodiscard]] std::optional<QDateTime> nextWake() const { return m_nextWake; }

    [[nodiscard]] bool isScanning() const { return m_isScanning; }
    // True while a scan asked for waits for its delay (or for the next turn of the
    // event loop); once false, that scan has started or found no request.
    [[nodiscard]] bool isWaiting() const { return m_delay.isActive(); }
    // Emits scanningChanged on a change only.
    void setScanning(bool scanning);

    // Scans after `delay`, replacing the scan that is waiting or running; a burst of
    // calls within a delay gives one scan. A delay of zero or less scans on the next
    // turn of the event loop.
    void scan(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Stops the waiting or running scan and makes any outcome still to come stale.
    // Leaves the wake, the observed watcher and the request alone. Gives the new generation.
    qint64 cancel();
    // Every tick of `watcher` starts a new scan on the next turn of the event loop,
    // never inside the watcher's signal; ticks that come before then give one scan.
    // A tick not yet taken is dropped once the watcher stops or goes, or another (or
    // none) is observed; observing the same watcher again keeps it. None ends the
    // observing only: a waiting or running scan goes on.
    void observe(const FolderWatcher *watcher);
    // Replaces the wake: at `date` (at once when it has passed) a scan starts; none clears it.
    void scheduleWake(std::optional<QDateTime> date);
    // Cancels the scan, ends the observing of the watcher and clears the wake; the
    // request stays.
    void stop();

Q_SIGNALS:
    // Emitted once per real change, also from cancel().
    void scanningChanged(bool scanning);
    // Every outcome of a scan, the stale ones too: a stale outcome may still carry an
    // automatic tidy that happened. For a current one the wake is armed and the
    // scanning flag cleared before this is emitted. Receivers may release the scheduler.
    void delivered(const ScanOutcome &outcome, bool isCurrent);

private:
    QCoro::Task<> runScan(qint64 generation);
    void noteTick();
    void takeTick();

    ScanPerforming &m_scanner;
    std::optional<ScanRequest> m_request;
    std::optional<QDateTime> m_nextWake;
    bool m_isScanning = false;
    qint64 m_generation = 0;

    // The delay of the scan that is waiting, and the generation it was asked under.
    QTimer m_delay;
    qint64 m_delayedGeneration = 0;
    // The running scan's stop request; cleared once its outcome is delivered as current.
    std::optional<CancelToken> m_running;
    WakeTimer m_wake;
    QPointer<const FolderWatcher> m_watcher;
    QMetaObject::Connection m_ticks;
    // A tick has come and its scan is still to start.
    bool m_tickPending = false;
};
