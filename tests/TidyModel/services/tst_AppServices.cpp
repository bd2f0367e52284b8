/*
 * Checks the bundle of platform services and the fakes that stand behind it in other tests. Apart
 * from the enum test, each one takes the services from FakeServices, drives them through their
 * interfaces, and then reads the counters and lists that the fakes kept. This works because the
 * bundle refers to the same objects that the FakeServices instance holds. Answers such as a
 * permission or a failure text have to be set on the fake before the call that uses them.
 */
#include "AppServices.h"
#include "FakeServices.h"

#include "TestEnvironment.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

class tst_AppServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Copying the bundle copies references to the services, not the services: calls made through
    // the copy show up on the original fakes.
    void copiesShareTheServices()
    {
        FakeServices fakes;
        const AppServices services = fakes.services();
        AppServices copy = services;
        QCOMPARE(copy, services);

        copy.loginItems->openSystemSettings();
        copy.systemSettings->openNotifications();
        QCOMPARE(fakes.loginItems->settingsOpened, 1);
        QCOMPARE(fakes.systemSettings->opened, QStringList{u"notifications"_s});

        // The install location is a plain value, so changing it in the copy leaves the original
        // alone, and equality takes it into account.
        copy.installLocation = InstallLocation::temporary;
        QVERIFY(!(copy == services));
    }

    void permissionRequest_data()
    {
        // `before` is the state at the start, `answer` what the user would reply if asked, `after`
        // the state expected from both.
        QTest::addColumn<NotificationAuthorization>("before");
        QTest::addColumn<NotificationAuthorization>("answer");
        QTest::addColumn<NotificationAuthorization>("after");

        using A = NotificationAuthorization;
        QTest::addRow("first request allowed") << A::notDetermined << A::allowed << A::allowed;
        QTest::addRow("first request declined") << A::notDetermined << A::denied << A::denied;
        // The reply is the opposite of the current state on purpose: once a decision exists, a
        // request returns it and the reply is not used.
        QTest::addRow("already denied stays denied") << A::denied << A::allowed << A::denied;
        QTest::addRow("already allowed") << A::allowed << A::denied << A::allowed;
    }

    void permissionRequest()
    {
        QFETCH(NotificationAuthorization, before);
        QFETCH(NotificationAuthorization, answer);
        QFETCH(NotificationAuthorization, after);

        FakeServices fakes;
        fakes.notificationPermission->current = before;
        fakes.notificationPermission->answer = answer;
        // The bundle returned here is a temporary. The reference outlives it because `fakes` holds
        // the same object.
        NotificationPermission &permission = *fakes.services().notificationPermission;

        QCOMPARE(toString(QCoro::waitFor(permission.request())), toString(after));
        QCOMPARE(toString(QCoro::waitFor(permission.status())), toString(after));
        // The count goes up even when the state was already decided, and asking for the status
        // does not add to it.
        QCOMPARE(fakes.notificationPermission->requestCalls, 1);
    }

    // A failed change returns the error text and leaves the status as it was; a successful one may
    // still end in a status other than enabled.
    void failedLoginChangeLeavesTheSystemsStatus()
    {
        FakeServices fakes;
        fakes.loginItems->failure = u"Operation not permitted"_s;
        LoginItemService &login = *fakes.services().loginItems;

        QCOMPARE(login.setEnabled(true), std::optional(u"Operation not permitted"_s));
        QCOMPARE(toString(login.status()), toString(LoginItemStatus::disabled));

        fakes.loginItems->failure.reset();
        // No error is returned this time, yet the status is requiresApproval, so a caller has to
        // read the status instead of assuming enabled.
        fakes.loginItems->needsApproval = true;
        QCOMPARE(login.setEnabled(true), std::nullopt);
        QCOMPARE(toString(login.status()), toString(LoginItemStatus::requiresApproval));
        // The failed attempt is recorded as well. The extra parentheses keep the comma inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(fakes.loginItems->setEnabledCalls, (QList<bool>{true, true}));
        // Only the two explicit status() calls count; setEnabled adds no read of its own.
        QCOMPARE(fakes.loginItems->statusReads, 2);
    }

    void updaterCallbacksReachTheirReceiver()
    {
        FakeServices fakes;
        UpdaterService &updater = *fakes.services().updater;
        QVERIFY(fakes.updater->askScheduledAlert()); // nothing bound: shown

        int changes = 0;
        QList<bool> windows;
        int deferred = 0;
        // The lambdas refer to local variables, so the callbacks may run only while this test
        // does.
        updater.bind({
            .changed = [&changes] { ++changes; },
            .updateWindowShown = [&windows](bool shown) { windows.append(shown); },
            .mayShowScheduledAlert = [] { return false; },
            .scheduledAlertDeferred = [&deferred] { ++deferred; },
        });
        // Sets both flags to false, as read back below, and calls `changed` once.
        fakes.updater->changeState(false, false);
        fakes.updater->callbacks.updateWindowShown(true);
        fakes.updater->callbacks.scheduledAlertDeferred();

        QCOMPARE(fakes.updater->bindCalls, 1);
        QCOMPARE(changes, 1);
        QVERIFY(!updater.automaticallyChecks() && !updater.canCheck());
        QCOMPARE(windows, QList<bool>{true});
        // The bound callback now decides, so the answer turns from shown to not shown. Asking
        // alone does not call scheduledAlertDeferred, so `deferred` stays at 1.
        QVERIFY(!fakes.updater->askScheduledAlert());
        QCOMPARE(deferred, 1);

        updater.setAutomaticallyChecks(true);
        updater.checkForUpdates();
        QVERIFY(updater.automaticallyChecks());
        // The fake counts the check even though canCheck was false above; it does not filter
        // calls.
        QCOMPARE(fakes.updater->checks, 1);
    }

    void notifierRecordsEachCall()
    {
        FakeServices fakes;
        const AppServices services = fakes.services();
        const HistoryEntry entry{.kind = HistoryKind::automatic};
        services.notifier->notifyTidied({PlannedMove{}}, entry);
        services.notifier->notifyUndone(2);
        services.appearance->apply(AppearanceMode::dark, false);
        services.activation->setRegular(true);
        services.activation->activate();

        QCOMPARE(fakes.notifier->tidied.size(), 1);
        QCOMPARE(fakes.notifier->tidied.at(0).entry, entry);
        QCOMPARE(fakes.notifier->undone, QList<int>{2});
        QCOMPARE(fakes.appearance->applied, (QList<FakeAppearance::Applied>{{AppearanceMode::dark, false}}));
        QVERIFY(fakes.activation->regular);
        QCOMPARE(fakes.activation->activations, 1);
    }

    void enumTextsRoundTrip()
    {
        // Each value goes to text and back. A new enum value has to be added to these lists by
        // hand.
        for (auto status : {LoginItemStatus::disabled, LoginItemStatus::enabled, LoginItemStatus::requiresApproval})
            QCOMPARE(enumFromString<LoginItemStatus>(toString(status)), std::optional(status));
        for (auto authorization : {NotificationAuthorization::notDetermined, NotificationAuthorization::allowed,
                                   NotificationAuthorization::denied})
            QCOMPARE(enumFromString<NotificationAuthorization>(toString(authorization)), std::optional(authorization));
        // A text that matches no value gives nullopt, not some default; here a capital letter is
        // enough.
        QCOMPARE(enumFromString<LoginItemStatus>(u"Enabled"_s), std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_AppServices)
#include "tst_AppServices.moc"
