#include "FakeNotificationServer.h"
#include "FakeStatusNotifierWatcher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// The ziru program on an X display (Xvfb) and a private session bus: a first run shows the
// welcome window; with a panel's tray it sits in the tray, its icon opens the popup window,
// and a launch by hand shows the popup; without a tray a launch by hand shows the main
// window once set up; Quit from the tray menu ends it cleanly. Notification buttons work
// whatever the notification server did since Ziru started, and forged ones do nothing.
class tst_ZiruShellProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void trayIconOpensThePopupAndItsMenuQuits();
    void setUpWithATrayALaunchByHandShowsThePopup();
    void withoutATray_data();
    void withoutATray();
    void startedAtLoginItWaitsForAPanelComingUpLater();
    void notificationButtonsAfterTheServerStartedLateOrRestarted();

private:
    // Starts ziru with its own home; its diagnostics go to `m_log`.
    std::unique_ptr<QProcess> start(const QStringList &arguments = {});
    bool logged(const char *line);
    int timesLogged(const char *line);
    // Preferences as a user who finished the welcome would have them, with `more` on top.
    void storeSetUpPreferences(const QJsonObject &more = {});
    [[nodiscard]] QString downloads() const { return m_home->path() + QStringLiteral("/Downloads"); }
    static bool ownsName();
    static int runToEnd(QProcess &process);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_first;
    QByteArray m_log;
};

namespace {

constexpr int startTimeout = 60'000;
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Answered by the process under test while this one waits: call without blocking.
QDBusMessage callAndWait(const QDBusMessage &call)
{
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 10'000);
    pending.waitForFinished();
    return pending.reply();
}

// The id of the menu item labelled `label` in a dbusmenu layout (i a{sv} av), or none.
std::optional<int> findItem(const QDBusArgument &layout, const QString &label)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    std::optional<int> found;
    if (properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('&')) == label)
        found = id;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        if (!found)
            found = findItem(child.variant().value<QDBusArgument>(), label);
    }
    layout.endArray();
    layout.endStructure();
    return found;
}

} // namespace

void tst_ZiruShellProgram::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
}

void tst_ZiruShellProgram::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_log.clear();
}

void tst_ZiruShellProgram::cleanup()
{
    if (m_first && m_first->state() != QProcess::NotRunning) {
        m_first->kill();
        m_first->waitForFinished();
    }
    m_first.reset();
    QTRY_VERIFY(!ownsName());
}

std::unique_ptr<QProcess> tst_ZiruShellProgram::start(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("app.larkspan.ziru.shell.debug=true\napp.larkspan.ziru.windows.debug=true\n"
                                      "app.larkspan.ziru.platform.debug=true"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(ZIRU_PROGRAM), arguments);
    return process;
}

bool tst_ZiruShellProgram::logged(const char *line)
{
    if (m_first)
        m_log += m_first->readAllStandardError();
    return m_log.contains(line);
}

int tst_ZiruShellProgram::timesLogged(const char *line)
{
    logged(line);
    return int(m_log.count(line));
}

