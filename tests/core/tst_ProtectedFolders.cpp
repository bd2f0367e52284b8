/*
 * Checks how ProtectedFolders recognises the app's data folder and the trash when a path reaches
 * them through links, dot segments, missing folders or bind mounts. initTestCase builds a small
 * home, a volume with its own trash and a set of links in a temporary directory, and the later
 * tests share that tree. The table-driven tests join each row's path to the temporary root before
 * asking for its kind or its resolved form. The bind mount tests add a mount on top for their own
 * duration and are skipped where mounting is refused.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "fs/ProtectedFolders.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Kind = ProtectedFolders::Kind;

// All paths derive from m_dir, whose tree is deleted with the test object. A bind mount must be
// gone by then, or the deletion could reach the mounted folder through it.
class tst_ProtectedFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    [[nodiscard]] QString root() const { return m_dir.path(); }
    [[nodiscard]] QString home() const { return root() + u"/home"_s; }
    [[nodiscard]] QString data() const { return home() + u"/.local/share/app.larkspan.ziru"_s; }
    [[nodiscard]] TidyLocations locations() const { return TidyLocations::make(home(), data()); }

    // Kept out of the slots so that Qt Test does not run it as a test. A failed check returns only
    // from this helper, but it still marks initTestCase as failed, and then no test runs.
    void link(const QString &target, const QString &name)
    {
        QVERIFY2(QFile::link(target, root() + u'/' + name), qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A volume's trash carries the id of its user, such as .Trash-1000 for id 1000, so the
        // folder must be named after whoever runs the test.
        const QString uid = QString::number(::getuid());
        // mkpath also creates missing parents, so making backups makes the data folder too. The
        // "-old" folder shares the data folder's whole path as a text prefix.
        for (const QString &folder : {data() + u"/backups"_s, locations().trashFolder, home() + u"/Downloads"_s,
                                      data() + u"-old"_s, root() + u"/volume/.Trash-"_s + uid + u"/files"_s})
            QVERIFY(QDir().mkpath(folder));
        link(home() + u"/Downloads"_s, u"to-downloads"_s);
        link(data(), u"to-data"_s);
        link(data() + u"/backups"_s, u"to-backups"_s);
        link(home() + u"/.local/share"_s, u"to-share"_s);
        // Points at the link to-data and not at the data folder, which gives a chain of two links
        // to follow.
        link(root() + u"/to-data"_s, u"to-link-to-data"_s);
        // Relative, as `ln -s` often makes them.
        QVERIFY(QFile::link(u"home/.local/share/app.larkspan.ziru"_s, root() + u"/relative-to-data"_s));
        link(locations().trashFolder, u"to-trash-files"_s);
        link(home() + u"/.local/share/Trash"_s, u"to-trash"_s);
        link(root() + u"/volume/.Trash-"_s + uid + u"/files"_s, u"to-volume-trash"_s);
        link(data() + u"-old"_s, u"to-neighbour"_s);
    }

    void kindOf_data()
    {
        QTest::addColumn<QString>("path"); // under the temporary root
        QTest::addColumn<std::optional<Kind>>("kind");

        // An empty optional stands for a folder that is not protected.
        const std::optional<Kind> none;
        QTest::addRow("an ordinary folder") << u"home/Downloads"_s << none;
        QTest::addRow("a link to an ordinary folder") << u"to-downloads"_s << none;
        // Comparing paths as bare text prefixes would wrongly take this for the data folder; the
        // match has to end at a folder boundary.
        QTest::addRow("a neighbour of the data folder") << u"home/.local/share/app.larkspan.ziru-old"_s << none;
        QTest::addRow("a link to that neighbour") << u"to-neighbour"_s << none;
        QTest::addRow("the data folder") << u"home/.local/share/app.larkspan.ziru"_s
                                         << std::optional(Kind::dataFolder);
        QTest::addRow("a link to the data folder") << u"to-data"_s << std::optional(Kind::dataFolder);
        QTest::addRow("a link to it with a trailing slash") << u"to-data/"_s << std::optional(Kind::dataFolder);
        QTest::addRow("a relative link to the data folder") << u"relative-to-data"_s
                                                            << std::optional(Kind::dataFolder);
        QTest::addRow("a link to a link to the data folder") << u"to-link-to-data"_s
                                                             << std::optional(Kind::dataFolder);
        QTest::addRow("a folder inside it through a link") << u"to-data/backups"_s << std::optional(Kind::dataFolder);
        QTest::addRow("a link to a folder inside it") << u"to-backups"_s << std::optional(Kind::dataFolder);
        // The last part of this path is a real folder and only its parent is a link, so checking
        // the last part alone for a link would miss it.
        QTest::addRow("its name through a link to its parent") << u"to-share/app.larkspan.ziru"_s
                                                               << std::optional(Kind::dataFolder);
        // Neither later nor inbox is ever created. QFileInfo gives an empty canonical path for
        // something missing, so the existing part has to be resolved apart from the rest.
        QTest::addRow("a folder not made yet inside it, through a link")
            << u"to-data/later/inbox"_s << std::optional(Kind::dataFolder);
        // The two steps up lead from home/Downloads back to the temporary root, where to-data then
        // leads into the data folder.
        QTest::addRow("dot segments that lead into it") << u"home/Downloads/../../to-data"_s
                                                        << std::optional(Kind::dataFolder);
        QTest::addRow("a link to the trash's files") << u"to-trash-files"_s << std::optional(Kind::trash);
        QTest::addRow("a link to the trash itself") << u"to-trash"_s << std::optional(Kind::trash);
        QTest::addRow("the trash's info folder through a link") << u"to-trash/info"_s << std::optional(Kind::trash);
        // This trash lies outside the home folder, so it cannot be found by comparing with the
        // home trash alone.
        QTest::addRow("a link to a volume's trash") << u"to-volume-trash"_s << std::optional(Kind::trash);
    }

    void kindOf()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<Kind>, kind);
        QCOMPARE(ProtectedFolders::kindOf(root() + u'/' + path, locations()), kind);
    }

    // A bind mount shows the same folder under a path that no link explains.
    void bindMountOfTheDataFolder()
    {
        const QString mountPoint = root() + u"/mounted"_s;
        QVERIFY(QDir().mkpath(mountPoint));
        if (::mount(QFile::encodeName(data()).constData(), QFile::encodeName(mountPoint).constData(), nullptr,
                    MS_BIND, nullptr)
            != 0)
            QSKIP("This machine does not allow bind mounts here.");
        // Set up only after the mount succeeded, and run on every way out, including the early
        // return of a failed QCOMPARE. MNT_DETACH takes the mount out of the tree even if
        // something still uses it.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        QCOMPARE(ProtectedFolders::kindOf(mountPoint, locations()), std::optional(Kind::dataFolder));
        QCOMPARE(ProtectedFolders::kindOf(mountPoint + u"/backups"_s, locations()), std::optional(Kind::dataFolder));
        // An ordinary folder must stay unprotected while the mount is there, even though a volume
        // trash lies inside it.
        QCOMPARE(ProtectedFolders::kindOf(root() + u"/volume"_s, locations()), std::nullopt);
    }

    void bindMountOfTheTrash_data()
    {
        QTest::addColumn<QString>("inside"); // the folder of the home trash that is mounted
        // Appended directly to the mount point, so a value that is not empty starts with its own
        // slash, unlike the values of "inside".
        QTest::addColumn<QString>("path");   // under the mount point
        QTest::addRow("its files folder") << u"files"_s << QString();
        QTest::addRow("a folder inside its files folder") << u"files"_s << u"/a trashed folder"_s;
        QTest::addRow("its info folder") << u"info"_s << QString();
        QTest::addRow("the trash itself") << QString() << u"/files"_s;
    }

    // Added as a watched folder, a bind mount of the trash's files (or info) folder
    // would have its items tidied and their .trashinfo orphaned.
    void bindMountOfTheTrash()
    {
        QFETCH(QString, inside);
        QFETCH(QString, path);
        const QString trash = home() + u"/.local/share/Trash"_s;
        // mkpath also succeeds for folders that already exist, so each row can repeat this setup.
        QVERIFY(QDir().mkpath(trash + u"/info"_s));
        QVERIFY(QDir().mkpath(trash + u"/files/a trashed folder"_s));
        // The rows share this mount point, which works because the guard below unmounts it before
        // the next row starts.
        const QString mountPoint = root() + u"/mounted-trash"_s;
        QVERIFY(QDir().mkpath(mountPoint));
        const QString source = inside.isEmpty() ? trash : trash + u'/' + inside;
        if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(mountPoint).constData(), nullptr,
                    MS_BIND, nullptr)
            != 0)
            QSKIP("This machine does not allow bind mounts here.");
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        QCOMPARE(ProtectedFolders::kindOf(mountPoint + path, locations()), std::optional(Kind::trash));
    }

    void resolved_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::addRow("a link") << u"to-data"_s << u"home/.local/share/app.larkspan.ziru"_s;
        QTest::addRow("a missing rest kept as written") << u"to-data/a/b"_s
                                                        << u"home/.local/share/app.larkspan.ziru/a/b"_s;
        // The folder a does not exist, so "a/.." can only be folded as text: a/../b/./c becomes
        // b/c.
        QTest::addRow("dot segments in the missing rest") << u"to-data/a/../b/./c"_s
                                                          << u"home/.local/share/app.larkspan.ziru/b/c"_s;
        QTest::addRow("a plain folder") << u"home/Downloads"_s << u"home/Downloads"_s;
    }

    void resolved()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // The temporary root itself may lie behind a link (/tmp on some systems).
        const QString realRoot = QFileInfo(root()).canonicalFilePath();
        // The expected paths are joined to the real root, because resolving a path also resolves
        // any link above the temporary directory.
        QCOMPARE(ProtectedFolders::resolved(root() + u'/' + path), realRoot + u'/' + expected);
    }
};

ZIRU_TEST_MAIN(tst_ProtectedFolders)
#include "tst_ProtectedFolders.moc"
