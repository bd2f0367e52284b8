// The ziru program under Xvfb, with a home of its own and a private session bus, read
// and driven only through the accessibility bus, as a screen reader's user would: after
// part of a group is moved, the Review list offers exactly the files that still wait, and
// the group's box reads as partly checked while part of it is selected, Move reads as
// unavailable while it is; the rule editor is named as its heading says.

#include "AtSpiClient.h"
#include "JsonSettingsFormat.h"
#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>


class tst_ReviewAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void afterAPartialMoveOnlyTheRestIsOffered();
    void theRuleEditorIsNamedByItsHeading();

private:
    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] QString desktop() const { return home() + QStringLiteral("/Desktop"); }
    std::unique_ptr<QProcess> start(const QStringList &arguments = {}) const;
    // Ziru started past its first run, in Ask first; `app` is it on the accessibility bus.
    void launchPastFirstRun(const AtSpiClient &atspi, std::optional<AtSpiNode> &app);
    // The file rows a screen reader finds in the application, by file name, in reading
    // order: check boxes named "<file>, from <folder>, <size>".
    [[nodiscard]] QStringList fileRows(const AtSpiClient &atspi, const AtSpiNode &app) const;
    [[nodiscard]] std::optional<AtSpiNode> fileRow(const AtSpiClient &atspi, const AtSpiNode &app,
                                                   const QString &file) const;

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    AtSpiBus m_bus;
    std::unique_ptr<QProcess> m_ziru;
};

namespace {

constexpr int startTimeout = 60'000;

bool ownsName()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("app.larkspan.ziru")).value();
}

} // namespace

void tst_ReviewAccessibility::initTestCase()
{
    if (qEnvironmentVariable("DISPLAY").isEmpty())
        QSKIP("needs an X display (run under xvfb-run)");
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (run under dbus-run-session)");
    if (AtSpiBus::launcherPath().isEmpty())
        QSKIP("at-spi2-core's bus launcher is not installed (scripts/setup.sh installs it)");
    QVERIFY(m_home.isValid() && m_runtime.isValid());
    QVERIFY(m_bus.start(m_runtime.path()));
}

void tst_ReviewAccessibility::cleanup()
{
    if (m_ziru && m_ziru->state() != QProcess::NotRunning) {
        m_ziru->kill();
        m_ziru->waitForFinished();
    }
    m_ziru.reset();
    QTRY_VERIFY(!ownsName());
}

std::unique_ptr<QProcess> tst_ReviewAccessibility::start(const QStringList &arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // No screen reader says it runs on this bus: Qt's bridge must come up regardless.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ZIRU_PROGRAM), arguments);
    return process;
}

QStringList tst_ReviewAccessibility::fileRows(const AtSpiClient &atspi, const AtSpiNode &app) const
{
    QStringList files;
    for (const AtSpiNode &node : atspi.descendants(app)) {
        if (atspi.roleName(node) != QLatin1String("check box"))
            continue;
        const QString name = atspi.name(node);
        if (name.contains(QStringLiteral(", from ")))
            files.append(name.section(QStringLiteral(", from "), 0, 0));
    }
    return files;
}

std::optional<AtSpiNode> tst_ReviewAccessibility::fileRow(const AtSpiClient &atspi, const AtSpiNode &app,
                                                          const QString &file) const
{
    const QList<AtSpiNode> found = atspi.find(app, [&](const AtSpiNode &node) {
        return atspi.roleName(node) == QLatin1String("check box")
            && atspi.name(node).startsWith(file + QStringLiteral(", from "));
    });
    return found.isEmpty() ? std::nullopt : std::optional(found.constFirst());
}

void tst_ReviewAccessibility::launchPastFirstRun(const AtSpiClient &atspi, std::optional<AtSpiNode> &app)
{
    UserDefaults preferences(home() + QStringLiteral("/.config/app.larkspan.ziru/preferences.json"));
    preferences.setObject(QStringLiteral("onboardingStage"), QStringLiteral("completed"));
    preferences.setObject(QStringLiteral("autoTidy"), false);
    preferences.sync();

    // Without a tray the main window opens on Review.
    m_ziru = start();
    QVERIFY(m_ziru->waitForStarted());
    QVERIFY(atspi.isConnected());
    QTRY_VERIFY_WITH_TIMEOUT((app = atspi.application(QStringLiteral("Ziru"))).has_value(), startTimeout);
}

