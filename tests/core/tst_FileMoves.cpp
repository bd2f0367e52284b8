/*
 * Moves real files and folders about in temporary directories and checks that no move replaces,
 * loses or half-finishes anything. A move first looks for a free name, then relies on a rename
 * that refuses to replace, and goes on to the next numbered name when someone else was quicker.
 * Between file systems it copies the file and removes the source afterwards, undoing the copy if
 * that fails. Moves and folder creation also leave notes in an OwnChangeLog, which has to tell the
 * program's own changes from those of others, so its matching, expiry and locking are tested here
 * as well.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <latch>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Change = OwnChangeLog::Change;

namespace {

} // namespace

// Qt Test runs these slots in the order of declaration and calls a slot ending in _data first to
// get the rows for its namesake. The tests build their own temporary folders and logs, so none
// depends on another having run.
class TestFileMoves : public QObject
{
    Q_OBJECT

private slots:
    void uniqueURL_data();
    void uniqueURL();
    void uniquePathGivesUpPastTheBound();

    void nativePathIsTheEncodedName_data();
    void nativePathIsTheEncodedName();

    void movesToTheGivenName();
    void notesNamesInStandardForm_data();
    void notesNamesInStandardForm();
    void takenNameGetsTheNextFreeOne_data();
    void takenNameGetsTheNextFreeOne();
    void nameTakenAfterTheTestIsNeverReplaced();
    void twoMovesRacingForOneNameBothSurvive();
    void moveFailsCleanlyPastTheBound();
    void moveFailures_data();
    void moveFailures();

    void copiesAcrossFileSystems();
    void copyAcrossTakesTheNextNameWhenTaken();
    void copyAcrossFailureKeepsTheSource_data();
    void copyAcrossFailureKeepsTheSource();
    void folderAcrossFileSystemsIsRefused();

    void makePathCreatesParents();
    void makePathNotesWhatItMade_data();
    void makePathNotesWhatItMade();
    void makePathRefusesAFileInTheWay();

    void changeLogNotesExpire();
    void changeLogIsThreadSafe();
};

void TestFileMoves::uniqueURL_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // "link:" entries are dangling symbolic links, "dir:" entries folders.
    QTest::addRow("free name unchanged") << QStringList{u"other.pdf"_s} << u"Report.pdf"_s << u"Report.pdf"_s;
    QTest::addRow("taken twice") << QStringList{u"Report.pdf"_s, u"Report 2.pdf"_s} << u"Report.pdf"_s
                                 << u"Report 3.pdf"_s;
    QTest::addRow("no extension") << QStringList{u"README"_s} << u"README"_s << u"README 2"_s;
    // The number goes before the last dot, whatever follows it. Here the last extension is
    // "migrated-v1", so "json" stays part of the base name.
    QTest::addRow("number before the last extension")
        << QStringList{u"settings.json.migrated-v1"_s} << u"settings.json.migrated-v1"_s
        << u"settings.json 2.migrated-v1"_s;
    QTest::addRow("double extension") << QStringList{u"archive.tar.gz"_s} << u"archive.tar.gz"_s
                                      << u"archive.tar 2.gz"_s;
    // A leading dot starts a hidden name, not an extension, so the number goes at the end and not
    // in front of the dot.
    QTest::addRow("hidden name") << QStringList{u".profile"_s} << u".profile"_s << u".profile 2"_s;
    QTest::addRow("dangling link counts as taken") << QStringList{u"link:Report.pdf"_s} << u"Report.pdf"_s
                                                   << u"Report 2.pdf"_s;
    QTest::addRow("folder counts as taken") << QStringList{u"dir:Invoices"_s} << u"Invoices"_s << u"Invoices 2"_s;
    // Numbers are tried upwards from 2 and the first free one is taken. "a 3.txt" being there does
    // not push the result to 4.
    QTest::addRow("gap is not filled past a taken name")
        << QStringList{u"a.txt"_s, u"a 3.txt"_s} << u"a.txt"_s << u"a 2.txt"_s;
    QTest::addRow("non-ASCII name") << QStringList{u"Café – été.pdf"_s} << u"Café – été.pdf"_s
                                    << u"Café – été 2.pdf"_s;
}

void TestFileMoves::uniqueURL()
{
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const QString &entry : present) {
        // The prefix is cut off by its length: five characters for "link:", four for "dir:". The
        // link's target is not created, so a test that followed links would call the name free.
        if (entry.startsWith(u"link:"_s))
            QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), dir.filePath(entry.mid(5))));
        else if (entry.startsWith(u"dir:"_s))
            QVERIFY(QDir(dir.path()).mkdir(entry.mid(4)));
        else
            writeFile(dir.filePath(entry), "x");
    }
    // Looking for a name must not reserve it: the folder has to hold the same entries before and
    // after.
    const auto before = entries(dir.path());
    QCOMPARE(Mover::uniqueURL(dir.filePath(name)), std::optional(dir.filePath(expected)));
    QCOMPARE(entries(dir.path()), before);
}

// The search is bounded, so a name test that says "taken" to everything ends in an empty result
// and not in an endless loop.
void TestFileMoves::uniquePathGivesUpPastTheBound()
{
    QCOMPARE(FileMoves::uniquePath(u"/f/a.txt"_s, [](const QString &) { return true; }), std::nullopt);

    // The last candidate carries the number bound + 1 because numbering starts at 2. With a bound
    // of 3 the names would be a.txt, a 2.txt, a 3.txt and a 4.txt: three numbered ones and the
    // plain one, four questions in all.
    const QString last = FileMoves::collisionCandidate(u"/f/a.txt"_s, FileMoves::maxCollisionAttempts + 1);
    QCOMPARE(last, u"/f/a %1.txt"_s.arg(FileMoves::maxCollisionAttempts + 1));
    int asked = 0;
    const auto onlyLastFree = [&](const QString &path) {
        ++asked;
        return path != last;
    };
    QCOMPARE(FileMoves::uniquePath(u"/f/a.txt"_s, onlyLastFree), std::optional(last));
    QCOMPARE(asked, FileMoves::maxCollisionAttempts + 1);
}

// Paths chosen to reach the different branches of a hand-written encoder. The rows carry no
// expected value; the test takes that from QFile::encodeName, so a row only has to be an
// interesting input.
void TestFileMoves::nativePathIsTheEncodedName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("empty") << QString();
    QTest::addRow("ASCII") << u"/home/ana/Downloads/scan 1.pdf"_s;
    QTest::addRow("DEL, the last ASCII") << u"/home/ana/\x7f"_s;
    QTest::addRow("accented") << QString::fromUtf8("/home/ana/Caf\xC3\xA9.pdf");
    QTest::addRow("beyond the BMP") << QString::fromUtf8("/home/ana/\xF0\x9F\x93\x84");
    // Bytes that are not valid text do not survive decoding as they were. The row therefore asks
    // only that both encoders agree on what decodeName made of them.
    QTest::addRow("undecodable bytes read back") << QFile::decodeName("/home/ana/bad\xff\xfe.txt");
    // Narrowed eight units at a time: a wide unit anywhere in a block, or in the tail.
    for (const char16_t wide : {char16_t(0x80), char16_t(0xe9), char16_t(0x9999)}) {
        // Places 7 and 8 lie either side of the first block's edge, 15 and 16 of the second's. The
        // values are the first unit past ASCII, one that still fits in eight bits, and one that
        // needs three bytes.
        for (const int place : {0, 7, 8, 15, 16, 30}) {
            QString path = u"/home/ana/Downloads/scan 10.pdf"_s;
            path.insert(place, QChar(wide));
            QTest::addRow("U+%04X at %d", unsigned(wide), place) << path;
        }
    }
    // Kept on the stack up to a bound, on the heap past it: either side of the bound,
    // plain and with a wide unit at the end.
    for (const qsizetype size : {510, 511, 512, 513, 4096}) {
        // The slash is one unit, so the string has exactly the given size. Swapping the last
        // letter for a two-byte one keeps the number of units but adds a byte: 511 units become
        // 512 bytes, which no longer leave room for the NUL within 512.
        const QString plain = u"/"_s + QString(size - 1, u'a');
        QTest::addRow("%lld ASCII units", qlonglong(size)) << plain;
        QTest::addRow("%lld units, the last one wide", qlonglong(size)) << plain.chopped(1) + QChar(0xe9);
    }
    // Encoded without the codec: letters of two and three bytes, pairs of four, and
    // surrogates without their partner, which the codec stands in for.
    QTest::addRow("CJK") << QString::fromUtf8("/home/ana/åç/ææ¸.txt");
    QTest::addRow("mixed") << QString::fromUtf8("/home/ana/TÃ©lÃ©" "chargements/ð å x.pdf");
    QTest::addRow("high surrogate at the end") << u"/home/ana/a"_s + QChar(0xd83d);
    QTest::addRow("high surrogate before ASCII") << u"/home/ana/"_s + QChar(0xd83d) + u"abcdefghijk"_s;
    QTest::addRow("low surrogate alone") << u"/home/ana/"_s + QChar(0xdcff) + u"x"_s;
    // Only the first surrogate is alone here; the second and third form a valid pair. An encoder
    // that skipped two units after an error would lose that pair.
    QTest::addRow("two high surrogates") << u"/home/ana/"_s + QChar(0xd83d) + QChar(0xd83d) + QChar(0xdcc4);
    // Multi-byte letters either side of the stack's bound (511 bytes and the NUL).
    for (const qsizetype count : {254, 255, 256}) {
        // With the slash these paths take 509, 511 and 513 bytes, although they have only 255 to
        // 257 units. The bound has to be checked in bytes, not in units.
        QTest::addRow("%lld two-byte letters", qlonglong(count)) << u"/"_s + QString(count, QChar(0xe9));
        QTest::addRow("%lld three-byte letters", qlonglong(count)) << u"/"_s + QString(count * 2 / 3, QChar(0x5199));
    }
    const QString pair = QString::fromUtf8("ð");
    for (const qsizetype tail : {1, 2, 3}) {
        QTest::addRow("127 pairs and %lld ASCII", qlonglong(tail)) << u"/"_s + pair.repeated(127) + QString(tail, u'z');
        // 510, 511 and 512 bytes.
        QTest::addRow("a pair ending at byte %lld", qlonglong(509 + tail))
            << u"/"_s + QString(504 + tail, u'z') + pair;
    }
}

// Both ways of encoding must give the bytes QFile uses; otherwise a name shown by Qt could not be
// found again by a system call.
void TestFileMoves::nativePathIsTheEncodedName()
{
    QFETCH(QString, path);
    const QByteArray encoded = QFile::encodeName(path);
    QCOMPARE(FileMoves::nativePath(path), encoded);
    // get() is read up to the first NUL, so this also checks that the buffer is terminated. The
    // bytes are copied into the QByteArray before the temporary NativePath, which owns them, goes
    // away.
    QCOMPARE(QByteArray(FileMoves::NativePath(path).get()), encoded);
}

// The plain case on one file system. Such a move leaves two notes, one for the old name in the old
// folder and one for the new name in the new folder.
void TestFileMoves::movesToTheGivenName()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"Documents"_s);
    writeFile(dir.filePath(u"Report.pdf"_s), "report");
    const OwnChangeLog changes;

    const auto moved = FileMoves::moveToFreeName(dir.filePath(u"Report.pdf"_s),
                                                 dir.filePath(u"Documents/Report.pdf"_s), &changes);
    QVERIFY(moved);
    QCOMPARE(*moved, dir.filePath(u"Documents/Report.pdf"_s));
    QCOMPARE(readFile(*moved), "report");
    QVERIFY(!FileMoves::exists(dir.filePath(u"Report.pdf"_s)));
    QVERIFY(changes.matches(dir.path(), u"Report.pdf"_s, Change::renamedAway));
    QVERIFY(changes.matches(dir.filePath(u"Documents"_s), u"Report.pdf"_s, Change::arrived));
    QVERIFY(!changes.matches(dir.filePath(u"Documents"_s), u"Report 2.pdf"_s, Change::arrived));
    // Only the kinds of change the move made: another program writing the name
    // left behind, or moving one away, is not ours.
    QVERIFY(!changes.matches(dir.path(), u"Report.pdf"_s, Change::fileWritten));
    QVERIFY(!changes.matches(dir.path(), u"Report.pdf"_s, Change::arrived));
    QVERIFY(!changes.matches(dir.filePath(u"Documents"_s), u"Report.pdf"_s, Change::renamedAway));
}

// The watcher looks notes up by standard folder and name, however the paths of the
// move were spelled. A folder is moved, so that its path may end in a slash.
void TestFileMoves::notesNamesInStandardForm_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addRow("standard") << u"Report"_s << u"Documents/Report"_s;
    QTest::addRow("doubled slash") << u"/Report"_s << u"Documents//Report"_s;
    QTest::addRow("dot folder") << u"./Report"_s << u"Documents/./Report"_s;
    // The system resolves ".." through real folders, so Documents and Other must both exist before
    // the source is made or moved.
    QTest::addRow("dot-dot folder") << u"Documents/../Report"_s << u"Other/../Documents/Report"_s;
    QTest::addRow("trailing slashes") << u"Report/"_s << u"Documents/Report//"_s;
    // These names only look like dot components. Standardising has to leave them whole instead of
    // dropping them or climbing a folder.
    QTest::addRow("names starting with dots") << u".Report"_s << u"Documents/..Report"_s;
}

void TestFileMoves::notesNamesInStandardForm()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    // Joined by hand because QTemporaryDir::filePath refuses a name that starts with a slash, as
    // in the doubled slash row.
    const QString source = dir.path() + u"/"_s + from;
    const QString target = dir.path() + u"/"_s + to;
    QVERIFY(QDir().mkpath(dir.filePath(u"Documents"_s)));
    QVERIFY(QDir().mkpath(dir.filePath(u"Other"_s)));
    QVERIFY(QDir().mkpath(source));
    const OwnChangeLog changes;

    const auto moved = FileMoves::moveToFreeName(source, target, &changes);

    QVERIFY(moved);
    QVERIFY(QFileInfo(Text::standardized(target)).isDir());
    // Only the name is taken from the standardised path; the folder is written out plainly. So a
    // note filed under "Documents/." or "Other/../Documents" would not be found.
    QVERIFY(changes.matches(dir.path(), Text::lastPathComponent(Text::standardized(source)), Change::renamedAway));
    QVERIFY(changes.matches(dir.filePath(u"Documents"_s), Text::lastPathComponent(Text::standardized(target)),
                            Change::arrived));
}

void TestFileMoves::takenNameGetsTheNextFreeOne_data()
{
    QTest::addColumn<bool>("danglingLink");
    QTest::addRow("file at the target") << false;
    QTest::addRow("dangling link at the target") << true;
}

// What already sits at the target has to stay untouched, and the moved file goes to the next
// number. A dangling link is the harder case, since a test that follows links sees nothing there.
void TestFileMoves::takenNameGetsTheNextFreeOne()
{
    QFETCH(bool, danglingLink);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"to"_s);
    writeFile(dir.filePath(u"a.txt"_s), "mine");
    const QString target = dir.filePath(u"to/a.txt"_s);
    if (danglingLink)
        QVERIFY(QFile::link(dir.filePath(u"gone"_s), target));
    else
        writeFile(target, "theirs");

    const auto moved = FileMoves::moveToFreeName(dir.filePath(u"a.txt"_s), target);
    QVERIFY(moved);
    QCOMPARE(*moved, dir.filePath(u"to/a 2.txt"_s));
    QCOMPARE(readFile(*moved), "mine");
    // The link still points at its old target: it was neither replaced nor written through.
    if (danglingLink)
        QCOMPARE(QFileInfo(target).symLinkTarget(), dir.filePath(u"gone"_s));
    else
        QCOMPARE(readFile(target), "theirs");
}

// Shows that the name test is only a hint. What protects the other file is the move itself, which
// must refuse an existing target and then try the next name.
void TestFileMoves::nameTakenAfterTheTestIsNeverReplaced()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.txt"_s), "mine");
    const QString target = dir.filePath(u"b.txt"_s);
    // The name test finds b.txt free, then another process creates it before the move.
    const auto racingTest = [&](const QString &path) {
        const bool taken = FileMoves::exists(path);
        // The file is created after the answer was worked out, so the caller is told that b.txt is
        // free when it no longer is. For "b 2.txt" the condition is false, nothing is written, and
        // the second try succeeds.
        if (path == target && !taken)
            writeFile(target, "theirs");
        return taken;
    };
    const auto moved = FileMoves::moveToFreeName(dir.filePath(u"a.txt"_s), target, nullptr, racingTest);
    QVERIFY(moved);
    QCOMPARE(*moved, dir.filePath(u"b 2.txt"_s));
    QCOMPARE(readFile(target), "theirs");
    QCOMPARE(readFile(*moved), "mine");
}

void TestFileMoves::twoMovesRacingForOneNameBothSurvive()
{
    QTemporaryDir dir;
    // Whether the two moves really collide is up to the scheduler, so the race is repeated many
    // times, each in a folder of its own.
    constexpr int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        const QString folder = dir.filePath(QString::number(round));
        QVERIFY(QDir().mkpath(folder + u"/to"_s));
        writeFile(folder + u"/one"_s, "one");
        writeFile(folder + u"/two"_s, "two");
        const QString target = folder + u"/to/same.txt"_s;

        // Neither thread goes on until both have arrived, which brings the two moves as close
        // together as possible.
        std::latch start(2);
        // Each thread writes only its own result, and both are read after the joins, so no lock is
        // needed. The checks wait as well: a failed check returns from the function, and leaving
        // with a thread still joinable would end the program.
        std::optional<FsResult<QString>> first, second;
        std::thread a([&] {
            start.arrive_and_wait();
            first = FileMoves::moveToFreeName(folder + u"/one"_s, target);
        });
        std::thread b([&] {
            start.arrive_and_wait();
            second = FileMoves::moveToFreeName(folder + u"/two"_s, target);
        });
        a.join();
        b.join();

        QVERIFY(*first && *second);
        QVERIFY(first->value() != second->value());
        QCOMPARE(readFile(first->value()), "one");
        QCOMPARE(readFile(second->value()), "two");
        // One file got the plain name and the other the number 2, whichever came first. A space
        // sorts before a dot, hence the order of the list.
        QCOMPARE(entries(folder + u"/to"_s), (QStringList{u"same 2.txt"_s, u"same.txt"_s}));
    }
}

// b.txt does not exist at all; only the name test claims so. Giving up must still report EEXIST,
// leave the source in place and create nothing.
void TestFileMoves::moveFailsCleanlyPastTheBound()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.txt"_s), "mine");
    const auto everythingTaken = [](const QString &) { return true; };
    const auto moved = FileMoves::moveToFreeName(dir.filePath(u"a.txt"_s), dir.filePath(u"b.txt"_s), nullptr,
                                                 everythingTaken);
    QVERIFY(!moved);
    QCOMPARE(moved.error().code, EEXIST);
    QCOMPARE(readFile(dir.filePath(u"a.txt"_s)), "mine");
    QCOMPARE(entries(dir.path()), QStringList{u"a.txt"_s});
}

// The first two rows share ENOENT, which a rename gives for a missing source and for a missing
// target folder alike. The path in the error is what tells them apart, so it is checked too.
void TestFileMoves::moveFailures_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("errorPath");

    QTest::addRow("source gone") << u"missing.txt"_s << u"b.txt"_s << ENOENT << u"missing.txt"_s;
    QTest::addRow("destination folder missing") << u"a.txt"_s << u"nowhere/b.txt"_s << ENOENT << u"nowhere/b.txt"_s;
    // EINVAL is what rename answers when a folder is to be moved into itself; the error then names
    // the target.
    QTest::addRow("folder into itself") << u"folder"_s << u"folder/inside"_s << EINVAL << u"folder/inside"_s;
}

void TestFileMoves::moveFailures()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, code);
    QFETCH(QString, errorPath);

    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.txt"_s), "mine");
    QDir(dir.path()).mkdir(u"folder"_s);
    const auto before = entries(dir.path());
    const auto moved = FileMoves::moveToFreeName(dir.filePath(from), dir.filePath(to));
    QVERIFY(!moved);
    QCOMPARE(moved.error().code, code);
    QCOMPARE(moved.error().path, dir.filePath(errorPath));
    QVERIFY(!moved.error().message.isEmpty());
    QCOMPARE(entries(dir.path()), before);
}

// A rename cannot cross file systems, so this move has to copy. The copy must carry over content,
// permissions, modification time and user attributes, none of which a plain write of the bytes
// would keep.
void TestFileMoves::copiesAcrossFileSystems()
{
    QTemporaryDir destination;
    const auto source = folderOnOtherDevice(destination.path());
    if (!source)
        QSKIP("No writable folder on another file system (/dev/shm)");

    const QString from = source->filePath(u"Big file.bin"_s);
    // Seventeen bytes past 3 MiB gives an odd size, so the copy cannot come out even in blocks of
    // a power of two. A lost tail would show when the bytes are compared.
    QByteArray bytes(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator(42).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    writeFile(from, bytes);
    // Setting attributes may fail on a file system without them. That is a limit of the machine,
    // so the test is skipped and not failed.
    const QByteArray fromBytes = QFile::encodeName(from);
    QCOMPARE(::chmod(fromBytes.constData(), 0640), 0);
    const QByteArray marker("bplist00\x09", 9);
    if (::setxattr(fromBytes.constData(), "user.test", "value", 5, 0) != 0
        || ::setxattr(fromBytes.constData(), "user.com.apple.metadata:kMDItemIsScreenCapture", marker.constData(),
                      static_cast<size_t>(marker.size()), 0) != 0)
        QSKIP("The other file system keeps no user attributes");
    const struct timespec times[2] = {{.tv_sec = 1600000000, .tv_nsec = 5000}, {.tv_sec = 1700000000, .tv_nsec = 123456789}};
    // Set last, since writing the content would have replaced the modification time. The odd
    // nanoseconds show up a copy that keeps whole seconds only.
    QCOMPARE(::utimensat(AT_FDCWD, fromBytes.constData(), times, 0), 0);

    const OwnChangeLog changes;
    const auto moved = FileMoves::moveToFreeName(from, destination.filePath(u"Big file.bin"_s), &changes);
    // The message may be evaluated even when the check passes, so error() is asked only if the
    // move failed.
    QVERIFY2(moved, moved ? "" : qPrintable(moved.error().message));
    QCOMPARE(*moved, destination.filePath(u"Big file.bin"_s));
    QVERIFY(!FileMoves::exists(from));
    QCOMPARE(entries(destination.path()), QStringList{u"Big file.bin"_s});
    QVERIFY(readFile(*moved) == bytes);

    struct stat st {};
    const QByteArray toBytes = QFile::encodeName(*moved);
    QCOMPARE(::stat(toBytes.constData(), &st), 0);
    // The mask drops the file type, which st_mode holds as well, and leaves the permission bits.
    QCOMPARE(st.st_mode & 07777, 0640u);
    QCOMPARE(st.st_mtim.tv_sec, 1700000000);
    QCOMPARE(st.st_mtim.tv_nsec, 123456789);
    char value[64] = {};
    QCOMPARE(::getxattr(toBytes.constData(), "user.test", value, sizeof value), 5);
    QCOMPARE(QByteArray(value, 5), "value");
    QCOMPARE(::getxattr(toBytes.constData(), "user.com.apple.metadata:kMDItemIsScreenCapture", value, sizeof value),
             marker.size());
    QCOMPARE(QByteArray(value, marker.size()), marker);

    // To a watcher the source was deleted, not renamed, so the notes differ from those of a move
    // within one file system. At the target the copy still counts as an arrival.
    QVERIFY(changes.matches(source->path(), u"Big file.bin"_s, Change::fileRemoved));
    // Unlinking reports the link count's change as well.
    QVERIFY(changes.matches(source->path(), u"Big file.bin"_s, Change::attributesSet));
    QVERIFY(changes.matches(destination.path(), u"Big file.bin"_s, Change::arrived));
    QVERIFY(!changes.matches(source->path(), u"Big file.bin"_s, Change::fileWritten));
}

void TestFileMoves::copyAcrossTakesTheNextNameWhenTaken()
{
    QTemporaryDir destination;
    const auto source = folderOnOtherDevice(destination.path());
    if (!source)
        QSKIP("No writable folder on another file system (/dev/shm)");
    writeFile(source->filePath(u"a.txt"_s), "mine");
    writeFile(destination.filePath(u"a.txt"_s), "theirs");

    // A name test that never sees the file already there: only the no-replace
    // rename of the copy stands between it and the other file.
    const auto blind = [](const QString &) { return false; };
    const auto moved = FileMoves::moveToFreeName(source->filePath(u"a.txt"_s), destination.filePath(u"a.txt"_s),
                                                 nullptr, blind);
    QVERIFY(moved);
    QCOMPARE(*moved, destination.filePath(u"a 2.txt"_s));
    QCOMPARE(readFile(*moved), "mine");
    QCOMPARE(readFile(destination.filePath(u"a.txt"_s)), "theirs");
    // The listing also shows that no temporary file was left behind by the name that was refused.
    QCOMPARE(entries(destination.path()), (QStringList{u"a 2.txt"_s, u"a.txt"_s}));
    QVERIFY(entries(source->path()).isEmpty());
}

void TestFileMoves::copyAcrossFailureKeepsTheSource_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("what");

    // /proc is its own file system; its files are regular files of this process.
    QTest::addRow("source cannot be read") << u"/proc/self/mem"_s << u"fails while copying"_s;
    // Readable, so the copy is finished, but nothing can be deleted from /proc. The move then has
    // to take the copy back, or the file would exist twice.
    QTest::addRow("source cannot be removed") << u"/proc/self/status"_s << u"fails after the copy is in place"_s;
}

void TestFileMoves::copyAcrossFailureKeepsTheSource()
{
    QFETCH(QString, from);
    QTemporaryDir destination;
    if (deviceOf(from) == deviceOf(destination.path()))
        QSKIP("/proc is on the same device as the temporary folder");

    const auto moved = FileMoves::moveToFreeName(from, destination.filePath(u"copy"_s));
    QVERIFY(!moved);
    // EXDEV would mean that the move stopped at the rename and did not try to copy, so neither
    // failure would have been tested.
    QVERIFY(moved.error().code != EXDEV);
    QVERIFY(FileMoves::exists(from));
    // Neither the temporary file nor the finished copy stays behind.
    QCOMPARE(entries(destination.path()), QStringList());
}

// Only regular files are copied between file systems. For a folder or a link the caller gets the
// rename's EXDEV back, and both sides stay as they were.
void TestFileMoves::folderAcrossFileSystemsIsRefused()
{
    QTemporaryDir destination;
    const auto source = folderOnOtherDevice(destination.path());
    if (!source)
        QSKIP("No writable folder on another file system (/dev/shm)");
    QVERIFY(QDir(source->path()).mkdir(u"Folder"_s));
    writeFile(source->filePath(u"Folder/inside.txt"_s), "x");
    // The link dangles, so the later check that it still exists depends on exists() looking at the
    // link itself and not at its target.
    QVERIFY(QFile::link(u"/nowhere"_s, source->filePath(u"link"_s)));

    for (const QString &name : {u"Folder"_s, u"link"_s}) {
        const auto moved = FileMoves::moveToFreeName(source->filePath(name), destination.filePath(name));
        QVERIFY(!moved);
        QCOMPARE(moved.error().code, EXDEV);
        QVERIFY(FileMoves::exists(source->filePath(name)));
    }
    QCOMPARE(entries(destination.path()), QStringList());
}

void TestFileMoves::makePathCreatesParents()
{
    QTemporaryDir dir;
    const OwnChangeLog changes;
    QVERIFY(FileMoves::makePath(dir.filePath(u"a/b/c"_s), &changes));
    QVERIFY(QFileInfo(dir.filePath(u"a/b/c"_s)).isDir());
    QVERIFY(changes.matches(dir.path(), u"a"_s, Change::folderMade));
    QVERIFY(changes.matches(dir.filePath(u"a/b"_s), u"c"_s, Change::folderMade));
    QVERIFY(!changes.matches(dir.filePath(u"a/b"_s), u"c"_s, Change::fileWritten));
    // The temporary folder was there before, so no note is made for it: a note would hide a change
    // by another program.
    QVERIFY(!changes.matches(QFileInfo(dir.path()).path(), QFileInfo(dir.path()).fileName(), Change::folderMade));
    // Existing folders, and a link to one, are fine.
    QVERIFY(FileMoves::makePath(dir.filePath(u"a/b/c/"_s)));
    QVERIFY(QFile::link(dir.filePath(u"a"_s), dir.filePath(u"linked"_s)));
    // The path leads through the link, so the new folder ends up in a/b. No log is passed here,
    // which has to be allowed.
    QVERIFY(FileMoves::makePath(dir.filePath(u"linked/b/d"_s)));
    QVERIFY(QFileInfo(dir.filePath(u"a/b/d"_s)).isDir());
}

// However many components are missing, each one made is noted and no other.
void TestFileMoves::makePathNotesWhatItMade_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("missing");
    for (const int present : {0, 1, 3}) {
        for (const int missing : {0, 1, 2, 3, 5})
            QTest::addRow("%d there, %d missing", present, missing) << present << missing;
    }
}

void TestFileMoves::makePathNotesWhatItMade()
{
    QFETCH(int, present);
    QFETCH(int, missing);
    QTemporaryDir dir;
    QString folder = dir.path();
    for (int i = 0; i < present; ++i)
        folder += u"/there "_s + QString::number(i);
    QVERIFY(QDir().mkpath(folder));
    QStringList made;
    for (int i = 0; i < missing; ++i) {
        // The letter takes two bytes but one character, so a mix-up of byte and character
        // positions would cut the path in the wrong place.
        folder += QString::fromUtf8("/neu \xC3\xA9 ") + QString::number(i);
        made << folder;
    }
    const OwnChangeLog changes;
    QVERIFY(FileMoves::makePath(folder, &changes));
    QVERIFY(QFileInfo(folder).isDir());
    // Climbs from the deepest folder to just below the temporary one and compares both ways. With
    // one folder there and two missing, the two lower ones must have a note and the upper one
    // none.
    for (QString path = folder; path.size() > dir.path().size(); path = Text::parentPath(path)) {
        const bool isMade = made.contains(path);
        QCOMPARE(changes.matches(Text::parentPath(path), Text::lastPathComponent(path), Change::folderMade), isMade);
    }
    QVERIFY(!changes.matches(Text::parentPath(dir.path()), Text::lastPathComponent(dir.path()), Change::folderMade));
}

void TestFileMoves::makePathRefusesAFileInTheWay()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"file"_s), "x");
    const auto made = FileMoves::makePath(dir.filePath(u"file/sub"_s));
    QVERIFY(!made);
    QCOMPARE(made.error().code, ENOTDIR);
    // The error names the file that blocks the way, not the longer path that was asked for.
    QCOMPARE(made.error().path, dir.filePath(u"file"_s));
}

// The lifetime is 100 ms, so the checks before the sleep have to finish within that time, and the
// 150 ms sleep is long enough to outlast it.
void TestFileMoves::changeLogNotesExpire()
{
    const OwnChangeLog changes(100);
    changes.note(u"/home/ada/Desktop/"_s, u"a.pdf"_s, Change::renamedAway);
    changes.notePath(u"/home/ada/Downloads/./b.pdf"_s, Change::arrived);
    // A note for any kind answers a question about a single one. The path also covers a file
    // directly under the root, whose folder is "/" and not an empty string.
    changes.notePath(u"/c.pdf"_s, Change::any);
    QVERIFY(changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::renamedAway));
    QVERIFY(changes.matches(u"/home/ada/Downloads"_s, u"b.pdf"_s, Change::arrived));
    QVERIFY(changes.matches(u"/"_s, u"c.pdf"_s, Change::fileWritten));
    // Not consumed by a match; other names, folders and kinds do not match.
    QVERIFY(changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::renamedAway));
    QVERIFY(!changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::arrived));
    QVERIFY(!changes.matches(u"/home/ada/Desktop"_s, u"b.pdf"_s, Change::renamedAway));
    // Joined together these give the same path, but folder and name are compared separately, so
    // the split has to be the same.
    QVERIFY(!changes.matches(u"/home/ada"_s, u"Desktop/a.pdf"_s, Change::renamedAway));
    // Kinds noted again within the lifetime add up.
    changes.note(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::arrived);
    QVERIFY(changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::renamedAway));
    QVERIFY(changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::arrived));
    QThread::msleep(150);
    QVERIFY(!changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::renamedAway));
    // A name noted again lives again, with only its new kind.
    changes.note(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::folderMade);
    // The two kinds noted before the sleep must not come back with the new note, or an old change
    // would excuse a fresh one made by someone else.
    QVERIFY(changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::folderMade));
    QVERIFY(!changes.matches(u"/home/ada/Desktop"_s, u"a.pdf"_s, Change::renamedAway));
}

void TestFileMoves::changeLogIsThreadSafe()
{
    // A minute's lifetime keeps notes from expiring while the threads run, so a miss points to a
    // lost note and not to a slow machine.
    const OwnChangeLog changes(60000);
    constexpr int threads = 4;
    constexpr int perThread = 2000;
    // Counted instead of checked on the spot, because a failed check only returns from the
    // function it is in and would not stop the test from a worker.
    std::atomic<int> misses = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value: the loop goes on changing t while the worker
        // runs.
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const QString name = u"%1-%2"_s.arg(t).arg(i);
                changes.note(u"/f"_s, name, Change::arrived);
                if (!changes.matches(u"/f"_s, name, Change::arrived))
                    ++misses;
            }
        });
    }
    for (auto &worker : workers)
        worker.join();
    QCOMPARE(misses.load(), 0);
    // Looks up all 8000 notes once more, since a thread could have found its own note at once and
    // still lost it later to another thread's insertion.
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            QVERIFY(changes.matches(u"/f"_s, u"%1-%2"_s.arg(t).arg(i), Change::arrived));
}

ZIRU_TEST_MAIN(TestFileMoves)
#include "tst_FileMoves.moc"
