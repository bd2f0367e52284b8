#include "FakeStatusNotifierWatcher.h"
#include "TrayAvailability.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using State = TrayAvailability::State;

// Runs on a private session bus of its own; the fake watcher plays the panel.
class tst_TrayAvailability : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noWatcherMeansNoTray();
    void watcherWithHostMeansTray_data();
    void watcherWithHostMeansTray();
    void waitsForATrayDuringTheGrace();
    void decidesAbsentWhenTheGraceEnds();
    void followsTheWatcherComingAndGoing();
    void followsAHostRegisteringLater();

private:
    std::unique_ptr<TrayAvailability> make(int graceMs, bool platformCanShow = true);

    int m_probeCalls = 0;
};

std::unique_ptr<TrayAvailability> tst_TrayAvailability::make(int graceMs, bool platformCanShow)
{
    return std::make_unique<TrayAvailability>(QDBusConnection::sessionBus(), graceMs, [this, platformCanShow] {
        ++m_probeCalls;
        return platformCanShow;
    });
}

void tst_TrayAvailability::init()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
    m_probeCalls = 0;
}

void tst_TrayAvailability::noWatcherMeansNoTray()
{
    const auto tray = make(0);
    QCOMPARE(tray->state(), State::Deciding);
    QTRY_COMPARE(tray->state(), State::Absent);
    // Qt's own check caches its answer for the process: never asked while no host is there.
    QCOMPARE(m_probeCalls, 0);
}

void tst_TrayAvailability::watcherWithHostMeansTray_data()
{
    QTest::addColumn<bool>("platformCanShow");
    QTest::addColumn<State>("expected");
    QTest::addRow("a platform with tray icons") << true << State::Available;
    QTest::addRow("the offscreen platform") << false << State::Absent;
}

void tst_TrayAvailability::watcherWithHostMeansTray()
{
    QFETCH(bool, platformCanShow);
    QFETCH(State, expected);

    FakeStatusNotifierWatcher watcher;
    QVERIFY(watcher.ownsName());
    const auto tray = make(0, platformCanShow);
    QSignalSpy changed(tray.get(), &TrayAvailability::stateChanged);
    QTRY_COMPARE(tray->state(), expected);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_probeCalls >= 1);
}

void tst_TrayAvailability::waitsForATrayDuringTheGrace()
{
    const auto tray = make(10'000);
    QSignalSpy changed(tray.get(), &TrayAvailability::stateChanged);
    // The bus has answered "no watcher" well before this; the grace keeps the question open.
    QTest::qWait(300);
    QCOMPARE(tray->state(), State::Deciding);

    FakeStatusNotifierWatcher watcher;
    QTRY_COMPARE(tray->state(), State::Available);
    QCOMPARE(changed.count(), 1);
}

void tst_TrayAvailability::decidesAbsentWhenTheGraceEnds()
{
    const auto tray = make(1500);
    QTest::qWait(100);
    QCOMPARE(tray->state(), State::Deciding);
    QTRY_COMPARE(tray->state(), State::Absent);
    QCOMPARE(m_probeCalls, 0);
}

void tst_TrayAvailability::followsTheWatcherComingAndGoing()
{
    const auto tray = make(0);
    QTRY_COMPARE(tray->state(), State::Absent);
    for (int round = 0; round < 2; ++round) {
        {
            FakeStatusNotifierWatcher watcher;
            QVERIFY(watcher.ownsName());
            QTRY_COMPARE(tray->state(), State::Available);
        }
        // The panel went away (a restart, a session change).
        QTRY_COMPARE(tray->state(), State::Absent);
    }
}

void tst_TrayAvailability::followsAHostRegisteringLater()
{
    // A watcher may come up before the panel that shows items registers as its host.
    FakeStatusNotifierWatcher watcher(false);
    const auto tray = make(0);
    QTRY_COMPARE(tray->state(), State::Absent);
    QCOMPARE(m_probeCalls, 0);

    watcher.registerHost();
    QTRY_COMPARE(tray->state(), State::Available);
}

QTEST_GUILESS_MAIN(tst_TrayAvailability)
#include "tst_TrayAvailability.moc"