void tst_ZiruShellProgram::storeSetUpPreferences(const QJsonObject &more)
{
    QJsonObject preferences{{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                            {QStringLiteral("watchedFolders"), QJsonArray{downloads()}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        preferences.insert(it.key(), it.value());
    const QString folder = m_home->path() + QStringLiteral("/.config/app.larkspan.ziru");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(downloads()));
    QFile file(folder + QStringLiteral("/preferences.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QJsonDocument(preferences).toJson()) > 0);
}

bool tst_ZiruShellProgram::ownsName()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("app.larkspan.ziru")).value();
}

int tst_ZiruShellProgram::runToEnd(QProcess &process)
{
    if (!process.waitForFinished(startTimeout))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

void tst_ZiruShellProgram::trayIconOpensThePopupAndItsMenuQuits()
{
    FakeStatusNotifierWatcher watcher;
    QVERIFY(watcher.ownsName());
    m_first = start();
    QVERIFY(m_first->waitForStarted());

    // The icon registers with the panel as a StatusNotifierItem.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registeredItems().size(), 1, startTimeout);
    const QStringList item = watcher.registeredItems().constFirst().split(QLatin1Char(' '));
    QCOMPARE(item.size(), 2);
    const QString service = item.at(0);
    const QString path = item.at(1);
    // A first run shows the welcome window, and nothing more.
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Window onboarding opened"), m_log.constData(), startTimeout);
    QVERIFY2(!logged("Window main opened"), m_log.constData());

    // A click in the panel arrives as Activate and opens the popup window; a second
    // click closes it.
    QDBusMessage activate = QDBusMessage::createMethodCall(service, path, itemInterface, QStringLiteral("Activate"));
    activate << 10 << 10;
    QDBusConnection::sessionBus().asyncCall(activate);
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Popup window shown"), m_log.constData(), startTimeout);
    QTest::qWait(500);
    QDBusConnection::sessionBus().asyncCall(activate);
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Popup window hidden"), m_log.constData(), startTimeout);

    // A launch by hand, as from the application list, leaves at once and shows the
    // first one's popup: the way in for a tray user.
    auto second = start();
    QCOMPARE(runToEnd(*second), 0);
    QTRY_COMPARE_WITH_TIMEOUT(timesLogged("Popup window shown"), 2, startTimeout);
    QVERIFY2(!logged("Window main opened"), m_log.constData());
    QCOMPARE(m_first->state(), QProcess::Running);

    // Quit from the icon's menu ends the process cleanly.
    QDBusMessage getMenu = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
    getMenu << itemInterface << QStringLiteral("Menu");
    const QDBusMessage menuReply = callAndWait(getMenu);
    QCOMPARE(menuReply.type(), QDBusMessage::ReplyMessage);
    const QString menuPath =
        menuReply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    QVERIFY(!menuPath.isEmpty() && menuPath != QLatin1String("/"));

    QDBusMessage getLayout = QDBusMessage::createMethodCall(service, menuPath, menuInterface, QStringLiteral("GetLayout"));
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage layout = callAndWait(getLayout);
    QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(layout.arguments().size(), 2);
    const std::optional<int> quit = findItem(layout.arguments().at(1).value<QDBusArgument>(), QStringLiteral("Quit"));
    QVERIFY(quit);

    QDBusMessage event = QDBusMessage::createMethodCall(service, menuPath, menuInterface, QStringLiteral("Event"));
    event << *quit << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    QDBusConnection::sessionBus().asyncCall(event);
    QCOMPARE(runToEnd(*m_first), 0);
    QTRY_VERIFY(!ownsName());
}

void tst_ZiruShellProgram::setUpWithATrayALaunchByHandShowsThePopup()
{
    storeSetUpPreferences();
    FakeStatusNotifierWatcher watcher;
    QVERIFY(watcher.ownsName());
    m_first = start();
    QVERIFY(m_first->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registeredItems().size(), 1, startTimeout);
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Popup window shown"), m_log.constData(), startTimeout);
    QVERIFY2(!logged("Window main opened") && !logged("Window onboarding opened"), m_log.constData());

    auto quitting = start({QStringLiteral("--quit")});
    QCOMPARE(runToEnd(*quitting), 0);
    QCOMPARE(runToEnd(*m_first), 0);
}

void tst_ZiruShellProgram::withoutATray_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("notShown");
    // The window whose types load while the models start: the one shown.
    QTest::addColumn<QByteArray>("loadedAhead");
    // The main window would only say it looks for files until the set-up is done.
    QTest::addRow("a first run: the welcome window alone")
        << false << QByteArray("Window onboarding opened") << QByteArray("Window main opened")
        << QByteArray("Types loading ahead for onboarding/OnboardingWindow.qml");
    QTest::addRow("set up: the main window")
        << true << QByteArray("Window main opened") << QByteArray("Window onboarding opened")
        << QByteArray("Types loading ahead for shell/MainWindow.qml");
}

void tst_ZiruShellProgram::withoutATray()
{
    QFETCH(bool, setUp);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, notShown);
    QFETCH(QByteArray, loadedAhead);
    if (setUp)
        storeSetUpPreferences();
    m_first = start();
    QVERIFY(m_first->waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(logged(shown.constData()), m_log.constData(), startTimeout);
    QVERIFY(!logged("Tray icon shown"));
    QCOMPARE(timesLogged("Types loading ahead"), 1);
    QVERIFY2(logged(loadedAhead.constData()), m_log.constData());

    // Without a tray a second launch is the way back in: it shows the same again.
    auto second = start();
    QCOMPARE(runToEnd(*second), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Activated"), m_log.constData(), startTimeout);
    QTest::qWait(500);
    QVERIFY2(!logged(notShown.constData()), m_log.constData());
    QCOMPARE(m_first->state(), QProcess::Running);

    auto quitting = start({QStringLiteral("--quit")});
    QCOMPARE(runToEnd(*quitting), 0);
    QCOMPARE(runToEnd(*m_first), 0);
}

void tst_ZiruShellProgram::startedAtLoginItWaitsForAPanelComingUpLater()
{
    // At login the panel may come up after us: no window meanwhile, and the icon joins the
    // panel once it is there.
    m_first = start({QStringLiteral("--background")});
    QVERIFY(m_first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ownsName(), startTimeout);
    QTest::qWait(1000);
    FakeStatusNotifierWatcher watcher;
    QVERIFY(watcher.ownsName());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registeredItems().size(), 1, startTimeout);
    QVERIFY2(!logged("Window main opened"), m_log.constData());
    QVERIFY2(!logged("Tray TrayAvailability::State::Absent"), m_log.constData());

    auto quitting = start({QStringLiteral("--quit")});
    QCOMPARE(runToEnd(*quitting), 0);
    QCOMPARE(runToEnd(*m_first), 0);
}

void tst_ZiruShellProgram::notificationButtonsAfterTheServerStartedLateOrRestarted()
{
    // Automatic with the shortest wait: a file is tidied a minute after it arrives.
    constexpr int tidyTimeout = 150'000;
    storeSetUpPreferences({{QStringLiteral("autoTidy"), true}, {QStringLiteral("autoTidyWaitMinutes"), 1}});
    m_first = start({QStringLiteral("--background")});
    QVERIFY(m_first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ownsName(), startTimeout);

    const auto write = [this](const QString &name) {
        QFile file(downloads() + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4") > 0;
    };
    const auto isLoose = [this](const QString &name) { return QFile::exists(downloads() + QLatin1Char('/') + name); };

    // The notification server comes up after Ziru.
    QVERIFY(write(QStringLiteral("Invoice.pdf")));
    auto server = std::make_unique<FakeNotificationServer>(QStringLiteral("first-server"),
                                                           QStringList{QStringLiteral("actions")});
    QVERIFY(server->ownsName());
    QTRY_VERIFY_WITH_TIMEOUT(!server->calls.isEmpty(), tidyTimeout);
    QVERIFY(!isLoose(QStringLiteral("Invoice.pdf")));
    QCOMPARE(server->calls.constLast().actions.size(), 4);
    const uint first = server->lastId();

    // The same button from any other program on the bus does nothing.
    sendForgedNotificationSignal(QStringLiteral("ActionInvoked"), {first, QStringLiteral("undo")});
    QTest::qWait(1000);
    QVERIFY(!isLoose(QStringLiteral("Invoice.pdf")));
    // From the server, Undo puts the file back.
    server->invoke(first, QStringLiteral("undo"));
    QTRY_VERIFY_WITH_TIMEOUT(isLoose(QStringLiteral("Invoice.pdf")), startTimeout);
    // The undo's own notice, without buttons, reaches this server before it goes; else the
    // next server would take it for the next tidy's.
    QTRY_VERIFY_WITH_TIMEOUT(server->calls.size() >= 2 && server->calls.constLast().actions.isEmpty(), startTimeout);

    // The server restarts: a new name owner, with ids of its own.
    server.reset();
    server = std::make_unique<FakeNotificationServer>(QStringLiteral("second-server"),
                                                      QStringList{QStringLiteral("actions")}, 10);
    QVERIFY(server->ownsName());
    QVERIFY(write(QStringLiteral("Letter.pdf")));
    QTRY_VERIFY_WITH_TIMEOUT(!server->calls.isEmpty(), tidyTimeout);
    QVERIFY(!isLoose(QStringLiteral("Letter.pdf")));
    QCOMPARE(server->calls.constLast().replacesId, 0u);
    const uint second = server->lastId();
    sendForgedNotificationSignal(QStringLiteral("ActionInvoked"), {second, QStringLiteral("show-history")});
    QTest::qWait(1000);
    QVERIFY2(!logged("Window main opened"), m_log.constData());
    server->invoke(second, QStringLiteral("show-history"));
    QTRY_VERIFY2_WITH_TIMEOUT(logged("Window main opened"), m_log.constData(), startTimeout);
    server->invoke(second, QStringLiteral("undo"));
    QTRY_VERIFY_WITH_TIMEOUT(isLoose(QStringLiteral("Letter.pdf")), startTimeout);

    auto quitting = start({QStringLiteral("--quit")});
    QCOMPARE(runToEnd(*quitting), 0);
    QCOMPARE(runToEnd(*m_first), 0);
}

QTEST_MAIN(tst_ZiruShellProgram)
#include "tst_ZiruShellProgram.moc"
