// The main window's tests run on a whole application model in a temporary home that
// has not been through onboarding, so it never scans: what Review holds comes from
// the outcomes the tests hand it.

#include "ScreenTestSetup.h"

#include "AppFixtures.h"
#include "CheckOnlyUpdater.h"
#include "ReviewFixtures.h"
#include "ScanScheduler.h"
#include "TidyModel.h"
#include "ViewTexts.h"

#include "text/Text.h"

#include <QFileInfo>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

class ShellFixture;

// An update feed that answers what the test says, or nothing.
class FakeFeed final : public UpdateFeedFetching
{
public:
    QCoro::Task<std::optional<QByteArray>> fetch(QUrl, qint64) override
    {
        co_return answer.isEmpty() ? std::nullopt : std::optional<QByteArray>(answer);
    }

    QByteArray answer;
};

// The QML singleton Fixture of the module Ziru.Testing.
class ShellDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app CONSTANT)
    Q_PROPERTY(QString desktop READ desktop CONSTANT)
    Q_PROPERTY(QString downloads READ downloads CONSTANT)
    Q_PROPERTY(QStringList settingsOpened READ settingsOpened)
    Q_PROPERTY(int updateChecks READ updateChecks)
    // Review's folder filter; empty for none.
    Q_PROPERTY(QString folderFilter READ folderFilter)
    // A scan was asked for and waits for its turn of the event loop.
    // The windows asked to open, in order, since the fixture was made.
    Q_PROPERTY(QStringList openRequests READ openRequests)
    // Scans started since the fixture was made.
    Q_PROPERTY(int scansStarted READ scansStarted)
    // Where the screenshot run writes its pictures (ZIRU_SCREENSHOTS); empty: no pictures.
    Q_PROPERTY(QString screenshotFolder READ screenshotFolder CONSTANT)

