/*
 * Tests the update check from the parsing of the feed's answer up to the window and the page that
 * opens. makeUpdater builds a CheckOnlyUpdater on a fake feed, and callbacks given to bind record
 * in plain lists what the updater reports. Checks run as coroutines, so the tests start one and
 * then let the event loop run until the state or outcome arrives. The settings files lie in one
 * temporary folder shared by the test functions, which makes their order and file names matter.
 */
#include "CheckOnlyUpdater.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <memory>

// A feed that answers what the test says and counts the requests.
class FakeFeed final : public UpdateFeedFetching
{
public:
    // Has nothing to wait for, so it is done as soon as it runs. The size limit is only recorded,
    // not applied, which lets a test hand over an answer that is too long.
    QCoro::Task<std::optional<QByteArray>> fetch(QUrl feed, qint64 maximumSize) override
    {
        requests.append(feed);
        limits.append(maximumSize);
        co_return std::optional<QByteArray>(answer); // a copy: co_return moves from it
    }

    // Empty unless a test sets it, which stands for a fetch that brought no answer.
    std::optional<QByteArray> answer = {};
    QList<QUrl> requests;
    QList<qint64> limits;
};

class TestCheckOnlyUpdater : public QObject
{
    Q_OBJECT

private:
    const QUrl m_feed{u"https://updates.example.org/ziru.json"_qs};
    // Lives as long as the test object, so a settings file written by one test function is still
    // there for the next.
    QTemporaryDir m_dir;

