// The first-run window's tests: an onboarding model on the fake engine and the fake
// folder check (the Driver), and a whole application model on the real engine in a
// temporary home (the Machine), handed to QML as the singleton Fixture of Ziru.Testing.

#include "ScreenTestSetup.h"

#include "AppFixtures.h"
#include "OnboardingFixtures.h"
#include "ViewTexts.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>

using namespace OnboardingFixtures;

class OnboardingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OnboardingModel *onboarding READ onboarding NOTIFY resetDone)
    Q_PROPERTY(WindowPresence *presence READ presence NOTIFY resetDone)
    Q_PROPERTY(AppModel *app READ app NOTIFY resetDone)

public:
    [[nodiscard]] OnboardingModel *onboarding() const { return m_fixture ? m_fixture->model.get() : nullptr; }
    [[nodiscard]] WindowPresence *presence() const { return m_fixture ? &m_fixture->presence : nullptr; }
    [[nodiscard]] AppModel *app() const { return m_app.get(); }

    // A fresh model at the stored stage: 0 not started, 1 folders, 2 preview, 3 completed.
    Q_INVOKABLE void reset(int stage)
    {
        m_fixture.reset();
        m_fixture = std::make_unique<Fixture>(Setup{.stage = OnboardingProgress::Stage(stage)});
        m_fixture->start();
        Q_EMIT resetDone();
    }

    Q_INVOKABLE QString downloads() const { return ReviewFixtures::downloads; }
    Q_INVOKABLE QString desktop() const { return ReviewFixtures::desktop; }

    // The access check finds the folder denied (or missing).
    Q_INVOKABLE void setAccess(const QString &folder, const QString &state)
    {
        m_fixture->prober.accesses.insert(folder, state == u"missing" ? FolderAccess::missing() : FolderAccess::denied());
    }
    Q_INVOKABLE void holdProbes(bool hold) { m_fixture->prober.holds = hold; }
    Q_INVOKABLE void releaseProbes()
    {
        for (const auto &call : std::as_const(m_fixture->prober.calls))
            call->release(FolderAccess::ok());
    }

    // The scan after the folders step finds `files` PDFs spread over `groups` folders,
    // and `trashed` old archives that go to the Trash.
    Q_INVOKABLE bool deliver(int files, int groups, int trashed)
    {
        QList<PlannedMove> moves;
        for (int i = 0; i < files; ++i) {
            const int group = i % std::max(groups, 1);
            moves.append(ReviewFixtures::folderMove(ReviewFixtures::downloads,
                                                    QStringLiteral("Invoice %1.pdf").arg(i + 1),
                                                    QStringLiteral("Folder %1").arg(group + 1)));
        }
        for (int i = 0; i < trashed; ++i)
            moves.append(ReviewFixtures::trashMove(ReviewFixtures::downloads, QStringLiteral("old %1.zip").arg(i + 1)));
        return m_fixture->deliver(moves);
    }

    // The scan finds a document on the Desktop and one in Downloads: two groups of one
    // name, which the plan tells apart by their source.
    Q_INVOKABLE bool deliverFromBothFolders()
    {
        return m_fixture->deliver({ReviewFixtures::folderMove(ReviewFixtures::desktop, QStringLiteral("a.pdf"),
                                                              QStringLiteral("Documents"), FileCategory::documents,
                                                              ReviewFixtures::desktop + QStringLiteral("/Documents")),
                                   ReviewFixtures::folderMove(ReviewFixtures::downloads, QStringLiteral("b.pdf"),
                                                              QStringLiteral("Documents"))},
                                  std::nullopt, {ReviewFixtures::desktop, ReviewFixtures::downloads});
    }

    // The scan finds `each` files of every extension in Downloads, one folder per extension.
    Q_INVOKABLE bool deliverTypes(const QStringList &extensions, int each)
    {
        QList<PlannedMove> moves;
        for (const QString &extension : extensions) {
            for (int i = 0; i < each; ++i) {
                moves.append(ReviewFixtures::folderMove(ReviewFixtures::downloads,
                                                        QStringLiteral("File %1.%2").arg(i + 1).arg(extension),
                                                        extension.toUpper()));
            }
        }
        return m_fixture->deliver(moves);
    }

    // The scan finds every watched folder unreadable.
    Q_INVOKABLE bool deliverBlocked()
    {
        ScanOutcome answer = ReviewFixtures::outcome({}, {});
        for (const QString &folder : m_fixture->preferences->watchedFolders())
            answer.plan.access.insert(folder, FolderAccess::denied());
        if (!QTest::qWaitFor([&] { return !m_fixture->engine.waitingScans().isEmpty(); }, 5000))
            return false;
        const auto call = m_fixture->engine.waitingScans().last();
        call->release(answer);
        return QTest::qWaitFor([&] { return call->isAnswered(); }, 5000);
    }

    // Moves and undos wait for a release while held.
    Q_INVOKABLE void holdTidies()
    {
        m_heldTidy = m_fixture->engine.answerTidy;
        m_fixture->engine.answerTidy = nullptr;
    }
    Q_INVOKABLE void releaseTidies()
    {
        for (const auto &call : std::as_const(m_fixture->engine.tidies))
            call->release(m_heldTidy(call->arguments()));
        m_fixture->engine.answerTidy = m_heldTidy;
    }
    Q_INVOKABLE void holdUndos()
    {
        m_heldUndo = m_fixture->engine.answerUndo;
        m_fixture->engine.answerUndo = nullptr;
    }
    Q_INVOKABLE void releaseUndos()
    {
        for (const auto &call : std::as_const(m_fixture->engine.undos))
            call->release(m_heldUndo(call->arguments()));
        m_fixture->engine.answerUndo = m_heldUndo;
    }
    // An undo puts back none of the files.
    Q_INVOKABLE void restoreNothing() { m_fixture->restores = 0; }
    Q_INVOKABLE int tidyCalls() const { return int(m_fixture->engine.tidies.size()); }
    Q_INVOKABLE int undoCalls() const { return int(m_fixture->engine.undos.size()); }
    Q_INVOKABLE int ruleCount() const { return int(m_fixture->rules.rules().size()); }
    Q_INVOKABLE QStringList opened() const { return m_fixture->systemSettings->opened; }
    Q_INVOKABLE QStringList log() const { return m_fixture->log; }
    Q_INVOKABLE QStringList watched() const { return m_fixture->preferences->watchedFolders(); }
    Q_INVOKABLE QString stage() const { return toString(m_fixture->preferences->onboarding().stage); }
    Q_INVOKABLE QStringList sheets() const
    {
        QStringList windows;
        for (const QString &window : {AppWindow::main, AppWindow::onboarding}) {
            if (m_fixture->presence.hasSheet(window))
                windows.append(window);
        }
        return windows;
    }
    // Where the hand-run screenshots go.
    Q_INVOKABLE QString shotsDir() const { return qEnvironmentVariable("ZIRU_SCREENSHOTS", QStringLiteral(".")); }
    Q_INVOKABLE bool isMainOpening() const { return m_fixture->presence.isOpening(AppWindow::main); }

    // The whole application on the real engine: a first launch with loose files in
    // a temporary Downloads.
    Q_INVOKABLE void launchMachine(const QStringList &downloadsFiles)
    {
        m_app.reset();
        m_machine = std::make_unique<AppFixtures::Machine>();
        // The application lives an hour ahead: every file is past its minimum age. Files
        // written a few milliseconds apart would otherwise come of age one wake apart.
        m_machine->scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        for (const QString &name : downloadsFiles)
            AppFixtures::write(m_machine->downloads() + u'/' + name, QByteArrayLiteral("x"));
        m_app = m_machine->launch();
        Q_EMIT resetDone();
    }
    Q_INVOKABLE QStringList machineDownloads() const
    {
        return QDir(m_machine->downloads()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    Q_INVOKABLE QStringList machineFilesIn(const QString &folder) const
    {
        return QDir(m_machine->downloads() + u'/' + folder).entryList(QDir::Files, QDir::Name);
    }

Q_SIGNALS:
    void resetDone();

private:
    std::unique_ptr<Fixture> m_fixture;
    std::function<std::optional<TidyResult>(const FakeEngine::TidyArguments &)> m_heldTidy;
    std::function<std::optional<UndoOutcome>(const QUuid &)> m_heldUndo;
    std::unique_ptr<AppFixtures::Machine> m_machine;
    std::unique_ptr<AppModel> m_app;
};

class OnboardingFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &engine) override
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
        ViewTexts::installTranslations(*QCoreApplication::instance());
        auto *driver = new OnboardingDriver;
        driver->setParent(&engine);
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", driver);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(OnboardingScreens, OnboardingFixture)

#include "OnboardingFixture.moc"
