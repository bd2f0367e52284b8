/*
 * Tests SuggestionsModel, which holds the choices of the optional-settings window and applies them
 * to preferences and login item when saved. init() prepares loaded preferences, fakes and window
 * state; a test adjusts these and then calls build(), which puts the models on top of them. The
 * models share those objects, so a later change to a fake or a preference is seen by the model
 * without building again. The notification permission stays shut until a test opens it, which lets
 * a test stop a save half way and look at what has been applied so far.
 */
#include "TestEnvironment.h"

#include "FakeActivationPolicy.h"
#include "FakeEngine.h"
#include "FakeLoginItemService.h"
#include "FakeSystemSettings.h"
#include "GatedPermission.h"
#include "Navigation.h"
#include "Preferences.h"
#include "ReviewAndPreferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "SettingsModel.h"
#include "SuggestionsModel.h"
#include "WindowPresence.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

// The models get this fixed moment as their clock, so limits in days and minutes come out the same
// whenever the tests run.
const QDateTime now = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate);

// The defaults describe someone for whom the window is due, so a row or test names just the fields
// that differ.
struct Progress
{
    OnboardingProgress::Stage stage = OnboardingProgress::Stage::completed;
    qint64 manualTidies = 3;
    // One day is below the three that would be enough by themselves, so with the defaults it is
    // the tidy count that makes the window due.
    int daysSinceCompletion = 1;
    bool shown = false;
};

using MaybeDue = std::optional<QHash<QString, QDateTime>>;

// `count` waiting files whose automatic wait has already ended.
QHash<QString, QDateTime> dueFiles(int count)
{
    // Keyed by path. The index keeps the keys apart: a count of 12 gives "file 0.pdf" to "file
    // 11.pdf", twelve entries.
    QHash<QString, QDateTime> due;
    // With the fixed clock at 12:00:00 each wait ended at 11:59:00.
    for (int i = 0; i < count; ++i)
        due.insert(u"%1/file %2.pdf"_s.arg(downloads).arg(i), now.addSecs(-60));
    return due;
}

} // namespace

class tst_SuggestionsModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReviewAndPreferences> m_base;
    // Shared with SettingsModel, so a test can change the system's status after build() and read
    // which calls arrived.
    std::shared_ptr<FakeLoginItemService> m_loginItems;
    // Shut after init(). A save that has to ask for permission stops there until open() is called.
    std::shared_ptr<GatedPermission> m_permission;
    std::unique_ptr<Navigation> m_navigation;
    // The lambda given to AutomaticModeSwitch reads this pointer when it is called, so it has to
    // be filled before the switch is used.
    std::unique_ptr<WindowPresence> m_presence;
    // Comes before m_model because SuggestionsModel is constructed over it and over m_settings.
    std::unique_ptr<AutomaticModeSwitch> m_automatic;
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<SuggestionsModel> m_model;
    // Kinds of preferences reported since the last clear(), in order of arrival.
    // saveAppliesInOrder() reads the sequence of a save from it.
    QList<Preference> m_reported;

    // Completion is given as an age: with daysSinceCompletion = 3 the stored date is 2026-03-07
    // 12:00 UTC.
    void setProgress(const Progress &progress)
    {
        m_base->preferences->setOnboarding({.stage = progress.stage,
                                      .manualTidies = progress.manualTidies,
                                      .completedAt = now.addDays(-progress.daysSinceCompletion),
                                      .suggestionsShown = progress.shown});
    }

    // The models over the fixture's preferences, Review and services.
    void build(InstallLocation where = InstallLocation::applications)
    {
        // Settings and the switch are created first, as the suggestions model takes both by
        // dereferencing their pointers.
        m_settings = std::make_unique<SettingsModel>(*m_base->preferences, m_base->review, m_loginItems, where, m_permission,
                                                     std::make_shared<FakeSystemSettings>(), locations());
        // Due files and the state of the onboarding window are asked for through callbacks, so a
        // scan received or a window shown after build() still counts.
        m_automatic = std::make_unique<AutomaticModeSwitch>(
            *m_base->preferences, [this] { return m_base->review.automaticDue(); },
            [this] { return m_presence->isVisible(AppWindow::onboarding); }, [] { return now; });
        m_model = std::make_unique<SuggestionsModel>(*m_base->preferences, *m_settings, *m_navigation, *m_presence,
                                                     *m_automatic, [] { return now; });
    }

    // Feeds Review a scan without planned moves, just with due times. The waiting count in these
    // tests therefore comes from the due times alone. Needs no model, so it works before or after
    // build().
    void receiveDue(const QHash<QString, QDateTime> &due)
    {
        ScanOutcome scan = outcome({});
        scan.automaticDue = due;
        m_base->review.receive(scan, true);
    }

