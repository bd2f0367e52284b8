// Quitting waits for the work in flight: the engine's queue and the rule saves, within
// a bound, after stopping every scan.

#include "QuitSequence.h"

#include "FakeEngine.h"
#include "ReviewFixtures.h"
#include "TestEnvironment.h"
#include "WiredModels.h"

#include <QSignalSpy>

#include <memory>

namespace {

// The engine's running job ends only when the test says so: the drain queued behind it
// is held until released.
void holdEngine(WiredModels &models)
{
    // With no answer set, an availability query stays open in availabilityCalls until
    // finishEngineJobs() releases it. Call this before quit(), which is what makes the query.
    models.engine.answerUndoAvailability = nullptr;
}

// Releases the calls recorded so far, so it has an effect only after quit() has asked. The empty
// answer fits the drain, which asks about no entries.
void finishEngineJobs(WiredModels &models)
{
    for (const std::shared_ptr<FakeEngine::AvailabilityCall> &call : std::as_const(models.engine.availabilityCalls))
        call->release({});
}

// A rule save that takes as long as the test wants.
class SlowRuleSaving final : public RuleSaving
{
public:
    // Records the call before suspending, so a test can find it in saves and release it with the
    // result it wants. The rules themselves are not kept; the 0 only fills the call's argument
    // slot.
    QCoro::Task<std::optional<RuleSaveError>> save(QList<Rule>) override
    {
        auto call = std::make_shared<SaveCall>(0);
        saves.append(call);
        co_return co_await SaveCall::answer(call);
    }

    using SaveCall = FakeCall<int, std::optional<RuleSaveError>>;
    QList<std::shared_ptr<SaveCall>> saves;
};

// Lets queued resumptions run without waiting for a timer.
void turnLoop()
{
    // A resumed coroutine can post further events, so one pass may not be enough. The fixed count
    // also lets a test go on to check that nothing happened.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Each test watches finished, whose bool tells how the wait ended: true when the work completed,
// false when the bound cut it short.
class TestQuitSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopsScanningThenWaitsForTheEngine()
    {
        WiredModels models(QDateTime::currentDateTimeUtc());
        // Set first, so that the missing request after quit() shows it was withdrawn.
        models.review->setScanRequest(ScanRequest{});
        holdEngine(models);
        QuitSequence quitting(*models.review, models.engine, *models.rules);
        QSignalSpy finished(&quitting, &QuitSequence::finished);

        quitting.quit();
        QVERIFY(quitting.isQuitting());
        // Nothing new may start behind the drain: no request, no scan.
        QVERIFY(!models.review->scanRequest());
        models.review->scan();
        turnLoop();
        QVERIFY(models.engine.scans.isEmpty());

        // The drain is a single availability query with an empty list: it changes nothing, but its
        // answer comes only after the jobs queued before it.
        QCOMPARE(models.engine.availabilityCalls.size(), 1);
        QVERIFY(models.engine.availabilityCalls.constFirst()->arguments().isEmpty());
        QVERIFY(finished.isEmpty());
        finishEngineJobs(models);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    }

    void waitsForTheRuleSaves()
    {
        // The engine is not held here, so only the unfinished rule save can keep finished back.
        WiredModels models(QDateTime::currentDateTimeUtc());
        auto saving = std::make_shared<SlowRuleSaving>();
        RuleBook rules(saving, ReviewFixtures::locations(), &models.health);
        // Starting from an empty list makes restoreDefaults() a real change, and its save is
        // already under way when the call returns.
        rules.apply(RuleStore::Loaded{.rules = {}});
        rules.restoreDefaults();
        QCOMPARE(saving->saves.size(), 1);

        QuitSequence quitting(*models.review, models.engine, rules);
        QSignalSpy finished(&quitting, &QuitSequence::finished);
        quitting.quit();
        turnLoop();
        QVERIFY(finished.isEmpty());

        // No error means the save succeeded.
        saving->saves.constFirst()->release(std::nullopt);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    }

    void boundEndsAWaitThatDoesNotEnd()
    {
        WiredModels models(QDateTime::currentDateTimeUtc());
        holdEngine(models);
        QuitSequence quitting(*models.review, models.engine, *models.rules, std::chrono::milliseconds(50));
        QSignalSpy finished(&quitting, &QuitSequence::finished);

        // Must come before quit(): QtTest also fails the test if the expected warning never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Quitting after 50 ms")));
        quitting.quit();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);

        // The engine finishing afterwards says nothing more.
        finishEngineJobs(models);
        // Gives a late resumption both event passes and real time to emit a second finished.
        turnLoop();
        QTest::qWait(20);
        QCOMPARE(finished.size(), 1);
    }

    void secondQuitWhileWaitingChangesNothing()
    {
        WiredModels models(QDateTime::currentDateTimeUtc());
        holdEngine(models);
        QuitSequence quitting(*models.review, models.engine, *models.rules);
        QSignalSpy finished(&quitting, &QuitSequence::finished);
        QSignalSpy quittingChanged(&quitting, &QuitSequence::isQuittingChanged);

        quitting.quit();
        quitting.quit();
        QCOMPARE(models.engine.availabilityCalls.size(), 1);
        QCOMPARE(quittingChanged.size(), 1);
        finishEngineJobs(models);
        QTRY_COMPARE(finished.size(), 1);
        // A call after the end must be as harmless as one during the wait: finished stays at one
        // emission.
        quitting.quit();
        turnLoop();
        QCOMPARE(finished.size(), 1);
    }
};

ZIRU_TEST_MAIN(TestQuitSequence)
#include "tst_QuitSequence.moc"
