/*
 * Checks path handling in two ways. Text-only behaviour (tilde expansion and abbreviation, path
 * clean-up, trash detection) is tested on the fixed value from ada(), so those results don't
 * depend on who runs the test. The functions that read the environment are tested through
 * ScopedEnvironment, which changes a variable and puts it back when its scope ends. Most tests are
 * table-driven: a function ending in _data fills rows, and Qt Test runs the function of the same
 * name once for each row.
 */
#include "TestEnvironment.h"

#include "fs/TidyLocations.h"

#include <QDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

TidyLocations ada()
{
    return TidyLocations::make(u"/Users/ada"_s, u"/Users/ada/.local/share/app.larkspan.ziru"_s);
}

// Sets (or with a null value unsets) an environment variable for one test.
class ScopedEnvironment
{
public:
    // The name pointer is kept, not copied, so it must outlive the object; the callers pass string
    // literals. The old state is saved in the initialiser list, before the body overwrites it.
    ScopedEnvironment(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        // Null and empty differ here: QString() removes the variable, while a non-null empty
        // string leaves it set with no content.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    // Restoring in the destructor matters because a failing QCOMPARE or QVERIFY returns from the
    // test function early; later tests still get the old environment.
    ~ScopedEnvironment()
    {
        // The saved bytes alone are not enough: writing back an empty value would turn a variable
        // that was unset into one that is set but empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestTidyLocations : public QObject
{
    Q_OBJECT

private slots:
    void expandingTilde_data();
    void expandingTilde();
    void abbreviatingWithTilde_data();
    void abbreviatingWithTilde();
    void makeStandardisesPaths();
    void makeGivesTrashAndWatchedFolders();
    void standardReadsTheEnvironment();
    void standardDataHome_data();
    void standardDataHome();
    void standardWatchedFolders_data();
    void standardWatchedFolders();
    void isInTrash_data();
    void isInTrash();
};

void TestTidyLocations::expandingTilde_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::addRow("tilde alone") << u"~"_s << u"/Users/ada"_s;
    // Blanks go first, then the tilde is replaced: " ~/Downloads " becomes "~/Downloads", then
    // "/Users/ada/Downloads".
    QTest::addRow("spaces around") << u" ~/Downloads "_s << u"/Users/ada/Downloads"_s;
    QTest::addRow("tabs around") << u"\t~/Downloads\t"_s << u"/Users/ada/Downloads"_s;
    QTest::addRow("tilde slash keeps the slash") << u"~/"_s << u"/Users/ada/"_s;
    QTest::addRow("absolute unchanged") << u"/Volumes/Disk/Inbox"_s << u"/Volumes/Disk/Inbox"_s;
    QTest::addRow("other user's form unchanged") << u"~ada/Inbox"_s << u"~ada/Inbox"_s;
    // Only spaces and tabs are trimmed. A line break counts as part of the name, so "~\n" is
    // neither "~" nor something starting with "~/". QString::trimmed() would strip it and fail
    // this row and the next.
    QTest::addRow("trailing line break kept") << u"~\n"_s << u"~\n"_s;
    QTest::addRow("line break before tilde kept") << u"\n~/x"_s << u"\n~/x"_s;
    QTest::addRow("relative name trimmed") << u"  Inbox "_s << u"Inbox"_s;
    QTest::addRow("tilde inside unchanged") << u"/a/~/b"_s << u"/a/~/b"_s;
    QTest::addRow("empty") << QString() << QString();
    // QString equality treats null and empty as the same, so this row accepts either.
    QTest::addRow("only blanks") << u" \t "_s << QString();
}

void TestTidyLocations::expandingTilde()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ada().expandingTilde(path), expected);
}

