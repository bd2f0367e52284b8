#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// An instance on its way out: it owns the name, takes calls without answering them and
// leaves the bus at the first one, as a crashed process does once the system has ended it.
class DyingInstance : public QDBusVirtualObject
{
public:
    static inline const QString connectionName = QStringLiteral("dying instance");

    // A named connection is separate from sessionBus(), so it has its own unique name and closing
    // it does not cut off the test's own calls.
    DyingInstance()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
    }
    ~DyingInstance() override { leave(); }

    // The object is registered before the name, so a caller that finds the name also finds the
    // object. Returns false when the name still belongs to another instance.
    bool claim()
    {
        return m_bus->registerVirtualObject(u"/app/larkspan/ziru"_qs, this)
            && m_bus->interface()->registerService(u"app.larkspan.ziru"_qs).value()
            == QDBusConnectionInterface::ServiceRegistered;
    }
    // Call it only before the instance has left: m_bus is empty afterwards.
    [[nodiscard]] QString uniqueName() const { return m_bus->baseService(); }
    [[nodiscard]] int calls() const { return m_calls; }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override
    {
        // Queued, because the connection must not be closed while it is still delivering this
        // message.
        if (m_calls++ == 0)
            QMetaObject::invokeMethod(qApp, [this] { leave(); }, Qt::QueuedConnection);
        // True marks the call as handled, so Qt sends no error reply and the caller is left
        // waiting.
        return true;
    }

private:
    // The connection closes once no copy of it is left.
    void leave()
    {
        // Runs again from the destructor after an early leave; both steps then do nothing.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(connectionName);
    }

    std::optional<QDBusConnection> m_bus;
    int m_calls = 0;
};

