// The Settings screen and the "Keep it this way?" window on a whole application model:
// the real engine in a temporary home, fake platform services the tests set and read.
// QML reaches it as the singleton Fixture of Ziru.Testing; every test launches a fresh
// application with `launch`.

#include "ScreenTestSetup.h"

#include "AccessibleQueries.h"
#include "AppFixtures.h"
#include "GatedPermission.h"
#include "ViewTexts.h"

#include <QQuickItem>
#include <QUrl>

#include <memory>

using namespace AppFixtures;

class SettingsFixture : public ScreenTestSetup
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app NOTIFY appChanged)

public:
    [[nodiscard]] AppModel *app() const { return m_app.get(); }

    // Options: autoTidy (bool), files (loose files put in Downloads, past their wait),
    // installLocation ("applications", "elsewhere", "temporary"), permission
    // ("notDetermined", "allowed", "denied"), gatedPermission (the system's prompt waits
    // for openPermissionGate), notificationsTool (bool), loginStatus, loginNeedsApproval,
    // loginFailure (text), started (bool, default true), rules (a list of rule names
    // stored before the launch; default: the default rules), updateHost (the host of the
    // build's update feed; none by default, as in a build without one).
    Q_INVOKABLE AppModel *launch(const QVariantMap &options = {})
    {
        // The last test's screens go before the models they show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        m_machine = std::make_unique<Machine>();
        m_gate.reset();
        FakeServices &fakes = m_machine->fakes;

        QVariantMap stored{{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                           {QStringLiteral("autoTidy"), options.value(QStringLiteral("autoTidy"), false)}};
        m_machine->storePreferences(stored);
        const int files = options.value(QStringLiteral("files"), 0).toInt();
        for (int i = 0; i < files; ++i)
            write(m_machine->downloads() + QStringLiteral("/report-%1.pdf").arg(i + 1), "%PDF");
        // The application lives an hour ahead: every file is past its minimum age and its wait.
        const auto later = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        m_machine->scanClock = later;

        if (const auto where = enumFromString<InstallLocation>(options.value(QStringLiteral("installLocation"),
                                                                             QStringLiteral("applications")).toString()))
            fakes.installLocation = *where;
        const auto permission = enumFromString<NotificationAuthorization>(
            options.value(QStringLiteral("permission"), QStringLiteral("notDetermined")).toString());
        fakes.notificationPermission->current = permission.value_or(NotificationAuthorization::notDetermined);
        fakes.systemSettings->hasNotificationsTool = options.value(QStringLiteral("notificationsTool"), true).toBool();
        if (const auto status = enumFromString<LoginItemStatus>(options.value(QStringLiteral("loginStatus")).toString()))
            fakes.loginItems->currentStatus = *status;
        fakes.loginItems->needsApproval = options.value(QStringLiteral("loginNeedsApproval"), false).toBool();
        fakes.updater->host = options.value(QStringLiteral("updateHost")).toString();
        if (options.contains(QStringLiteral("loginFailure")))
            fakes.loginItems->failure = options.value(QStringLiteral("loginFailure")).toString();

        AppEnvironment environment = m_machine->environment();
        environment.now = later;
        if (options.value(QStringLiteral("gatedPermission"), false).toBool()) {
            m_gate = std::make_shared<GatedPermission>();
            m_gate->current = fakes.notificationPermission->current;
            environment.services.notificationPermission = m_gate;
        }
        m_app = std::make_unique<AppModel>(environment);
        // Handed to QML from an invokable: without this the collector would own it.
        QQmlEngine::setObjectOwnership(m_app.get(), QQmlEngine::CppOwnership);
        if (options.value(QStringLiteral("started"), true).toBool())
            start();
        Q_EMIT appChanged();
        return m_app.get();
    }

    // Starts the launched application and waits for its first scan.
    Q_INVOKABLE void start()
    {
        QCoro::waitFor(m_app->start());
        waitForScan();
    }

    Q_INVOKABLE bool waitForScan()
    {
        return QTest::qWaitFor(
            [this] { return m_app->review()->hasScanned() && !m_app->review()->isScanning(); }, scanTimeout);
    }

    // What the gated prompt answers once opened.
    Q_INVOKABLE void setGatedAnswer(const QString &name)
    {
        if (const auto value = enumFromString<NotificationAuthorization>(name); value && m_gate)
            m_gate->answer = *value;
    }

    Q_INVOKABLE void openPermissionGate()
    {
        if (m_gate)
            m_gate->open();
    }

    // What the desktop reports from now on, as the user changed it outside the program.
    Q_INVOKABLE void setPermission(const QString &name)
    {
        if (const auto value = enumFromString<NotificationAuthorization>(name))
            m_machine->fakes.notificationPermission->current = *value;
    }
    Q_INVOKABLE void setLoginStatus(const QString &name)
    {
        if (const auto value = enumFromString<LoginItemStatus>(name))
            m_machine->fakes.loginItems->currentStatus = *value;
    }

    Q_INVOKABLE int permissionStatusReads() const { return m_machine->fakes.notificationPermission->statusCalls; }
    Q_INVOKABLE int gatedRequests() const { return m_gate ? m_gate->requestCalls : 0; }
    Q_INVOKABLE int permissionRequests() const { return m_machine->fakes.notificationPermission->requestCalls; }
    Q_INVOKABLE QVariantList loginItemChanges() const
    {
        QVariantList changes;
        for (bool on : std::as_const(m_machine->fakes.loginItems->setEnabledCalls))
            changes.append(on);
        return changes;
    }
    Q_INVOKABLE QStringList openedSettings() const { return m_machine->fakes.systemSettings->opened; }
    Q_INVOKABLE int updateChecks() const { return m_machine->fakes.updater->checks; }
    Q_INVOKABLE bool storedNotify() const { return m_app->preferences()->notifyAfterAutoTidy(); }

    // Where screenshots go; empty when none are wanted.
    Q_INVOKABLE QString shotsFolder() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS"); }

    Q_INVOKABLE QString home() const { return m_machine->home(); }
    // The process's own home ($HOME), where the system's choosers start.
    Q_INVOKABLE QUrl userHomeUrl() const { return QUrl::fromLocalFile(QDir::homePath()); }
    Q_INVOKABLE QString downloads() const { return m_machine->downloads(); }
    Q_INVOKABLE QUrl folderUrl(const QString &path) const { return QUrl::fromLocalFile(path); }
    Q_INVOKABLE QUrl dataFolderUrl() const
    {
        QDir().mkpath(m_machine->dataFolder());
        return QUrl::fromLocalFile(m_machine->dataFolder());
    }
    Q_INVOKABLE QUrl trashFolderUrl() const
    {
        const QString trash = m_machine->dataHome() + QStringLiteral("/Trash/files/old");
        QDir().mkpath(trash);
        return QUrl::fromLocalFile(trash);
    }
    Q_INVOKABLE QUrl newFolderUrl(const QString &name) const
    {
        const QString path = m_machine->home() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE QStringList ruleNames() const { return AppFixtures::ruleNames(m_app->rules()->rules()); }
    Q_INVOKABLE void clearRules() { m_app->rules()->setRules({}); }
    Q_INVOKABLE void keepOneRule()
    {
        QList<Rule> rules = m_app->rules()->rules();
        rules = rules.mid(0, 1);
        rules.first().name = QStringLiteral("My own rule");
        m_app->rules()->setRules(rules);
    }

    // An assistive technology's press on the item; false when it offers none.
    Q_INVOKABLE bool accessiblePress(QQuickItem *item) const { return AccessibleQueries::press(item); }
    Q_INVOKABLE QString accessibleName(QQuickItem *item) const { return AccessibleQueries::name(item); }

Q_SIGNALS:
    void appChanged();

public Q_SLOTS:
    void cleanupTestCase()
    {
        m_app.reset();
        m_machine.reset();
    }

protected:
    void prepareModels(QQmlEngine &) override
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
        // English plural forms, as the program installs them.
        ViewTexts::installTranslations(*QCoreApplication::instance());
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", this);
    }

private:
    std::unique_ptr<Machine> m_machine;
    std::shared_ptr<GatedPermission> m_gate;
    std::unique_ptr<AppModel> m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(ScreensSettings, SettingsFixture)

#include "SettingsFixture.moc"