public:
    ShellDriver()
        : m_app(m_machine.launch())
    {
        m_app->review()->stop();
        connect(m_app->presence(), &WindowPresence::openRequested, this,
                [this](const QString &identifier) { m_openRequests.append(identifier); });
        ReviewModel *review = m_app->review();
        connect(review, &ReviewModel::isScanningChanged, this, [this, review] {
            if (review->isScanning())
                ++m_scansStarted;
        });
    }

    // Gives Review a request of its own, so that asking for a scan runs one.
    Q_INVOKABLE void allowScans() { m_app->review()->setScanRequest(ScanRequest{}); }

    [[nodiscard]] AppModel *app() const { return m_app.get(); }
    [[nodiscard]] QString desktop() const { return m_machine.desktop(); }
    [[nodiscard]] QString downloads() const { return m_machine.downloads(); }
    [[nodiscard]] QStringList settingsOpened() const { return m_machine.fakes.systemSettings->opened; }
    [[nodiscard]] int updateChecks() const { return m_machine.fakes.updater->checks; }

    [[nodiscard]] QString screenshotFolder() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS"); }
    [[nodiscard]] int scansStarted() const { return m_scansStarted; }
    [[nodiscard]] QStringList openRequests() const { return m_openRequests; }
    [[nodiscard]] QString folderFilter() const { return m_app->review()->folderFilter().value_or(QString()); }

    // The screen alone, leaving Review's filter as it is.
    Q_INVOKABLE void setScreen(NavigationEnums::MainScreen screen)
    {
        m_app->navigation()->setScreen(screen);
    }
    // Empty: none.
    Q_INVOKABLE void setFolderFilter(const QString &path)
    {
        m_app->review()->applyFolderFilter(path.isEmpty() ? std::nullopt : std::optional(path));
    }

    // Back to the start: Desktop and Downloads watched, nothing waiting, no rules, no
    // notices, Review shown without a filter, watching on, Ask first.
    Q_INVOKABLE void reset()
    {
        m_app->review()->setScanRequest(std::nullopt);
        m_app->review()->stop();
        m_app->preferences()->setWatchedFolders({desktop(), downloads()});
        m_app->preferences()->setWatching(true);
        m_app->preferences()->setAutoTidy(false);
        m_app->rules()->setRules({});
        setWaiting({}, {});
        m_app->health()->setLaunchProblem(std::nullopt);
        m_app->health()->clearRulesSaveIssue();
        m_app->health()->markHistorySaved();
        SidebarSelection::showing(Screen::review).apply(*m_app->navigation(), *m_app->review());
        m_machine.fakes.systemSettings->opened.clear();
    }

    // `counts`: watched folder path to the number of files waiting there. `denied`:
    // folders the scan could not read.
    Q_INVOKABLE void setWaiting(const QVariantMap &counts, const QStringList &denied)
    {
        QList<PlannedMove> moves;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            for (int i = 1; i <= it.value().toInt(); ++i)
                moves.append(ReviewFixtures::folderMove(it.key(), u"File %1.pdf"_s.arg(i), u"Documents"_s));
        }
        ScanOutcome outcome{.pending = moves};
        for (const QString &folder : m_app->preferences()->watchedFolders())
            outcome.plan.access.insert(folder, denied.contains(folder) ? FolderAccess::denied() : FolderAccess::ok());
        m_app->review()->receive(outcome, true);
    }

    Q_INVOKABLE void setRuleCount(int count)
    {
        QList<Rule> rules;
        for (int i = 1; i <= count; ++i)
            rules.append(Rule{.name = u"Rule %1"_s.arg(i), .extensions = {u"pdf"_s}, .destination = u"Docs"_s});
        m_app->rules()->setRules(rules);
    }

    // Tidies one new file of Desktop into its folder Notes, as a reviewed Move would,
    // and gives back the file's place before the tidy.
    Q_INVOKABLE QString tidyOneFile()
    {
        const QString source = desktop() + u"/Note %1.txt"_s.arg(++m_tidied);
        AppFixtures::write(source, "note");
        const QString folder = desktop() + u"/Notes"_s;
        const PlannedMove move{.source = source,
                               .destination = folder + u"/"_s + Text::lastPathComponent(source),
                               .group = u"Notes"_s,
                               .reason = u"rule"_s,
                               .action = RuleAction::move,
                               .groupDirectory = folder,
                               .category = FileCategory::documents};
        const std::optional<TidyResult> result =
            QCoro::waitFor(m_app->engine().tidy({move}, HistoryKind::reviewed));
        if (result)
            m_app->history()->replaceEntries(result->history);
        return source;
    }

    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }

    // An application model of its own whose updater is the real check-only one, running
    // version 1.4.0, over a fake feed that answers `answer` (empty: no answer), or with
    // no feed at all, as the default build.
    Q_INVOKABLE AppModel *updaterApp(bool withFeed, const QByteArray &answer)
    {
        m_updateApp.reset();
        m_updateMachine = std::make_unique<AppFixtures::Machine>();
        m_openedPages.clear();
        auto feed = std::make_shared<FakeFeed>();
        feed->answer = answer;
        AppEnvironment environment = m_updateMachine->environment();
        environment.services.updater = std::make_shared<CheckOnlyUpdater>(
            CheckOnlyUpdater::Config{
                .feed = withFeed ? QUrl(u"https://updates.example.org/ziru.json"_s) : QUrl(),
                .currentVersion = QVersionNumber(1, 4, 0),
                .settingsFile = m_updateMachine->home() + u"/updates.json"_s,
            },
            feed, [this](const QUrl &page) { m_openedPages.append(page.toString()); });
        m_updateApp = std::make_unique<AppModel>(environment);
        QQmlEngine::setObjectOwnership(m_updateApp.get(), QQmlEngine::CppOwnership);
        return m_updateApp.get();
    }
    Q_INVOKABLE QStringList openedPages() const { return m_openedPages; }

    // By kind name: "launch" (history from a newer version), "rulesNotSaved", "historyNotSaved".
    Q_INVOKABLE void addNotice(const QString &kind)
    {
        if (kind == "launch"_L1)
            m_app->health()->setLaunchProblem(LaunchProblem::history(StoreLoadIssue::newerVersion(9)));
        else if (kind == "rulesNotSaved"_L1)
            m_app->health()->setRulesSaveIssue(false);
        else if (kind == "historyNotSaved"_L1)
            m_app->health()->markHistoryNotSaved();
    }

private:
    AppFixtures::Machine m_machine;
    std::unique_ptr<AppModel> m_app;
    int m_scansStarted = 0;
    int m_tidied = 0;
    QStringList m_openRequests;
    std::unique_ptr<AppFixtures::Machine> m_updateMachine;
    std::unique_ptr<AppModel> m_updateApp;
    QStringList m_openedPages;
};

class ShellFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override
    {
        QGuiApplication::setApplicationDisplayName(u"Ziru"_s);
        QGuiApplication::setApplicationVersion(u"1.4.0"_s);
        // English plural forms ("1 folder"), as the program has them.
        ViewTexts::installTranslations(*QCoreApplication::instance());
        TidyModel::installTranslations(*QCoreApplication::instance());
        qmlRegisterSingletonType<ShellDriver>("Ziru.Testing", 1, 0, "Fixture",
                                              [](QQmlEngine *, QJSEngine *) -> QObject * { return new ShellDriver; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ShellScreens, ShellFixture)

#include "ShellFixture.moc"
