/*
 * Tests the notifications sent after a tidy and what their buttons lead to. TidyNotifier posts to
 * a FakeNotificationServer on the session bus, which records the calls and can send signals back.
 * The notifier ties the server's ids to its own identifiers and to history entries, so a click can
 * be turned into an undo of the right entries. Much of the file is about when that tie must end:
 * on closing, on an undo and when the server changes. The last test adds NotificationResponder,
 * which holds actions back until someone can carry them out.
 */
#include "FakeNotificationServer.h"
#include "HistoryFixtures.h"
#include "NotificationResponder.h"
#include "TestEnvironment.h"
#include "TidyNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

#include <memory>

class TestTidyNotifier : public QObject
{
    Q_OBJECT

private:
    // Counts from 10:00:00 UTC on a fixed day, so at(30) is 10:00:30 whatever the machine's clock
    // says.
    static QDateTime at(int seconds)
    {
        return QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()).addSecs(seconds);
    }

    // The notifier gets a function for its clock, not a time. It reads m_now at each call, so a
    // test moves time on just by assigning to m_now.
    std::unique_ptr<TidyNotifier> makeNotifier()
    {
        return std::make_unique<TidyNotifier>(QDBusConnection::sessionBus(), [this] { return m_now; });
    }

    // Waits until the post has run to its end, so callers can look at the server's calls and at
    // serverId() right after it.
    static void post(TidyNotifier &notifier, const QString &identifier, const QString &body, const QList<QUuid> &entries)
    {
        QCoro::waitFor(notifier.post(identifier, {.title = u"Tidied"_qs, .body = body}, entries));
    }

    static PlannedMove move(const QString &name)
    {
        return {.source = u"/home/u/Downloads/"_qs + name, .destination = u"/home/u/Downloads/Images/"_qs + name,
                .group = u"Images"_qs, .groupDirectory = u"/home/u/Downloads/Images"_qs};
    }

    // Dated at(0) even after m_now has moved on; in these tests time passes through the notifier's
    // clock alone.
    static HistoryEntry entryFor(const PlannedMove &planned)
    {
        return HistoryFixtures::entry(at(0), {HistoryFixtures::moved(planned.source, planned.destination)},
                                      HistoryKind::automatic);
    }

    // Belongs to the test object and is not reset between tests. batchReplacesItsNotification
    // leaves it at at(40).
    QDateTime m_now = at(0);

