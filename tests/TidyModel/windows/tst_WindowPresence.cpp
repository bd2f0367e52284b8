/*
 * Checks how WindowPresence tracks windows that are opening, visible or carrying a sheet, and what
 * it passes on to the activation policy, its signals and the log. init() gives every test a fresh
 * presence and a fake policy that records the setRegular calls and counts activations, while
 * visibility changes are collected in m_changes. Tests that first bring a window into some state
 * often clear those records and create the signal spy and the WindowLog only afterwards, so that
 * the comparisons cover the step under test alone.
 */
#include "TestEnvironment.h"

#include "FakeActivationPolicy.h"
#include "WindowPresence.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The window bookkeeping lines logged while it lives.
class WindowLog
{
public:
    // Qt's message handler is a plain function without user data, so the static members lead it to
    // this instance. Only one WindowLog may live at a time: a second one would take over s_lines,
    // and its destruction would cut off the first.
    WindowLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&WindowLog::handle);
        s_previous = m_previous;
    }
    // The earlier handler goes back in before s_lines is reset, so new messages no longer come
    // here once the list is gone.
    ~WindowLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // A copy would restore the handler a second time and reset s_lines while the original still
    // collects.
    WindowLog(const WindowLog &) = delete;
    WindowLog &operator=(const WindowLog &) = delete;

    // Empties the list as it hands it over, so a second call in the same test returns only the
    // lines logged since the first.
    [[nodiscard]] QStringList take() { return std::exchange(m_lines, {}); }

private:
    // Takes only debug messages of the window category, compared by text. Everything else,
    // warnings of that same category included, goes on to the earlier handler and still shows up
    // in the test output.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines && type == QtDebugMsg && qstrcmp(context.category, "app.larkspan.ziru.windows") == 0)
            s_lines->append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }

    // Null while no WindowLog lives; handle() then collects nothing and only forwards.
    static inline QStringList *s_lines = nullptr;
    // A copy of m_previous for the static handler, which has no instance to read it from.
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// One visibilityChanged emission. The defaulted comparison lets a test check a whole list of them,
// order and count included.
struct Change
{
    QString identifier;
    bool visible = false;

    friend bool operator==(const Change &, const Change &) = default;
};

} // namespace

class tst_WindowPresence : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeActivationPolicy> m_policy;
    // Replaced by init() before each test function and each data row, so no window state carries
    // over.
    std::unique_ptr<WindowPresence> m_presence;
    QList<Change> m_changes;

