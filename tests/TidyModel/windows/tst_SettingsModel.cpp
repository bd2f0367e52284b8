/*
 * Exercises SettingsModel against fakes for the login item, the notification permission and the
 * system settings, with Preferences and a ReviewModel behind it. init() sets up a fresh set of
 * these; a test then adjusts the fakes or the preferences and builds the model, in nearly every
 * case through make(). The checks go both ways: what the model reports, and what reached the
 * preferences or the fakes, in some tests read again through a second store. Asynchronous work
 * goes through the model's coroutine methods, awaited with QCoro::waitFor, and a GatedPermission
 * holds a request open so that other things can happen in between.
 */
#include "TestEnvironment.h"

#include "FakeEngine.h"
#include "FakeLoginItemService.h"
#include "FakeNotificationPermission.h"
#include "FakeSystemSettings.h"
#include "GatedPermission.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewAndPreferences.h"
#include "ReviewModel.h"
#include "SettingsModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

using Access = WatchedFolderRow::Access;
using AccessMap = QHash<QString, FolderAccess>;

// Has to agree with the data folder that locations() gives the model, because the refusal tests
// expect this path and the folders below it to be turned down.
const QString dataFolder = home + u"/.local/share/app.larkspan.ziru"_s;
const QString homeTrash = home + u"/.local/share/Trash"_s;

// Builds the row a test expects. The path doubles as the id and its last component is the name, so
// /media/usb/Inbox gets the name Inbox. The display path is written out by each caller instead of
// being worked out here, which leaves the shortening to ~ for the model to prove.
WatchedFolderRow folderRow(const QString &path, const QString &displayPath, const Access &access)
{
    return {.id = path, .name = Text::lastPathComponent(path), .displayPath = displayPath, .access = access};
}

} // namespace