void tst_ReviewAccessibility::afterAPartialMoveOnlyTheRestIsOffered()
{
    // Three loose documents, old enough to be tidied; Ask first, past the first run.
    QVERIFY(QDir().mkpath(desktop()) && QDir().mkpath(home() + QStringLiteral("/Downloads")));
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-2 * 3600);
    for (const QString &name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")}) {
        QFile file(desktop() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        QVERIFY(file.setFileTime(twoHoursAgo, QFileDevice::FileModificationTime));
    }
    AtSpiClient atspi;
    std::optional<AtSpiNode> app;
    launchPastFirstRun(atspi, app);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(fileRows(atspi, *app), QStringList({"a.pdf", "b.pdf", "c.pdf"}), startTimeout);

    // b.pdf unticked, then "Move 2 Files", both pressed as a screen reader does.
    const std::optional<AtSpiNode> b = fileRow(atspi, *app, QStringLiteral("b.pdf"));
    QVERIFY(b);
    QVERIFY(atspi.has(*b, AtSpiClient::State::checked));
    const std::optional<AtSpiNode> wholeGroup =
        atspi.findNamed(*app, QStringLiteral("check box"), QStringLiteral("Deselect all in group"));
    QVERIFY(wholeGroup);
    QVERIFY(atspi.has(*wholeGroup, AtSpiClient::State::checked));
    QVERIFY(!atspi.has(*wholeGroup, AtSpiClient::State::indeterminate));
    QVERIFY(atspi.press(*b));
    QTRY_VERIFY(!atspi.has(*b, AtSpiClient::State::checked));
    // Two of the group's three: its box reads as partly checked, as it is drawn.
    std::optional<AtSpiNode> groupBox;
    QTRY_VERIFY((groupBox = atspi.findNamed(*app, QStringLiteral("check box"), QStringLiteral("Select all in group")))
                    .has_value());
    QTRY_VERIFY(atspi.has(*groupBox, AtSpiClient::State::indeterminate));
    std::optional<AtSpiNode> move;
    QTRY_VERIFY((move = atspi.findNamed(*app, QStringLiteral("push button"), QStringLiteral("Move 2 Files"))).has_value());
    QVERIFY(atspi.has(*move, AtSpiClient::State::enabled));
    QVERIFY(atspi.has(*move, AtSpiClient::State::sensitive));
    QVERIFY(atspi.press(*move));

    // The two moved; a screen reader finds only the one that waits, and finds it shown.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(desktop() + QStringLiteral("/a.pdf")), startTimeout);
    QTRY_VERIFY(!QFile::exists(desktop() + QStringLiteral("/c.pdf")));
    QVERIFY(QFile::exists(desktop() + QStringLiteral("/b.pdf")));
    QTRY_COMPARE_WITH_TIMEOUT(fileRows(atspi, *app), QStringList({"b.pdf"}), 15'000);
    // Still so once anything slow to settle has settled.
    QTest::qWait(1000);
    QCOMPARE(fileRows(atspi, *app), QStringList({"b.pdf"}));
    const std::optional<AtSpiNode> left = fileRow(atspi, *app, QStringLiteral("b.pdf"));
    QVERIFY(left);
    QVERIFY(atspi.has(*left, AtSpiClient::State::visible));
    QVERIFY(atspi.has(*left, AtSpiClient::State::showing));
    QVERIFY(!atspi.has(*left, AtSpiClient::State::checked));
    // With nothing ticked Move is greyed out, and a screen reader hears it is unavailable.
    std::optional<AtSpiNode> noMove;
    QTRY_VERIFY((noMove = atspi.findNamed(*app, QStringLiteral("push button"), QStringLiteral("Move 0 Files"))).has_value());
    QVERIFY(!atspi.has(*noMove, AtSpiClient::State::enabled));
    QVERIFY(!atspi.has(*noMove, AtSpiClient::State::sensitive));

    auto quitting = start({QStringLiteral("--quit")});
    QVERIFY(quitting->waitForFinished(60'000));
    QVERIFY(m_ziru->waitForFinished(60'000));
    QCOMPARE(m_ziru->exitCode(), 0);
}

// A dialog is the first thing a screen reader names when it opens.
void tst_ReviewAccessibility::theRuleEditorIsNamedByItsHeading()
{
    AtSpiClient atspi;
    std::optional<AtSpiNode> app;
    launchPastFirstRun(atspi, app);
    if (QTest::currentTestFailed())
        return;
    QList<AtSpiNode> rules;
    QTRY_VERIFY_WITH_TIMEOUT(!(rules = atspi.find(*app, [&](const AtSpiNode &node) {
                                  return atspi.roleName(node) == QLatin1String("list item")
                                      && atspi.name(node).startsWith(QStringLiteral("Rules"));
                              })).isEmpty(),
                             startTimeout);
    QVERIFY(atspi.press(rules.constFirst()));
    std::optional<AtSpiNode> newRule;
    QTRY_VERIFY_WITH_TIMEOUT(
        (newRule = atspi.findNamed(*app, QStringLiteral("push button"), QStringLiteral("New Rule"))).has_value(),
        startTimeout);
    QVERIFY(atspi.press(*newRule));
    QTRY_VERIFY_WITH_TIMEOUT(atspi.findNamed(*app, QStringLiteral("dialog"), QStringLiteral("New Rule")).has_value(),
                             15'000);
}

ZIRU_TEST_MAIN(tst_ReviewAccessibility)
#include "tst_ReviewAccessibility.moc"
