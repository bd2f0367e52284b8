/*
 * Checks that the notification permission mirrors whether someone owns the notification service's
 * name on the bus. A second connection takes the name and gives it up again, while the same
 * permission object is asked before, during and after. request() has to agree with status(), as
 * there is no user to ask.
 */
#include "LiveNotificationPermission.h"
#include "TestEnvironment.h"
#include "TidyNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <qcoro/qcorotask.h>

// No prompt exists here: allowed while a notification service owns its name, not
// determined without one (this bus has no service folders, so nothing is activatable).
class TestNotificationPermission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheServiceOnTheBus()
    {
        LiveNotificationPermission permission(QDBusConnection::sessionBus());
        QCOMPARE(toString(QCoro::waitFor(permission.status())), toString(NotificationAuthorization::notDetermined));
        QCOMPARE(toString(QCoro::waitFor(permission.request())), toString(NotificationAuthorization::notDetermined));

        QDBusConnection server = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"server"_qs);
        // Owning the name is enough. No object is exported behind it, so the answer cannot depend
        // on a call to the server.
        QVERIFY(server.registerService(TidyNotifier::service));
        QCOMPARE(toString(QCoro::waitFor(permission.status())), toString(NotificationAuthorization::allowed));
        QCOMPARE(toString(QCoro::waitFor(permission.request())), toString(NotificationAuthorization::allowed));

        QVERIFY(server.unregisterService(TidyNotifier::service));
        // The earlier answer was allowed, so a result remembered from then would fail here.
        QCOMPARE(toString(QCoro::waitFor(permission.status())), toString(NotificationAuthorization::notDetermined));
    }

    void withoutABusNotDetermined()
    {
        // Nothing was ever connected under this name. The question must still be answered, not
        // left waiting for a bus.
        LiveNotificationPermission permission(QDBusConnection(u"never connected"_qs));
        QCOMPARE(toString(QCoro::waitFor(permission.status())), toString(NotificationAuthorization::notDetermined));
    }
};

ZIRU_TEST_MAIN(TestNotificationPermission)
#include "tst_NotificationPermission.moc"
