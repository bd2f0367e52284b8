/*
 * Drives real windows through showing, minimising, hiding, closing and destruction, and checks
 * what the reporter passes on to the presence. Each test attaches a reporter, acts on the window,
 * then reads the presence by identifier and, in the first test, the fake policy's `regular` flag.
 * Changes that may arrive later are polled with the QTRY_ macros, which run the event loop; a
 * plain QVERIFY straight after an action demands that the report came within that call.
 */
#include "FakeActivationPolicy.h"
#include "TestEnvironment.h"
#include "WindowPresence.h"
#include "WindowPresenceReporter.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

// Real windows on the offscreen platform, each reported under an identifier.
class TestWindowPresenceReporter : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FakeActivationPolicy> m_policy;
    std::unique_ptr<WindowPresence> m_presence;

private Q_SLOTS:
    // Qt Test calls this before each test function, so no visibility or sheet state carries over.
    void init()
    {
        m_policy = std::make_shared<FakeActivationPolicy>();
        m_presence = std::make_unique<WindowPresence>(m_policy);
    }

    void showHideAndMinimise()
    {
        QWindow window;
        WindowPresenceReporter reporter(AppWindow::main, *m_presence);
        reporter.attach(&window);
        QVERIFY(!m_presence->isVisible(AppWindow::main));
        QVERIFY(reporter.awaitsOrderIn());

        window.show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::main));
        QVERIFY(!reporter.awaitsOrderIn());
        QVERIFY(m_policy->regular);

        // A minimised window still counts as visible, so neither the presence nor the policy may
        // change.
        window.showMinimized();
        QTRY_COMPARE(window.windowState(), Qt::WindowMinimized);
        QVERIFY(m_presence->isVisible(AppWindow::main));
        QVERIFY(m_policy->regular);

        window.hide();
        QTRY_VERIFY(!m_presence->isVisible(AppWindow::main));
        QVERIFY(!m_policy->regular);
        QVERIFY(reporter.awaitsOrderIn());

        window.showNormal();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::main));
    }

    void closingReportsAtOnceAndReopeningReportsIn()
    {
        QWindow window;
        WindowPresenceReporter reporter(AppWindow::onboarding, *m_presence);
        reporter.attach(&window);
        window.show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::onboarding));

        window.close();
        // Not polled: the report must have arrived by the time close() returns.
        QVERIFY(!m_presence->isVisible(AppWindow::onboarding));

        // Opened through the presence: awaited until the window is on screen.
        QSignalSpy requested(m_presence.get(), &WindowPresence::openRequested);
        // Nothing in this test answers openRequested with a window, so isOpening() has to hold
        // until the show() below.
        m_presence->open(AppWindow::onboarding);
        QCOMPARE(requested.size(), 1);
        QVERIFY(m_presence->isOpening(AppWindow::onboarding));
        window.show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::onboarding));
        QVERIFY(!m_presence->isOpening(AppWindow::onboarding));
    }

    void sheets()
    {
        QWindow first;
        QWindow second;
        WindowPresenceReporter reporter(AppWindow::main, *m_presence);
        reporter.attach(&first);
        first.show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::main));
        reporter.setSheet(true);
        QVERIFY(m_presence->hasSheet(AppWindow::main));
        reporter.setSheet(false);
        QVERIFY(!m_presence->hasSheet(AppWindow::main));

        // Moving to another window clears the old window's sheet first.
        reporter.setSheet(true);
        // Shown before it is attached, so attach() itself has to pick up that the window is
        // visible.
        second.show();
        reporter.attach(&second);
        QVERIFY(!m_presence->hasSheet(AppWindow::main));
        QVERIFY(m_presence->isVisible(AppWindow::main));
        // The first window is no longer observed.
        first.hide();
        // A polled check would pass at once on the unchanged value, so the event loop runs for 20
        // ms to give a stray report time to arrive.
        QTest::qWait(20);
        QVERIFY(m_presence->isVisible(AppWindow::main));

        // Attaching the same window again changes nothing.
        reporter.attach(&second);
        QVERIFY(m_presence->isVisible(AppWindow::main));
    }

    void windowGoneOrContentLeft()
    {
        auto window = std::make_unique<QWindow>();
        WindowPresenceReporter reporter(AppWindow::suggestions, *m_presence);
        reporter.attach(window.get());
        window->show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::suggestions));
        // Destroyed while still attached: the reporter must report it gone during the destruction
        // and stay usable for the next attach().
        window.reset();
        QVERIFY(!m_presence->isVisible(AppWindow::suggestions));

        QWindow other;
        reporter.attach(&other);
        other.show();
        QTRY_VERIFY(m_presence->isVisible(AppWindow::suggestions));
        // Detaching counts as gone although `other` is still on screen.
        reporter.attach(nullptr);
        QVERIFY(!m_presence->isVisible(AppWindow::suggestions));
    }

    void dismantlingReportsOnceMoreThenStops()
    {
        QWindow window;
        {
            WindowPresenceReporter reporter(AppWindow::main, *m_presence);
            reporter.attach(&window);
            window.show();
            QTRY_VERIFY(m_presence->isVisible(AppWindow::main));
            reporter.setSheet(true);
        }
        // The reporter's end clears the sheet but leaves the visibility as it was.
        QVERIFY(m_presence->isVisible(AppWindow::main));
        QVERIFY(!m_presence->hasSheet(AppWindow::main));
        window.hide();
        QTest::qWait(20);
        // Still true for a hidden window, since no reporter is left to tell the presence.
        QVERIFY(m_presence->isVisible(AppWindow::main));
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QGuiApplication app(argc, argv);
    TestWindowPresenceReporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowPresenceReporter.moc"