    // Builds an updater running as version 1.4.0. A first delay of 1 ms makes scheduled checks due
    // almost at once, and the interval of an hour keeps a second one out of the test. The list
    // behind opened is held by pointer and must exist for as long as pages can be opened.
    std::unique_ptr<CheckOnlyUpdater> makeUpdater(const QUrl &feed, std::shared_ptr<FakeFeed> fetcher,
                                                  QList<QUrl> *opened = nullptr, const QString &settings = {})
    {
        return std::make_unique<CheckOnlyUpdater>(
            CheckOnlyUpdater::Config{.feed = feed,
                                     .currentVersion = QVersionNumber(1, 4, 0),
                                     .settingsFile = settings.isEmpty() ? m_dir.filePath(u"updates.json"_qs) : settings,
                                     .firstDelay = std::chrono::milliseconds(1),
                                     .interval = std::chrono::hours(1)},
            std::move(fetcher), [opened](const QUrl &url) {
                if (opened)
                    opened->append(url);
            });
    }

private Q_SLOTS:
    // An empty Offer means the answer is refused as a whole. Most refused rows keep the rest of
    // the answer well formed, so that one flaw alone has to be enough.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<std::optional<UpdateOffer>>("offer");
        using Offer = std::optional<UpdateOffer>;
        const QUrl page(u"https://example.org/ziru/1.5"_qs);
        QTest::addRow("version and page")
            << QByteArray("{\"version\": \"1.5.0\", \"pageUrl\": \"https://example.org/ziru/1.5\"}")
            << Offer(UpdateOffer{.version = QVersionNumber(1, 5, 0), .pageUrl = page});
        QTest::addRow("http page refused") << QByteArray("{\"version\": \"1.5\", \"pageUrl\": \"http://example.org/\"}") << Offer();
        QTest::addRow("file page refused") << QByteArray("{\"version\": \"1.5\", \"pageUrl\": \"file:///etc/passwd\"}") << Offer();
        QTest::addRow("page with user refused")
            << QByteArray("{\"version\": \"1.5\", \"pageUrl\": \"https://me@example.org/\"}") << Offer();
        // QVersionNumber::fromString stops at the first part it cannot read and would take this
        // for 1.5, so the rest of the string has to be checked as well.
        QTest::addRow("suffix on the version refused")
            << QByteArray("{\"version\": \"1.5-beta\", \"pageUrl\": \"https://example.org/\"}") << Offer();
        // The doubled backslash puts a JSON escape into the answer. The JSON stays valid, and the
        // line feed appears only in the decoded version string.
        QTest::addRow("line feed after the version refused")
            << QByteArray("{\"version\": \"1.5\\n\", \"pageUrl\": \"https://example.org/\"}") << Offer();
        QTest::addRow("lone surrogate after the version refused")
            << QByteArray("{\"version\": \"1.5\\udc00\", \"pageUrl\": \"https://example.org/\"}") << Offer();
        QTest::addRow("number instead of text") << QByteArray("{\"version\": 1.5, \"pageUrl\": \"https://example.org/\"}") << Offer();
        QTest::addRow("extra key refused")
            << QByteArray("{\"version\": \"1.5\", \"pageUrl\": \"https://example.org/\", \"download\": \"https://x/a.sh\"}")
            << Offer();
        QTest::addRow("missing page") << QByteArray("{\"version\": \"1.5\"}") << Offer();
        QTest::addRow("array") << QByteArray("[{\"version\": \"1.5\", \"pageUrl\": \"https://example.org/\"}]") << Offer();
        QTest::addRow("not JSON") << QByteArray("<html>") << Offer();
        // The filler alone is as long as the limit, so with the text around it the answer is over.
        // Its form is otherwise fine, which leaves the size as the reason to refuse it.
        QTest::addRow("oversized")
            << QByteArray("{\"version\": \"1.5\", \"pageUrl\": \"https://example.org/" + QByteArray(UpdateFeed::maximumSize, 'a')
                          + "\"}")
            << Offer();
    }

    void parse()
    {
        QFETCH(QByteArray, answer);
        QFETCH(std::optional<UpdateOffer>, offer);
        QCOMPARE(UpdateFeed::parse(answer), offer);
    }

    // Needs a settings file in which checks were never turned on. Qt Test runs the slots in the
    // order they are declared, so this one has to stay ahead of those that call
    // setAutomaticallyChecks(true) on the same file.
    void offByDefaultAndNoRequestWithoutAsking()
    {
        auto feed = std::make_shared<FakeFeed>();
        auto updater = makeUpdater(m_feed, feed);
        QVERIFY(!updater->automaticallyChecks());
        QVERIFY(updater->canCheck());
        QTest::qWait(50); // the first scheduled check would be due by now
        QVERIFY(feed->requests.isEmpty());
        QCOMPARE(updater->state(), CheckOnlyUpdater::State::idle);
    }

    void withoutAFeedTheSystemUpdates()
    {
        auto feed = std::make_shared<FakeFeed>();
        // No address and an address without https are treated alike. Both updaters share one feed,
        // so the check after the loop covers the two of them.
        for (const QUrl &unusable : {QUrl(), QUrl(u"http://updates.example.org/ziru.json"_qs)}) {
            auto updater = makeUpdater(unusable, feed);
            QList<bool> windows;
            updater->bind({.updateWindowShown = [&](bool shown) { windows << shown; }});
            QCOMPARE(updater->checkHost(), QString());
            // Turning on scheduled checks must stay silent here; the wait is far longer than the
            // first delay of 1 ms.
            updater->setAutomaticallyChecks(true);
            QTest::qWait(50);
            QVERIFY2(windows.isEmpty(), "nothing scheduled says anything");
            // The user's check says where updates come from, in the window.
            updater->checkForUpdates();
            QCOMPARE(updater->state(), CheckOnlyUpdater::State::systemManaged);
            QCOMPARE(updater->outcome(), UpdateOutcome::systemManaged);
            QCOMPARE(windows, QList<bool>{true});
            updater->dismissOutcome();
            // The extra parentheses keep the macro from taking the comma inside the braces as the
            // end of an argument.
            QCOMPARE(windows, (QList<bool>{true, false}));
        }
        QVERIFY(feed->requests.isEmpty());
    }

    void states_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::addColumn<CheckOnlyUpdater::State>("state");
        QTest::addColumn<UpdateOutcome>("outcome");
        using Answer = std::optional<QByteArray>;
        // Versions compare number by number: 10 is more than 4, so 1.10 is newer than 1.4.0,
        // though as text it would sort before it.
        QTest::addRow("newer version")
            << Answer("{\"version\": \"1.10\", \"pageUrl\": \"https://example.org/1.10\"}") << CheckOnlyUpdater::State::available
            << UpdateOutcome::available;
        // Written with two parts, while the running version has three. 1.4 must not pass for newer
        // than 1.4.0.
        QTest::addRow("same version")
            << Answer("{\"version\": \"1.4\", \"pageUrl\": \"https://example.org/1.4\"}") << CheckOnlyUpdater::State::upToDate
            << UpdateOutcome::upToDate;
        QTest::addRow("older version")
            << Answer("{\"version\": \"1.3.9\", \"pageUrl\": \"https://example.org/\"}") << CheckOnlyUpdater::State::upToDate
            << UpdateOutcome::upToDate;
        QTest::addRow("no answer") << Answer() << CheckOnlyUpdater::State::failed << UpdateOutcome::failed;
        QTest::addRow("malformed") << Answer("{\"version\":") << CheckOnlyUpdater::State::failed << UpdateOutcome::failed;
        QTest::addRow("oversized") << Answer(QByteArray(UpdateFeed::maximumSize + 1, ' ')) << CheckOnlyUpdater::State::failed
                                   << UpdateOutcome::failed;
        QTest::addRow("http page")
            << Answer("{\"version\": \"2.0\", \"pageUrl\": \"http://example.org/2.0\"}") << CheckOnlyUpdater::State::failed
            << UpdateOutcome::failed;
    }

    // Follows one check asked for by the user, from the window opening to the window closing, for
    // each kind of answer.
    void states()
    {
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(CheckOnlyUpdater::State, state);
        QFETCH(UpdateOutcome, outcome);
        auto feed = std::make_shared<FakeFeed>();
        feed->answer = answer;
        QList<QUrl> opened;
        auto updater = makeUpdater(m_feed, feed, &opened);
        QList<bool> windows;
        int changes = 0;
        updater->bind({.changed = [&] { ++changes; }, .updateWindowShown = [&](bool shown) { windows << shown; }});

        // The user's check shows its window at once, saying that it checks.
        updater->checkForUpdates();
        QCOMPARE(windows, QList<bool>{true});
        // Waits in the event loop, since the result may come after checkForUpdates has returned.
        QTRY_COMPARE(updater->state(), state);
        QCOMPARE(updater->outcome(), outcome);
        QCOMPARE(feed->requests, QList<QUrl>{m_feed});
        // The updater has to hand the parser's own size limit to the fetch, so that both go by the
        // same number.
        QCOMPARE(feed->limits, QList<qint64>{UpdateFeed::maximumSize});
        QTRY_VERIFY(changes >= 2); // checking, then done; never during the call
        QVERIFY(updater->canCheck());
        QCOMPARE(windows, QList<bool>{true});

        // Only a newer version's https page opens; either way the window is done.
        updater->openOfferedPage();
        QCOMPARE(windows, (QList<bool>{true, false}));
        if (state == CheckOnlyUpdater::State::available) {
            QCOMPARE(opened, QList<QUrl>{QUrl(u"https://example.org/1.10"_qs)});
            QCOMPARE(updater->offeredVersion(), u"1.10"_qs);
        } else {
            QVERIFY(opened.isEmpty());
            QCOMPARE(updater->offeredVersion(), QString());
        }
    }

    void theWindowShowsTheCheckUnderWay()
    {
        // A feed that answers only when told.
        class SlowFeed final : public UpdateFeedFetching
        {
        public:
            // Suspends until the gate fires and copies the answer only then, so a test can look at
            // the updater in the middle of a check.
            QCoro::Task<std::optional<QByteArray>> fetch(QUrl, qint64) override
            {
                co_await qCoro(&gate, &QTimer::timeout);
                co_return std::optional<QByteArray>(answer);
            }
            QTimer gate;
            QByteArray answer;
        };
        auto feed = std::make_shared<SlowFeed>();
        // One start lets one fetch through. The timeout is not remembered, so the gate must be
        // started after checkForUpdates has begun to wait for it.
        feed->gate.setSingleShot(true);
        // Has a settings file of its own, so checks turned on in another test do not start a fetch
        // here.
        auto updater = std::make_unique<CheckOnlyUpdater>(
            CheckOnlyUpdater::Config{.feed = m_feed, .currentVersion = QVersionNumber(1, 4, 0),
                                     .settingsFile = m_dir.filePath(u"slow.json"_qs)},
            feed, [](const QUrl &) {});
        QList<bool> windows;
        updater->bind({.updateWindowShown = [&](bool shown) { windows << shown; }});

        feed->answer = "{\"version\": \"1.4\", \"pageUrl\": \"https://example.org/1.4\"}";
        updater->checkForUpdates();
        QCOMPARE(updater->outcome(), UpdateOutcome::checking);
        QVERIFY(!updater->canCheck());
        QCOMPARE(windows, QList<bool>{true});
        // Closed while it checks: an answer with nothing new does not bring it back.
        updater->dismissOutcome();
        // Fires on the next pass of the event loop, which is the wait in the line below.
        feed->gate.start(0);
        QTRY_COMPARE(updater->outcome(), UpdateOutcome::upToDate);
        QCOMPARE(windows, (QList<bool>{true, false}));

        // A newer version does.
        feed->answer = "{\"version\": \"1.5\", \"pageUrl\": \"https://example.org/1.5\"}";
        updater->checkForUpdates();
        updater->dismissOutcome();
        feed->gate.start(0);
        QTRY_COMPARE(updater->outcome(), UpdateOutcome::available);
        // The second check adds true when it starts and false when it is dismissed; the last true
        // is the window returning for version 1.5.
        QCOMPARE(windows, (QList<bool>{true, false, true, false, true}));
    }

    // Takes scheduled checks through being turned on, held back while busy, shown when free,
    // silent with nothing new, and turned off again.
    void scheduledChecksOnceTurnedOnAndHeldBackWhileBusy()
    {
        auto feed = std::make_shared<FakeFeed>();
        feed->answer = "{\"version\": \"2.0\", \"pageUrl\": \"https://example.org/2.0\"}";
        // Checks are turned on and kept in this file, so it is separate from the one other tests
        // use by default.
        const QString settings = m_dir.filePath(u"scheduled.json"_qs);
        auto updater = makeUpdater(m_feed, feed, nullptr, settings);
        bool busy = true;
        int deferred = 0;
        QList<bool> windows;
        int changes = 0;
        updater->bind({.changed = [&] { ++changes; },
                       .updateWindowShown = [&](bool shown) { windows << shown; },
                       .mayShowScheduledAlert = [&] { return !busy; },
                       .scheduledAlertDeferred = [&] { ++deferred; }});
        updater->setAutomaticallyChecks(true);
        // Turning checks on must not call changed from within the call itself.
        QCOMPARE(changes, 0);
        QTRY_COMPARE(feed->requests.size(), 1);
        // A newer version was found, but mayShowScheduledAlert said no. The updater reports that
        // once through scheduledAlertDeferred and leaves the window closed.
        QTRY_COMPARE(deferred, 1);
        QVERIFY(windows.isEmpty());

        // Kept: a new instance starts with checks on.
        auto again = makeUpdater(m_feed, std::make_shared<FakeFeed>(), nullptr, settings);
        // The second instance has a feed of its own, so its requests do not add to the count
        // compared at the end.
        QVERIFY(again->automaticallyChecks());

        busy = false;
        // Runs a scheduled check directly, as the next one by timer is an hour away. waitFor keeps
        // the event loop going until the check is done.
        QCoro::waitFor(updater->check(true));
        QCOMPARE(windows, QList<bool>{true});
        updater->dismissOutcome();
        QCOMPARE(windows, (QList<bool>{true, false}));

        // A scheduled check that finds nothing new shows nothing.
        feed->answer = "{\"version\": \"1.4\", \"pageUrl\": \"https://example.org/1.4\"}";
        QCoro::waitFor(updater->check(true));
        QCOMPARE(updater->outcome(), UpdateOutcome::upToDate);
        QCOMPARE(windows, (QList<bool>{true, false}));

        updater->setAutomaticallyChecks(false);
        QTest::qWait(50);
        // One request came from the timer and two from the direct calls to check(true). Turning
        // checks off must not add a fourth.
        QCOMPARE(feed->requests.size(), 3);
    }
};

ZIRU_TEST_MAIN(TestCheckOnlyUpdater)
#include "tst_CheckOnlyUpdater.moc"