private slots:
    // A disabled category drops its debug lines before they reach the message handler, and the log
    // comparisons would then find empty lists.
    void initTestCase() { QLoggingCategory::setFilterRules(u"app.larkspan.ziru.windows.debug=true"_s); }

    // The policy is shared: the presence acts on it while the test keeps its own pointer to read
    // the recorded calls.
    void init()
    {
        m_policy = std::make_shared<FakeActivationPolicy>();
        m_presence = std::make_unique<WindowPresence>(m_policy);
        m_changes.clear();
        // The connection has no context object and ends with its sender, when the next init()
        // replaces m_presence.
        QObject::connect(&*m_presence, &WindowPresence::visibilityChanged, [this](const QString &identifier, bool visible) {
            m_changes.append({identifier, visible});
        });
    }

    // Pins the literal texts, because the expected log lines in the other tests spell them out.
    void identifiers()
    {
        QCOMPARE(AppWindow::main, u"main"_s);
        QCOMPARE(AppWindow::onboarding, u"onboarding"_s);
        QCOMPARE(AppWindow::suggestions, u"suggestions"_s);
        QCOMPARE(AppWindow::update, u"update"_s);
    }

    // Calls open() twice on a window that never reports in. Each call sets the policy, emits
    // openRequested and activates, in that order, but only the first one logs the opening.
    void openingAHiddenWindowAsksTheShellBetweenPolicyAndActivation()
    {
        WindowLog log;
        QStringList requested;
        // Each entry holds the setRegular calls and the activation count as they stood when the
        // signal arrived.
        QList<std::pair<QList<bool>, int>> policyWhenRequested;
        // Sender and receiver share a thread, so the lambda runs inside open() and sees the policy
        // halfway through the call. The first request finds {true} and 0 activations; the second
        // finds {true, true} and 1, left by the first call.
        connect(m_presence.get(), &WindowPresence::openRequested, this, [&](const QString &identifier) {
            requested.append(identifier);
            policyWhenRequested.append({m_policy->setRegularCalls, m_policy->activations});
        });
        QSignalSpy visibleChanged(m_presence.get(), &WindowPresence::visibleWindowsChanged);

        m_presence->open(AppWindow::main);
        m_presence->open(AppWindow::main);

        QCOMPARE(requested, (QStringList{AppWindow::main, AppWindow::main}));
        // Regular before the window is asked for, activation after it.
        QCOMPARE(policyWhenRequested, (QList<std::pair<QList<bool>, int>>{{{true}, 0}, {{true, true}, 1}}));
        QCOMPARE(m_policy->activations, 2);
        QCOMPARE(log.take(), QStringList{u"Window main opening"_s});
        QVERIFY(m_presence->isOpening(AppWindow::main));
        // Asking for a window does not make it visible. That takes a setVisible(identifier, true),
        // so neither signal has fired yet.
        QVERIFY(m_presence->visibleWindows().isEmpty());
        QCOMPARE(visibleChanged.count(), 0);
        QVERIFY(m_changes.isEmpty());
    }

    // An open window is still requested and activated, but it gets no opening mark and no log
    // line, since there is no first appearance to wait for.
    void openingAVisibleWindowMarksNothing()
    {
        m_presence->setVisible(AppWindow::main, true);
        // setVisible() has already requested regular once; without the reset the list below would
        // hold two entries.
        m_policy->setRegularCalls.clear();
        QSignalSpy requested(m_presence.get(), &WindowPresence::openRequested);
        WindowLog log;

        m_presence->open(AppWindow::main);

        QVERIFY(log.take().isEmpty());
        QVERIFY(!m_presence->isOpening(AppWindow::main));
        QCOMPARE(m_policy->setRegularCalls, QList<bool>{true});
        QCOMPARE(requested.count(), 1);
        QCOMPARE(m_policy->activations, 1);
    }

    // setVisible() returns true only if the report ends an awaited opening. The first report does
    // so here, and the repeated one returns false without touching policy, signals or log.
    void anAwaitedWindowReportsInOnce()
    {
        m_presence->open(AppWindow::onboarding);
        m_policy->setRegularCalls.clear();
        QSignalSpy visibleChanged(m_presence.get(), &WindowPresence::visibleWindowsChanged);
        WindowLog log;

        QVERIFY(m_presence->setVisible(AppWindow::onboarding, true));
        // The opening list in the second line is already empty, so the mark must be removed before
        // that line is put together.
        QCOMPARE(log.take(), (QStringList{u"Window onboarding reported in; no longer opening"_s,
                                          u"Window onboarding opened; open: onboarding; opening: "_s}));
        QCOMPARE(m_presence->visibleWindows(), QStringList{AppWindow::onboarding});
        QVERIFY(!m_presence->isOpening(AppWindow::onboarding));
        // The report requests regular again on its own, in addition to the request made by open()
        // that was cleared above.
        QCOMPARE(m_policy->setRegularCalls, QList<bool>{true});
        QCOMPARE(m_changes, (QList<Change>{{AppWindow::onboarding, true}}));
        QCOMPARE(visibleChanged.count(), 1);

        // A second report changes nothing.
        QVERIFY(!m_presence->setVisible(AppWindow::onboarding, true));
        QVERIFY(log.take().isEmpty());
        QCOMPARE(m_policy->setRegularCalls, QList<bool>{true});
        QCOMPARE(m_changes.size(), 1);
        QCOMPARE(visibleChanged.count(), 1);
    }

    // A window can appear without open() having been called for it. It is counted, makes the
    // application regular and is announced as usual; only the "reported in" line is missing and
    // the result is false.
    void aWindowNotAwaitedStillCounts()
    {
        WindowLog log;
        QVERIFY(!m_presence->setVisible(AppWindow::main, true));
        QCOMPARE(log.take(), QStringList{u"Window main opened; open: main; opening: "_s});
        QCOMPARE(m_policy->setRegularCalls, QList<bool>{true});
        QCOMPARE(m_changes, (QList<Change>{{AppWindow::main, true}}));
    }

    // The window main becomes visible after onboarding yet stands first, both in the log line and
    // in visibleWindows(), so the order comes from sorting and not from the order of arrival.
    void changeLineListsAreSorted()
    {
        m_presence->open(AppWindow::suggestions);
        m_presence->open(AppWindow::main);
        m_presence->setVisible(AppWindow::onboarding, true);
        WindowLog log;
        m_presence->setVisible(AppWindow::main, true);
        QCOMPARE(log.take(), (QStringList{u"Window main reported in; no longer opening"_s,
                                          u"Window main opened; open: main,onboarding; opening: suggestions"_s}));
        QCOMPARE(m_presence->visibleWindows(), (QStringList{AppWindow::main, AppWindow::onboarding}));
    }

    // In policyRequests an empty list means the policy is not called at all, while {false} means
    // one request to stop being regular.
    void closing_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QList<bool>>("policyRequests");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QStringList>("logged");

        // The one row that gives up the regular state: no window is left visible and none is
        // opening.
        QTest::addRow("the last window, nothing opening: tray application")
            << QStringList{AppWindow::main} << QStringList{} << AppWindow::main << QList<bool>{false} << true
            << QStringList{u"Window main closed; open: ; opening: "_s};
        QTest::addRow("another window still visible")
            << QStringList{AppWindow::main, AppWindow::onboarding} << QStringList{} << AppWindow::main
            << QList<bool>{} << true << QStringList{u"Window main closed; open: onboarding; opening: "_s};
        // A window on its way counts like a visible one here; otherwise the application would
        // leave the regular state just before the window appears.
        QTest::addRow("another window still opening")
            << QStringList{AppWindow::main} << QStringList{AppWindow::suggestions} << AppWindow::main
            << QList<bool>{} << true << QStringList{u"Window main closed; open: ; opening: suggestions"_s};
        // The window main stays visible, and closing a window that was not visible causes no
        // signal, no policy call and no log line.
        QTest::addRow("a window that is not visible")
            << QStringList{AppWindow::main} << QStringList{} << AppWindow::suggestions << QList<bool>{} << false
            << QStringList{};
    }

    void closing()
    {
        QFETCH(QStringList, visible);
        QFETCH(QStringList, opening);
        QFETCH(QString, closed);
        QFETCH(QList<bool>, policyRequests);
        QFETCH(bool, reported);
        QFETCH(QStringList, logged);

        for (const QString &identifier : std::as_const(visible))
            m_presence->setVisible(identifier, true);
        for (const QString &identifier : std::as_const(opening))
            m_presence->open(identifier);
        // Bringing the windows into place has already produced policy calls and changes, which do
        // not belong to the closing under test.
        m_policy->setRegularCalls.clear();
        m_changes.clear();
        QSignalSpy visibleChanged(m_presence.get(), &WindowPresence::visibleWindowsChanged);
        WindowLog log;

        // Closing ends no awaited opening, so the result is false in every row, even where a
        // change is reported.
        QVERIFY(!m_presence->setVisible(closed, false));

        QCOMPARE(m_policy->setRegularCalls, policyRequests);
        const QList<Change> expectedChanges = reported ? QList<Change>{{closed, false}} : QList<Change>{};
        QCOMPARE(m_changes, expectedChanges);
        QCOMPARE(visibleChanged.count(), reported ? 1 : 0);
        QCOMPARE(log.take(), logged);
        QVERIFY(!m_presence->isVisible(closed));
    }

    // The window has a sheet but was never visible. Reporting it closed still removes the sheet
    // mark, although nothing else changes.
    void aClosedWindowLosesItsSheetMark()
    {
        m_presence->setSheet(AppWindow::suggestions, true);
        m_policy->setRegularCalls.clear();
        QVERIFY(!m_presence->setVisible(AppWindow::suggestions, false));
        QVERIFY(!m_presence->hasSheet(AppWindow::suggestions));
        QVERIFY(m_policy->setRegularCalls.isEmpty());
        QVERIFY(m_changes.isEmpty());
    }

    // Repeating the same value logs nothing more: four calls leave two lines. A sheet does not
    // alter the set of visible windows, so neither visibility signal fires.
    void sheetsAreReportedOnceAndLeaveThePolicyAlone()
    {
        m_presence->setVisible(AppWindow::main, true);
        m_policy->setRegularCalls.clear();
        m_changes.clear();
        QSignalSpy visibleChanged(m_presence.get(), &WindowPresence::visibleWindowsChanged);
        WindowLog log;

        m_presence->setSheet(AppWindow::main, true);
        m_presence->setSheet(AppWindow::main, true);
        QVERIFY(m_presence->hasSheet(AppWindow::main));
        m_presence->setSheet(AppWindow::main, false);
        m_presence->setSheet(AppWindow::main, false);

        QCOMPARE(log.take(), (QStringList{u"Window main began a sheet"_s, u"Window main ended a sheet"_s}));
        QVERIFY(!m_presence->hasSheet(AppWindow::main));
        QVERIFY(m_policy->setRegularCalls.isEmpty());
        QVERIFY(m_changes.isEmpty());
        QCOMPARE(visibleChanged.count(), 0);
        QCOMPARE(m_presence->visibleWindows(), QStringList{AppWindow::main});
    }

    // This presence has no slot connected, so its bookkeeping must not depend on a listener. The
    // recorded requests are true from open(), true from the report and false from closing.
    void withoutOnChangeReportsStillCount()
    {
        WindowPresence presence(m_policy);
        presence.open(AppWindow::main);
        QVERIFY(presence.setVisible(AppWindow::main, true));
        QVERIFY(!presence.setVisible(AppWindow::main, false));
        QVERIFY(presence.visibleWindows().isEmpty());
        QCOMPARE(m_policy->setRegularCalls, (QList<bool>{true, true, false}));
        QVERIFY(!m_policy->regular);
    }

    // presentUpdate() opens the window and reports it visible in one call, without waiting for a
    // report from outside. This gives two regular requests, one for each half, but a single
    // activation.
    void presentingAnUpdateReportsItVisibleAtOnce()
    {
        QSignalSpy requested(m_presence.get(), &WindowPresence::openRequested);
        WindowLog log;

        m_presence->presentUpdate();

        QCOMPARE(log.take(), (QStringList{u"Window update opening"_s,
                                          u"Window update reported in; no longer opening"_s,
                                          u"Window update opened; open: update; opening: "_s}));
        QCOMPARE(m_changes, (QList<Change>{{AppWindow::update, true}}));
        QCOMPARE(m_presence->visibleWindows(), QStringList{AppWindow::update});
        QVERIFY(!m_presence->isOpening(AppWindow::update));
        QCOMPARE(m_policy->setRegularCalls, (QList<bool>{true, true}));
        QCOMPARE(m_policy->activations, 1);
        // The shell draws the updater's window.
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.constFirst().constFirst().toString(), AppWindow::update);

        // The update window keeps the application regular like any other.
        m_presence->setVisible(AppWindow::main, true);
        // Closing main leaves the update window visible, so the application stays regular until
        // that one closes too.
        m_presence->setVisible(AppWindow::main, false);
        QVERIFY(m_policy->regular);
        m_presence->setVisible(AppWindow::update, false);
        QVERIFY(!m_policy->regular);
    }
};

ZIRU_TEST_MAIN(tst_WindowPresence)
#include "tst_WindowPresence.moc"