// The fakes are shared pointers because the test and the model hold them together: a test can
// change a fake or read its counters while the model is using it. m_base has a single owner, and
// the model works on its preferences and review, so a model has to be gone before cleanup() runs.
class tst_SettingsModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReviewAndPreferences> m_base;
    // Tests set currentStatus, needsApproval or failure to steer it, and read setEnabledCalls and
    // statusReads to see what the model did.
    std::shared_ptr<FakeLoginItemService> m_loginItems;
    // current is what the system says when asked, answer is what the user would reply to a
    // request. Unused by models that were given their own permission.
    std::shared_ptr<FakeNotificationPermission> m_permission;
    // Records in opened which settings pages were asked for, in order.
    std::shared_ptr<FakeSystemSettings> m_systemSettings;

    // Builds the model from whatever m_base and the fakes hold at this moment, so other starting
    // values have to be set before the call. The default location is the one where switching on
    // open at login raises no question. A permission passed in serves this one model; m_permission
    // and its counters then stay out of the test.
    [[nodiscard]] std::unique_ptr<SettingsModel> make(InstallLocation where = InstallLocation::applications,
                                                      std::shared_ptr<NotificationPermission> permission = {})
    {
        if (!permission)
            permission = m_permission;
        return std::make_unique<SettingsModel>(*m_base->preferences, m_base->review, m_loginItems, where, permission,
                                               m_systemSettings, locations());
    }

    // Hands the review a made-up scan result. access says how each folder could be read, and
    // pending holds the moves that the folder rows count by source folder.
    void receive(const AccessMap &access, const QList<PlannedMove> &pending = {})
    {
        ScanOutcome scan{.pending = pending};
        scan.plan.access = access;
        m_base->review.receive(scan, true);
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so one row cannot
    // see the preferences or call counters of another.
    void init()
    {
        m_base = std::make_unique<ReviewAndPreferences>();
        m_loginItems = std::make_shared<FakeLoginItemService>();
        m_permission = std::make_shared<FakeNotificationPermission>();
        m_systemSettings = std::make_shared<FakeSystemSettings>();
    }

    void cleanup()
    {
        // The models are locals of the test functions and have been destroyed by now, so nothing
        // is still using the preferences and the review when they go.
        m_base.reset();
    }

    // This is the state before refreshTask() has run. The notification permission counts as not
    // determined until then, and that does not hold the switch back: it shows the stored
    // preference, which is on by default.
    void startsEmpty()
    {
        const auto settings = make();
        QCOMPARE(toString(settings->loginItem()), toString(LoginItemStatus::disabled));
        QCOMPARE(toString(settings->notifications()), toString(NotificationAuthorization::notDetermined));
        QVERIFY(!settings->loginItemFailed());
        QVERIFY(!settings->isAskingAboutInstallLocation());
        QVERIFY(settings->isLoaded());
        QVERIFY(settings->notifyAfterTidy());
        QCOMPARE(toString(settings->notifyRowState()), toString(NotifyRowState::available));
    }

    void isLoadedFollowsThePreferences()
    {
        // The preferences that come with m_base are already loaded, as startsEmpty() shows, so
        // this test swaps in a set that is not. The swap has to happen before make(), because the
        // model keeps to the object it was given and would otherwise be left with a destroyed one.
        m_base->preferences = std::make_unique<Preferences>(preferencesStore(m_base->dir));
        const auto settings = make();
        QSignalSpy loaded(settings.get(), &SettingsModel::isLoadedChanged);
        QVERIFY(!settings->isLoaded());
        m_base->preferences->load();
        QVERIFY(settings->isLoaded());
        QCOMPARE(loaded.size(), 1);
    }

    // MARK: - Open at login

    void openAtLogin_data()
    {
        // calls lists the arguments that setEnabled received, in order, so an empty list means the
        // login item was not touched. asking and after describe the model straight after
        // setOpenAtLogin().
        QTest::addColumn<InstallLocation>("where");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<LoginItemStatus>("before");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<bool>("asking");
        QTest::addColumn<LoginItemStatus>("after");

        QTest::addRow("installed: on registers at once")
            << InstallLocation::applications << false << LoginItemStatus::disabled << true << QList<bool>{true}
            << false << LoginItemStatus::enabled;
        // Elsewhere and temporary are treated alike: without an earlier answer, switching on only
        // raises the question, and the status stays disabled until the question is answered.
        QTest::addRow("elsewhere: the first on only asks")
            << InstallLocation::elsewhere << false << LoginItemStatus::disabled << true << QList<bool>{} << true
            << LoginItemStatus::disabled;
        QTest::addRow("temporary: the first on only asks")
            << InstallLocation::temporary << false << LoginItemStatus::disabled << true << QList<bool>{} << true
            << LoginItemStatus::disabled;
        QTest::addRow("elsewhere, question answered before: registers at once")
            << InstallLocation::elsewhere << true << LoginItemStatus::disabled << true << QList<bool>{true} << false
            << LoginItemStatus::enabled;
        // Uses the temporary location with no earlier answer, the very case in which switching on
        // would ask, to show that the question depends on the direction of the switch too.
        QTest::addRow("off never asks")
            << InstallLocation::temporary << false << LoginItemStatus::enabled << false << QList<bool>{false}
            << false << LoginItemStatus::disabled;
    }

    void openAtLogin()
    {
        QFETCH(InstallLocation, where);
        QFETCH(bool, hintShown);
        QFETCH(LoginItemStatus, before);
        QFETCH(bool, on);
        QFETCH(QList<bool>, calls);
        QFETCH(bool, asking);
        QFETCH(LoginItemStatus, after);

        if (hintShown)
            m_base->preferences->markInstallHintShown();
        m_loginItems->currentStatus = before;
        const auto settings = make(where);
        // Lets the model read the status set above, so that the row for switching off starts with
        // a model that knows the item is enabled.
        QCoro::waitFor(settings->refreshTask());

        settings->setOpenAtLogin(on);
        QCOMPARE(m_loginItems->setEnabledCalls, calls);
        QCOMPARE(settings->isAskingAboutInstallLocation(), asking);
        QCOMPARE(toString(settings->loginItem()), toString(after));
        // The switch counts as on for every status but disabled, hence the comparison with
        // disabled and not with enabled. requiresApproval is the case where the two differ.
        QCOMPARE(settings->isOpenAtLogin(), after != LoginItemStatus::disabled);
        // Raising the question does not count as an answer. The flag keeps the value the row gave
        // it, and becomes true in answerInstallLocationQuestion().
        QCOMPARE(m_base->preferences->installHintShown(), hintShown);
    }

    void installLocationQuestion_data()
    {
        QTest::addColumn<bool>("turnOnAnyway");
        QTest::addColumn<QList<bool>>("calls");
        QTest::addRow("Turn On Anyway registers") << true << QList<bool>{true};
        QTest::addRow("Not Now leaves the login item alone") << false << QList<bool>{};
    }

    void installLocationQuestion()
    {
        QFETCH(bool, turnOnAnyway);
        QFETCH(QList<bool>, calls);
        const auto settings = make(InstallLocation::temporary);
        QSignalSpy asking(settings.get(), &SettingsModel::isAskingAboutInstallLocationChanged);

        // Registers nothing from a temporary location; it only puts up the question that the next
        // call answers.
        settings->setOpenAtLogin(true);
        settings->answerInstallLocationQuestion(turnOnAnyway);
        QVERIFY(!settings->isAskingAboutInstallLocation());
        // One change when the question goes up and one when it is answered, whichever answer was
        // given.
        QCOMPARE(asking.size(), 2);
        QCOMPARE(m_loginItems->setEnabledCalls, calls);
        QCOMPARE(settings->isOpenAtLogin(), turnOnAnyway);
        QVERIFY(m_base->preferences->installHintShown());
        // Reads through a second store on the same folder, which shows that the answer was written
        // out and is not just held in memory. Not Now is remembered just like Turn On Anyway.
        QVERIFY(preferencesStore(m_base->dir).installHintShown());

        // Asked at most once: the next switch-on registers wherever the application lies.
        settings->setOpenAtLogin(true);
        QVERIFY(!settings->isAskingAboutInstallLocation());
        // Looks at the last call only, because the two rows arrive here with different lists:
        // after Turn On Anyway there is already one true in it, after Not Now it is still empty.
        QCOMPARE(m_loginItems->setEnabledCalls.last(), true);
        QVERIFY(settings->isOpenAtLogin());
    }

    void failedChangeReadsTheStatusBack_data()
    {
        QTest::addColumn<LoginItemStatus>("systemStatus");
        QTest::addRow("nothing registered") << LoginItemStatus::disabled;
        QTest::addRow("registered but waiting for approval") << LoginItemStatus::requiresApproval;
    }

    // When the login item cannot be changed, the model must not go on showing what was wished for.
    // It reads the status again and shows that, so the outcome depends on systemStatus and not on
    // the argument of setOpenAtLogin().
    void failedChangeReadsTheStatusBack()
    {
        QFETCH(LoginItemStatus, systemStatus);
        const auto settings = make();
        QSignalSpy failed(settings.get(), &SettingsModel::loginItemFailedChanged);
        m_loginItems->failure = u"Operation not permitted"_s;
        m_loginItems->currentStatus = systemStatus;
        // Taken after make(), so that reads made while the model is being built are not counted.
        // The failed attempt must add exactly one.
        const int readsBefore = m_loginItems->statusReads;

        // The failure is also logged as critical. The expected text has to be announced before the
        // call and match the message exactly; Qt Test fails the test if the message does not
        // arrive.
        QTest::ignoreMessage(QtCriticalMsg, "Couldn't change Open at login: Operation not permitted");
        settings->setOpenAtLogin(true);
        QVERIFY(settings->loginItemFailed());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m_loginItems->statusReads, readsBefore + 1);
        QCOMPARE(toString(settings->loginItem()), toString(systemStatus));
        // The wish was on and the attempt failed in both rows, yet the switch differs: off when
        // nothing is registered, on when a registration is waiting for approval.
        QCOMPARE(settings->isOpenAtLogin(), systemStatus == LoginItemStatus::requiresApproval);

        // The next attempt starts by clearing the failure.
        m_loginItems->failure.reset();
        settings->applyOpenAtLogin(true);
        QVERIFY(!settings->loginItemFailed());
        // The first signal was the failure appearing, the second is it being cleared. The success
        // that follows adds none.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(toString(settings->loginItem()), toString(LoginItemStatus::enabled));
    }

    // With needsApproval set, registering works but ends in requiresApproval instead of enabled.
    // The switch shows on all the same, and the step from disabled to this status is signalled
    // once.
    void approvalPendingShowsTheSwitchOn()
    {
        m_loginItems->needsApproval = true;
        const auto settings = make();
        QSignalSpy changed(settings.get(), &SettingsModel::loginItemChanged);
        settings->setOpenAtLogin(true);
        QCOMPARE(toString(settings->loginItem()), toString(LoginItemStatus::requiresApproval));
        QVERIFY(settings->isOpenAtLogin());
        QCOMPARE(changed.size(), 1);
    }

    // MARK: - Notifications

    void notifySwitchOn_data()
    {
        // requests is the number of times the user is asked. In the last two rows userAnswer is
        // the opposite of the current permission, so the expected result cannot have come from a
        // request.
        QTest::addColumn<NotificationAuthorization>("permission");
        QTest::addColumn<NotificationAuthorization>("userAnswer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<NotificationAuthorization>("after");
        QTest::addColumn<bool>("stored");

        using A = NotificationAuthorization;
        QTest::addRow("undetermined, the user allows") << A::notDetermined << A::allowed << 1 << A::allowed << true;
        QTest::addRow("undetermined, the user declines") << A::notDetermined << A::denied << 1 << A::denied << false;
        QTest::addRow("already allowed: stored without asking") << A::allowed << A::denied << 0 << A::allowed << true;
        QTest::addRow("already denied: not asked, not stored") << A::denied << A::allowed << 0 << A::denied << false;
    }

    void notifySwitchOn()
    {
        QFETCH(NotificationAuthorization, permission);
        QFETCH(NotificationAuthorization, userAnswer);
        QFETCH(int, requests);
        QFETCH(NotificationAuthorization, after);
        QFETCH(bool, stored);

        // The preference is on by default. Without this line the rows that expect true would pass
        // even if switching on stored nothing.
        m_base->preferences->setNotifyAfterAutoTidy(false);
        m_permission->current = permission;
        m_permission->answer = userAnswer;
        const auto settings = make();

        // Waits for the whole exchange: the permission is looked up, the user is asked if it is
        // still undetermined, and the preference is stored only if the outcome is allowed.
        QCoro::waitFor(settings->setNotifyAfterTidyTask(true));
        QCOMPARE(m_permission->requestCalls, requests);
        QCOMPARE(toString(settings->notifications()), toString(after));
        QCOMPARE(m_base->preferences->notifyAfterAutoTidy(), stored);
        QCOMPARE(settings->notifyAfterTidy(), stored);
        QCOMPARE(settings->notificationsDenied(), after == NotificationAuthorization::denied);
        QCOMPARE(toString(settings->notifyRowState()),
                 toString(after == NotificationAuthorization::denied ? NotifyRowState::denied : NotifyRowState::available));
    }

    // The stored preference and the switch on screen are two things. The preference keeps the
    // user's choice, while the switch also needs a permission that is not denied. Here the
    // preference stays on throughout and only the switch goes off.
    void deniedPermissionTurnsTheSwitchOff()
    {
        m_permission->current = NotificationAuthorization::denied;
        const auto settings = make();
        QSignalSpy notify(settings.get(), &SettingsModel::notifyAfterTidyChanged);
        // The system already denies, but the model has not asked yet and goes by what it knows.
        // The refresh below brings the news.
        QVERIFY(settings->notifyAfterTidy());

        QCoro::waitFor(settings->refreshTask());
        QVERIFY(m_base->preferences->notifyAfterAutoTidy());
        QVERIFY(!settings->notifyAfterTidy());
        QCOMPARE(notify.size(), 1);
    }

    // Switching off neither looks up the permission nor asks for it, so both counters stay at
    // zero. viewActionsReportWhileRunning() depends on this: its switch-off ends while status
    // lookups are being held.
    void switchOffAsksNothing()
    {
        const auto settings = make();
        QCoro::waitFor(settings->setNotifyAfterTidyTask(false));
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
        QCOMPARE(m_permission->statusCalls, 0);
        QCOMPARE(m_permission->requestCalls, 0);
    }

    void refreshCompletesTheWish_data()
    {
        QTest::addColumn<bool>("withdrawn");
        QTest::addRow("allowed later in the system settings: switched on") << false;
        QTest::addRow("switched off meanwhile: the wish is gone") << true;
    }

    // Switching on without permission leaves the preference off, but the model remembers the wish.
    // A later refresh that finds the permission allowed then turns the preference on, unless the
    // user has switched off in between, which withdraws the wish.
    void refreshCompletesTheWish()
    {
        QFETCH(bool, withdrawn);
        m_base->preferences->setNotifyAfterAutoTidy(false);
        // The permission itself is still undetermined, so switching on does ask; this answer turns
        // it down and leaves the wish open.
        m_permission->answer = NotificationAuthorization::denied;
        const auto settings = make();

        QCoro::waitFor(settings->setNotifyAfterTidyTask(true));
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
        if (withdrawn)
            QCoro::waitFor(settings->setNotifyAfterTidyTask(false));

        // Stands for the user changing the permission outside the application. The model learns of
        // it at the next refresh.
        m_permission->current = NotificationAuthorization::allowed;
        QCoro::waitFor(settings->refreshTask());
        QCOMPARE(toString(settings->notifications()), toString(NotificationAuthorization::allowed));
        QCOMPARE(m_base->preferences->notifyAfterAutoTidy(), !withdrawn);

        // The wish is used up: switching off and refreshing again leaves it off.
        QCoro::waitFor(settings->setNotifyAfterTidyTask(false));
        // The permission is still allowed at this point, so a wish that had not been used up would
        // turn the preference on again here.
        QCoro::waitFor(settings->refreshTask());
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
    }

    void refreshReadsTheLoginItem()
    {
        const auto settings = make();
        // Changed after the model was built and without its help, so the new status can only come
        // in through the refresh.
        m_loginItems->currentStatus = LoginItemStatus::requiresApproval;
        QCoro::waitFor(settings->refreshTask());
        QCOMPARE(toString(settings->loginItem()), toString(LoginItemStatus::requiresApproval));
    }

    // Runs two switch changes that overlap: on is waiting for the user's reply when off comes in
    // and finishes. When the reply arrives, the older task may still update the permission but
    // must not overwrite the newer choice.
    void switchOffWhileThePromptIsOpenStands()
    {
        const auto gated = std::make_shared<GatedPermission>();
        m_base->preferences->setNotifyAfterAutoTidy(false);
        const auto settings = make(InstallLocation::applications, gated);

        // A QCoro task starts running as soon as it is called, so the request is already out when
        // this line returns. It then stays suspended until gated->open().
        QCoro::Task<> on = settings->setNotifyAfterTidyTask(true);
        QCOMPARE(gated->requestCalls, 1);
        QCoro::waitFor(settings->setNotifyAfterTidyTask(false));
        gated->open();
        // A task can be moved but not copied, hence the std::move for one that has a name.
        QCoro::waitFor(std::move(on));

        // The permission is what the system said; the flag is the user's last choice.
        QCOMPARE(toString(settings->notifications()), toString(NotificationAuthorization::allowed));
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
        // And no wish was left behind for a refresh to complete.
        QCoro::waitFor(settings->refreshTask());
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
    }

    // The coroutine outlives its model: it is suspended in the request when settings is reset, and
    // resumes after open(). It has to run to its end without the model, and the granted permission
    // must not turn the preference on any more.
    void modelGoneWhileThePromptIsOpen()
    {
        const auto gated = std::make_shared<GatedPermission>();
        m_base->preferences->setNotifyAfterAutoTidy(false);
        auto settings = make(InstallLocation::applications, gated);
        QCoro::Task<> on = settings->setNotifyAfterTidyTask(true);
        settings.reset();
        gated->open();
        QCoro::waitFor(std::move(on));
        QVERIFY(!m_base->preferences->notifyAfterAutoTidy());
    }

    // MARK: - Watched folders

    void watchedFolderRows_data()
    {
        // scanned without a value means that no scan has arrived yet. pending reaches the review
        // together with a scan, so it has no effect in rows without one.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<std::optional<AccessMap>>("scanned");
        QTest::addColumn<QList<PlannedMove>>("pending");
        QTest::addColumn<QList<WatchedFolderRow>>("rows");

        const QStringList both{downloads, desktop};
        QTest::addRow("no folders, no rows") << QStringList{} << std::optional<AccessMap>() << QList<PlannedMove>{}
                                             << QList<WatchedFolderRow>{};
        // A folder that no scan has reported on counts as readable with no files, so the rows show
        // no trouble before anything is known.
        QTest::addRow("before the first scan: readable, nothing waiting")
            << both << std::optional<AccessMap>() << QList<PlannedMove>{}
            << QList<WatchedFolderRow>{folderRow(downloads, u"~/Downloads"_s, Access::readable(0)),
                                       folderRow(desktop, u"~/Desktop"_s, Access::readable(0))};
        // documents(2) gives two moves out of Downloads and folderMove() adds one out of Desktop,
        // hence the counts 2 and 1. Desktop is stored first and so comes first in the rows; the
        // access map is a QHash and could not supply an order.
        QTest::addRow("waiting files counted per folder, in the stored order")
            << QStringList{desktop, downloads}
            << std::optional<AccessMap>({{downloads, FolderAccess::ok()}, {desktop, FolderAccess::ok()}})
            << (documents(2) + QList<PlannedMove>{folderMove(desktop, u"a.pdf"_s, u"Documents"_s)})
            << QList<WatchedFolderRow>{folderRow(desktop, u"~/Desktop"_s, Access::readable(1)),
                                       folderRow(downloads, u"~/Downloads"_s, Access::readable(2))};
        // A denied folder is shown as blocked, and the error text of an unreadable one is passed
        // on unchanged. /media/usb/Inbox lies outside the home folder, so its display path stays
        // the full path.
        QTest::addRow("missing, blocked and unreadable folders")
            << QStringList{downloads, desktop, u"/media/usb/Inbox"_s}
            << std::optional<AccessMap>({{downloads, FolderAccess::missing()},
                                         {desktop, FolderAccess::denied()},
                                         {u"/media/usb/Inbox"_s, FolderAccess::unreadable(u"Input/output error"_s)}})
            << QList<PlannedMove>{}
            << QList<WatchedFolderRow>{
                   folderRow(downloads, u"~/Downloads"_s, Access::missing()),
                   folderRow(desktop, u"~/Desktop"_s, Access::blocked()),
                   folderRow(u"/media/usb/Inbox"_s, u"/media/usb/Inbox"_s, Access::unreadable(u"Input/output error"_s))};
        QTest::addRow("the home folder itself")
            << QStringList{home} << std::optional<AccessMap>({{home, FolderAccess::ok()}}) << QList<PlannedMove>{}
            << QList<WatchedFolderRow>{folderRow(home, u"~"_s, Access::readable(0))};
        // The scan reports both folders as ok and the rows still call them unreadable: the rule
        // against the program's own data and the trash outranks the scan. Such paths can get into
        // the list because setWatchedFolders() accepts them, while addFolderRow() refuses them.
        QTest::addRow("the data folder and a trash, stored earlier, cannot be used")
            << QStringList{dataFolder, homeTrash + u"/files"_s}
            << std::optional<AccessMap>({{dataFolder, FolderAccess::ok()}, {homeTrash + u"/files"_s, FolderAccess::ok()}})
            << QList<PlannedMove>{}
            << QList<WatchedFolderRow>{
                   folderRow(dataFolder, u"~/.local/share/app.larkspan.ziru"_s,
                             Access::unreadable(u"This folder holds your rules and history."_s)),
                   folderRow(homeTrash + u"/files"_s, u"~/.local/share/Trash/files"_s,
                             Access::unreadable(u"This folder is in the Trash."_s))};
    }

    void watchedFolderRows()
    {
        QFETCH(QStringList, folders);
        QFETCH(std::optional<AccessMap>, scanned);
        QFETCH(QList<PlannedMove>, pending);
        QFETCH(QList<WatchedFolderRow>, rows);

        m_base->preferences->setWatchedFolders(folders);
        // The scan goes in before make(), so the model has to pick up what the review already
        // holds and cannot rely on a signal.
        if (scanned)
            receive(*scanned, pending);
        const auto settings = make();
        QCOMPARE(settings->watchedFolderRows(), rows);
    }

    void rowsFollowScansAndFolders()
    {
        m_base->preferences->setWatchedFolders({downloads});
        const auto settings = make();
        QSignalSpy changed(settings.get(), &SettingsModel::watchedFolderRowsChanged);

        receive({{downloads, FolderAccess::ok()}}, documents(3));
        // For scans it is enough that the change is signalled at all; stopWatching() further down
        // has to signal exactly once.
        QVERIFY(changed.size() >= 1);
        QCOMPARE(settings->watchedFolderRows().first().access, Access::readable(3));

        changed.clear();
        receive({{downloads, FolderAccess::denied()}});
        QVERIFY(changed.size() >= 1);
        QCOMPARE(settings->watchedFolderRows().first().access, Access::blocked());

        changed.clear();
        // Takes the folder out of the stored preferences as well as out of the rows, as the last
        // two checks show.
        settings->stopWatching(downloads);
        QCOMPARE(changed.size(), 1);
        QVERIFY(settings->watchedFolderRows().isEmpty());
        QVERIFY(m_base->preferences->watchedFolders().isEmpty());
    }

    void addFolder_data()
    {
        // watched is the whole list afterwards, beginning with downloads, which the test stores
        // first. An empty refusal does not mean that the folder was added: a folder already
        // watched and a remote address give no reason either.
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<std::optional<QString>>("refusal");

        const std::optional<QString> none;
        const std::optional<QString> ownData = u"This folder holds your rules and history."_s;
        const std::optional<QString> inTrash = u"This folder is in the Trash."_s;
        // The path is standardised before it is stored, so /Projects/./Inbox/ loses its dot and
        // its trailing slash and becomes /Projects/Inbox.
        QTest::addRow("a folder, standardised") << QUrl::fromLocalFile(home + u"/Projects/./Inbox/"_s)
                                                << QStringList{downloads, home + u"/Projects/Inbox"_s} << none;
        QTest::addRow("one already watched is not added twice")
            << QUrl::fromLocalFile(downloads + u"/"_s) << QStringList{downloads} << none;
        QTest::addRow("the data folder is refused") << QUrl::fromLocalFile(dataFolder) << QStringList{downloads}
                                                    << ownData;
        QTest::addRow("a folder inside the data folder is refused")
            << QUrl::fromLocalFile(dataFolder + u"/backups"_s) << QStringList{downloads} << ownData;
        // The check has to compare whole path components. This folder's path starts with the same
        // characters as the data folder's, but it is a sibling and not inside it.
        QTest::addRow("a neighbour of the data folder is watched")
            << QUrl::fromLocalFile(dataFolder + u"-old"_s) << QStringList{downloads, dataFolder + u"-old"_s} << none;
        QTest::addRow("the trash's files folder is refused")
            << QUrl::fromLocalFile(homeTrash + u"/files"_s) << QStringList{downloads} << inTrash;
        QTest::addRow("the trash itself is refused") << QUrl::fromLocalFile(homeTrash) << QStringList{downloads}
                                                     << inTrash;
        // On volumes other than the home folder's, the trash directory carries the numeric user id
        // in its name, for example .Trash-1000 for user 1000. The path is therefore put together
        // from getuid() when the test runs.
        QTest::addRow("a volume's trash is refused")
            << QUrl::fromLocalFile(u"/media/usb/.Trash-%1/files"_s.arg(::getuid())) << QStringList{downloads}
            << inTrash;
        QTest::addRow("a remote address is ignored")
            << QUrl(u"https://example.com/Downloads"_s) << QStringList{downloads} << none;
    }

    void addFolder()
    {
        QFETCH(QUrl, url);
        QFETCH(QStringList, watched);
        QFETCH(std::optional<QString>, refusal);

        m_base->preferences->setWatchedFolders({downloads});
        const auto settings = make();
        const std::optional<WatchedFolderRow> refused = settings->addFolderRow(url);
        QCOMPARE(m_base->preferences->watchedFolders(), watched);
        // Reads the list back through a new store, so the saved settings have to match the ones in
        // memory, for refused folders too.
        QCOMPARE(preferencesStore(m_base->dir).loadSettings({}).watchedFolders, watched);
        QCOMPARE(refused.has_value(), refusal.has_value());
        if (refused) {
            // Shown like any folder that cannot be read.
            QCOMPARE(refused->access, Access::unreadable(*refusal));
            // A refused row is identified by its standardised path, the same form in which
            // accepted folders are stored.
            QCOMPARE(refused->id, Preferences::standardizedFolder(url.toLocalFile()));
        }
        // The screen keeps showing the refused folder.
        QCOMPARE(settings->refusedFolder(), refused);
    }

    // The view's form: the reason as text, the refused row kept until dismissed or
    // until a folder is watched.
    void addFolderFromTheView()
    {
        m_base->preferences->setWatchedFolders({downloads});
        const auto settings = make();
        QSignalSpy refusedChanged(settings.get(), &SettingsModel::refusedFolderChanged);
        // An invalid variant means that no folder is being refused; refusedFolder() says the same
        // with an empty optional.
        QVERIFY(!settings->refusedFolderValue().isValid());

        QCOMPARE(settings->addFolder(QUrl::fromLocalFile(dataFolder)), u"This folder holds your rules and history."_s);
        QCOMPARE(refusedChanged.size(), 1);
        const WatchedFolderRow shown = settings->refusedFolderValue().value<WatchedFolderRow>();
        QCOMPARE(shown.name, u"app.larkspan.ziru"_s);
        QCOMPARE(shown.message(), u"This folder holds your rules and history."_s);
        QCOMPARE(shown.accessKind(), SettingsEnums::FolderAccessKind::unreadable);
        QCOMPARE(m_base->preferences->watchedFolders(), QStringList{downloads});

        // The same refusal again is no change.
        settings->addFolder(QUrl::fromLocalFile(dataFolder));
        QCOMPARE(refusedChanged.size(), 1);
        settings->clearRefusedFolder();
        QCOMPARE(refusedChanged.size(), 2);
        QVERIFY(!settings->refusedFolderValue().isValid());

        settings->addFolder(QUrl::fromLocalFile(homeTrash));
        QCOMPARE(refusedChanged.size(), 3);
        QCOMPARE(settings->addFolder(QUrl::fromLocalFile(home + u"/Projects"_s)), QString());
        // The fourth change: refused, dismissed, refused again, and now cleared because a folder
        // could be watched. The empty string returned just before stands for no refusal.
        QCOMPARE(refusedChanged.size(), 4);
        QVERIFY(!settings->refusedFolder());
        // The parentheses around the list are needed, because the preprocessor would otherwise
        // take the comma inside the braces for one between the macro's arguments.
        QCOMPARE(m_base->preferences->watchedFolders(), (QStringList{downloads, home + u"/Projects"_s}));
    }

    void rowsReachQmlAsGadgets()
    {
        m_base->preferences->setWatchedFolders({downloads});
        const auto settings = make();
        receive({}, {PlannedMove{.source = downloads + u"/a.pdf"_s}});
        // property() goes through Qt's meta-object system, as QML does. The rows come out as a
        // list of variants, and each must convert back to a WatchedFolderRow without loss.
        const QVariantList rows = settings->property("watchedFolderRows").toList();
        QCOMPARE(rows.size(), 1);
        const WatchedFolderRow row = rows.first().value<WatchedFolderRow>();
        QCOMPARE(row, settings->watchedFolderRows().first());
        QCOMPARE(row.looseFiles(), settings->watchedFolderRows().first().access.looseFiles);
    }

    // Builds a new model for each setting of the fake, so nothing here requires an existing model
    // to notice when the tool appears or goes away.
    void canOpenNotificationSettingsFollowsTheDesktop()
    {
        m_systemSettings->hasNotificationsTool = false;
        QVERIFY(!make()->canOpenNotificationSettings());
        m_systemSettings->hasNotificationsTool = true;
        QVERIFY(make()->canOpenNotificationSettings());
    }

    // The invokables start the tasks and report them running until every one has ended.
    void viewActionsReportWhileRunning()
    {
        const auto gate = std::make_shared<GatedPermission>();
        // Holds back status lookups as well as requests, so refreshing and switching on both stay
        // unfinished until gate->open().
        gate->holdStatus = true;
        const auto settings = make(InstallLocation::applications, gate);
        QSignalSpy refreshing(settings.get(), &SettingsModel::isRefreshingChanged);
        QSignalSpy switching(settings.get(), &SettingsModel::isSwitchingNotifyChanged);

        settings->refresh();
        settings->refresh();
        QVERIFY(settings->isRefreshing());
        // The second refresh starts while the first is running. The flag is already true then, so
        // it adds no signal.
        QCOMPARE(refreshing.size(), 1);
        settings->setNotifyAfterTidy(false);
        // Switching off asks nothing: it ends at once.
        QTRY_VERIFY(!settings->isSwitchingNotify());
        QCOMPARE(switching.size(), 2);
        settings->setNotifyAfterTidy(true);
        QVERIFY(settings->isSwitchingNotify());

        gate->open();
        QTRY_VERIFY(!settings->isRefreshing());
        QTRY_VERIFY(!settings->isSwitchingNotify());
        // Two overlapping refreshes still make only two changes: up with the first to start, down
        // with the last to end.
        QCOMPARE(refreshing.size(), 2);
        QCOMPARE(switching.size(), 4);
        // Each of the two refreshes looks up the status once and so does switching on, which makes
        // three; switching off adds none. The four switching signals above are an up and a down
        // for each of the two switches.
        QCOMPARE(gate->statusCalls, 3);
        QVERIFY(m_base->preferences->notifyAfterAutoTidy());
    }

    // A link names the folder it points to: the data folder and the trash are
    // refused whichever path reaches them.
    void addFolderRefusesLinksToOwnDataAndTrash_data()
    {
        QTest::addColumn<QString>("target"); // under the temporary home
        QTest::addColumn<std::optional<QString>>("refusal");

        const std::optional<QString> ownData = u"This folder holds your rules and history."_s;
        QTest::addRow("a link to the data folder") << u".local/share/app.larkspan.ziru"_s << ownData;
        QTest::addRow("a link to a folder inside it") << u".local/share/app.larkspan.ziru/backups"_s << ownData;
        QTest::addRow("a link to the trash")
            << u".local/share/Trash/files"_s << std::optional<QString>(u"This folder is in the Trash."_s);
        QTest::addRow("a link to an ordinary folder") << u"Projects"_s << std::optional<QString>();
    }

    // Links have to be followed on disk, so this test creates real folders under the temporary
    // directory. It also needs locations that point there, which is why it builds the model
    // itself: make() passes the fixed locations() instead.
    void addFolderRefusesLinksToOwnDataAndTrash()
    {
        QFETCH(QString, target);
        QFETCH(std::optional<QString>, refusal);

        const QString realHome = m_base->dir.path() + u"/home"_s;
        const TidyLocations real = TidyLocations::make(realHome, realHome + u"/.local/share/app.larkspan.ziru"_s);
        // The target has to exist before the link is added, or there would be nothing for the link
        // to resolve to.
        QVERIFY(QDir().mkpath(realHome + u'/' + target));
        const QString link = realHome + u"/Linked"_s;
        QVERIFY(QFile::link(realHome + u'/' + target, link));
        m_base->preferences->setWatchedFolders({downloads});

        SettingsModel settings(*m_base->preferences, m_base->review, m_loginItems, InstallLocation::applications, m_permission,
                               m_systemSettings, real);
        const std::optional<WatchedFolderRow> refused = settings.addFolderRow(QUrl::fromLocalFile(link));
        QCOMPARE(refused.has_value(), refusal.has_value());
        // The target decides whether the folder is refused, but an accepted link is stored under
        // its own path: the list gains Linked and not Projects.
        QCOMPARE(m_base->preferences->watchedFolders(), refusal ? QStringList{downloads} : (QStringList{downloads, link}));
        if (refused)
            QCOMPARE(refused->access, Access::unreadable(*refusal));
    }

    // MARK: - Unmatched files

    void unmatchedFolder_data()
    {
        // Blank text is a valid choice and is stored as an empty name. Text that cannot serve as a
        // single folder name is turned down, and the name from before, Other, stays in force.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");

        QTest::addRow("spaces and newlines around are trimmed") << u"  Misc \n"_s << u"Misc"_s;
        QTest::addRow("only spaces: files stay where they are") << u"   \t"_s << QString();
        QTest::addRow("empty: files stay where they are") << QString() << QString();
        QTest::addRow("a slash keeps the previous name") << u"Misc/Old"_s << u"Other"_s;
        QTest::addRow("a colon keeps the previous name") << u"Misc:Old"_s << u"Other"_s;
        QTest::addRow("a leading tilde keeps the previous name") << u"~Misc"_s << u"Other"_s;
        QTest::addRow("dots keep the previous name") << u".."_s << u"Other"_s;
    }

    void unmatchedFolder()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const auto settings = make();
        // The rows that expect Other depend on this default; if it changes, their expected values
        // have to change with it.
        QCOMPARE(m_base->preferences->unmatchedFolder(), u"Other"_s);

        // Returns the name now in force and not the text passed in: Misc for the padded input,
        // still Other for Misc/Old.
        QCOMPARE(settings->setUnmatchedFolder(text), stored);
        QCOMPARE(m_base->preferences->unmatchedFolder(), stored);
        QCOMPARE(preferencesStore(m_base->dir).loadSettings({}).otherFolder, stored);
    }

    // MARK: - Links

    void links()
    {
        // The login item page is opened through the login item service and the other two through
        // the system settings, so the checks look at two different fakes.
        const auto settings = make();
        settings->openLoginItemsSettings();
        QCOMPARE(m_loginItems->settingsOpened, 1);
        settings->openNotificationSettings();
        settings->openFolderAccessSettings();
        QCOMPARE(m_systemSettings->opened, (QStringList{u"notifications"_s, u"filesAndFolders"_s}));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// here, after the class it refers to.
ZIRU_TEST_MAIN(tst_SettingsModel)
#include "tst_SettingsModel.moc"
