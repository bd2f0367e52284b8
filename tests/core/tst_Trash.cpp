/*
 * Checks on real folders how files go into a trash and come back out: the home trash under
 * XDG_DATA_HOME, the trash at the top of a file system, and a plain folder used as one. In the
 * first two, a trashed item is a pair: the item in "files" and a .trashinfo in "info" that records
 * its old path and deletion time. The tests call the trashing code, then inspect the disk with the
 * helpers below. A rule runs through the failure cases: the source stays where it was, and no half
 * of a pair is left behind.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "text/Text.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The path is kept both as stored and decoded, because the tests check the percent-encoding as
// well as the path it stands for.
struct TrashInfo
{
    QByteArray rawPath;
    QString path;
    QString deletionDate;
};

// Reads a .trashinfo the way a file manager does: the group line, then keys.
std::optional<TrashInfo> readTrashInfo(const QString &file)
{
    // Three lines that each end in a newline split into four parts, the last one empty. A missing
    // final newline or an additional key therefore gives nullopt, which is stricter than reading
    // the keys alone would need.
    const QList<QByteArray> lines = readFile(file).split('\n');
    if (lines.size() != 4 || lines[0] != "[Trash Info]" || !lines[1].startsWith("Path=")
        || !lines[2].startsWith("DeletionDate=") || !lines[3].isEmpty())
        return std::nullopt;
    // Skips the 5 characters of "Path="; the 13 further down are those of "DeletionDate=".
    const QByteArray raw = lines[1].mid(5);
    // Percent-decoding yields bytes, and only then does decodeName turn them into text: %C3%A9
    // becomes two bytes and then one é.
    return TrashInfo{.rawPath = raw,
                     .path = QFile::decodeName(QByteArray::fromPercentEncoding(raw)),
                     .deletionDate = QString::fromLatin1(lines[2].mid(13))};
}

// lstat does not follow links, so a link to a folder is not reported as a folder. The result holds
// the type bits as well as the permissions, and 0 when the path cannot be examined, which no
// S_ISDIR check accepts.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Needs XDG_DATA_HOME to be set and to point into the test's own data, because init() deletes the
// folder returned here.
QString homeTrash()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + u"/Trash"_s;
}

// The user id as text, as it appears in the folder names .Trash-uid and .Trash/uid.
const QString uid = QString::number(::getuid());

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void homeRoundTrip_data();
    void homeRoundTrip();
    void homeTrashIsCreatedPrivate();
    void takenTrashNamesAreSkipped();
    void missingSourceLeavesNothing();
    void failedMoveRemovesTheTrashInfo();
    void missingInfoFolderLeavesTheFile();
    void neverFallsBackToTheWorkingDirectory();

    void forgetTrashInfo();
    void forgetTrashInfoRefusesOtherFolders();

    void topDirectoryTrash_data();
    void topDirectoryTrash();
    void topDirectoryPathIsRelative();
    void secondFileSystemUsesItsOwnTrash();

    void folderTrashTakesAFreeName();
};

// Qt Test runs this before each test function and each data row, so items trashed earlier cannot
// take names or show up in the listings of the next one.
void TestTrash::init()
{
    QDir(homeTrash()).removeRecursively();
}

void TestTrash::homeRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encodedName");

    QTest::addRow("plain") << u"Report.pdf"_s << QByteArray("Report.pdf");
    QTest::addRow("spaces") << u"My file with spaces.txt"_s << QByteArray("My%20file%20with%20spaces.txt");
    // The encoding works on UTF-8 bytes, not characters: é turns into two escapes, the dash and
    // each of the Japanese characters into three.
    QTest::addRow("non-ASCII") << u"Café – 日本.txt"_s << QByteArray("Caf%C3%A9%20%E2%80%93%20%E6%97%A5%E6%9C%AC.txt");
    // The percent sign has to be escaped itself, or decoding would take it for the start of an
    // escape.
    QTest::addRow("percent sign and hash") << u"100% #1.txt"_s << QByteArray("100%25%20%231.txt");
    QTest::addRow("no extension") << u"README"_s << QByteArray("README");
}

// Trashes a file, checks the pair and the logged changes, then puts the file back by using nothing
// but the returned location and the path read from the .trashinfo.
void TestTrash::homeRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encodedName);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeFile(path, "contents");
    const OwnChangeLog changes;
    // The stored time has whole seconds and can lie before the real one: a file trashed at
    // 12:00:05.9 is recorded as 12:00:05. The margins here and in the comparison below absorb
    // that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    const auto trashed = SystemTrash(&changes).trash(path);
    // The message asks for the error only when there is one, as it may be evaluated for a
    // successful result too.
    QVERIFY2(trashed, trashed ? "" : qPrintable(trashed.error().message));
    QCOMPARE(*trashed, homeTrash() + u"/files/"_s + name);
    QVERIFY(!FileMoves::exists(path));
    QCOMPARE(readFile(*trashed), "contents");

    const auto info = readTrashInfo(homeTrash() + u"/info/"_s + name + u".trashinfo"_s);
    QVERIFY(info);
    QCOMPARE(info->path, path);
    // Only the end is compared, since the temporary folder has a random name. The leading slash
    // checked next shows that the home trash stores absolute paths.
    QVERIFY(info->rawPath.endsWith('/' + encodedName));
    QVERIFY(info->rawPath.startsWith('/'));
    QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_s).match(info->deletionDate).hasMatch());
    const QDateTime deleted = QDateTime::fromString(info->deletionDate, u"yyyy-MM-dd'T'HH:mm:ss"_s);
    QVERIFY(deleted >= before.addSecs(-1) && deleted <= QDateTime::currentDateTime().addSecs(1));

    QVERIFY(changes.matches(dir.path(), name, OwnChangeLog::Change::renamedAway));
    QVERIFY(changes.matches(homeTrash() + u"/files"_s, name, OwnChangeLog::Change::arrived));
    QVERIFY(changes.matches(homeTrash() + u"/info"_s, name + u".trashinfo"_s, OwnChangeLog::Change::fileWritten));

    // Putting it back: the item returns and the Trash no longer lists it.
    QVERIFY(FileMoves::renameNoReplace(*trashed, info->path));
    QVERIFY(SystemTrash::forgetTrashInfo(*trashed));
    QCOMPARE(readFile(path), "contents");
    QCOMPARE(entries(homeTrash() + u"/info"_s), QStringList());
    QCOMPARE(entries(homeTrash() + u"/files"_s), QStringList());
}

void TestTrash::homeTrashIsCreatedPrivate()
{
    // Not even the data home exists yet.
    QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.txt"_s), "a");
    const auto trashed = SystemTrash().trash(dir.filePath(u"a.txt"_s));
    QVERIFY(trashed);
    // Masking with 0777 removes the type bits that modeOf() returns, leaving the permissions:
    // access for the owner and nobody else.
    for (const QString &folder : {homeTrash(), homeTrash() + u"/files"_s, homeTrash() + u"/info"_s}) {
        QVERIFY(S_ISDIR(modeOf(folder)));
        QCOMPARE(modeOf(folder) & 0777, 0700u);
    }
}

// A name is free only if neither "files" nor "info" holds it. Here a.txt is taken by the first
// trashing, "a 2.txt" by a lone item and "a 3.txt" by a lone .trashinfo, so the next files become
// "a 4.txt" and "a 5.txt". The number goes before the extension.
void TestTrash::takenTrashNamesAreSkipped()
{
    QTemporaryDir one, two, three;
    // Each file contains the path of its own folder, so the contents show later which of the three
    // was moved.
    for (const auto *dir : {&one, &two, &three})
        writeFile(dir->filePath(u"a.txt"_s), dir->path().toUtf8());
    const SystemTrash trash;
    QVERIFY(trash.trash(one.filePath(u"a.txt"_s)));
    // Leftovers of an interrupted trashing hold their names too: an item without
    // its .trashinfo, and a .trashinfo without its item.
    writeFile(homeTrash() + u"/files/a 2.txt"_s, "orphan");
    writeFile(homeTrash() + u"/info/a 3.txt.trashinfo"_s, "orphan");

    const auto second = trash.trash(two.filePath(u"a.txt"_s));
    QVERIFY(second);
    QCOMPARE(*second, homeTrash() + u"/files/a 4.txt"_s);
    QCOMPARE(readFile(*second), two.path().toUtf8());
    QCOMPARE(readTrashInfo(homeTrash() + u"/info/a 4.txt.trashinfo"_s)->path, two.filePath(u"a.txt"_s));
    // The leftovers must be passed over, not overwritten or tidied away.
    QCOMPARE(readFile(homeTrash() + u"/files/a 2.txt"_s), "orphan");
    QCOMPARE(readFile(homeTrash() + u"/info/a 3.txt.trashinfo"_s), "orphan");

    const auto third = trash.trash(three.filePath(u"a.txt"_s));
    QVERIFY(third);
    QCOMPARE(*third, homeTrash() + u"/files/a 5.txt"_s);
}

// A .trashinfo left behind here would describe an item that was never trashed, and would keep its
// name taken for later ones.
void TestTrash::missingSourceLeavesNothing()
{
    QTemporaryDir dir;
    const auto trashed = SystemTrash().trash(dir.filePath(u"gone.txt"_s));
    QVERIFY(!trashed);
    QCOMPARE(trashed.error().code, ENOENT);
    QCOMPARE(trashed.error().path, dir.filePath(u"gone.txt"_s));
    QCOMPARE(entries(homeTrash() + u"/info"_s), QStringList());
}

void TestTrash::failedMoveRemovesTheTrashInfo()
{
    // The .trashinfo is written, then the move fails: a folder cannot go into its
    // own trash, which lies inside it.
    const QString local = qEnvironmentVariable("HOME") + u"/.local"_s;
    const auto inside = SystemTrash().trash(local);
    QVERIFY(!inside);
    QCOMPARE(inside.error().code, EINVAL);
    QVERIFY(QFileInfo(local).isDir());
    QCOMPARE(entries(homeTrash() + u"/info"_s), QStringList());
    QCOMPARE(entries(homeTrash() + u"/files"_s), QStringList());

    // And a trash folder on another file system than the file: the rename fails.
    QTemporaryDir dir;
    // On Linux /dev/shm is usually a memory file system of its own. Where it is missing or on the
    // same device as the temporary folder, a rename across file systems cannot be provoked and the
    // rest is skipped.
    QTemporaryDir other(u"/dev/shm/ziru-test-XXXXXX"_s);
    if (!other.isValid() || deviceOf(other.path()) == deviceOf(dir.path()))
        QSKIP("No writable folder on another file system (/dev/shm)");
    // moveInto() needs both folders to exist. They are made here so that the rename is the only
    // step that can fail.
    QVERIFY(QDir(other.path()).mkpath(u"files"_s) && QDir(other.path()).mkpath(u"info"_s));
    writeFile(dir.filePath(u"a.txt"_s), "a");
    // The expected answer is EXDEV, not a silent copy and delete: the file keeps its place and
    // contents, and the .trashinfo is taken away again.
    const auto across = TrashFolders::moveInto(dir.filePath(u"a.txt"_s), other.path(), dir.filePath(u"a.txt"_s));
    QVERIFY(!across);
    QCOMPARE(across.error().code, EXDEV);
    QCOMPARE(readFile(dir.filePath(u"a.txt"_s)), "a");
    QCOMPARE(entries(other.filePath(u"info"_s)), QStringList());
    QCOMPARE(entries(other.filePath(u"files"_s)), QStringList());
}

// Only "files" exists, so the .trashinfo cannot be created. The item must then stay put, because
// once moved it would have no record of where it came from.
void TestTrash::missingInfoFolderLeavesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"trash/files"_s));
    writeFile(dir.filePath(u"a.txt"_s), "a");
    const auto trashed = TrashFolders::moveInto(dir.filePath(u"a.txt"_s), dir.filePath(u"trash"_s), u"a.txt"_s);
    QVERIFY(!trashed);
    QCOMPARE(trashed.error().code, ENOENT);
    QCOMPARE(readFile(dir.filePath(u"a.txt"_s)), "a");
    QCOMPARE(entries(dir.filePath(u"trash/files"_s)), QStringList());
}

// With relative values for both variables there is no usable home trash. Trashing has to fail
// rather than create relative-data in the current folder, which is set to an empty one so that
// anything created there is noticed.
void TestTrash::neverFallsBackToTheWorkingDirectory()
{
    QTemporaryDir dir, work;
    writeFile(dir.filePath(u"a.txt"_s), "a");
    const QByteArray home = qgetenv("HOME"), dataHome = qgetenv("XDG_DATA_HOME");
    const QString oldWorking = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("HOME", "relative-home");
    qputenv("XDG_DATA_HOME", "relative-data");
    const auto trashed = SystemTrash().trash(dir.filePath(u"a.txt"_s));
    // Everything is restored before the first check on the result, because a failing QVERIFY
    // returns at once and the following tests would run with the relative paths.
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", dataHome);
    QDir::setCurrent(oldWorking);

    QVERIFY(!trashed);
    QCOMPARE(readFile(dir.filePath(u"a.txt"_s)), "a");
    QCOMPARE(entries(work.path()), QStringList());
}

void TestTrash::forgetTrashInfo()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.txt"_s), "a");
    const auto trashed = SystemTrash().trash(dir.filePath(u"a.txt"_s));
    QVERIFY(trashed);
    const OwnChangeLog changes;
    // The log is optional. It is passed here to see the removal recorded, and left out in the
    // calls below.
    QVERIFY(SystemTrash::forgetTrashInfo(*trashed, &changes));
    QVERIFY(!FileMoves::exists(homeTrash() + u"/info/a.txt.trashinfo"_s));
    QVERIFY(changes.matches(homeTrash() + u"/info"_s, u"a.txt.trashinfo"_s, OwnChangeLog::Change::fileRemoved));
    // Forgetting twice is fine; the item itself is not touched.
    QVERIFY(SystemTrash::forgetTrashInfo(*trashed));
    QCOMPARE(readFile(*trashed), "a");

    // Top-directory trashes too.
    QVERIFY(QDir(dir.path()).mkpath(u".Trash-%1/files"_s.arg(uid)));
    QVERIFY(QDir(dir.path()).mkpath(u".Trash-%1/info"_s.arg(uid)));
    // No b.txt is created in "files": the .trashinfo is found from the item's path alone, whether
    // or not the item is still there. That matters when an item has already been moved back.
    writeFile(dir.filePath(u".Trash-%1/info/b.txt.trashinfo"_s.arg(uid)), "x");
    QVERIFY(SystemTrash::forgetTrashInfo(dir.filePath(u".Trash-%1/files/b.txt"_s.arg(uid))));
    QVERIFY(!FileMoves::exists(dir.filePath(u".Trash-%1/info/b.txt.trashinfo"_s.arg(uid))));
}

// Sibling folders named "files" and "info" are not enough to count as a trash, so a project that
// happens to have both keeps its data. A path that is not inside a "files" folder at all is
// refused with the same EINVAL.
void TestTrash::forgetTrashInfoRefusesOtherFolders()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"Project/files"_s));
    QVERIFY(QDir(dir.path()).mkpath(u"Project/info"_s));
    writeFile(dir.filePath(u"Project/info/notes.txt.trashinfo"_s), "mine");
    const auto forgot = SystemTrash::forgetTrashInfo(dir.filePath(u"Project/files/notes.txt"_s));
    QVERIFY(!forgot);
    QCOMPARE(forgot.error().code, EINVAL);
    QCOMPARE(readFile(dir.filePath(u"Project/info/notes.txt.trashinfo"_s)), "mine");
    QCOMPARE(SystemTrash::forgetTrashInfo(dir.filePath(u"a.txt"_s)).error().code, EINVAL);
}

// The first column names a situation that topDirectoryTrash() builds, the second the folder it
// must lead to, relative to the top. The shared .Trash is chosen only with its sticky bit set and
// when the user's folder in it is not someone else's; otherwise .Trash-uid is used.
void TestTrash::topDirectoryTrash_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");

    QTest::addRow("no .Trash") << u"none"_s << u".Trash-%1"_s.arg(uid);
    QTest::addRow("sticky .Trash is shared") << u"sticky"_s << u".Trash/%1"_s.arg(uid);
    QTest::addRow("sticky .Trash with the user's folder") << u"sticky with own folder"_s << u".Trash/%1"_s.arg(uid);
    QTest::addRow(".Trash without sticky bit") << u"not sticky"_s << u".Trash-%1"_s.arg(uid);
    QTest::addRow(".Trash is a link to a sticky folder") << u"link"_s << u".Trash-%1"_s.arg(uid);
    QTest::addRow(".Trash is a file") << u"file"_s << u".Trash-%1"_s.arg(uid);
    QTest::addRow("user's folder in .Trash owned by another") << u"foreign folder"_s << u".Trash-%1"_s.arg(uid);
    QTest::addRow("existing .Trash-uid is used") << u"own trash exists"_s << u".Trash-%1"_s.arg(uid);
}

void TestTrash::topDirectoryTrash()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);

    QTemporaryDir top;
    const QString shared = top.filePath(u".Trash"_s);
    const QByteArray sharedBytes = QFile::encodeName(shared);
    // The prefix test covers both "sticky" and "sticky with own folder", but not "not sticky",
    // which is therefore listed by itself.
    if (setup.startsWith(u"sticky"_s) || setup == u"not sticky"_s || setup == u"foreign folder"_s) {
        QCOMPARE(::mkdir(sharedBytes.constData(), 0777), 0);
        // The mode given to mkdir is reduced by the umask, so chmod sets it exactly. The leading 1
        // in 01777 is the sticky bit.
        QCOMPARE(::chmod(sharedBytes.constData(), setup == u"not sticky"_s ? 0777 : 01777), 0);
    }
    if (setup == u"sticky with own folder"_s)
        QCOMPARE(::mkdir(QFile::encodeName(shared + u'/' + uid).constData(), 0700), 0);
    if (setup == u"foreign folder"_s) {
        const QByteArray own = QFile::encodeName(shared + u'/' + uid);
        QCOMPARE(::mkdir(own.constData(), 0700), 0);
        // Giving a folder away needs privileges that an ordinary user lacks, so this row is
        // usually skipped. Adding 1000 merely yields an id other than the user's own.
        if (::chown(own.constData(), ::getuid() + 1000, ::getgid()) != 0)
            QSKIP("Cannot give a folder to another user");
    }
    if (setup == u"link"_s) {
        QTemporaryDir sticky;
        QCOMPARE(::chmod(QFile::encodeName(sticky.path()).constData(), 01777), 0);
        QVERIFY(QFile::link(sticky.path(), shared));
    }
    if (setup == u"file"_s)
        writeFile(shared, "not a folder");
    if (setup == u"own trash exists"_s)
        QVERIFY(QDir(top.path()).mkdir(u".Trash-"_s + uid));

    const auto trash = TrashFolders::topDirectoryTrash(top.path());
    QVERIFY2(trash, trash ? "" : qPrintable(trash.error().message));
    QCOMPARE(*trash, top.filePath(expected));
    // Both subfolders must be there on return, since moveInto() does not get by without them.
    for (const QString &folder : {*trash + u"/files"_s, *trash + u"/info"_s}) {
        QVERIFY(S_ISDIR(modeOf(folder)));
        QCOMPARE(modeOf(folder) & 0777, 0700u);
    }
    // Checked only where nothing existed before; in other rows the setup may have made the folder
    // with a mode of its own.
    if (setup == u"none"_s)
        QCOMPARE(modeOf(*trash) & 0777, 0700u);
}

// A trash at the top of a file system stores paths relative to that top, so they stay right when
// it is mounted elsewhere.
void TestTrash::topDirectoryPathIsRelative()
{
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkpath(u"Sub folder"_s));
    writeFile(top.filePath(u"Sub folder/é a.txt"_s), "a");
    QVERIFY(QFile::link(top.path(), top.filePath(u".Trash-"_s + uid)));

    // A .Trash-$uid that is a link is not the user's own folder.
    QVERIFY(!TrashFolders::topDirectoryTrash(top.path()));
    // Removes the link itself and not the folder it points to, which clears the way for a real
    // trash folder.
    QVERIFY(QFile::remove(top.filePath(u".Trash-"_s + uid)));

    const auto trash = TrashFolders::topDirectoryTrash(top.path());
    QVERIFY(trash);
    // The last argument is the path to record, already made relative by the caller; the first is
    // where the file is now.
    const auto trashed = TrashFolders::moveInto(top.filePath(u"Sub folder/é a.txt"_s), *trash, u"Sub folder/é a.txt"_s);
    QVERIFY(trashed);
    QCOMPARE(*trashed, *trash + u"/files/é a.txt"_s);
    const auto info = readTrashInfo(*trash + u"/info/é a.txt.trashinfo"_s);
    QVERIFY(info);
    // Slashes stay as separators, while the space and the é are escaped.
    QCOMPARE(info->rawPath, "Sub%20folder/%C3%A9%20a.txt");
}

void TestTrash::secondFileSystemUsesItsOwnTrash()
{
    QTemporaryDir other(u"/dev/shm/ziru-test-XXXXXX"_s);
    if (!other.isValid() || deviceOf(other.path()) == deviceOf(homeTrash() + u"/.."_s))
        QSKIP("No writable folder on another file system (/dev/shm)");
    const QString topdir = TrashFolders::mountPointOf(other.path());
    QVERIFY(deviceOf(topdir) == deviceOf(other.path()));
    // A mount point is where the device differs from that of the parent folder. The root is
    // exempt, as its parent is itself.
    QVERIFY(topdir == u"/"_s || deviceOf(topdir + u"/.."_s) != deviceOf(topdir));

    const QString trashRoot = topdir + u"/.Trash-"_s + uid;
    // The trash used here lies outside the temporary folder and may belong to the user's session,
    // so the test has to know whether it was there before in order to clean up only what it
    // caused.
    const bool trashExisted = QFileInfo::exists(trashRoot);
    writeFile(other.filePath(u"On shm.txt"_s), "shm");
    const auto trashed = SystemTrash().trash(other.filePath(u"On shm.txt"_s));
    QVERIFY2(trashed, trashed ? "" : qPrintable(trashed.error().message));

    // The item lies in "files" inside the trash, so two steps up lead to the trash folder.
    const QString trash = Text::parentPath(Text::parentPath(*trashed));
    const QString infoFile = trash + u"/info/"_s + Text::lastPathComponent(*trashed) + u".trashinfo"_s;
    // Everything needed is read first, then the pair is deleted, and only then do the checks
    // follow: a failing one returns at once and would leave the files behind.
    const auto info = readTrashInfo(infoFile);
    const QByteArray contents = readFile(*trashed);
    QFile::remove(*trashed);
    QFile::remove(infoFile);
    // Only empty folders go: another test process may be using the same trash.
    if (!trashExisted && trash == trashRoot) {
        // The subfolders come before their parent, which cannot be removed while it still holds
        // them.
        for (const QString &folder : {trashRoot + u"/files"_s, trashRoot + u"/info"_s, trashRoot})
            QDir().rmdir(folder);
    }

    // Either place is right, depending on whether this file system has a usable shared .Trash.
    QVERIFY(trash == trashRoot || trash == topdir + u"/.Trash/"_s + uid);
    QVERIFY(!FileMoves::exists(other.filePath(u"On shm.txt"_s)));
    QCOMPARE(contents, "shm");
    QVERIFY(info);
    // The stored path is relative, so joining it to the mount point must give the original
    // location.
    QCOMPARE(topdir + u'/' + info->path, other.filePath(u"On shm.txt"_s));
    QVERIFY(!info->rawPath.startsWith('/'));
    QVERIFY(entries(homeTrash() + u"/files"_s).isEmpty());
}

// Uses a single folder as the trash, with items placed directly in it. bin/inner does not exist at
// first and is created along with its parent. A taken name gets a number: with report.pdf and
// "report 2.pdf" present, the next one becomes "report 3.pdf", and the older files keep their
// contents.
void TestTrash::folderTrashTakesAFreeName()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"bin/inner"_s);
    writeFile(dir.filePath(u"report.pdf"_s), "first");
    const FolderTrash trash(folder);
    const auto first = trash.trash(dir.filePath(u"report.pdf"_s));
    QVERIFY(first);
    QCOMPARE(*first, folder + u"/report.pdf"_s);

    writeFile(folder + u"/report 2.pdf"_s, "second");
    writeFile(dir.filePath(u"report.pdf"_s), "third");
    const auto third = trash.trash(dir.filePath(u"report.pdf"_s));
    QVERIFY(third);
    QCOMPARE(*third, folder + u"/report 3.pdf"_s);
    QCOMPARE(readFile(folder + u"/report.pdf"_s), "first");
    QCOMPARE(readFile(folder + u"/report 2.pdf"_s), "second");
    QCOMPARE(readFile(*third), "third");

    // The source was moved away just above, so trashing it again reports a missing file.
    const auto gone = trash.trash(dir.filePath(u"report.pdf"_s));
    QVERIFY(!gone);
    QCOMPARE(gone.error().code, ENOENT);

    writeFile(dir.filePath(u"blocker"_s), "x");
    writeFile(dir.filePath(u"b.txt"_s), "b");
    // A regular file stands where a parent folder would be needed, so the trash folder cannot be
    // created and b.txt must stay.
    const auto blocked = FolderTrash(dir.filePath(u"blocker/sub"_s)).trash(dir.filePath(u"b.txt"_s));
    QVERIFY(!blocked);
    QCOMPARE(blocked.error().code, ENOTDIR);
    QCOMPARE(readFile(dir.filePath(u"b.txt"_s)), "b");
}

ZIRU_TEST_MAIN(TestTrash)
#include "tst_Trash.moc"