void TestTidyLocations::abbreviatingWithTilde_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::addRow("home itself") << u"/Users/ada"_s << u"~"_s;
    QTest::addRow("inside home") << u"/Users/ada/Desktop/Receipts"_s << u"~/Desktop/Receipts"_s;
    QTest::addRow("home with trailing slash") << u"/Users/ada/"_s << u"~/"_s;
    // "/Users/adam" starts with the characters of "/Users/ada", so a bare prefix test would give
    // "~m/Desktop". The match has to end at a slash or at the end of the path.
    QTest::addRow("sibling sharing the start") << u"/Users/adam/Desktop"_s << u"/Users/adam/Desktop"_s;
    QTest::addRow("elsewhere") << u"/tmp"_s << u"/tmp"_s;
    // Unlike expandingTilde(), this direction keeps blanks, so the leading space stops the path
    // from matching home.
    QTest::addRow("nothing trimmed") << u" /Users/ada"_s << u" /Users/ada"_s;
    QTest::addRow("empty") << QString() << QString();
}

void TestTidyLocations::abbreviatingWithTilde()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ada().abbreviatingWithTilde(path), expected);
}

void TestTidyLocations::makeStandardisesPaths()
{
    const auto dotted = TidyLocations::make(u"/Users/ada/./"_s, u"/Users/ada/x/../.local/share/app.larkspan.ziru/"_s);
    QCOMPARE(dotted, ada());
    // ada() also goes through make(), so comparing with literals shows that the paths are really
    // cleaned, not just altered alike on both sides.
    QCOMPARE(dotted.home, u"/Users/ada"_s);
    QCOMPARE(dotted.dataFolder, u"/Users/ada/.local/share/app.larkspan.ziru"_s);
    // The display name is text, stored as given.
    QCOMPARE(TidyLocations::make(u"/h"_s, u"/d"_s, u" Papierkorb "_s).trashDisplayName, u" Papierkorb "_s);
    QCOMPARE(ada().trashDisplayName, u"Trash"_s);
    // Equality covers the display name too: these two values differ in nothing else.
    QVERIFY(TidyLocations::make(u"/h"_s, u"/d"_s, u"Bin"_s) != TidyLocations::make(u"/h"_s, u"/d"_s));
}

void TestTidyLocations::makeGivesTrashAndWatchedFolders()
{
    // List comparison is order-sensitive, so Desktop must come before Downloads.
    QCOMPARE(ada().defaultWatchedFolders, (QStringList{u"/Users/ada/Desktop"_s, u"/Users/ada/Downloads"_s}));
    QCOMPARE(ada().trashFolder, u"/Users/ada/.local/share/Trash/files"_s);
}

void TestTidyLocations::standardReadsTheEnvironment()
{
    // The expectations are built from the raw variables, so the test needs both set to absolute,
    // already clean paths. With XDG_DATA_HOME unset, the expected data folder would be
    // "/app.larkspan.ziru".
    const QString home = qEnvironmentVariable("HOME");
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const auto locations = TidyLocations::standard();
    QCOMPARE(locations.home, home);
    QCOMPARE(locations.dataFolder, dataHome + u"/app.larkspan.ziru"_s);
    QCOMPARE(locations.trashFolder, dataHome + u"/Trash/files"_s);
    QCOMPARE(locations.trashDisplayName, u"Trash"_s);
    QCOMPARE(locations.defaultWatchedFolders, (QStringList{home + u"/Desktop"_s, home + u"/Downloads"_s}));

    // Another data home moves the data folder and the trash with it, and nothing else.
    const ScopedEnvironment data("XDG_DATA_HOME", u"/srv/data/"_s);
    const auto moved = TidyLocations::standard();
    QCOMPARE(moved.dataFolder, u"/srv/data/app.larkspan.ziru"_s);
    QCOMPARE(moved.trashFolder, u"/srv/data/Trash/files"_s);
    QCOMPARE(moved.home, home);
}

void TestTidyLocations::standardDataHome_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");

    QTest::addRow("data home given") << u"/home/ada"_s << u"/data"_s << u"/data"_s;
    QTest::addRow("data home unset") << u"/home/ada"_s << QString() << u"/home/ada/.local/share"_s;
    QTest::addRow("data home empty") << u"/home/ada"_s << u""_s << u"/home/ada/.local/share"_s;
    QTest::addRow("relative data home ignored") << u"/home/ada"_s << u"share"_s << u"/home/ada/.local/share"_s;
    // HOME is relative as well here, so the fallback has nothing to build on and the result is
    // empty.
    QTest::addRow("no absolute folder at all") << u"ada"_s << u"share"_s << QString();
}