private slots:
    void init()
    {
        m_base = std::make_unique<ReviewAndPreferences>();
        // No tidies and one day since completion: the window is not due until a test sets other
        // progress.
        setProgress({.manualTidies = 0});
        m_reported.clear();
        // Connected after setProgress(), so the fixture's own change is not recorded. The
        // connection belongs to this Preferences object; a test that replaces the object gets no
        // reports from the new one.
        QObject::connect(&*m_base->preferences, &Preferences::preferenceChanged, [this](Preference kind) { m_reported.append(kind); });
        m_loginItems = std::make_shared<FakeLoginItemService>();
        m_permission = std::make_shared<GatedPermission>();
        m_navigation = std::make_unique<Navigation>();
        m_presence = std::make_unique<WindowPresence>(std::make_shared<FakeActivationPolicy>());
    }

    void cleanup()
    {
        // Opened first so that a save still waiting for the prompt is not left suspended while its
        // models are taken down.
        m_permission->open();
        // Users go before what they use: the suggestions model before the switch and settings, and
        // the base with preferences and Review last.
        m_model.reset();
        m_automatic.reset();
        m_settings.reset();
        m_base.reset();
    }

    void startingChoices()
    {
        // No resetChoices() here, so these are the values straight after construction. Open at
        // login is off even inside Applications; offering it there is the work of the reset.
        build();
        QVERIFY(!m_model->tidyAutomatically());
        QVERIFY(m_model->backlogAnswer() == BacklogAnswer::onlyNewFiles);
        QVERIFY(m_model->notifyAfterTidy());
        QVERIFY(!m_model->openAtLogin());
        QCOMPARE(m_model->waitMinutes(), 5);
        QCOMPARE(m_model->waitingCount(), 0);
    }

    // MARK: - When the window is due

    void requestIfDue_data()
    {
        // Three tidies or three days are each enough. The rows then take away one condition at a
        // time: not shown before, onboarding completed, preferences loaded, and neither of the two
        // windows that hold the request back on screen.
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<QString>("visibleWindow");
        QTest::addColumn<bool>("requested");

        QTest::addRow("three manual tidies") << true << Progress{} << QString() << true;
        // Zero tidies, so the days alone have to carry the request.
        QTest::addRow("three days after onboarding") << true << Progress{.manualTidies = 0, .daysSinceCompletion = 3}
                                                     << QString() << true;
        // One short of both limits; the two counts are not added together.
        QTest::addRow("two tidies and two days: not yet")
            << true << Progress{.manualTidies = 2, .daysSinceCompletion = 2} << QString() << false;
        QTest::addRow("shown before") << true << Progress{.shown = true} << QString() << false;
        QTest::addRow("onboarding not completed")
            << true << Progress{.stage = OnboardingProgress::Stage::preview} << QString() << false;
        QTest::addRow("preferences not loaded") << false << Progress{} << QString() << false;
        QTest::addRow("onboarding window on screen") << true << Progress{} << AppWindow::onboarding << false;
        QTest::addRow("optional-settings window on screen") << true << Progress{} << AppWindow::suggestions << false;
        // Visibility as such does not matter, just which window it is.
        QTest::addRow("the main window does not hold it back") << true << Progress{} << AppWindow::main << true;
    }

    void requestIfDue()
    {
        QFETCH(bool, loaded);
        QFETCH(Progress, progress);
        QFETCH(QString, visibleWindow);
        QFETCH(bool, requested);

        // Swapped before build(), because the models are bound to the object that m_base holds at
        // that moment. The new one reads the same directory but has not been loaded.
        if (!loaded)
            m_base->preferences = std::make_unique<Preferences>(preferencesStore(m_base->dir));
        // Before the load this changes only the value in memory.
        setProgress(progress);
        if (!visibleWindow.isEmpty())
            m_presence->setVisible(visibleWindow, true);
        build();
        // Serves as a marker. The choice starts as true and a reset makes it true again, so its
        // value at the end tells whether requestIfDue() reset the choices.
        m_model->setNotifyAfterTidy(false);
        QSignalSpy requests(m_navigation.get(), &Navigation::suggestionsRequestedChanged);

        m_model->requestIfDue();
        QCOMPARE(m_navigation->suggestionsRequested(), requested);
        QCOMPARE(requests.size(), requested ? 1 : 0);
        // The choices are reset only for a request.
        QCOMPARE(m_model->notifyAfterTidy(), requested);
    }

    void offeredOnce()
    {
        // The default progress makes the window due, which init() had prevented.
        setProgress({});
        build();
        m_model->requestIfDue();
        // Taking the request also clears it, so a request found at the end of the test would have
        // to be a new one.
        QVERIFY(m_navigation->takeSuggestionsRequest());

        // The window comes on screen.
        m_presence->setVisible(AppWindow::suggestions, true);
        m_model->markShown();
        QVERIFY(m_base->preferences->onboarding().suggestionsShown);
        // A second store over the same directory reads the flag back, which shows that it was
        // written and not just kept in memory.
        QVERIFY(preferencesStore(m_base->dir).loadOnboarding().suggestionsShown);

        // A visible window would hold the request back by itself. Hiding it leaves the shown flag
        // as the reason why none comes.
        m_presence->setVisible(AppWindow::suggestions, false);
        m_model->requestIfDue();
        QVERIFY(!m_navigation->suggestionsRequested());
    }

    // MARK: - Choices

    void resetChoices_data()
    {
        // An existing login item is kept on wherever the application lies, even while it waits for
        // approval. Without one, open at login is preselected for an installation in Applications
        // and left off elsewhere.
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<InstallLocation>("where");
        QTest::addColumn<LoginItemStatus>("loginItem");
        QTest::addColumn<bool>("openAtLogin");

        QTest::addRow("installed, no login item: open at login offered")
            << false << InstallLocation::applications << LoginItemStatus::disabled << true;
        QTest::addRow("elsewhere, no login item: not offered")
            << false << InstallLocation::elsewhere << LoginItemStatus::disabled << false;
        QTest::addRow("elsewhere, already registered: kept on")
            << true << InstallLocation::elsewhere << LoginItemStatus::enabled << true;
        QTest::addRow("temporary, waiting for approval: kept on")
            << true << InstallLocation::temporary << LoginItemStatus::requiresApproval << true;
    }

    void resetChoices()
    {
        QFETCH(bool, autoTidy);
        QFETCH(InstallLocation, where);
        QFETCH(LoginItemStatus, loginItem);
        QFETCH(bool, openAtLogin);

        m_base->preferences->setAutoTidy(autoTidy);
        // Stored as off, yet the reset choice is expected on: the notification choice does not
        // follow the stored value, while the Automatic choice does.
        m_base->preferences->setNotifyAfterAutoTidy(false);
        m_loginItems->currentStatus = loginItem;
        build(where);
        // Waits until Settings has read the login item's status.
        QCoro::waitFor(m_settings->refreshTask());
        // Each choice is first set to the opposite of what is expected, so the comparisons pass
        // only if the reset wrote all three.
        m_model->setTidyAutomatically(!autoTidy);
        m_model->setNotifyAfterTidy(false);
        m_model->setOpenAtLogin(!openAtLogin);

        m_model->resetChoices();
        QCOMPARE(m_model->tidyAutomatically(), autoTidy);
        QVERIFY(m_model->notifyAfterTidy());
        QCOMPARE(m_model->openAtLogin(), openAtLogin);
    }

    // The window may come before the Settings screen was ever shown: the choice and the
    // save both go by the login item as the system has it.
    void theLoginItemIsReadAsItIs()
    {
        // Opened beforehand, as the save below may ask for notifications and waitFor() would then
        // not return.
        m_permission->open();
        m_loginItems->currentStatus = LoginItemStatus::enabled;
        // Outside Applications nothing but the login item's own status can turn the choice on, so
        // a true below proves that the status was read.
        build(InstallLocation::elsewhere);

        m_model->resetChoices();
        QVERIFY(m_model->openAtLogin());

        m_model->setOpenAtLogin(false);
        QCoro::waitFor(m_model->saveTask());
        QCOMPARE(m_loginItems->setEnabledCalls, QList<bool>{false});

        // Turned on again outside the application.
        m_loginItems->currentStatus = LoginItemStatus::enabled;
        // The save has just switched the item off, so a status remembered from then would give
        // false here.
        m_model->resetChoices();
        QVERIFY(m_model->openAtLogin());
    }

    void backlogChoice()
    {
        build();
        receiveDue(dueFiles(12));
        QSignalSpy display(m_model.get(), &SuggestionsModel::displayChanged);
        // The files are counted while Automatic is still off; the question about them appears once
        // the choice is switched on.
        QCOMPARE(m_model->waitingCount(), 12);
        QVERIFY(!m_model->showsBacklogChoice());

        m_model->setTidyAutomatically(true);
        QVERIFY(m_model->showsBacklogChoice());
        QVERIFY(m_model->backlogAnswer() == BacklogAnswer::onlyNewFiles);
        // At least one signal, without fixing how many a single change may send.
        QVERIFY(display.size() >= 1);

        m_model->setBacklogAnswer(BacklogAnswer::tidyNow);
        // Switching the choice off leaves the answer as it was. Switching it on again puts it back
        // to onlyNewFiles, so tidying the waiting files needs a fresh answer each time.
        m_model->setTidyAutomatically(false);
        QVERIFY(m_model->backlogAnswer() == BacklogAnswer::tidyNow);
        m_model->setTidyAutomatically(true);
        QVERIFY(m_model->backlogAnswer() == BacklogAnswer::onlyNewFiles);

        // Nothing to ask about once Automatic is on.
        m_base->preferences->setAutoTidy(true);
        QCOMPARE(m_model->waitingCount(), 0);
        QVERIFY(!m_model->showsBacklogChoice());
    }

    void noBacklogChoiceWithoutDueFiles_data()
    {
        // Two ways to have nothing due: no scan received at all, which the empty optional stands
        // for, and a scan in which no wait has ended.
        QTest::addColumn<MaybeDue>("due");
        QTest::addRow("nothing scanned yet") << MaybeDue();
        // The wait ends at 12:01:00, one minute after the fixed clock. The file is in the scan's
        // map but must not be counted.
        QTest::addRow("none due") << std::optional(QHash<QString, QDateTime>{{downloads + u"/a.pdf"_s, now.addSecs(60)}});
    }

    void noBacklogChoiceWithoutDueFiles()
    {
        QFETCH(MaybeDue, due);
        build();
        if (due)
            receiveDue(*due);
        m_model->setTidyAutomatically(true);
        QVERIFY(!m_model->showsBacklogChoice());
        QCOMPARE(m_model->waitingCount(), 0);
    }

    void installHint_data()
    {
        QTest::addColumn<InstallLocation>("where");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<bool>("shows");
        // The hint needs three things: a location outside Applications, no earlier answer, and
        // open at login chosen. The first two vary here, the third inside the test.
        QTest::addRow("elsewhere") << InstallLocation::elsewhere << false << true;
        QTest::addRow("temporary") << InstallLocation::temporary << false << true;
        QTest::addRow("installed") << InstallLocation::applications << false << false;
        QTest::addRow("answered before") << InstallLocation::elsewhere << true << false;
    }

    void installHint()
    {
        QFETCH(InstallLocation, where);
        QFETCH(bool, hintShown);
        QFETCH(bool, shows);
        if (hintShown)
            m_base->preferences->markInstallHintShown();
        build(where);
        QCOMPARE(toString(m_model->installLocation()), toString(where));
        // With the choice off the hint stays away whatever the row says; switching it on then lets
        // location and earlier answer decide.
        m_model->setOpenAtLogin(false);
        QVERIFY(!m_model->showsInstallHint());
        m_model->setOpenAtLogin(true);
        QCOMPARE(m_model->showsInstallHint(), shows);
    }

    // MARK: - Save

    void saveAppliesInOrder()
    {
        // Stored off while the reset chooses on, so the save has to ask for permission and stops
        // at the shut gate.
        m_base->preferences->setNotifyAfterAutoTidy(false);
        build();
        receiveDue(dueFiles(2));
        m_model->resetChoices();
        m_model->setTidyAutomatically(true);
        QVERIFY(m_model->openAtLogin());
        // Drops what the set-up reported, such as the notification change above, so the list holds
        // the save's own changes.
        m_reported.clear();

        // The task runs at once up to its first wait, so the state after this line is that of a
        // save stopped at the permission prompt.
        QCoro::Task<> saving = m_model->saveTask();
        // Automatic is on; the system's prompt is open and the login item untouched.
        QVERIFY(m_base->preferences->autoTidy());
        // The answer is still onlyNewFiles, which sets a cutoff for the files already waiting.
        // With tidyNow there is none, as saveTidyNowLeavesNoCutoff() checks.
        QVERIFY(m_base->preferences->automaticCutoff().has_value());
        QCOMPARE(m_permission->requestCalls, 1);
        QVERIFY(m_loginItems->setEnabledCalls.isEmpty());
        QCOMPARE(m_reported, QList<Preference>{Preference::autoTidy});

        m_permission->open();
        QCoro::waitFor(std::move(saving));
        // The notification preference changes after permission was given, not when the question is
        // put; the login item is registered in this second half too.
        QCOMPARE(m_reported, (QList<Preference>{Preference::autoTidy, Preference::notifyAfterAutoTidy}));
        QCOMPARE(m_loginItems->setEnabledCalls, QList<bool>{true});
        QVERIFY(m_settings->isOpenAtLogin());
    }

    void saveTidyNowLeavesNoCutoff()
    {
        build();
        receiveDue(dueFiles(3));
        m_model->setTidyAutomatically(true);
        // Has to follow setTidyAutomatically(true), which resets the answer to onlyNewFiles.
        m_model->setBacklogAnswer(BacklogAnswer::tidyNow);
        // Choice and stored value are both off, so the save asks for nothing and finishes although
        // the permission is still shut.
        m_model->setNotifyAfterTidy(false);
        m_base->preferences->setNotifyAfterAutoTidy(false);
        QCoro::waitFor(m_model->saveTask());
        QVERIFY(m_base->preferences->autoTidy());
        QVERIFY(!m_base->preferences->automaticCutoff().has_value());
    }

    void saveLeavesAutomaticAloneWhenUnchanged()
    {
        m_base->preferences->setAutoTidy(true);
        build();
        // Takes over the stored Automatic setting, so choice and preference agree before the save.
        m_model->resetChoices();
        m_model->setNotifyAfterTidy(false);
        m_base->preferences->setNotifyAfterAutoTidy(false);
        const BacklogQuestion question{.id = QUuid::createUuid(), .origin = AutomaticOrigin::popover};
        m_automatic->setQuestion(question);

        QCoro::waitFor(m_model->saveTask());
        // The switch was not called: it would have dropped the pending question.
        QVERIFY(m_automatic->question() == question);
        QVERIFY(m_base->preferences->autoTidy());
    }

    void saveNotifications_data()
    {
        // Permission matters just for the change from off to on. Switching off writes the
        // preference without a question, and an unchanged off leaves everything as it is.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<int>("statusCalls");
        QTest::addColumn<int>("requestCalls");
        QTest::addColumn<bool>("after");

        QTest::addRow("off and off: not touched") << false << false << 0 << 0 << false;
        // The status is read once, found undetermined, and one request follows.
        QTest::addRow("on from off: asks while undetermined") << false << true << 1 << 1 << true;
        QTest::addRow("off from on: switched off without asking") << true << false << 0 << 0 << false;
    }

    void saveNotifications()
    {
        QFETCH(bool, stored);
        QFETCH(bool, choice);
        QFETCH(int, statusCalls);
        QFETCH(int, requestCalls);
        QFETCH(bool, after);

        // Open from the start, so the save can run to its end inside waitFor().
        m_permission->open();
        m_base->preferences->setNotifyAfterAutoTidy(stored);
        build(InstallLocation::elsewhere);
        m_model->setNotifyAfterTidy(choice);
        QCoro::waitFor(m_model->saveTask());
        QCOMPARE(m_permission->statusCalls, statusCalls);
        QCOMPARE(m_permission->requestCalls, requestCalls);
        QCOMPARE(m_base->preferences->notifyAfterAutoTidy(), after);
    }

    void saveOpenAtLogin_data()
    {
        // "calls" lists the values handed to the login item service, an empty list meaning that it
        // was not called. "hintAfter" ends up true after a registration outside Applications, or
        // when it was true before.
        QTest::addColumn<InstallLocation>("where");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<LoginItemStatus>("before");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<bool>("hintAfter");

        QTest::addRow("outside Applications, hint shown in the window: registers at once")
            << InstallLocation::temporary << false << LoginItemStatus::disabled << true << QList<bool>{true} << true;
        QTest::addRow("outside Applications, question answered before: registers")
            << InstallLocation::elsewhere << true << LoginItemStatus::disabled << true << QList<bool>{true} << true;
        QTest::addRow("installed: registers") << InstallLocation::applications << false << LoginItemStatus::disabled
                                              << true << QList<bool>{true} << false;
        // Waiting for approval counts as on, so choosing on is no change and nothing is registered
        // a second time.
        QTest::addRow("already on: nothing") << InstallLocation::elsewhere << false
                                             << LoginItemStatus::requiresApproval << true << QList<bool>{} << false;
        QTest::addRow("switched off: unregisters") << InstallLocation::elsewhere << false << LoginItemStatus::enabled
                                                   << false << QList<bool>{false} << false;
        QTest::addRow("off and off: nothing") << InstallLocation::applications << false << LoginItemStatus::disabled
                                              << false << QList<bool>{} << false;
    }

    void saveOpenAtLogin()
    {
        QFETCH(InstallLocation, where);
        QFETCH(bool, hintShown);
        QFETCH(LoginItemStatus, before);
        QFETCH(bool, choice);
        QFETCH(QList<bool>, calls);
        QFETCH(bool, hintAfter);

        m_permission->open();
        if (hintShown)
            m_base->preferences->markInstallHintShown();
        m_loginItems->currentStatus = before;
        build(where);
        // Settings knows the status before the choice is made, so the save compares the choice
        // with the row's "before".
        QCoro::waitFor(m_settings->refreshTask());
        m_model->setOpenAtLogin(choice);
        QCoro::waitFor(m_model->saveTask());

        QCOMPARE(m_loginItems->setEnabledCalls, calls);
        // Never the Settings screen's question; a registration outside Applications
        // counts as the answer.
        QVERIFY(!m_settings->isAskingAboutInstallLocation());
        QCOMPARE(m_base->preferences->installHintShown(), hintAfter);
    }

    void secondSaveWhileWaitingIsTurnedAway()
    {
        // Makes the first save stop at the prompt; without that it could be over before the second
        // one starts.
        m_base->preferences->setNotifyAfterAutoTidy(false);
        build();
        m_model->resetChoices();

        QCoro::Task<> first = m_model->saveTask();
        QVERIFY(m_model->isSaving());
        const QCoro::Task<> second = m_model->saveTask();
        // Turned away at once rather than waiting behind the first.
        QVERIFY(second.isReady());
        QCOMPARE(m_permission->requestCalls, 1);
        QVERIFY(m_loginItems->setEnabledCalls.isEmpty());

        m_permission->open();
        QCoro::waitFor(std::move(first));
        QVERIFY(!m_model->isSaving());
        // Registered once, so the save that was turned away left no work behind.
        QCOMPARE(m_loginItems->setEnabledCalls, QList<bool>{true});
    }

    // The view's Save: busy from the start to the end, `saved` once, a second press ignored.
    void saveFromTheView()
    {
        m_base->preferences->setNotifyAfterAutoTidy(false);
        build();
        m_model->resetChoices();
        // The spies come after the set-up and count from the press of Save on.
        QSignalSpy saving(m_model.get(), &SuggestionsModel::isSavingChanged);
        QSignalSpy saved(m_model.get(), &SuggestionsModel::saved);

        m_model->save();
        QVERIFY(m_model->isSaving());
        QCOMPARE(saving.size(), 1);
        m_model->save();
        // A single request after two presses: the second did not reach the permission at all.
        QCOMPARE(m_permission->requestCalls, 1);
        QCOMPARE(saved.size(), 0);

        m_permission->open();
        // The view has no task to wait for, so the test runs the event loop until the signal
        // arrives.
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(!m_model->isSaving());
        // One change to busy and one back. A third would mean that the ignored press had switched
        // the state too.
        QCOMPARE(saving.size(), 2);
        QCOMPARE(m_loginItems->setEnabledCalls, QList<bool>{true});
    }
};

// The include after this line brings in moc's output, needed because the Q_OBJECT class is defined
// in a .cpp file.
ZIRU_TEST_MAIN(tst_SuggestionsModel)
#include "tst_SuggestionsModel.moc"
