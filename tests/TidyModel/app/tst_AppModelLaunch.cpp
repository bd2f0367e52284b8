// The whole model layer as the application runs it: the application model over the
// real engine and stores, on a temporary home, with fake services.

#include "AppModel.h"
#include "ScanScheduler.h"

#include "AppFixtures.h"
#include "TestEnvironment.h"

#include "JsonSettingsFormat.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

#include <sys/time.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

using namespace AppFixtures;

class TestAppModelLaunch : public QObject
{
    Q_OBJECT

private slots:
    void firstLaunchStartsOnboardingAndScansFromThePreview()
    {
        Machine machine;
        write(machine.downloads() + QStringLiteral("/report.pdf"), "pdf");
        // The scan plans an hour ahead: the file is past its minimum age.
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };

        const std::unique_ptr<AppModel> app = machine.launch();
        QVERIFY(app->phase() == AppPhase::started);
        QVERIFY(app->preferences()->onboarding().stage == OnboardingProgress::Stage::notStarted);
        QVERIFY(app->onboarding()->step() == OnboardingStep::welcome);
        QVERIFY(!app->scansAllowed());
        QCOMPARE(app->review()->scanRequest(), std::nullopt);
        QCOMPARE(app->health()->launchProblem(), std::nullopt);
        QCOMPARE(app->rules()->rules(), Rule::defaults());
        QVERIFY(!app->rules()->isFallback());
        QCOMPARE(machine.fakes.appearance->applied,
                 (QList<FakeAppearance::Applied>{{.mode = AppearanceMode::system, .animated = false}}));
        // Nothing was written: the first launch leaves no rules file behind.
        QVERIFY(!QFileInfo::exists(machine.rulesFile()));

        // The scan asked for at the end of the launch does nothing without a request.
        QTRY_VERIFY(!app->review()->scheduler().isWaiting());
        QVERIFY(!app->review()->isScanning());
        QVERIFY(!app->review()->hasScanned());

        // The onboarding window appears (the shell opens it), and the user goes on to the folders.
        app->presence()->open(AppWindow::onboarding);
        app->presence()->setVisible(AppWindow::onboarding, true);
        app->onboarding()->continueFromWelcome();
        QVERIFY(app->preferences()->onboarding().stage == OnboardingProgress::Stage::folders);
        QVERIFY(!app->scansAllowed());
        QCOMPARE(app->review()->scanRequest(), std::nullopt);

        QCoro::waitFor(app->onboarding()->continueFromFoldersTask());
        QVERIFY(app->preferences()->onboarding().stage == OnboardingProgress::Stage::preview);
        const std::optional<ScanRequest> request = app->review()->scanRequest();
        QVERIFY(request.has_value());
        QCOMPARE(request->settings.watchedFolders, (QStringList{machine.desktop(), machine.downloads()}));
        // Nothing is tidied automatically during onboarding.
        QVERIFY(!request->autoTidy);

        QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned(), scanTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!app->onboarding()->isAwaitingPlan(), scanTimeout);
        QCOMPARE(app->review()->pending().size(), 1);
        QCOMPARE(app->review()->pending().first().source, machine.downloads() + QStringLiteral("/report.pdf"));
        QVERIFY(app->history()->entries().isEmpty());
    }

    void legacyDataIsImportedOnce()
    {
        Machine machine;
        const QString fixtures = QStringLiteral(ZIRU_TEST_DATA "/legacy/Cobbletop");
        write(machine.legacyFolder() + QStringLiteral("/settings.json"), contents(fixtures + "/settings.json"));
        // The prototype's history, dated yesterday so that it is kept.
        QJsonObject history = QJsonDocument::fromJson(contents(fixtures + "/history.json")).object();
        QJsonArray entries = history.value(QStringLiteral("entries")).toArray();
        QVERIFY(!entries.isEmpty());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QJsonObject entry = entries.at(i).toObject();
            entry.insert(QStringLiteral("date"), StoreDates::toText(QDateTime::currentDateTimeUtc().addDays(-1)));
            entries.replace(i, entry);
        }
        history.insert(QStringLiteral("entries"), entries);
        write(machine.legacyFolder() + QStringLiteral("/history.json"), QJsonDocument(history).toJson());

        qsizetype importedEntries = 0;
        {
            const std::unique_ptr<AppModel> app = machine.launch();
            QCOMPARE(app->health()->launchProblem(), std::nullopt);
            QVERIFY(app->migrationAllowsAutoTidy());
            QVERIFY(ruleNames(app->rules()->rules()).contains(QStringLiteral("Invoices")));
            QVERIFY(!app->rules()->isFallback());
            QVERIFY(QFileInfo::exists(machine.rulesFile()));
            importedEntries = app->history()->entries().size();
            QCOMPARE(importedEntries, entries.size());
            // An installation with data skips onboarding.
            QVERIFY(app->preferences()->onboarding().stage == OnboardingProgress::Stage::completed);
            QCOMPARE(app->preferences()->watchedFolders(),
                     (QStringList{QStringLiteral("/home/ana/Downloads"), QStringLiteral("/home/ana/Desktop")}));
            QVERIFY(app->review()->scanRequest().has_value());
            QVERIFY(QFileInfo::exists(machine.legacyFolder() + QStringLiteral("/settings.json.migrated-v1")));
            QVERIFY(!QFileInfo::exists(machine.legacyFolder() + QStringLiteral("/settings.json")));

            // The user drops an imported rule; it must not come back.
            const QUuid invoices = app->rules()->rules().at(
                ruleNames(app->rules()->rules()).indexOf(QStringLiteral("Invoices"))).id;
            QVERIFY(app->rules()->deleteRule(invoices).has_value());
            QCoro::waitFor(app->rules()->waitForSaves());
        }

        // The prototype's settings turn up again: a finished import is not run twice.
        write(machine.legacyFolder() + QStringLiteral("/settings.json"), contents(fixtures + "/settings.json"));
        const std::unique_ptr<AppModel> again = machine.launch();
        QCOMPARE(again->health()->launchProblem(), std::nullopt);
        QVERIFY(!ruleNames(again->rules()->rules()).contains(QStringLiteral("Invoices")));
        QCOMPARE(again->history()->entries().size(), importedEntries);
        QVERIFY(QFileInfo::exists(machine.legacyFolder() + QStringLiteral("/settings.json")));
    }

    void damagedRulesAreSetAsideAndPauseAutomaticTidying()
    {
        Machine machine;
        machine.storePreferences(onboardedAutomatic);
        machine.storePreferences({{QStringLiteral("watchedFolders"), QVariantList{machine.downloads()}}});
        write(machine.rulesFile(), "{ \"schemaVersion\": 2, \"rules\": [");
        const QString waiting = machine.downloads() + QStringLiteral("/report.pdf");
        write(waiting, "pdf");
        // The scan plans an hour ahead, so the file's wait is long over.
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };

        const std::unique_ptr<AppModel> app = machine.launch();
        QVERIFY(app->rules()->isFallback());
        QCOMPARE(app->rules()->rules(), Rule::defaults());
        const std::optional<LaunchProblem> problem = app->health()->launchProblem();
        QVERIFY(problem.has_value());
        QVERIFY(problem->kind == LaunchProblem::Kind::rules);
        QVERIFY(problem->issue.kind == StoreLoadIssue::Kind::unreadable);
        // Set aside, not deleted: the damaged bytes are kept for the user.
        QCOMPARE(contents(problem->issue.keptCopy), QByteArray("{ \"schemaVersion\": 2, \"rules\": ["));
        QVERIFY(!QFileInfo::exists(machine.rulesFile()));
        QVERIFY(app->health()->notices().contains(DataNotice::launch(*problem)));

        QCOMPARE(app->autoTidyPause(), AutoTidyPause::rulesFallback());
        QCOMPARE(app->review()->pauseReason(), AutoTidyPause::rulesFallback());
        const std::optional<ScanRequest> request = app->review()->scanRequest();
        QVERIFY(request.has_value());
        QVERIFY(request->autoTidy);
        QVERIFY(!request->autoTidyAllowed);

        // The due file stays in Review and the screen says why.
        QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned(), scanTimeout);
        QCOMPARE(app->review()->autoTidyPause(), AutoTidyPause::rulesFallback());
        QCOMPARE(app->review()->pending().size(), 1);
        QVERIFY(QFileInfo::exists(waiting));
        QVERIFY(app->history()->entries().isEmpty());
    }

    void newerRulesFileIsReadOnly()
    {
        Machine machine;
        machine.storePreferences(onboardedAutomatic);
        Rule rule{.name = QStringLiteral("Scans"), .extensions = {QStringLiteral("tiff")},
                  .folder = QStringLiteral("Scans")};
        QJsonObject file{{QStringLiteral("schemaVersion"), 3},
                         {QStringLiteral("rules"), QJsonArray{rule.toJson()}},
                         {QStringLiteral("futureKey"), true}};
        const QByteArray bytes = QJsonDocument(file).toJson();
        write(machine.rulesFile(), bytes);

        const std::unique_ptr<AppModel> app = machine.launch();
        QCOMPARE(app->rules()->rules(), QList<Rule>{rule});
        QVERIFY(!app->rules()->isFallback());
        QCOMPARE(app->health()->launchProblem(), LaunchProblem::rules(StoreLoadIssue::newerVersion(3)));
        // The rules are usable, so automatic tidying is not paused.
        QCOMPARE(app->autoTidyPause(), std::nullopt);
        QVERIFY(app->review()->scanRequest()->autoTidyAllowed);

        // A change is kept for this run but never written over the newer file.
        app->rules()->setEnabled(false, rule.id);
        QCoro::waitFor(app->rules()->waitForSaves());
        QVERIFY(app->health()->rulesSaveIssue() == RulesSaveIssue::readOnly);
        QCOMPARE(contents(machine.rulesFile()), bytes);
    }

    // Without a session bus, or in a second session of the same user, a second
    // instance starts on the same data folder: it shows why it stands aside and
    // moves nothing, while the first keeps the folder.
    void secondInstanceOnTheDataFolderStandsAside()
    {
        Machine machine;
        machine.storePreferences(onboardedAutomatic);
        machine.storePreferences({{QStringLiteral("watchedFolders"), QVariantList{machine.downloads()}}});
        const std::unique_ptr<AppModel> first = machine.launch();
        QCOMPARE(first->health()->launchProblem(), std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(first->review()->hasScanned(), scanTimeout);

        // Due at once for the second one only: the first one's wait has not ended.
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        const QString waiting = machine.downloads() + QStringLiteral("/report.pdf");
        write(waiting, "pdf");
        const std::unique_ptr<AppModel> second = machine.launch();
        const LaunchProblem busy = LaunchProblem::history(StoreLoadIssue::inUse());
        QCOMPARE(second->health()->launchProblem(), busy);
        QVERIFY(second->health()->notices().contains(DataNotice::launch(busy)));
        QCOMPARE(second->autoTidyPause(), AutoTidyPause::historyReadOnly(StoreLoadIssue::inUse()));
        QTRY_VERIFY_WITH_TIMEOUT(second->review()->hasScanned(), scanTimeout);
        QCOMPARE(second->review()->autoTidyPause(), AutoTidyPause::historyReadOnly(StoreLoadIssue::inUse()));
        QCOMPARE(second->review()->pending().size(), 1);
        QCOMPARE(contents(waiting), QByteArray("pdf"));
        QVERIFY(second->history()->entries().isEmpty());
    }

    void automaticModeTidiesDueFilesOnTheFirstScanAndUndoes()
    {
        Machine machine;
        machine.storePreferences(onboardedAutomatic);
        machine.storePreferences({{QStringLiteral("watchedFolders"), QVariantList{machine.downloads()}}});
        // The scan's clock runs ten minutes ahead: a file's added date (its change
        // time) cannot be set back, so "ten minutes ago" is now.
        const QDateTime start = QDateTime::currentDateTimeUtc();
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(600); };
        const QString old = machine.downloads() + QStringLiteral("/report.pdf");
        const QString young = machine.downloads() + QStringLiteral("/notes.txt");
        write(old, "pdf");
        write(young, "txt");
        setModified(old, start.addDays(-3));
        // Arrived one minute before the scan's now: still within the five-minute wait.
        setModified(young, start.addSecs(9 * 60));

        const std::unique_ptr<AppModel> app = machine.launch();
        QCOMPARE(app->health()->launchProblem(), std::nullopt);
        QCOMPARE(app->autoTidyPause(), std::nullopt);
        const std::optional<ScanRequest> request = app->review()->scanRequest();
        QVERIFY(request.has_value());
        QVERIFY(request->autoTidy);
        QVERIFY(request->autoTidyAllowed);

        QTRY_COMPARE_WITH_TIMEOUT(app->history()->entries().size(), 1, scanTimeout);
        const HistoryEntry entry = app->history()->entries().first();
        QVERIFY(entry.kind == HistoryKind::automatic);
        QCOMPARE(entry.records.size(), 1);
        QCOMPARE(entry.records.first().from, old);
        QVERIFY(!QFileInfo::exists(old));
        const QString tidiedTo = entry.records.first().to.value_or(QString());
        QVERIFY(QFileInfo::exists(tidiedTo));
        QCOMPARE(contents(tidiedTo), QByteArray("pdf"));
        QVERIFY(QFileInfo::exists(young));
        QVERIFY(!app->health()->historyNotSaved());
        // The history reached the disk.
        QVERIFY(contents(machine.dataFolder() + QStringLiteral("/history.json")).contains(entry.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));

        // Notifying is on by default: the tidy is announced with the moved file only.
        QCOMPARE(machine.fakes.notifier->tidied.size(), 1);
        QCOMPARE(machine.fakes.notifier->tidied.first().entry, entry);
        QCOMPARE(machine.fakes.notifier->tidied.first().moves.size(), 1);
        QCOMPARE(machine.fakes.notifier->tidied.first().moves.first().source, old);
        // Automatic mode lists nothing that still waits.
        QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned(), scanTimeout);
        QVERIFY(app->review()->pending().isEmpty());

        // The notification's Undo puts the file back, and says so.
        QSignalSpy scanning(app->review(), &ReviewModel::isScanningChanged);
        QCoro::waitFor(app->undoFromNotification({entry.id}));
        QVERIFY(QFileInfo::exists(old));
        QVERIFY(!QFileInfo::exists(tidiedTo));
        QCOMPARE(contents(old), QByteArray("pdf"));
        QCOMPARE(machine.fakes.notifier->undone, QList<int>{1});
        QCOMPARE(app->history()->entries().size(), 1);
        QVERIFY(app->history()->entries().first().state.kind == HistoryState::Kind::undone);

        // The file put back is not tidied again by the rescan after the undo, once
        // that rescan has run (started and finished).
        QTRY_VERIFY_WITH_TIMEOUT(scanning.size() >= 2 && !app->review()->scheduler().isWaiting()
                                     && !app->review()->isScanning(),
                                 scanTimeout);
        QVERIFY(QFileInfo::exists(old));
        QCOMPARE(app->history()->entries().size(), 1);

        // A second Undo of the same entry brings nothing back and posts nothing.
        QCoro::waitFor(app->undoFromNotification({entry.id}));
        QCOMPARE(machine.fakes.notifier->undone, QList<int>{1});
    }
};

ZIRU_TEST_MAIN(TestAppModelLaunch)
#include "tst_AppModelLaunch.moc"