private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("withEntries");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("withActions");
        const QString name = u"<b>Report</b> & co.pdf"_qs;
        const QString escaped = u"&lt;b&gt;Report&lt;/b&gt; &amp; co.pdf"_qs;
        // Escaping follows the server: one that reads markup needs &lt; for a literal angle
        // bracket, while one that does not would show those characters to the user.
        QTest::addRow("actions and markup") << QStringList{u"actions"_qs, u"body-markup"_qs} << true << escaped << true;
        QTest::addRow("markup only: escaped, no buttons") << QStringList{u"body-markup"_qs} << true << escaped << false;
        QTest::addRow("actions only: plain text") << QStringList{u"actions"_qs} << true << name << true;
        QTest::addRow("nothing: plain, no buttons") << QStringList() << true << name << false;
        // The server could show buttons, but without entries there would be nothing for Undo to
        // work on.
        QTest::addRow("no entries: no buttons") << QStringList{u"actions"_qs} << false << name << false;
    }

    void format()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(bool, withEntries);
        QFETCH(QString, body);
        QFETCH(bool, withActions);
        FakeNotificationServer server(u"server"_qs, capabilities);
        auto notifier = makeNotifier();
        const QList<QUuid> entries = withEntries ? QList<QUuid>{QUuid::createUuid()} : QList<QUuid>();
        post(*notifier, u"tidy.X"_qs, u"<b>Report</b> & co.pdf"_qs, entries);

        QCOMPARE(server.calls.size(), 1);
        const FakeNotificationServer::Call &call = server.calls.constFirst();
        QCOMPARE(call.appName, u"Ziru"_qs);
        // Zero asks for a new notification; another number would replace the one with that id.
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.icon, u"app.larkspan.ziru"_qs);
        QCOMPARE(call.summary, u"Tidied"_qs);
        QCOMPARE(call.body, body);
        QCOMPARE(call.hints.value(u"desktop-entry"_qs).toString(), u"app.larkspan.ziru"_qs);
        // Leaves it to the server how long the notification stays.
        QCOMPARE(call.timeout, -1);
        // Keys and labels take turns in one list, so two buttons make four strings. Other tests
        // compare the size with 4 for that reason.
        const QStringList actions = withActions ? QStringList{u"undo"_qs, u"Undo"_qs, u"show-history"_qs, u"Show History"_qs}
                                                : QStringList();
        QCOMPARE(call.actions, actions);
    }

    void batchReplacesItsNotification()
    {
        FakeNotificationServer server(u"server"_qs, {u"actions"_qs});
        auto notifier = makeNotifier();
        QSignalSpy posted(notifier.get(), &TidyNotifier::postFinished);
        const PlannedMove first = move(u"a.png"_qs);
        const HistoryEntry firstEntry = entryFor(first);
        notifier->notifyTidied({first}, firstEntry);
        QTRY_COMPARE(posted.size(), 1);
        // The batch takes its identifier from its first entry, with the id in capitals and without
        // braces.
        const QString identifier = u"tidy."_qs + firstEntry.id.toString(QUuid::WithoutBraces).toUpper();
        // The first id the fake server gives out is 41, a number the checks below rely on.
        QCOMPARE(notifier->serverId(identifier), 41u);

        // 30 seconds later: merged, the same notification replaced.
        m_now = at(30);
        notifier->notifyTidied({move(u"b.png"_qs)}, entryFor(move(u"b.png"_qs)));
        QTRY_COMPARE(posted.size(), 2);
        QCOMPARE(server.calls.at(1).replacesId, 41u);
        // The server's capabilities still hold for the second notification.
        QCOMPARE(server.calls.at(1).actions.size(), 4);

        // Nothing moved: nothing posted.
        notifier->notifyTidied({}, entryFor(first));
        // After an undo the next tidy starts a notification of its own.
        notifier->notifyUndone(2);
        // The count rises from 2 to 3 through the undo alone. The empty tidy before it must send
        // nothing, which the total of four calls at the end confirms.
        QTRY_COMPARE(posted.size(), 3);
        QCOMPARE(server.calls.at(2).replacesId, 0u);
        QCOMPARE(server.calls.at(2).actions, QStringList());
        // The undo's notification has an id of its own, 42, beside the batch's 41.
        QCOMPARE(notifier->serverId(u"tidy.undone"_qs), 42u);
        // Ten seconds after a tidy that was merged across a gap of 30, so it is the undo and not
        // the time that ended the batch.
        m_now = at(40);
        notifier->notifyTidied({move(u"c.png"_qs)}, entryFor(move(u"c.png"_qs)));
        QTRY_COMPARE(posted.size(), 4);
        QCOMPARE(server.calls.size(), 4);
        QCOMPARE(server.calls.at(3).replacesId, 0u);
    }

    void closedNotificationIsPostedAnew()
    {
        FakeNotificationServer server(u"server"_qs, {});
        auto notifier = makeNotifier();
        post(*notifier, u"tidy.A"_qs, u"one"_qs, {QUuid::createUuid()});
        const uint id = notifier->serverId(u"tidy.A"_qs);
        QVERIFY(id != 0);
        // The arguments are the id and the reason for closing, both unsigned.
        server.emitSignal(u"NotificationClosed"_qs, {id, 2u});
        // The signal arrives some time after it is sent, hence the wait. Until the id is
        // forgotten, the next post would ask to replace a notification that is gone.
        QTRY_COMPARE(notifier->serverId(u"tidy.A"_qs), 0u);
        post(*notifier, u"tidy.A"_qs, u"two"_qs, {QUuid::createUuid()});
        QCOMPARE(server.calls.at(1).replacesId, 0u);
    }

    void actionsOnlyFromTheServerForOurNotifications()
    {
        FakeNotificationServer server(u"server"_qs, {u"actions"_qs});
        auto notifier = makeNotifier();
        QSignalSpy undo(notifier.get(), &TidyNotifier::undoRequested);
        QSignalSpy history(notifier.get(), &TidyNotifier::showHistoryRequested);
        const QList<QUuid> entries{QUuid::createUuid(), QUuid::createUuid()};
        post(*notifier, u"tidy.A"_qs, u"body"_qs, entries);
        const uint id = notifier->serverId(u"tidy.A"_qs);

        // Another program on the bus sends the very signal the server would.
        sendForgedNotificationSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        // The server itself, for an id we never posted, and for a click on the body.
        server.emitSignal(u"ActionInvoked"_qs, {id + 100, u"undo"_qs});
        server.emitSignal(u"ActionInvoked"_qs, {id, u"default"_qs});
        // A wrongly typed signal.
        server.emitSignal(u"ActionInvoked"_qs, {int(id), u"undo"_qs});
        // Sent last on purpose. The server's signals arrive in order, so when this one has been
        // counted its three earlier ones have been handled, and an undo count of zero means they
        // were turned away.
        server.emitSignal(u"ActionInvoked"_qs, {id, u"show-history"_qs});
        QTRY_COMPARE(history.size(), 1);
        QCOMPARE(undo.size(), 0);

        server.emitSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        QTRY_COMPARE(undo.size(), 1);
        // The undo carries the entries given at posting, in the same order.
        QCOMPARE(undo.constFirst().constFirst().value<QList<QUuid>>(), entries);
    }

    void anotherServerStartsAfresh()
    {
        auto first = std::make_unique<FakeNotificationServer>(u"first"_qs, QStringList{u"actions"_qs});
        auto notifier = makeNotifier();
        QSignalSpy undo(notifier.get(), &TidyNotifier::undoRequested);
        post(*notifier, u"tidy.A"_qs, u"body"_qs, {QUuid::createUuid()});
        const uint id = notifier->serverId(u"tidy.A"_qs);
        // Destroying the server gives up its name on the bus. The notifier hears of it later and
        // then drops the ids, which the next line waits for.
        first.reset();
        QTRY_COMPARE(notifier->serverId(u"tidy.A"_qs), 0u);

        // A new server with the same ids: our old notification is not one of its.
        FakeNotificationServer second(u"second"_qs, {u"actions"_qs});
        // The second server has not answered any Notify yet, so the id in this signal must not
        // reach the entries of the first server's notification.
        second.emitSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        const QList<QUuid> entriesB{QUuid::createUuid()};
        post(*notifier, u"tidy.B"_qs, u"body"_qs, entriesB);
        second.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.B"_qs), u"undo"_qs});
        // One undo with the entries of tidy.B shows that the earlier signal was dropped and not
        // merely late, as it was sent before this one.
        QTRY_COMPARE(undo.size(), 1);
        QCOMPARE(undo.constFirst().constFirst().value<QList<QUuid>>(), entriesB);
        QCOMPARE(second.calls.constFirst().replacesId, 0u);
    }

    // The news that the service changed hands travels apart from the server's answers and
    // may come after them: whatever the order, the server that answered a Notify is the
    // one whose actions on that notification count.
    void newsOfTheOwnerInAnyOrder_data()
    {
        QTest::addColumn<QString>("oldOwner");
        QTest::addColumn<bool>("fromThisServer");
        QTest::addRow("the server started after us") << QString() << false;
        QTest::addRow("it took over from another one") << u":1.9999"_qs << false;
        // The word is a filler: the server's unique name is known only once it has connected, and
        // the test puts it in there.
        QTest::addRow("the server that answered left") << u"this"_qs << true;
    }

    void newsOfTheOwnerInAnyOrder()
    {
        QFETCH(QString, oldOwner);
        QFETCH(bool, fromThisServer);
        FakeNotificationServer server(u"server"_qs, {u"actions"_qs});
        auto notifier = makeNotifier();
        QSignalSpy undo(notifier.get(), &TidyNotifier::undoRequested);
        const QList<QUuid> entries{QUuid::createUuid()};
        post(*notifier, u"tidy.A"_qs, u"body"_qs, entries);
        const uint id = notifier->serverId(u"tidy.A"_qs);
        QVERIFY(id != 0);

        // The news arrives only now, after the answer it came before on the bus.
        auto *watcher = notifier->findChild<QDBusServiceWatcher *>();
        QVERIFY(watcher);
        const QString left = fromThisServer ? server.uniqueName() : oldOwner;
        // In the first two rows this server is the new owner, in the third it is the one that left
        // and :1.9998 takes over.
        Q_EMIT watcher->serviceOwnerChanged(TidyNotifier::service, left,
                                            fromThisServer ? u":1.9998"_qs : server.uniqueName());
        server.emitSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        if (fromThisServer) {
            // Something that must not happen cannot be waited for, so the event loop runs for a
            // moment before the count is checked.
            QTest::qWait(100);
            QCOMPARE(undo.size(), 0);
            QCOMPARE(notifier->serverId(u"tidy.A"_qs), 0u);
        } else {
            QTRY_COMPARE(undo.size(), 1);
            QCOMPARE(undo.constFirst().constFirst().value<QList<QUuid>>(), entries);
        }
        // Whatever the news, a forged action never counts.
        sendForgedNotificationSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        QTest::qWait(100);
        QCOMPARE(undo.size(), fromThisServer ? 0 : 1);
    }

    void serverStartingAfterUs()
    {
        auto notifier = makeNotifier();
        QSignalSpy undo(notifier.get(), &TidyNotifier::undoRequested);
        QSignalSpy history(notifier.get(), &TidyNotifier::showHistoryRequested);
        // With no server on the bus the post must still come to an end, and it leaves no id
        // behind.
        post(*notifier, u"tidy.A"_qs, u"body"_qs, {QUuid::createUuid()});
        QCOMPARE(notifier->serverId(u"tidy.A"_qs), 0u);

        FakeNotificationServer server(u"late"_qs, {u"actions"_qs});
        const QList<QUuid> entries{QUuid::createUuid()};
        post(*notifier, u"tidy.B"_qs, u"body"_qs, entries);
        const uint id = notifier->serverId(u"tidy.B"_qs);
        QVERIFY(id != 0);
        // Four strings mean that the buttons are there: the earlier post without a server must not
        // have settled that there are no capabilities.
        QCOMPARE(server.calls.constFirst().actions.size(), 4);
        server.emitSignal(u"ActionInvoked"_qs, {id, u"show-history"_qs});
        server.emitSignal(u"ActionInvoked"_qs, {id, u"undo"_qs});
        QTRY_COMPARE(undo.size(), 1);
        // Needs no waiting: show-history was sent before the undo that has just been counted.
        QCOMPARE(history.size(), 1);
        QCOMPARE(undo.constFirst().constFirst().value<QList<QUuid>>(), entries);
    }

    // Files dropped together may be tidied a moment apart: the second notification must
    // replace the first, not stand beside it with the first one's buttons dead.
    void tidiesInQuickSuccessionShareOneNotification()
    {
        FakeNotificationServer server(u"server"_qs, {u"actions"_qs});
        auto notifier = makeNotifier();
        QSignalSpy posted(notifier.get(), &TidyNotifier::postFinished);
        QSignalSpy undo(notifier.get(), &TidyNotifier::undoRequested);
        const PlannedMove first = move(u"a.png"_qs);
        const PlannedMove second = move(u"b.png"_qs);
        const HistoryEntry firstEntry = entryFor(first);
        const HistoryEntry secondEntry = entryFor(second);
        notifier->notifyTidied({first}, firstEntry);
        // Posted before the event loop has run, so the server cannot have answered the first call
        // yet. The second has to wait for that answer to learn that 41 is the id to replace.
        notifier->notifyTidied({second}, secondEntry);
        QTRY_COMPARE(posted.size(), 2);
        QCOMPARE(server.calls.size(), 2);
        QCOMPARE(server.calls.at(1).replacesId, 41u);

        server.emitSignal(u"ActionInvoked"_qs, {41u, u"undo"_qs});
        QTRY_COMPARE(undo.size(), 1);
        // One button press now stands for both tidies, the older entry first.
        QCOMPARE(undo.constFirst().constFirst().value<QList<QUuid>>(), (QList<QUuid>{firstEntry.id, secondEntry.id}));
    }

    void withoutAServerNothingHappens()
    {
        auto notifier = makeNotifier();
        // Returning at all is part of the test: the wait inside post() must end although nobody
        // owns the service.
        post(*notifier, u"tidy.A"_qs, u"body"_qs, {QUuid::createUuid()});
        QCOMPARE(notifier->serverId(u"tidy.A"_qs), 0u);
    }

    void responderQueuesUntilConnected()
    {
        FakeNotificationServer server(u"server"_qs, {u"actions"_qs});
        auto notifier = makeNotifier();
        NotificationResponder responder;
        // Connected before the posts, so no action can arrive without someone to keep it.
        responder.listen(*notifier);
        const QList<QUuid> first{QUuid::createUuid()};
        const QList<QUuid> second{QUuid::createUuid(), QUuid::createUuid()};
        post(*notifier, u"tidy.A"_qs, u"a"_qs, first);
        post(*notifier, u"tidy.B"_qs, u"b"_qs, second);
        // The last signal is an undo, so once all undos are waiting every signal has arrived.
        server.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.B"_qs), u"show-history"_qs});
        server.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.A"_qs), u"undo"_qs});
        server.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.A"_qs), u"show-history"_qs});
        server.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.B"_qs), u"undo"_qs});
        // The queue counts entries, not clicks: one from tidy.A and two from tidy.B make three.
        QTRY_COMPARE(responder.waitingUndo().size(), 3);
        // The two show-history clicks fold into a single flag, so the history will open once.
        QVERIFY(responder.waitingShowHistory());

        QStringList events;
        QList<QUuid> undone;
        // Hands over the two actions and delivers what has been waiting before the task ends,
        // which is why events can be compared right after it.
        QCoro::waitFor(responder.connectActions(
            [&](QList<QUuid> entries) -> QCoro::Task<> {
                events << u"undo"_qs;
                undone = entries;
                // Makes the lambda a coroutine; without it the body would have to return a task
                // itself.
                co_return;
            },
            [&] { events << u"history"_qs; }));
        // Show History once, before one undo of everything in the order it came.
        QCOMPARE(events, (QStringList{u"history"_qs, u"undo"_qs}));
        // The two undo clicks arrive as one call, in the order of the clicks: tidy.A and then
        // tidy.B.
        QCOMPARE(undone, first + second);
        QVERIFY(responder.waitingUndo().isEmpty());
        QVERIFY(!responder.waitingShowHistory());

        // Connected: an action runs at once.
        server.emitSignal(u"ActionInvoked"_qs, {notifier->serverId(u"tidy.B"_qs), u"undo"_qs});
        QTRY_COMPARE(events.size(), 3);
        // Just the entries of tidy.B, so those delivered from the queue are not handed out a
        // second time.
        QCOMPARE(undone, second);
    }
};

ZIRU_TEST_MAIN(TestTidyNotifier)
#include "tst_TidyNotifier.moc"