void TestTidyLocations::standardDataHome()
{
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    const ScopedEnvironment homeVariable("HOME", home);
    const ScopedEnvironment dataVariable("XDG_DATA_HOME", dataHome);
    QCOMPARE(TidyLocations::standardDataHome(), expected);
}

void TestTidyLocations::standardWatchedFolders_data()
{
    QTest::addColumn<QString>("userDirs");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("downloads");

    QTest::addRow("no user-dirs.dirs") << QString() << u"Desktop"_s << u"Downloads"_s;
    QTest::addRow("localised names")
        << u"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"_s
        << u"Schreibtisch"_s << u"Téléchargements"_s;
    // Both "$HOME/" and "$HOME" name the home folder itself, which is not accepted as a watched
    // folder.
    QTest::addRow("set to home falls back")
        << u"XDG_DESKTOP_DIR=\"$HOME/\"\nXDG_DOWNLOAD_DIR=\"$HOME\"\n"_s << u"Desktop"_s << u"Downloads"_s;
    // Each key falls back on its own: Downloads becomes "Fetched" while Desktop keeps its default.
    QTest::addRow("only one given") << u"XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n"_s << u"Desktop"_s << u"Fetched"_s;
}

void TestTidyLocations::standardWatchedFolders()
{
    QFETCH(QString, userDirs);
    QFETCH(QString, desktop);
    QFETCH(QString, downloads);

    const QString home = qEnvironmentVariable("HOME");
    // Declared before configHome, so the variable is restored before the directory is deleted.
    QTemporaryDir config;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path());
    if (!userDirs.isNull()) {
        // The file lives in this inner block so that its destructor closes and flushes it before
        // standard() is called below.
        QFile file(config.filePath(u"user-dirs.dirs"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userDirs.toUtf8());
    }
    QCOMPARE(TidyLocations::standard().defaultWatchedFolders,
             (QStringList{home + u'/' + desktop, home + u'/' + downloads}));
}

void TestTidyLocations::isInTrash_data()
{
    // Trash folders at the top of other volumes carry the numeric user id, so the rows are built
    // from the id of the running process.
    const QString uid = QString::number(::getuid());
    const QString other = QString::number(::getuid() + 1);
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    QTest::addRow("in the home trash") << u"/Users/ada/.local/share/Trash/files/a.pdf"_s << true;
    // The whole Trash folder counts, not just the "files" folder held in trashFolder.
    QTest::addRow("the home trash's info") << u"/Users/ada/.local/share/Trash/info/a.pdf.trashinfo"_s << true;
    QTest::addRow("the home trash itself") << u"/Users/ada/.local/share/Trash"_s << true;
    QTest::addRow("a sibling named like it") << u"/Users/ada/.local/share/Trashcan/a.pdf"_s << false;
    QTest::addRow("in a shared top-directory trash") << u"/media/usb/.Trash/%1/files/a.pdf"_s.arg(uid) << true;
    QTest::addRow("in an own top-directory trash") << u"/media/usb/.Trash-%1/files/a.pdf"_s.arg(uid) << true;
    QTest::addRow("another user's top-directory trash") << u"/media/usb/.Trash-%1/files/a.pdf"_s.arg(other)
                                                        << false;
    // With uid 1000 this is ".Trash-10000", which a prefix match on ".Trash-1000" would wrongly
    // accept.
    QTest::addRow("a longer uid") << u"/media/usb/.Trash-%1/files/a.pdf"_s.arg(uid + u"0"_s) << false;
    QTest::addRow("a folder merely named .Trash") << u"/media/usb/.Trash/a.pdf"_s << false;
    QTest::addRow("the Desktop") << u"/Users/ada/Desktop/a.pdf"_s << false;
    // Resolves to "/Users/ada/.local/share/a.pdf", so dot segments must be resolved before
    // comparing.
    QTest::addRow("dot segments out of the trash") << u"/Users/ada/.local/share/Trash/../a.pdf"_s << false;
}

void TestTidyLocations::isInTrash()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(ada().isInTrash(path), expected);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it, as
// done below.
ZIRU_TEST_MAIN(TestTidyLocations)
#include "tst_TidyLocations.moc"
