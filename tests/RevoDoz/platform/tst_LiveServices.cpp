/*
 * Checks two things needed at startup: that a folder can be made private to its owner, and that
 * the complete set of services can be built without a bus. The folder cases use a temporary
 * directory and compare the permissions found on disk afterwards.
 */
#include "LiveServices.h"
#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The services the program starts with, and its private folders.
class TestLiveServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void privateFolders_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("existsOpen");
        QTest::addRow("new, with missing parents") << u"a/b/app.larkspan.ziru"_qs << false;
        QTest::addRow("existing and readable by all: tightened") << u"app.larkspan.ziru"_qs << true;
    }

    void privateFolders()
    {
        QFETCH(QString, relative);
        QFETCH(bool, existsOpen);
        QTemporaryDir dir;
        const QString path = dir.filePath(relative);
        if (existsOpen) {
            // The open case starts at mode 0755 and must end at 0700, so it is not enough to set
            // the mode while creating a folder.
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        }
        QVERIFY(makePrivateFolder(path));
        // On Unix Qt reports the current user's rights in the User bits beside the Owner bits.
        // They are masked out so that the rest can be compared with plain owner access.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void everyServiceIsThereWithoutABus()
    {
        QTemporaryDir config;
        // No connection was ever opened under this name, so the object is a disconnected one.
        // create() must still fill in every service checked below.
        const LiveServices live = LiveServices::create(QDBusConnection(u"no bus"_qs), config.path());
        const AppServices &services = live.services;
        QVERIFY(services.notifier && services.loginItems && services.appearance && services.activation
                && services.systemSettings && services.notificationPermission && services.updater);
        QVERIFY(live.responder && live.desktopAppearance);
        // Checks stay off until the user turns them on.
        QVERIFY(!services.updater->automaticallyChecks());
        QVERIFY(!live.appearance->dark());
    }
};

ZIRU_TEST_MAIN(TestLiveServices)
#include "tst_LiveServices.moc"
