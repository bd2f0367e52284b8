/*
 * Tests when a ScanScheduler starts scans, what it hands to its owner and how it gives them up. A
 * scan can come from a direct call with an optional delay, from the wake date of an earlier
 * outcome or from a tick of the observed folder watcher. The Harness connects the scheduler to a
 * FakeEngine, which holds each scan until the test releases an answer, and records the signals in
 * the order they come. Scans start from the event loop, so the tests wait with QTRY macros for
 * something to happen and with a fixed qWait to show that nothing does.
 */
#include "TestEnvironment.h"

#include "FakeEngine.h"
#include "ScanScheduler.h"

#include "watch/FolderWatcher.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Filled inside the delivered handler, so nextWake and isScanning are the values at that moment;
// read after the test's wait, they could already have moved on.
struct Delivery
{
    ScanOutcome outcome;
    bool isCurrent = false;
    // What the owner sees while taking the outcome.
    std::optional<QDateTime> nextWake;
    bool isScanning = false;
};

// An outcome whose one set field is the date at which the scheduler should wake again;
// std::nullopt asks for no wake.
ScanOutcome outcomeWaking(std::optional<QDateTime> nextEligibleDate)
{
    ScanOutcome outcome;
    outcome.plan.nextEligibleDate = std::move(nextEligibleDate);
    return outcome;
}

// autoTidy serves as a mark here: it lets a test tell which of two requests reached the engine.
ScanRequest requestWithAutoTidy(bool autoTidy)
{
    ScanRequest request;
    request.autoTidy = autoTidy;
    return request;
}

QDateTime inMilliseconds(qint64 msecs)
{
    return QDateTime::currentDateTimeUtc().addMSecs(msecs);
}

// The scheduler wired to a fake engine, recording what its owner would see.
struct Harness
{
    FakeEngine engine;
    QList<Delivery> deliveries;
    QList<bool> scanningChanges;
    QList<QDateTime> scanStarts;
    std::unique_ptr<ScanScheduler> scheduler;

    explicit Harness(std::optional<ScanRequest> request = ScanRequest{})
    {
        // Created and connected before the request is set, so that nothing the scheduler signals
        // from then on goes unrecorded.
        scheduler = std::make_unique<ScanScheduler>(engine);
        QObject::connect(scheduler.get(), &ScanScheduler::delivered, [this](const ScanOutcome &outcome, bool isCurrent) {
            deliveries.append({outcome, isCurrent, scheduler->nextWake(), scheduler->isScanning()});
        });
        QObject::connect(scheduler.get(), &ScanScheduler::scanningChanged, [this](bool scanning) {
            scanningChanges.append(scanning);
            // The start time is taken at the rising edge alone, so scanStarts has one entry for
            // each true in scanningChanges.
            if (scanning)
                scanStarts.append(QDateTime::currentDateTimeUtc());
        });
        scheduler->setRequest(std::move(request));
    }
};

// A running watcher on an empty temporary folder whose ticks the test gives itself.
// Its latency is long, so that nothing the system reports ticks in between.
struct Ticking
{
    QTemporaryDir folder;
    FolderWatcher watcher{{folder.path()}, 3600.0};

    // Emits the watcher's own signal directly, so a tick comes exactly when the test wants it,
    // with no file change and no latency involved.
    void tick() { Q_EMIT watcher.ticked(); }
};

} // namespace

