/*
 * Checks how the user is taken to system settings. For notifications a settings program is chosen
 * by desktop name and by what is installed, with the search and the start replaced by lambdas. For
 * blocked folders the standard platform calls ShowItems on the session bus, where FakeFileManager
 * records what it was asked to show.
 */
#include "LiveSystemSettings.h"
#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QUrl>

#include <optional>

// The file manager's ShowItems on a connection of its own.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    FakeFileManager()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"file-manager"_qs))
    {
        // Exported before the name is taken below, so a caller that finds the service also finds
        // the object.
        m_bus.registerObject(u"/org/freedesktop/FileManager1"_qs, this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(u"org.freedesktop.FileManager1"_qs);
    }
    ~FakeFileManager() override { QDBusConnection::disconnectFromBus(m_bus.name()); }

    // One inner list for each ShowItems call, in the order of arrival.
    QList<QStringList> shown;

public Q_SLOTS:
    // The name and parameter types form the D-Bus signature that callers must match, so startupId
    // has to stay although it is not used.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown.append(uris);
    }

private:
    QDBusConnection m_bus;
};

class TestLiveSystemSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notificationsTool_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<std::optional<SettingsTool>>("tool");
        using Tool = std::optional<SettingsTool>;
        const SettingsTool gnome{.program = u"/usr/bin/gnome-control-center"_qs, .arguments = {u"notifications"_qs}};
        const SettingsTool kde{.program = u"/usr/bin/systemsettings"_qs, .arguments = {u"kcm_notifications"_qs}};
        QTest::addRow("GNOME") << u"GNOME"_qs << QStringList{u"gnome-control-center"_qs} << Tool(gnome);
        QTest::addRow("the running desktop first")
            << u"KDE"_qs << QStringList{u"gnome-control-center"_qs, u"systemsettings"_qs} << Tool(kde);
        // The desktop name can be a list separated by colons. Both tools are installed here, and
        // the GNOME part of "ubuntu:GNOME" decides.
        QTest::addRow("a desktop list") << u"ubuntu:GNOME"_qs << QStringList{u"gnome-control-center"_qs, u"systemsettings"_qs}
                                        << Tool(gnome);
        QTest::addRow("unknown desktop: any tool found") << u"Sway"_qs << QStringList{u"systemsettings"_qs} << Tool(kde);
        QTest::addRow("no tool: hidden") << u"GNOME"_qs << QStringList() << Tool();
    }

    void notificationsTool()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(std::optional<SettingsTool>, tool);
        // Plays the search for programs: a full path when the name is in the installed list, an
        // empty string when it is not.
        const auto find = [&](const QString &name) {
            return installed.contains(name) ? u"/usr/bin/"_qs + name : QString();
        };
        QCOMPARE(LiveSystemSettings::notificationsTool(desktop, find), tool);

        QList<SettingsTool> started;
        LiveSystemSettings settings({.findProgram = find,
                                     .start = [&](const SettingsTool &t) {
                                         started.append(t);
                                         return true;
                                     },
                                     .showItems = {}},
                                    desktop);
        QCOMPARE(settings.canOpenNotifications(), tool.has_value());
        // Called in the row without a tool as well, where it must start nothing and leave the list
        // empty.
        settings.openNotifications();
        QCOMPARE(started, tool ? QList<SettingsTool>{*tool} : QList<SettingsTool>());
    }

    void filesAndFoldersShowsTheBlockedFolders()
    {
        FakeFileManager fileManager;
        LiveSystemSettings settings(LiveSystemSettings::standardPlatform(QDBusConnection::sessionBus()), QString());
        // Nothing blocked: nothing to show.
        settings.openFilesAndFolders();
        settings.setBlockedFolders([] { return QStringList{u"/home/u/Downloads"_qs, u"/home/u/My #1 Desktop"_qs}; });
        settings.openFilesAndFolders();
        // Had the call with nothing blocked sent an empty list, that list would have arrived first
        // and the comparison below would fail.
        QTRY_COMPARE(fileManager.shown.size(), 1);
        // The space becomes %20 and the hash %23. Left bare, the hash would begin a URL fragment
        // and cut the path off after "My ".
        QCOMPARE(fileManager.shown.constFirst(),
                 (QStringList{u"file:///home/u/Downloads"_qs, u"file:///home/u/My%20%231%20Desktop"_qs}));
        QCOMPARE(QUrl(fileManager.shown.constFirst().at(1)).toLocalFile(), u"/home/u/My #1 Desktop"_qs);
    }
};

ZIRU_TEST_MAIN(TestLiveSystemSettings)
#include "tst_LiveSystemSettings.moc"
