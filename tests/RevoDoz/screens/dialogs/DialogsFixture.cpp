// Every question of the application in the window that shows it, on a whole application
// model: the real engine in a temporary home, fake platform services. QML reaches it as
// the singleton Fixture of Ziru.Testing; every test launches a fresh application with
// `launch`, and sends keys to a window as the keyboard does, through the window system.

#include "ScreenTestSetup.h"

#include "AppFixtures.h"
#include "RuleStore.h"
#include "ViewTexts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QWindow>

#include <memory>

using namespace AppFixtures;
using namespace Qt::StringLiterals;

class DialogsFixture : public ScreenTestSetup
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app NOTIFY appChanged)

public:
    [[nodiscard]] AppModel *app() const { return m_app.get(); }

    // Options: files (PDFs waiting in Downloads), trash (old archives a Trash rule takes),
    // autoTidy (bool), installLocation ("applications", "elsewhere", "temporary"), stage
    // (onboarding: "notStarted", "folders", "preview", "completed"; default completed),
    // ownRule (bool: one rule of the user's own instead of the defaults).
    Q_INVOKABLE AppModel *launch(const QVariantMap &options = {})
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        m_machine = std::make_unique<Machine>();
        FakeServices &fakes = m_machine->fakes;

        m_machine->storePreferences({{u"onboardingStage"_s, options.value(u"stage"_s, u"completed"_s)},
                                     {u"autoTidy"_s, options.value(u"autoTidy"_s, false)}});
        for (int i = 0; i < options.value(u"files"_s).toInt(); ++i)
            write(m_machine->downloads() + u"/report-%1.pdf"_s.arg(i + 1), "%PDF");
        const int trash = options.value(u"trash"_s).toInt();
        for (int i = 0; i < trash; ++i)
            write(m_machine->downloads() + u"/old-%1.zip"_s.arg(i + 1), "PK");
        // The application lives ahead: every file is past its minimum age and its wait, and
        // with archives to trash, past the Trash rule's age (counted from the file's status
        // change, which a test cannot set back).
        const qint64 ahead = trash > 0 ? qint64(31) * 24 * 3600 : 3600;
        const auto later = [ahead] { return QDateTime::currentDateTimeUtc().addSecs(ahead); };
        m_machine->scanClock = later;
        if (const auto where = enumFromString<InstallLocation>(options.value(u"installLocation"_s, u"applications"_s).toString()))
            fakes.installLocation = *where;

        // Stored before the launch, so that the first scan already works from them.
        QList<Rule> rules = Rule::defaults();
        if (options.value(u"ownRule"_s).toBool())
            rules = {Rule{.name = u"My own rule"_s, .extensions = {u"txt"_s}, .destination = u"Texts"_s}};
        if (trash > 0)
            rules.prepend(Rule{.name = u"Old archives"_s, .extensions = {u"zip"_s}, .minAgeDays = 7, .action = RuleAction::trash});
        QJsonArray stored;
        for (const Rule &rule : std::as_const(rules))
            stored.append(rule.toJson());
        write(m_machine->rulesFile(),
              QJsonDocument(QJsonObject{{u"schemaVersion"_s, RulesFile::schemaVersion}, {u"rules"_s, stored}}).toJson());

        AppEnvironment environment = m_machine->environment();
        environment.now = later;
        m_app = std::make_unique<AppModel>(environment);
        // Handed to QML from an invokable: without this the collector would own it.
        QQmlEngine::setObjectOwnership(m_app.get(), QQmlEngine::CppOwnership);
        QCoro::waitFor(m_app->start());
        // Before onboarding is done nothing is scanned until its folders step.
        if (m_app->preferences()->onboarding().stage == OnboardingProgress::Stage::completed)
            waitForScan();
        Q_EMIT appChanged();
        return m_app.get();
    }

    Q_INVOKABLE bool waitForScan()
    {
        return QTest::qWaitFor([this] {
            return m_app->review()->hasScanned() && !m_app->review()->isScanning();
        }, scanTimeout);
    }

    // A key as the keyboard gives it to the window: shortcuts first, then the focused item.
    Q_INVOKABLE void keyClick(QWindow *window, int key, int modifiers = 0)
    {
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    // Files still waiting in Downloads, by kind.
    Q_INVOKABLE int waiting(const QString &suffix) const
    {
        return int(QDir(m_machine->downloads()).entryList({u"*."_s + suffix}, QDir::Files).size());
    }
    Q_INVOKABLE QStringList ruleNames() const { return AppFixtures::ruleNames(m_app->rules()->rules()); }
    Q_INVOKABLE QVariantList loginItemChanges() const
    {
        QVariantList changes;
        for (bool on : std::as_const(m_machine->fakes.loginItems->setEnabledCalls))
            changes.append(on);
        return changes;
    }
    Q_INVOKABLE bool hasAutomaticCutoff() const { return m_app->preferences()->automaticCutoff().has_value(); }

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
        QGuiApplication::setApplicationDisplayName(u"Ziru"_s);
        ViewTexts::installTranslations(*QCoreApplication::instance());
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", this);
    }

private:
    std::unique_ptr<Machine> m_machine;
    std::unique_ptr<AppModel> m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(ScreensDialogs, DialogsFixture)

#include "DialogsFixture.moc"