class TestScanScheduler : public QObject
{
    Q_OBJECT

private slots:
    void scansWithTheRequestAndDeliversCurrentOutcome()
    {
        Harness harness(requestWithAutoTidy(true));
        QSignalSpy deliveredSpy(harness.scheduler.get(), &ScanScheduler::delivered);
        QSignalSpy scanningSpy(harness.scheduler.get(), &ScanScheduler::scanningChanged);
        harness.scheduler->scan();
        // scan() only asks for a scan; the engine gets it once the event loop runs, which the
        // waiting macro takes care of.
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        QCOMPARE(harness.engine.scans[0]->arguments().request, requestWithAutoTidy(true));
        QVERIFY(harness.scheduler->isScanning());

        const QDateTime wake = inMilliseconds(3'600'000);
        harness.engine.releaseLastScan(outcomeWaking(wake));
        QTRY_COMPARE(harness.deliveries.size(), 1);
        // The signal's arguments survive a copy into a variant, as a queued receiver needs.
        QCOMPARE(deliveredSpy.size(), 1);
        QCOMPARE(deliveredSpy[0][0].value<ScanOutcome>(), outcomeWaking(wake));
        QCOMPARE(deliveredSpy[0][1].toBool(), true);
        QCOMPARE(scanningSpy.size(), 2);
        const Delivery &delivered = harness.deliveries[0];
        QVERIFY(delivered.isCurrent);
        QCOMPARE(delivered.outcome, outcomeWaking(wake));
        // The wake is armed and the flag cleared before the owner takes the outcome.
        QCOMPARE(delivered.nextWake, std::optional(wake));
        QVERIFY(!delivered.isScanning);
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false}));
        // A scan that ran to its end must not find its token cancelled afterwards.
        QVERIFY(!harness.engine.scans[0]->arguments().cancel.isCancelled());
    }

    void scanDelays_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addRow("zero") << 0;
        QTest::addRow("negative") << -500;
    }

    void scanDelays()
    {
        QFETCH(int, delayMs);
        Harness harness;
        // A negative delay counts as none, so after one round of events both rows have exactly one
        // scan.
        harness.scheduler->scan(std::chrono::milliseconds(delayMs));
        // No sleep: the scan starts on the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(harness.engine.scans.size(), 1);
    }

    void nothingWhileTheRequestIsNone()
    {
        Harness harness(std::nullopt);
        const QDateTime wake = inMilliseconds(3'600'000);
        // A wake date can be set without a request and must still be there at the end: a scan that
        // finds no request leaves it alone.
        harness.scheduler->scheduleWake(wake);
        harness.scheduler->scan();
        // Replaces the immediate scan above with one that waits, which gives isWaiting() something
        // to end and the test a point at which the request has been looked up.
        harness.scheduler->scan(20ms);
        // Once the delay has run out, the scan has found no request.
        QTRY_VERIFY(!harness.scheduler->isWaiting());
        QVERIFY(harness.engine.scans.isEmpty());
        QVERIFY(harness.scanningChanges.isEmpty());
        QVERIFY(harness.deliveries.isEmpty());
        QCOMPARE(harness.scheduler->nextWake(), std::optional(wake));
    }

    void noOutcomeDeliversNothing()
    {
        Harness harness;
        const QDateTime wake = inMilliseconds(3'600'000);
        harness.scheduler->scheduleWake(wake);
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        // An answer without an outcome ends the scan: the flag falls, but nothing is delivered.
        // The wake set before the scan stays armed, because there is no newer date to replace it.
        harness.engine.releaseLastScan(std::nullopt);
        QTRY_VERIFY(harness.engine.scans[0]->isAnswered());
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false}));
        QVERIFY(harness.deliveries.isEmpty());
        QCOMPARE(harness.scheduler->nextWake(), std::optional(wake));
    }

    void delayReplacedByNewerScan()
    {
        Harness harness(requestWithAutoTidy(false));
        QElapsedTimer clock;
        // Started before either scan is asked for, so the 600 ms measured below can't come out
        // short.
        clock.start();
        harness.scheduler->scan(100ms);
        harness.scheduler->setRequest(requestWithAutoTidy(true));
        harness.scheduler->scan(600ms);
        // Long enough for the 100 ms delay to pass, well short of the 600 ms one. On a slow
        // machine the wait may overrun, and then the second scan may rightly have started, which
        // is why the check below looks at the clock first.
        QTest::qWait(300);
        // The first delay has run out by now, but was replaced.
        if (clock.elapsed() < 600)
            QVERIFY(harness.engine.scans.isEmpty());
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        QVERIFY(clock.elapsed() >= 600);
        // Nothing else waits to scan.
        QVERIFY(!harness.scheduler->isWaiting());
        QCOMPARE(harness.engine.scans.size(), 1);
        // The scan carries the request set after the first delay began, and there was one scan, so
        // the older request never reached the engine.
        QCOMPARE(harness.engine.scans[0]->arguments().request, requestWithAutoTidy(true));
        QCOMPARE(harness.scanningChanges, QList<bool>{true});
    }

    void tickCancelsRunningScanAndItsOutcomeIsStale()
    {
        Harness harness;
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);

        // The tick gives up the running scan and starts another. The owner sees the flag fall and
        // rise again, so scanningChanges reads true, false, true, although the engine has not
        // answered the first scan yet.
        ticks.tick();
        QTRY_COMPARE(harness.engine.scans.size(), 2);
        QVERIFY(harness.engine.scans[0]->arguments().cancel.isCancelled());
        QVERIFY(!harness.engine.scans[1]->arguments().cancel.isCancelled());
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false, true}));

        // The engine was past its last check: the first outcome still comes, with its
        // automatic tidy, and is handed over as stale.
        ScanOutcome first = outcomeWaking(inMilliseconds(3'600'000));
        // The error text is a mark by which the delivered outcome can be recognised as the first
        // scan's.
        first.autoTidy = TidyResult{.entry = {}, .moves = {}, .historySaveError = u"first"_s, .history = {}};
        harness.engine.scans[0]->release(first);
        QTRY_COMPARE(harness.deliveries.size(), 1);
        QVERIFY(!harness.deliveries[0].isCurrent);
        QCOMPARE(harness.deliveries[0].outcome.autoTidy, first.autoTidy);
        // A stale outcome must not arm its wake or clear the flag: both belong to the second scan,
        // which is still running.
        QCOMPARE(harness.scheduler->nextWake(), std::nullopt);
        QVERIFY(harness.scheduler->isScanning());
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false, true}));

        // Two hours rather than one, so this date can't be mistaken for the one in the stale
        // outcome.
        const QDateTime wake = inMilliseconds(7'200'000);
        harness.engine.scans[1]->release(outcomeWaking(wake));
        QTRY_COMPARE(harness.deliveries.size(), 2);
        QVERIFY(harness.deliveries[1].isCurrent);
        QCOMPARE(harness.scheduler->nextWake(), std::optional(wake));
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false, true, false}));
    }

    void cancelMakesOutcomeStale()
    {
        Harness harness;
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        const qint64 generation = harness.scheduler->cancel();
        // Each cancel raises the generation by one, even this second call, which has no scan left
        // to give up. An outcome is current only while the generation it was started under still
        // holds.
        QCOMPARE(harness.scheduler->cancel(), generation + 1);
        QVERIFY(harness.engine.scans[0]->arguments().cancel.isCancelled());
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false}));

        // Cancelling doesn't keep the engine from answering. The outcome still reaches the owner,
        // marked as stale, and its date is not armed.
        harness.engine.releaseLastScan(outcomeWaking(inMilliseconds(3'600'000)));
        QTRY_COMPARE(harness.deliveries.size(), 1);
        QVERIFY(!harness.deliveries[0].isCurrent);
        QCOMPARE(harness.scheduler->nextWake(), std::nullopt);
        // The flag already fell at cancel(), so the late answer must not report it a second time.
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false}));
    }

    void wakeFiresAtTheNextEligibleDate()
    {
        Harness harness;
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        // Close enough that the test needn't wait long, yet still ahead when the outcome is taken.
        const QDateTime wake = inMilliseconds(200);
        harness.engine.releaseLastScan(outcomeWaking(wake));
        QTRY_COMPARE(harness.deliveries.size(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(harness.engine.scans.size(), 2, 5000);
        QCOMPARE(harness.scanStarts.size(), 2);
        // Qt's coarse timers may fire slightly early, and a scan begun before the date would not
        // find anything newly eligible. The start must therefore be at or after the wake, to the
        // millisecond.
        QVERIFY2(harness.scanStarts[1] >= wake, qPrintable(harness.scanStarts[1].toString(Qt::ISODateWithMs)));
        // Firing leaves the date; only the next current outcome replaces it.
        QCOMPARE(harness.scheduler->nextWake(), std::optional(wake));
    }

    void wakeInThePastFiresAtOnce()
    {
        Harness harness;
        // A date that has passed gives a negative wait, which must mean at once rather than no
        // wake at all.
        harness.scheduler->scheduleWake(QDateTime::currentDateTimeUtc().addDays(-1));
        QTRY_COMPARE_WITH_TIMEOUT(harness.engine.scans.size(), 1, 1000);
    }

    void wakeIsReplacedOrCleared_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("nextEligibleDate");
        QTest::addRow("a later date replaces it") << std::optional(inMilliseconds(3'600'000));
        QTest::addRow("no date clears it") << std::optional<QDateTime>();
    }

    void wakeIsReplacedOrCleared()
    {
        QFETCH(std::optional<QDateTime>, nextEligibleDate);
        Harness harness;
        // Due in 300 ms, unless the outcome released below replaces or clears it. The wait of 500
        // ms at the end covers that moment, and a wake still armed would show up as a second scan.
        harness.scheduler->scheduleWake(inMilliseconds(300));
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        harness.engine.releaseLastScan(outcomeWaking(nextEligibleDate));
        QTRY_COMPARE(harness.deliveries.size(), 1);
        QCOMPARE(harness.deliveries[0].nextWake, nextEligibleDate);
        // The earlier wake was disarmed.
        QTest::qWait(500);
        QCOMPARE(harness.engine.scans.size(), 1);
    }

    void stopClearsWakeButKeepsRequest()
    {
        Harness harness(requestWithAutoTidy(true));
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scheduleWake(inMilliseconds(150));
        // Three things are now pending or possible: a delayed scan in 50 ms, a wake in 150 ms and
        // ticks of the watcher. stop() has to end all three, and the wait of 400 ms outlasts both
        // timers.
        harness.scheduler->scan(50ms);
        harness.scheduler->stop();
        QCOMPARE(harness.scheduler->nextWake(), std::nullopt);
        ticks.tick();
        QTest::qWait(400);
        QVERIFY(harness.engine.scans.isEmpty());
        QCOMPARE(harness.scheduler->request(), std::optional(requestWithAutoTidy(true)));

        // Stopping is not final: the request was kept, so a plain scan() works again without
        // setting it anew.
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
    }

    void observingNoneEndsTheLoopOnly()
    {
        Harness harness;
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        // Unlike a tick or cancel(), this leaves the running scan alone: its token stays
        // uncancelled and the flag stays up. Just the later ticks go unheard.
        harness.scheduler->observe(nullptr);
        QVERIFY(!harness.engine.scans[0]->arguments().cancel.isCancelled());
        QVERIFY(harness.scheduler->isScanning());
        ticks.tick();
        QTest::qWait(100);
        QCOMPARE(harness.engine.scans.size(), 1);
    }

    void aNewWatcherReplacesTheOld()
    {
        Harness harness;
        Ticking first;
        Ticking second;
        harness.scheduler->observe(&first.watcher);
        harness.scheduler->observe(&second.watcher);
        // Observing the second watcher must have let go of the first, so this tick has no effect.
        first.tick();
        QTest::qWait(50);
        QVERIFY(harness.engine.scans.isEmpty());
        second.tick();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        // Observing the same watcher again still takes its ticks, once each.
        harness.scheduler->observe(&second.watcher);
        second.tick();
        QTRY_COMPARE(harness.engine.scans.size(), 2);
        // Time for the same tick to be taken twice, which would show as a third scan.
        QTest::qWait(50);
        QCOMPARE(harness.engine.scans.size(), 2);
    }

    void tickIsTakenFromTheEventLoop()
    {
        Harness harness;
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);

        // Nothing of the owner's runs inside the watcher's signal.
        ticks.tick();
        // Checked before the event loop has run again: the tick has been emitted, but the first
        // scan is still going and its token is untouched. Both change only once the loop takes the
        // tick.
        QCOMPARE(harness.scanningChanges, QList<bool>{true});
        QVERIFY(!harness.engine.scans[0]->arguments().cancel.isCancelled());
        QTRY_COMPARE(harness.engine.scans.size(), 2);
        QVERIFY(harness.engine.scans[0]->arguments().cancel.isCancelled());
    }

    void burstOfTicksGivesOneScan()
    {
        Harness harness;
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);

        for (int i = 0; i < 5; ++i)
            ticks.tick();
        QTRY_COMPARE(harness.engine.scans.size(), 2);
        QTest::qWait(100);
        QCOMPARE(harness.engine.scans.size(), 2);
        // Five ticks taken one by one would cancel and restart five times, adding a false and a
        // true for each. One pair shows that the burst was taken as a single tick.
        QCOMPARE(harness.scanningChanges, (QList<bool>{true, false, true}));
        QVERIFY(!harness.engine.scans[1]->arguments().cancel.isCancelled());
    }

    // A tick given just before one of these, and not yet taken, starts nothing.
    void tickNotYetTakenIsDropped_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("scans");
        QTest::addRow("the watcher stops") << u"stopWatcher"_s << false;
        QTest::addRow("the watcher is released") << u"releaseWatcher"_s << false;
        QTest::addRow("the scheduler stops") << u"stopScheduler"_s << false;
        QTest::addRow("observing ends") << u"observeNone"_s << false;
        QTest::addRow("another watcher is observed") << u"observeOther"_s << false;
        QTest::addRow("the same watcher is observed again, which keeps it") << u"observeSame"_s << true;
    }

    void tickNotYetTakenIsDropped()
    {
        QFETCH(QString, then);
        QFETCH(bool, scans);
        Harness harness;
        // Held by pointer so that one row can destroy the watcher while the scheduler still
        // observes it.
        auto ticks = std::make_unique<Ticking>();
        Ticking other;
        harness.scheduler->observe(&ticks->watcher);

        // The tick is emitted but waits in the event loop. The step chosen by the row runs right
        // after it, with no events handled in between, so it meets a tick that is not yet taken.
        ticks->tick();
        if (then == u"stopWatcher")
            ticks->watcher.stop();
        else if (then == u"releaseWatcher")
            ticks.reset();
        else if (then == u"stopScheduler")
            harness.scheduler->stop();
        else if (then == u"observeNone")
            harness.scheduler->observe(nullptr);
        else if (then == u"observeOther")
            harness.scheduler->observe(&other.watcher);
        else if (then == u"observeSame")
            harness.scheduler->observe(&ticks->watcher);

        QTest::qWait(100);
        QCOMPARE(harness.engine.scans.size(), scans ? 1 : 0);
    }

    void changeInTheWatchedFolderStartsAScan()
    {
        Harness harness;
        QTemporaryDir folder;
        // The one test with real file events: a short latency in place of the hour in Ticking, and
        // no tick emitted by hand.
        FolderWatcher watcher({folder.path()}, 0.1);
        harness.scheduler->observe(&watcher);
        QFile file(folder.filePath(u"a.pdf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
    }

    // The owner may drop the scheduler from inside either signal; nothing runs after.
    void receiverMayReleaseTheScheduler_data()
    {
        QTest::addColumn<bool>("onScanningStart");
        QTest::addRow("when scanning starts") << true;
        QTest::addRow("when the outcome is delivered") << false;
    }

    void receiverMayReleaseTheScheduler()
    {
        QFETCH(bool, onScanningStart);
        Harness harness;
        int afterRelease = 0;
        // Qt calls receivers in the order they were connected, so the Harness's own handlers,
        // which use the scheduler, run before these may release it.
        QObject::connect(harness.scheduler.get(), &ScanScheduler::scanningChanged, [&](bool scanning) {
            // unique_ptr::reset() empties the pointer before it deletes the object, so signals
            // sent during destruction would be counted here too.
            if (!harness.scheduler)
                ++afterRelease;
            else if (scanning && onScanningStart)
                harness.scheduler.reset();
        });
        QObject::connect(harness.scheduler.get(), &ScanScheduler::delivered, [&] {
            if (!harness.scheduler)
                ++afterRelease;
            else if (!onScanningStart)
                harness.scheduler.reset();
        });
        harness.scheduler->scan();
        // One of two things ends the wait: the scheduler is released as scanning starts, or the
        // engine gets the scan, which is then answered so that the delivered handler can release
        // it.
        QTRY_VERIFY(!harness.scheduler || !harness.engine.scans.isEmpty());
        if (harness.scheduler)
            harness.engine.releaseLastScan(outcomeWaking(inMilliseconds(100)));
        QTRY_VERIFY(!harness.scheduler);
        // Outlasts the wake of 100 ms in the outcome, which must not fire once the scheduler is
        // gone.
        QTest::qWait(300);
        QCOMPARE(afterRelease, 0);
        // Released at the start, the scheduler never asked the engine.
        QCOMPARE(harness.engine.scans.size(), onScanningStart ? 0 : 1);
    }

    void nothingHappensAfterTheSchedulerIsGone()
    {
        Harness harness;
        Ticking ticks;
        harness.scheduler->observe(&ticks.watcher);
        harness.scheduler->scheduleWake(inMilliseconds(100));
        harness.scheduler->scan();
        QTRY_COMPARE(harness.engine.scans.size(), 1);
        // Goes away with a scan in the engine, a wake in 100 ms and a watcher connected. Each is
        // then given its chance: the scan is answered, the watcher ticks and the wait passes the
        // wake date.
        harness.scheduler.reset();

        harness.engine.releaseLastScan(outcomeWaking(inMilliseconds(100)));
        ticks.tick();
        QTest::qWait(300);
        // Shows that the answer did get through on the engine's side, so the empty deliveries are
        // not just a matter of having checked too soon.
        QVERIFY(harness.engine.scans[0]->isAnswered());
        QCOMPARE(harness.engine.scans.size(), 1);
        QVERIFY(harness.deliveries.isEmpty());
    }
};

ZIRU_TEST_MAIN(TestScanScheduler)
#include "tst_ScanScheduler.moc"