// The ziru program on this test's private bus, with a home of its own.
class TestZiruProgram : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        // Starting from the test's own environment lets the child inherit the address of the
        // session bus.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        environment.insert(u"HOME"_qs, home);
        // The XDG folders are set as well as HOME, because inherited values would take precedence
        // over the defaults below HOME.
        environment.insert(u"XDG_DATA_HOME"_qs, home + u"/.local/share"_qs);
        environment.insert(u"XDG_CONFIG_HOME"_qs, home + u"/.config"_qs);
        environment.insert(u"XDG_CACHE_HOME"_qs, home + u"/.cache"_qs);
        environment.insert(u"XDG_RUNTIME_DIR"_qs, home);
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        environment.insert(u"QT_LOGGING_RULES"_qs, u"app.larkspan.ziru.platform.debug=true"_qs);
        return environment;
    }

    // Does not wait for the start. Destroying the returned QProcess kills a program that still
    // runs, so a failed check leaves none behind.
    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->start(QStringLiteral(ZIRU_PROGRAM), arguments);
        return process;
    }

    static bool ownsName()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"app.larkspan.ziru"_qs).value();
    }

    static QDBusMessage activateAction(const QString &name)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(u"app.larkspan.ziru"_qs, u"/app/larkspan/ziru"_qs,
                                                           u"org.freedesktop.Application"_qs, u"ActivateAction"_qs);
        // The arguments are the action's name, its parameters and the platform data, both empty
        // here. The list is wrapped in a single QVariant to travel as one array argument.
        call.setArguments({name, QVariant::fromValue(QVariantList()), QVariantMap()});
        return QDBusConnection::sessionBus().call(call);
    }

    // Gives the exit code, -1 when the wait fails or -2 after a crash, so comparing with 0 covers
    // all three. waitForFinished() also fails for a process already seen to have ended, so call
    // this while the state is still Running.
    static int runToEnd(QProcess &process)
    {
        if (!process.waitForFinished(30'000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

private Q_SLOTS:
    void runsOnceAndQuitsThroughItsAction()
    {
        auto first = start({});
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(ownsName(), 30'000);
        // Owning the name is not enough: the wait catches a program that exits shortly after
        // claiming it.
        QTest::qWait(300);
        QCOMPARE(first->state(), QProcess::Running);

        // The data and configuration folders are private to the user.
        const auto privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
            | QFile::WriteUser | QFile::ExeUser;
        // An exact comparison, so any permission for group or others fails it.
        QCOMPARE(QFile::permissions(m_home.path() + u"/.local/share/app.larkspan.ziru"_qs), privateFolder);
        QCOMPARE(QFile::permissions(m_home.path() + u"/.config/app.larkspan.ziru"_qs), privateFolder);

        // A second launch brings the first forward and leaves.
        auto second = start({});
        QCOMPARE(runToEnd(*second), 0);
        QByteArray log;
        // Each read empties the buffer, so the polls add to `log`; a word split as "Activ" and
        // "ated" over two reads is still found.
        QTRY_VERIFY2((log += first->readAllStandardError()).contains("Activated"), log.constData());
        // A second login start leaves without showing anything.
        auto background = start({u"--background"_qs});
        QCOMPARE(runToEnd(*background), 0);
        QTest::qWait(200);
        // The earlier "Activated" was already read above, so one found here would come from the
        // background start.
        QVERIFY(!first->readAllStandardError().contains("Activated"));
        Q_UNUSED(log);
        QCOMPARE(first->state(), QProcess::Running);

        // Unknown actions are ignored; "quit" ends it cleanly.
        QCOMPARE(activateAction(u"no-such-action"_qs).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(activateAction(u"quit"_qs).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(runToEnd(*first), 0);
        QTRY_VERIFY(!ownsName());
    }

    void quitFlagEndsTheRunningInstance()
    {
        auto first = start({u"--background"_qs});
        QTRY_VERIFY_WITH_TIMEOUT(ownsName(), 30'000);
        auto quitting = start({u"--quit"_qs});
        QCOMPARE(runToEnd(*quitting), 0);
        QCOMPARE(runToEnd(*first), 0);
        // With nothing running, --quit starts nothing.
        auto alone = start({u"--quit"_qs});
        QCOMPARE(runToEnd(*alone), 0);
        QVERIFY(!ownsName());
    }

    void launchTakesOverFromAnInstanceThatLeavesWithoutAnswering()
    {
        DyingInstance dying;
        QVERIFY(dying.claim());
        // Kept now because it can no longer be asked for once the instance has left.
        const QString dyingName = dying.uniqueName();

        auto launched = start({});
        // Polling runs the event loop, which delivers the call to `dying` and then runs its queued
        // leave().
        QTRY_COMPARE_WITH_TIMEOUT(dying.calls(), 1, 30'000);
        // The launch becomes the instance instead of giving up.
        const auto owner = [] {
            return QDBusConnection::sessionBus().interface()->serviceOwner(u"app.larkspan.ziru"_qs).value();
        };
        // The owner is empty between the old instance leaving and the new one claiming the name,
        // so both conditions are needed.
        QTRY_VERIFY_WITH_TIMEOUT(!owner().isEmpty() && owner() != dyingName, 30'000);
        QCOMPARE(launched->state(), QProcess::Running);
        QCOMPARE(activateAction(u"quit"_qs).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(runToEnd(*launched), 0);
    }

    void quitWithAnInstanceThatLeavesWithoutAnsweringEndsWithNothingRunning()
    {
        DyingInstance dying;
        QVERIFY(dying.claim());
        auto quitting = start({u"--quit"_qs});
        QTRY_COMPARE_WITH_TIMEOUT(dying.calls(), 1, 30'000);
        // Polled instead of using runToEnd(): the event loop must keep running for `dying` to
        // leave, and the process may already have been seen to end.
        QTRY_COMPARE_WITH_TIMEOUT(quitting->state(), QProcess::NotRunning, 30'000);
        QCOMPARE(quitting->exitStatus(), QProcess::NormalExit);
        QCOMPARE(quitting->exitCode(), 0);
        QTRY_VERIFY(!ownsName());
    }

    void desktopFileIsValid()
    {
        const QString validate = QStandardPaths::findExecutable(u"desktop-file-validate"_qs);
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/setup.sh installs it)");
        QProcess validating;
        validating.start(validate, {QStringLiteral(ZIRU_DESKTOP_FILE)});
        QVERIFY(validating.waitForFinished());
        QVERIFY2(validating.exitCode() == 0, validating.readAllStandardOutput().constData());
    }
};

ZIRU_TEST_MAIN(TestZiruProgram)
#include "tst_ZiruProgram.moc"
