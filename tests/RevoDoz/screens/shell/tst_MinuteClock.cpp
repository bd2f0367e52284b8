// The clock behind relative times: when it reads the time next, and that it does read it
// then, across a minute and across midnight, with the time coming from a test's clock.

#include "MinuteClock.h"
#include "TestEnvironment.h"

#include <QJSEngine>
#include <QSignalSpy>

class tst_MinuteClock : public QObject
{
    Q_OBJECT

private:
    static QDateTime local(int hour, int minute, int second, int msec = 0, int day = 10)
    {
        return QDateTime(QDate(2026, 6, day), QTime(hour, minute, second, msec), Qt::LocalTime);
    }

    // A clock that reads the engine's variable `t` (milliseconds since the epoch).
    struct FakeClock
    {
        QJSEngine engine;
        QJSValue function = engine.evaluate(u"(function() { return new Date(t) })"_qs);

        void set(const QDateTime &time) { engine.globalObject().setProperty(u"t"_qs, double(time.toMSecsSinceEpoch())); }
    };

private Q_SLOTS:
    void untilNextTick_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<qint64>("wait");
        QTest::addRow("the next minute") << local(12, 0, 15, 250) << QDateTime() << qint64(44'750);
        QTest::addRow("on a minute's start: the whole next one") << local(12, 1, 0) << QDateTime() << qint64(60'000);
        QTest::addRow("the last moment of the day: midnight")
            << local(23, 59, 59, 900) << QDateTime() << qint64(100);
        QTest::addRow("a minute after the event comes first")
            << local(12, 0, 15) << local(11, 59, 45, 500) << qint64(30'500);
        QTest::addRow("the next minute comes first") << local(12, 0, 15) << local(11, 59, 5) << qint64(45'000);
        QTest::addRow("the event itself, with the clock set back")
            << local(12, 0, 15) << local(12, 0, 35) << qint64(20'000);
        QTest::addRow("never less than a millisecond") << local(12, 0, 59, 999) << QDateTime() << qint64(1);
    }

    void untilNextTick()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, since);
        QFETCH(qint64, wait);
        QCOMPARE(MinuteClock::untilNextTick(now, since), wait);
    }

    void readsAtMidnightAndNotBefore()
    {
        FakeClock fake;
        fake.set(local(23, 59, 59, 950));
        MinuteClock clock;
        clock.setClock(fake.function);
        QCOMPARE(clock.now(), local(23, 59, 59, 950));
        QCOMPARE(clock.nextTickIn(), -1);

        clock.setRunning(true);
        QCOMPARE(clock.nextTickIn(), 50);
        QSignalSpy ticks(&clock, &MinuteClock::nowChanged);
        // The time moves on; the clock has no reason to look before the tick.
        fake.set(local(0, 0, 0, 0, 11));
        QCOMPARE(clock.now(), local(23, 59, 59, 950));
        QTRY_COMPARE(clock.now(), local(0, 0, 0, 0, 11));
        QCOMPARE(ticks.size(), 1);
        QCOMPARE(clock.nextTickIn(), 60'000);
    }

    void readsAMinuteAfterTheEvent()
    {
        FakeClock fake;
        const QDateTime tidy = local(9, 41, 30);
        fake.set(tidy.addMSecs(59'980));
        MinuteClock clock;
        clock.setClock(fake.function);
        clock.setSince(tidy);
        clock.setRunning(true);
        QCOMPARE(clock.nextTickIn(), 20);
        fake.set(tidy.addSecs(60));
        QTRY_COMPARE(clock.now(), tidy.addSecs(60));
        // Then the start of the next minute of the day, 30 seconds on.
        QCOMPARE(clock.nextTickIn(), 30'000);
    }

    void stoppedItReadsNothing()
    {
        FakeClock fake;
        fake.set(local(8, 0, 59, 990));
        MinuteClock clock;
        clock.setClock(fake.function);
        clock.setRunning(true);
        clock.setRunning(false);
        QCOMPARE(clock.nextTickIn(), -1);
        fake.set(local(8, 1, 0));
        QTest::qWait(50);
        QCOMPARE(clock.now(), local(8, 0, 59, 990));
        // Started again, it reads at once: what it read before is stale.
        clock.setRunning(true);
        QCOMPARE(clock.now(), local(8, 1, 0));
    }
};

ZIRU_TEST_MAIN(tst_MinuteClock)
#include "tst_MinuteClock.moc"
