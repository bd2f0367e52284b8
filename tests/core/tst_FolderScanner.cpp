/*
 * Runs the folder listing against real temporary directories and checks which files it reports, in
 * what order, and with which dates, identity and screen-capture kind. Tests call either the plain
 * scanner or the lower-level listing, which takes the function that opens the directory and a
 * memory carried from one listing to the next. Passing those in lets a test force an error code,
 * fix the clock, or compare a rescan with a first listing of the same folder. Expected orders and
 * dates come from fixed rows or from the test's own system calls on the same files. The later
 * tests cover file identities, their JSON form and the validation of folder names.
 */
#include "files/FolderListing.h"
#include "files/FolderScanner.h"
#include "files/KeptNameLookup.h"

#include "TestEnvironment.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Creates the file, or truncates one already there, with one byte of content unless told
// otherwise. A failed check in here returns from this helper alone: the test is marked as failed,
// but its caller carries on with the file absent.
void touch(const QString &path, const QByteArray &content = QByteArray("x"))
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// Keeps the inventory's own order, so comparing the result with a list checks sorting as well as
// membership.
QStringList names(const FolderInventory &inventory)
{
    QStringList result;
    for (const ScannedFile &file : inventory.files)
        result.append(file.name());
    return result;
}

// The names of a rescan that keeps `memory`, and of a first listing of the same folder.
std::pair<QStringList, QStringList> rescanAndFirstListing(const QString &path, FolderListing::Memory &memory)
{
    // An empty memory has nothing to reuse, so the second listing works out every sort key anew
    // and serves as the reference. The rescan also updates `memory`, so calling this twice in a
    // row tests the case where nothing changed.
    FolderListing::Memory fresh;
    QStringList rescan = names(FolderListing::inventory(path, ::opendir, memory));
    return {rescan, names(FolderListing::inventory(path, ::opendir, fresh))};
}

// The marker as capture tools write it: a binary property list of one boolean.
QByteArray booleanPlist(bool value)
{
    QByteArray bytes("bplist00");
    bytes.append(value ? '\x09' : '\x08');
    bytes.append('\x08');
    bytes.append(QByteArray(6, '\0'));
    bytes.append("\x01\x01", 2);
    // The pieces that contain zero bytes are given an explicit length, since a plain C string
    // would end at its first zero and the value would come out short.
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x01", 8));
    bytes.append(QByteArray(8, '\0'));
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x09", 8));
    return bytes;
}

// Flags of 0 let the call create the attribute or replace an existing one, so a test can change a
// marker by calling this again. False means the system refused, which callers treat as a reason to
// skip, because not every file system takes user attributes.
bool setMarker(const QString &path, const QByteArray &value)
{
    return ::setxattr(QFile::encodeName(path).constData(), ScreenCaptures::markerAttribute, value.constData(),
                      value.size(), 0)
        == 0;
}

// Takes the place of opendir and reports failure in the same way: a null pointer with the reason
// in errno. The path is ignored, so the refusal can be tried on a folder that exists and is
// readable, whatever rights the test runs with.
DIR *refuseAccess(const char *)
{
    errno = EACCES;
    return nullptr;
}

DIR *failWithIOError(const char *)
{
    errno = EIO;
    return nullptr;
}

QDateTime utc(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in `_data` supplies the
// rows for the slot of the same name without the ending. Row values must have the exact type of
// their column, which is why rows wrap plain values in std::optional. As the class sits in a
// source file and uses Q_OBJECT, its moc output has to be included after it, at the end.
class TestFolderScanner : public QObject
{
    Q_OBJECT

private slots:
    // The check of a name's bytes gives exactly what decoding and encoding them back
    // gives: every sequence of one and two bytes, every lead byte of three and four
    // with each kind of continuation, a byte order mark, each also between ASCII letters.
    void decodesExactlyAsTheRoundTrip()
    {
        // Bytes that are not valid UTF-8 decode to a replacement character, which encodes to other
        // bytes than the ones read, so the comparison fails for exactly the names that a QString
        // cannot carry.
        const auto roundTrip = [](const QByteArray &bytes) { return QFile::encodeName(QFile::decodeName(bytes)) == bytes; };
        // Takes ints because loop variables and values above 127 could not go into a braced list
        // of char without a narrowing error. The cast keeps the low eight bits.
        const auto bytesOf = [](std::initializer_list<int> values) {
            QByteArray bytes;
            for (const int value : values)
                bytes.append(char(value));
            return bytes;
        };
        // The literal is split before the `a` because a hex escape takes in as many hex digits as
        // follow, and `a` is one. The empty name is a case too.
        QList<QByteArray> cases{QByteArray("\xEF\xBB\xBF" "a"), QByteArray("a\xEF\xBB\xBF"), QByteArray()};
        // The first byte starts at 1 while the second starts at 0, so a zero byte is tried after
        // each possible first byte.
        for (int a = 1; a < 256; ++a) {
            cases.append(QByteArray(1, char(a)));
            for (int b = 0; b < 256; ++b)
                cases.append(bytesOf({a, b}));
        }
        // Each side of every bound a lead byte sets for what follows it.
        const QList<int> continuations{0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x91,
                                       0x9F, 0xA0, 0xA1, 0xBE, 0xBF, 0xC0, 0xFF};
        // Bytes below 0xC0 are ASCII or continuation bytes and cannot begin a longer sequence. The
        // 64 values left with 15 followers give 64 * 15 * 15 = 14,400 cases of three bytes and 64
        // * 15 * 15 * 15 = 216,000 of four.
        for (int a = 0xC0; a < 256; ++a) {
            for (int b : continuations) {
                for (int c : continuations)
                    cases.append(bytesOf({a, b, c}));
            }
            for (int b : continuations) {
                for (int c : continuations) {
                    for (int d : continuations)
                        cases.append(bytesOf({a, b, c, d}));
                }
            }
        }
        int checked = 0;
        for (const QByteArray &bytes : std::as_const(cases)) {
            // Alone, a sequence cut short meets the end of the name; between letters, it meets an
            // ordinary byte instead. A check that reads ahead has to get both right.
            for (const QByteArray &name : {bytes, QByteArray("a") + bytes + "b"}) {
                // Reports the bytes in hex, since a name that fails here may not be printable, and
                // stops at the first mismatch.
                if (FolderListing::decodesExactly(name) != roundTrip(name))
                    QFAIL(qPrintable(QStringLiteral("bytes %1").arg(QString::fromLatin1(name.toHex(' ')))));
                ++checked;
            }
        }
        // Guards against loops that silently shrink. The 295,938 cases, each tried in two forms,
        // come to 591,876 checks, well above the bound.
        QVERIFY(checked > 100'000);
    }

    // Puts one of each kind of entry next to a single ordinary file: a hidden file, a folder with
    // a file in it, a folder whose name has an extension, a link to a file, a link to nothing and
    // a named pipe. Only the ordinary file may be listed.
    void listsOnlyLooseFiles()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("a.pdf")));
        touch(dir.filePath(QStringLiteral(".hidden.txt")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Photos")));
        touch(dir.filePath(QStringLiteral("Photos/inside.jpg")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tool.app")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.pdf")), dir.filePath(QStringLiteral("link.pdf"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.pdf")), dir.filePath(QStringLiteral("dangling.pdf"))));
        // The pipe's name looks like a text file's, so the entry's type has to decide. Opening a
        // pipe for reading normally waits for a writer, so a listing that opened it could hang
        // here.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.txt"))).constData(), 0600), 0);

        const FolderInventory inventory = FolderScanner::inventory(dir.path());
        QCOMPARE(inventory.folder, dir.path());
        QCOMPARE(inventory.access, FolderAccess::ok());
        QCOMPARE(names(inventory), QStringList{QStringLiteral("a.pdf")});
        QCOMPARE(inventory.files.first().url, dir.path() + QStringLiteral("/a.pdf"));
    }

    // The file's path keeps the folder as it was given, including a trailing slash.
    void keepsTheFolderAsGiven()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("a.txt")));
        // The inventory's folder keeps the slash, while the file's path gets no second one:
        // "/tmp/x/" with a.txt gives "/tmp/x/a.txt", not "/tmp/x//a.txt".
        const QString given = dir.path() + QStringLiteral("/");
        const FolderInventory inventory = FolderScanner::inventory(given);
        QCOMPARE(inventory.folder, given);
        QCOMPARE(inventory.files.size(), 1);
        QCOMPARE(inventory.files.first().url, dir.path() + QStringLiteral("/a.txt"));
    }

    void sortsByNameLikeTheFileManager_data()
    {
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("expected");
        // Compared character by character, file10 would come before file2, and the capital F
        // before both. By value and without case the order is 1, 2, 10.
        QTest::addRow("case ignored, numbers by value")
            << QStringList{QStringLiteral("file10.txt"), QStringLiteral("File2.txt"), QStringLiteral("file1.txt")}
            << QStringList{QStringLiteral("file1.txt"), QStringLiteral("File2.txt"), QStringLiteral("file10.txt")};
        // U+0663 is the digit three, so its file belongs between 2 and 10. By code point it would
        // come last.
        QTest::addRow("non-Latin digits by value")
            << QStringList{QStringLiteral("file10.txt"), QStringLiteral("file\u0663.txt"), QStringLiteral("file2.txt")}
            << QStringList{QStringLiteral("file2.txt"), QStringLiteral("file\u0663.txt"), QStringLiteral("file10.txt")};
        // By code point the accented letter, U+00E9, would come after z. Collation puts it with e,
        // between abc and zebra.
        QTest::addRow("accents after the base letter")
            << QStringList{QStringLiteral("\u00e9t\u00e9.txt"), QStringLiteral("zebra.txt"), QStringLiteral("abc.txt")}
            << QStringList{QStringLiteral("abc.txt"), QStringLiteral("\u00e9t\u00e9.txt"), QStringLiteral("zebra.txt")};
    }

    void sortsByNameLikeTheFileManager()
    {
        QFETCH(QStringList, created);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString &name : created)
            touch(dir.filePath(name));
        QCOMPARE(names(FolderScanner::inventory(dir.path())), expected);
    }

    // Names that differ only in case compare the same: they keep the listing's order.
    void sortIsStable()
    {
        // The three spellings of report are separate files, so this needs a case-sensitive file
        // system for its temporary directory.
        QTemporaryDir dir;
        for (const QString &name : {QStringLiteral("report.txt"), QStringLiteral("REPORT.txt"),
                                    QStringLiteral("Report.txt"), QStringLiteral("a.txt")})
            touch(dir.filePath(name));
        QStringList listingOrder;
        // Reads the folder directly to learn its own order, which the file system chooses and a
        // test cannot predict. Nothing changes in the folder before the scan, so both readings are
        // expected to meet the entries in the same order.
        DIR *directory = ::opendir(QFile::encodeName(dir.path()).constData());
        QVERIFY(directory);
        while (const dirent *entry = ::readdir(directory)) {
            const QString name = QFile::decodeName(entry->d_name);
            // Picks out the three reports and so drops a.txt, whose place is known, along with the
            // entries "." and "..".
            if (name.startsWith(QLatin1String("r"), Qt::CaseInsensitive))
                listingOrder.append(name);
        }
        ::closedir(directory);
        QCOMPARE(names(FolderScanner::inventory(dir.path())), QStringList{QStringLiteral("a.txt")} + listingOrder);
    }

    // The listing's order is a stable sort of the folder's own order by QCollator's
    // keys (case ignored, digit runs by value), for first listings and rescans alike.
    void sortsAsTheCollator_data()
    {
        QTest::addColumn<QStringList>("created");
        QStringList alike;
        for (int i = 0; i < 300; ++i) {
            alike.append(QStringLiteral("Screenshot 2024-01-02 at 10.%1.png").arg((i * 37) % 120));
            alike.append(QStringLiteral("screenshot 2024-01-02 at 10.%1 (%2).PNG").arg(i % 60).arg(i % 4));
        }
        // Of 600 names built, 180 remain. 37 and 120 share no factor, so the first pattern gives
        // 120 different numbers before repeating; the second repeats after 60 steps, because i % 4
        // follows from i % 60.
        alike.removeDuplicates();
        QTest::addRow("alike for long stretches, equal but for case") << alike;
        // Holds composed and decomposed spellings of one word, three scripts besides Latin, an
        // emoji, and digit runs of equal value (3, 03 and U+0663). Where the collator finds two
        // names equal, the folder's own order must settle it.
        QTest::addRow("scripts, accents, composition")
            << QStringList{QStringLiteral("\u00e9t\u00e9.txt"), QStringLiteral("e\u0301te\u0301.txt"),
                           QStringLiteral("\u00c9T\u00c9.txt"), QStringLiteral("ete.txt"),
                           QStringLiteral("\u5199\u771f.jpg"), QStringLiteral("\u0444\u0430\u0439\u043b.txt"),
                           QStringLiteral("\U0001F600.txt"), QStringLiteral("\u00df.txt"), QStringLiteral("ss.txt"),
                           QStringLiteral("SS.txt"), QStringLiteral("file\u0663.txt"), QStringLiteral("file3.txt"),
                           QStringLiteral("file03.txt"), QStringLiteral("a b.txt"), QStringLiteral("a_b.txt")};
    }

    void sortsAsTheCollator()
    {
        QFETCH(QStringList, created);
        QTemporaryDir dir;
        for (const QString &name : created)
            touch(dir.filePath(name));
        // Starts from the folder's raw order, not from `created`, because ties keep the order in
        // which the directory returns them.
        QStringList expected;
        DIR *directory = ::opendir(QFile::encodeName(dir.path()).constData());
        QVERIFY(directory);
        while (const dirent *entry = ::readdir(directory)) {
            // Leaves out "." and ".." as well as hidden names, as the listing does.
            if (entry->d_name[0] != '.')
                expected.append(QFile::decodeName(entry->d_name));
        }
        ::closedir(directory);
        // Set up independently of the listing, with the same language that becomes the default
        // below. If the two differed, the orders could differ for reasons that have nothing to do
        // with sorting.
        QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        // Compares by sort key rather than by comparing the strings directly, since keys are what
        // the listing is held to. A result of 0 counts as not less, so the stable sort leaves such
        // names in place.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
            return collator.sortKey(a).compare(collator.sortKey(b)) < 0;
        });
        const QLocale before;
        // The listing takes its collation from the default locale, so that is fixed for both runs.
        // It is put back before the comparisons, because a failed QCOMPARE returns at once and
        // would leave later tests in the wrong locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Starts empty and is passed to both calls, which makes the first a listing with nothing
        // to reuse and the second a rescan of an unchanged folder.
        FolderListing::Memory memory;
        const QStringList first = names(FolderListing::inventory(dir.path(), ::opendir, memory));
        const QStringList rescan = names(FolderListing::inventory(dir.path(), ::opendir, memory));
        QLocale::setDefault(before);
        QCOMPARE(first, expected);
        QCOMPARE(rescan, expected);
    }

    void keepsUnicodeNamesExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<ScreenCapture>>("capture");
        // This row and the next show the same text built differently: one code point for the
        // accented letter here, a letter and a combining mark there. Both must be recognised as a
        // screenshot, yet each must come back in its own spelling.
        QTest::addRow("precomposed") << QStringLiteral("Sk\u00e4rmavbild 2024-05-01.png")
                                     << std::optional(ScreenCapture::screenshot);
        QTest::addRow("decomposed") << QStringLiteral("Ska\u0308rmavbild 2024-05-01.png")
                                    << std::optional(ScreenCapture::screenshot);
        QTest::addRow("typographic apostrophe") << QStringLiteral("Capture d\u2019\u00e9cran 2024-05-01.png")
                                                << std::optional(ScreenCapture::screenshot);
        // The soft hyphen is normally invisible and must not hide the capture word, but it stays
        // part of the file's name.
        QTest::addRow("soft hyphen") << QStringLiteral("Bildschirm\u00ADfoto 2024-05-01.png")
                                     << std::optional(ScreenCapture::screenshot);
        // The number after the capture word may be written in other digits than 0 to 9.
        QTest::addRow("Devanagari digits")
            << QStringLiteral("Screenshot \u0968\u0966\u0968\u096a.png") << std::optional(ScreenCapture::screenshot);
        QTest::addRow("capture name on a txt")
            << QStringLiteral("Screenshot 2024-05-01.txt") << std::optional<ScreenCapture>();
        // U+1F600 takes two UTF-16 units in the QString and four bytes on disk, so both
        // conversions have to treat it as a whole.
        QTest::addRow("outside the BMP") << QStringLiteral("\U0001F600 notes.txt") << std::optional<ScreenCapture>();
    }

    void keepsUnicodeNamesExactly()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<ScreenCapture>, capture);
        QTemporaryDir dir;
        touch(dir.filePath(name));
        const FolderInventory inventory = FolderScanner::inventory(dir.path());
        QCOMPARE(inventory.files.size(), 1);
        const ScannedFile &file = inventory.files.first();
        // Not normalised: the path must still name the file on disk, byte for byte.
        QCOMPARE(file.name(), name);
        QCOMPARE(QFile::encodeName(file.url), QFile::encodeName(dir.filePath(name)));
        QCOMPARE(file.screenCapture, capture);
    }

    void leavesOutNamesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("good.txt")));
        // The bytes 0xFF and 0xFE do not occur in UTF-8. The path is put together as bytes and
        // opened with the system call, as a QString could not carry this name to QFile unchanged.
        const QByteArray bad = QFile::encodeName(dir.path()) + "/bad\xff\xfe.txt";
        const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // The names are stored first and compared last, so that the file is removed even if the
        // comparison fails and returns early.
        const QStringList listed = names(FolderScanner::inventory(dir.path()));
        // QTemporaryDir cannot remove a name it cannot decode.
        ::unlink(bad.constData());
        QCOMPARE(listed, QStringList{QStringLiteral("good.txt")});
    }

    void readsTheMarker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("marker"); // empty: none set
        QTest::addColumn<std::optional<ScreenCapture>>("expected");
        // The marker says only that the file is a capture; the extension settles which kind. The
        // same value gives a screenshot for .PNG here and a recording for .mov in the next row.
        QTest::addRow("marked image, upper-case extension")
            << QStringLiteral("IMG_1234.PNG") << booleanPlist(true) << std::optional(ScreenCapture::screenshot);
        QTest::addRow("marked movie") << QStringLiteral("clip.mov") << booleanPlist(true)
                                      << std::optional(ScreenCapture::recording);
        // A readable marker has the last word, even when it says no and the name alone would count
        // as a screenshot.
        QTest::addRow("marker false beats the name")
            << QStringLiteral("Screenshot 2024-05-01.png") << booleanPlist(false) << std::optional<ScreenCapture>();
        // A value that cannot be parsed counts as no marker, so the name decides. The next row
        // shows that it does not turn a plain image into a capture either.
        QTest::addRow("garbage marker, name decides")
            << QStringLiteral("Screenshot 2024-05-01.png") << QByteArray("garbage") << std::optional(ScreenCapture::screenshot);
        QTest::addRow("garbage marker, plain name")
            << QStringLiteral("IMG_1234.png") << QByteArray("garbage") << std::optional<ScreenCapture>();
        QTest::addRow("no marker") << QStringLiteral("IMG_1234.png") << QByteArray() << std::optional<ScreenCapture>();
        // The extension is checked before the marker counts, so a true value on a text file
        // changes nothing.
        QTest::addRow("marker not read for txt")
            << QStringLiteral("notes.txt") << booleanPlist(true) << std::optional<ScreenCapture>();
    }

    void readsTheMarker()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, marker);
        QFETCH(std::optional<ScreenCapture>, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        touch(path);
        // An empty value means that the row wants no marker, so nothing is set and the test runs
        // on any file system. A refusal skips the row instead of failing it, with the system's
        // reason in the message.
        if (!marker.isEmpty() && !setMarker(path, marker))
            QSKIP(qPrintable(QStringLiteral("the temporary file system refuses user attributes: %1")
                                 .arg(QString::fromLocal8Bit(::strerror(errno)))));
        const FolderInventory inventory = FolderScanner::inventory(dir.path());
        QCOMPARE(inventory.files.size(), 1);
        QCOMPARE(inventory.files.first().screenCapture, expected);
    }

    // A rescan reuses a marker only while the file is unchanged: setting the
    // attribute, or another file under the same name, is seen at once.
    void rescanSeesAChangedMarker()
    {
        // With the real clock, a marker on a file made a moment ago would not be kept, and each
        // listing would simply read it again. This fixed clock makes the file count as old enough,
        // so the later listings do have a kept value that could wrongly be reused.
        FolderListing::Memory memory([]() -> std::int64_t { return std::int64_t(1) << 40; });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("IMG_1.png"));
        touch(path);
        if (!setMarker(path, booleanPlist(false)))
            QSKIP("the temporary file system refuses user attributes");
        const auto capture = [&] {
            const FolderInventory inventory = FolderListing::inventory(dir.path(), ::opendir, memory);
            return inventory.files.size() == 1 ? inventory.files.first().screenCapture : std::nullopt;
        };
        // The first call reads the false marker and the second may use the kept one. Both must
        // report no capture.
        QCOMPARE(capture(), std::optional<ScreenCapture>());
        QCOMPARE(capture(), std::optional<ScreenCapture>());

        // Past the change-time granularity of older kernels.
        QTest::qSleep(50);
        // Setting an attribute changes the file's change time but not its modification time or
        // size, so a rescan that compared only those two would still answer with the old false
        // value.
        QVERIFY(setMarker(path, booleanPlist(true)));
        QCOMPARE(capture(), std::optional(ScreenCapture::screenshot));

        QTest::qSleep(50);
        // The new file has the same name, size and content but no marker. The kept value for this
        // name is true by now, so any reuse would show as a screenshot, while IMG_1.png by itself
        // announces nothing.
        QVERIFY(QFile::remove(path));
        touch(path);
        QCOMPARE(capture(), std::optional<ScreenCapture>());
    }

    // A marker read moments after the file changed is not kept: a change within
    // the same clock tick would leave the change time as it was.
    void freshlyChangedMarkersAreNotKept()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("IMG_1.png")));
        FolderListing::Memory realClock;
        // Differs from the other memory in its clock alone, so any difference between the two
        // results comes from the age the file seems to have.
        FolderListing::Memory farFuture([]() -> std::int64_t { return std::int64_t(1) << 40; });
        QCOMPARE(FolderListing::inventory(dir.path(), ::opendir, realClock).files.size(), 1);
        QCOMPARE(FolderListing::inventory(dir.path(), ::opendir, farFuture).files.size(), 1);
        // Takes the folder's record out of the memory to look inside. The file was created just
        // before the listing, so by the real clock it is too fresh for its marker to be kept.
        QVERIFY(realClock.take(dir.path()).markers.isEmpty());
        // No marker was ever set on this file, so the one kept entry shows that the absence of a
        // marker is remembered too.
        QCOMPARE(farFuture.take(dir.path()).markers.size(), 1);
    }

    // A rescan sorts exactly as a first listing, whether names came, went or stayed.
    void rescanSortsLikeAFirstListing()
    {
        QTemporaryDir dir;
        FolderListing::Memory memory;
        // A failed QCOMPARE returns from this lambda only, so the steps after it still run and the
        // test ends as failed.
        const auto compare = [&] {
            const auto [rescan, first] = rescanAndFirstListing(dir.path(), memory);
            QCOMPARE(rescan, first);
        };
        for (const char *name : {"b 10.txt", "B 9.txt", "a.txt", "\u00e4.txt", "z.txt", "file 2.pdf", "file 10.pdf"})
            touch(dir.filePath(QString::fromUtf8(name)));
        // The first call starts with an empty memory, and the second finds every name kept. The
        // calls after it meet a memory that lacks two names, then one that holds a name no longer
        // there, and last an unchanged folder again.
        compare();
        compare();
        touch(dir.filePath(QStringLiteral("b 1.txt")));
        touch(dir.filePath(QStringLiteral("0.txt")));
        compare();
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("a.txt"))));
        compare();
        compare();
    }

    // The kept keys share one block, which drops the keys of names gone once they are
    // most of it: the keys moved then, and those added after, still sort as a first listing.
    void rescanSortsLikeAFirstListingOnceMostNamesWent()
    {
        QTemporaryDir dir;
        FolderListing::Memory memory;
        const auto compare = [&] {
            const auto [rescan, first] = rescanAndFirstListing(dir.path(), memory);
            QCOMPARE(rescan, first);
        };
        // Puts the record back after measuring it, since the next listing would otherwise have no
        // kept keys and would not be a rescan at all. The size has to be read before the record is
        // moved away.
        const auto keptKeyBytes = [&] {
            FolderListing::Memory::Folder kept = memory.take(dir.path());
            const qsizetype size = kept.keyBytes.size();
            memory.keep(dir.path(), std::move(kept));
            return size;
        };
        QStringList made;
        // Three stems with 40 numbers each make 120 files, in an order where each group of three
        // shares a number. The stems mix plain ASCII, an accented capital and Japanese, so their
        // keys differ in content.
        for (int number = 0; number < 40; ++number) {
            for (const QString &stem : {QStringLiteral("file %1.txt"), QStringLiteral("\u00c4pfel %1.pdf"),
                                        QStringLiteral("\u65e5\u672c %1.png")}) {
                made.append(stem.arg(number));
                touch(dir.filePath(made.last()));
            }
        }
        compare();
        const qsizetype allKeys = keptKeyBytes();
        // Keeps the first six names, which are the three stems with the numbers 0 and 1, and
        // removes the other 114. That leaves far less than half of the stored key bytes in use.
        for (const QString &name : made.mid(6))
            QVERIFY(QFile::remove(dir.filePath(name)));
        compare();
        // Shows that the block really shrank. Without this, the sorting checks could pass with the
        // old keys still lying in the block, and moved keys would go untested.
        QVERIFY(keptKeyBytes() < allKeys / 2);
        // Adds keys to the block after it was rebuilt. "file 3.txt" brings back a name removed
        // above, "äpfel 2.pdf" differs from a removed one only in case, and the others are new to
        // the folder. The second comparison below then reuses those added keys.
        for (const char *name : {"file 3.txt", "\u00e4pfel 2.pdf", "a.txt", "\u00df.txt", "file 100.txt"})
            touch(dir.filePath(QString::fromUtf8(name)));
        compare();
        compare();
    }

    // Remembered sort keys belong to one locale; another locale sorts afresh.
    void rescanSortsInTheCurrentLocale()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("z.txt")));
        touch(dir.filePath(QStringLiteral("\u00e4.txt")));
        const QLocale before;
        // Swedish treats ä as a letter of its own after z, while German sorts it with a, so two
        // files are enough to tell the locales apart. Keys carried over from the first scan would
        // give the Swedish order twice.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        const QStringList swedish = names(FolderScanner::inventory(dir.path()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QStringList german = names(FolderScanner::inventory(dir.path()));
        // Restored before anything is compared, so a failure below cannot leave the German locale
        // behind for other tests.
        QLocale::setDefault(before);
        // The inner parentheses keep the macro from splitting the list at the comma between its
        // braces.
        QCOMPARE(swedish, (QStringList{QStringLiteral("z.txt"), QStringLiteral("\u00e4.txt")}));
        QCOMPARE(german, (QStringList{QStringLiteral("\u00e4.txt"), QStringLiteral("z.txt")}));
    }

    // Without a marker the name decides the capture kind; a rescan takes what the first
    // listing worked out, and must give each name the same kind.
    void rescanKeepsWhatTheNameAnnounces_data()
    {
        using Kind = std::optional<ScreenCapture>;
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("expected");
        QTest::addRow("screenshot") << QStringLiteral("Screenshot 2024-05-01 at 10.00.00.png")
                                    << Kind(ScreenCapture::screenshot);
        QTest::addRow("recording") << QStringLiteral("Screen Recording 2024-05-01 at 10.00.00.mov")
                                   << Kind(ScreenCapture::recording);
        // The capture word is recognised in other languages than that of the test's locale, and
        // the one for a recording is kept apart from the one for a screenshot.
        QTest::addRow("German recording") << QStringLiteral("Bildschirmaufnahme 2024-05-01 um 10.00.00.mov")
                                          << Kind(ScreenCapture::recording);
        // Here the number follows the word directly, with no space between them.
        QTest::addRow("Chinese screenshot") << QStringLiteral("\u622a\u5c4f2024-05-01 10.00.00.png")
                                            << Kind(ScreenCapture::screenshot);
        QTest::addRow("plain image") << QStringLiteral("IMG_1234.png") << Kind();
        // The word alone is not enough: without a number after it, the name stays an ordinary one.
        QTest::addRow("start without a number") << QStringLiteral("Screenshot.png") << Kind();
        QTest::addRow("not a capture extension") << QStringLiteral("Screenshot 2024-05-01.txt") << Kind();
    }

    void rescanKeepsWhatTheNameAnnounces()
    {
        using Kind = std::optional<ScreenCapture>;
        QFETCH(QString, name);
        QFETCH(Kind, expected);
        QTemporaryDir dir;
        touch(dir.filePath(name));
        FolderListing::Memory memory;
        // The first round works the kind out with nothing remembered, the second takes it from the
        // first, and the third checks that the second passed it on intact.
        for (int listing = 0; listing < 3; ++listing) {
            const FolderInventory inventory = FolderListing::inventory(dir.path(), ::opendir, memory);
            QCOMPARE(inventory.files.size(), 1);
            QCOMPARE(inventory.files.first().screenCapture, expected);
        }
    }

    // The lookup that tries the last listing's order first finds exactly the entry the
    // table finds, or none, whatever came, went or moved since.
    void keptNameLookupAgreesWithTheTable_data()
    {
        QTest::addColumn<QStringList>("kept");  // in the last listing's order
        QTest::addColumn<QStringList>("asked"); // in this listing's order
        const QStringList five{QStringLiteral("a.txt"), QStringLiteral("b.pdf"), QStringLiteral("\u00e4.png"),
                               QStringLiteral("\u65e5\u672c.doc"), QStringLiteral("\U0001F600.png")};
        QStringList reversed = five;
        std::reverse(reversed.begin(), reversed.end());
        // Both helpers take the list by value and change their own copy, so `five` stays the same
        // for every row.
        const auto with = [](QStringList names, qsizetype at, const QString &name) {
            names.insert(at, name);
            return names;
        };
        const auto without = [](QStringList names, qsizetype at) {
            names.removeAt(at);
            return names;
        };
        QTest::addRow("unchanged") << five << five;
        QTest::addRow("a name came first") << five << with(five, 0, QStringLiteral("new.txt"));
        QTest::addRow("a name came between") << five << with(five, 2, QStringLiteral("new.txt"));
        QTest::addRow("a name came last") << five << with(five, 5, QStringLiteral("new.txt"));
        QTest::addRow("the first name went") << five << without(five, 0);
        QTest::addRow("a name between went") << five << without(five, 2);
        // Works out as x, a, ä, y, 日本, emoji. Against the kept order, a has moved by one place, ä
        // is back at its old place and 日本 has moved by one again, so no single offset fits the
        // whole list.
        QTest::addRow("two came, one went")
            << five << with(with(without(five, 1), 0, QStringLiteral("x")), 3, QStringLiteral("y"));
        QTest::addRow("reversed") << five << reversed;
        QTest::addRow("nothing kept") << QStringList{} << five;
        QTest::addRow("all new") << five << QStringList{QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")};
        // Composed and decomposed forms are different names on disk.
        QTest::addRow("decomposed in place of composed")
            << QStringList{QStringLiteral("\u00e9.txt"), QStringLiteral("z")}
            << QStringList{QStringLiteral("e\u0301.txt"), QStringLiteral("z")};
        // Each asked name shares its beginning with the entry kept at the same place. A comparison
        // that stops at the shorter length would take "a" for "ab".
        QTest::addRow("a name that begins the kept one")
            << QStringList{QStringLiteral("ab"), QStringLiteral("a")} << QStringList{QStringLiteral("a"), QStringLiteral("ab")};
        // U+1F600 is stored as the units D83D and DE00, and the name asked for is the first unit
        // alone. It must count as a different name, so nothing may be found.
        QTest::addRow("half of a surrogate pair")
            << QStringList{QStringLiteral("\U0001F600")} << QStringList{QString(QChar(0xD83D))};
        QTest::addRow("empty name") << QStringList{QString(), QStringLiteral("a")} << QStringList{QStringLiteral("a"), QString()};
    }

    void keptNameLookupAgreesWithTheTable()
    {
        QFETCH(QStringList, kept);
        QFETCH(QStringList, asked);
        const QString prefix = QStringLiteral("/home/someone/Downloads/");
        FolderListing::Memory::Folder folder;
        for (const QString &name : std::as_const(kept)) {
            // The table's key holds the whole path and the position where the name begins, here
            // the length of the prefix, yet it can be searched by the name alone. The sort keys
            // stay empty because this test is about finding entries.
            const auto entry = folder.sortKeys.emplace(
                FolderListing::Memory::KeptName{.path = prefix + name, .nameStart = prefix.size()},
                FolderListing::Memory::SortKey{});
            // Stores the address of the entry inside the table, so it depends on entries staying
            // where they are while more are added.
            folder.readOrder.push_back(&*entry.first);
        }
        // Built once the folder is complete and then used for all names in ascending order of
        // place, so whatever it carries from one search to the next is tested too.
        FolderListing::KeptNameLookup lookup(folder);
        for (qsizetype place = 0; place < asked.size(); ++place) {
            // The view points into `asked`, which must not change while the view is in use.
            const QStringView name = asked.at(place);
            const auto inTable = folder.sortKeys.find(name);
            // A null pointer stands for a name that was not kept, in the expected value as in the
            // lookup's answer.
            const FolderListing::Memory::Entry *expected = inTable == folder.sortKeys.end() ? nullptr : &*inTable;
            // Called before each search, including for places beyond the end of the kept order, as
            // in the rows where names were added or nothing was kept.
            lookup.prefetch(std::size_t(place));
            // Compares addresses, so the lookup has to return the very entry in the table and not
            // an equal one.
            QCOMPARE(lookup.find(name, std::size_t(place)), expected);
        }
    }

    void mapsListingErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<FolderAccess>("expected");
        // Two codes lead to denied and two to missing. The remaining ones count as unreadable and
        // carry the system's message, which is part of the comparison.
        QTest::addRow("permission denied") << EACCES << FolderAccess::denied();
        QTest::addRow("operation not permitted") << EPERM << FolderAccess::denied();
        QTest::addRow("no such file") << ENOENT << FolderAccess::missing();
        QTest::addRow("not a directory") << ENOTDIR << FolderAccess::missing();
        QTest::addRow("input/output error")
            << EIO << FolderAccess::unreadable(QString::fromLocal8Bit(::strerror(EIO)));
        QTest::addRow("too many open files")
            << EMFILE << FolderAccess::unreadable(QString::fromLocal8Bit(::strerror(EMFILE)));
    }

    void mapsListingErrors()
    {
        QFETCH(int, code);
        QFETCH(FolderAccess, expected);
        QCOMPARE(FolderAccess::fromError(FsError::fromErrno(code, QStringLiteral("/somewhere"))), expected);
    }

    void missingAndFilePathsAreMissing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plain.txt"));
        touch(file);
        // Opening a path with nothing there and opening a plain file as a directory fail with
        // different codes, but both have to end as missing, in the full listing and in the quick
        // probe alike.
        for (const QString &path : {dir.filePath(QStringLiteral("nothing")), file}) {
            const FolderInventory inventory = FolderScanner::inventory(path);
            QCOMPARE(inventory.access, FolderAccess::missing());
            QVERIFY(inventory.files.isEmpty());
            QCOMPARE(FolderAccess::probe(path), FolderAccess::missing());
        }
        // Nothing is created for a missing folder.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));
    }

    void refusedListingIsDenied()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("a.pdf")));
        // The folder exists and contains a file, so both the denied state and the empty list must
        // come from the opener's error code.
        const FolderInventory inventory = FolderListing::inventory(dir.path(), refuseAccess, FolderListing::sharedMemory());
        QCOMPARE(inventory.access, FolderAccess::denied());
        QVERIFY(inventory.files.isEmpty());
        QCOMPARE(FolderListing::probe(dir.path(), refuseAccess), FolderAccess::denied());

        const FolderAccess unreadable = FolderAccess::unreadable(QString::fromLocal8Bit(::strerror(EIO)));
        QCOMPARE(FolderListing::inventory(dir.path(), failWithIOError, FolderListing::sharedMemory()).access, unreadable);
        QCOMPARE(FolderListing::probe(dir.path(), failWithIOError), unreadable);

        // With the real opener the same folder is readable, so the failures forced above have not
        // stuck to it.
        QCOMPARE(FolderAccess::probe(dir.path()), FolderAccess::ok());
    }

    void readsDatesAndIdentity()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dated.txt"));
        touch(path, QByteArray("12345"));
        // Splits into 1,700,000,000 seconds and 123 milliseconds. With 456 nanoseconds added
        // below, the nanosecond field is 123,000,456, and the expected date shows that the part
        // below a millisecond is dropped.
        const qint64 modifiedMsecs = 1'700'000'000'123;
        // The first entry is the access time and the second the modification time, as utimensat
        // expects.
        const timespec times[2] = {{.tv_sec = 1'700'000'000, .tv_nsec = 0},
                                   {.tv_sec = modifiedMsecs / 1000, .tv_nsec = (modifiedMsecs % 1000) * 1'000'000 + 456}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

        struct statx status {};
        // Read after the times were set, because setting them also updates the change time.
        // Nothing touches the file between this call and the scan, so both see the same values.
        QCOMPARE(::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, FolderListing::statxMask,
                         &status),
                 0);

        const FolderInventory inventory = FolderScanner::inventory(dir.path());
        QCOMPARE(inventory.files.size(), 1);
        const ScannedFile &file = inventory.files.first();
        QCOMPARE(file.size, 5);
        QCOMPARE(file.modified, utc(modifiedMsecs));
        // Two QDateTime values are equal when they mean the same instant, even in different zones,
        // so the comparison before this one would not notice local time.
        QCOMPARE(file.modified.timeSpec(), Qt::UTC);
        // ctime: set by utimensat just now, so later than the old mtime.
        QVERIFY(file.added.has_value());
        QCOMPARE(*file.added, utc(status.stx_ctime.tv_sec * 1000 + status.stx_ctime.tv_nsec / 1'000'000));
        // The modification date lies in the past and the change time is from just now, so the
        // later of the two is the added date.
        QCOMPARE(file.firstSeen(), *file.added);
        // Not every file system records when a file was created. Where it does not, the
        // modification date takes its place.
        if (status.stx_mask & STATX_BTIME)
            QCOMPARE(file.created, utc(status.stx_btime.tv_sec * 1000 + status.stx_btime.tv_nsec / 1'000'000));
        else
            QCOMPARE(file.created, file.modified);

        QVERIFY(file.identity.has_value());
        QCOMPARE(file.identity->size, 5);
        // Stays below 2^63, so the identifier fits a signed 64-bit integer and can go through JSON
        // without loss.
        QVERIFY(file.identity->fileID < (std::uint64_t{1} << 63));
        // The identity from the listing and the one asked for by path must agree, or an unchanged
        // file would look like another one.
        QCOMPARE(FileIdentity::current(file.url), file.identity);
    }

    void firstSeen_data()
    {
        QTest::addColumn<QDateTime>("modified");
        QTest::addColumn<std::optional<QDateTime>>("added");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime early = utc(1'000'000);
        const QDateTime late = utc(2'000'000);
        // The later of the two dates wins, whichever field holds it; the next row swaps them.
        // Without an added date, the modification date stands alone.
        QTest::addRow("added later") << early << std::optional(late) << late;
        QTest::addRow("modified later") << late << std::optional(early) << late;
        QTest::addRow("no added date") << early << std::optional<QDateTime>() << early;
        // The placeholder for an unreadable date is so early that any real added date comes after
        // it, so no special case is needed.
        QTest::addRow("unreadable modified date")
            << ScannedFile::distantPast() << std::optional(early) << early;
    }

    void firstSeen()
    {
        QFETCH(QDateTime, modified);
        QFETCH(std::optional<QDateTime>, added);
        QFETCH(QDateTime, expected);
        ScannedFile file;
        file.modified = modified;
        file.added = added;
        QCOMPARE(file.firstSeen(), expected);
    }

    void distantPastIsYearOne()
    {
        QCOMPARE(ScannedFile::distantPast(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
        // A default-constructed QDateTime is invalid; this placeholder has to be a real date so
        // that it can be ordered against others.
        QVERIFY(ScannedFile::distantPast().isValid());
    }

    void currentIdentity()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        touch(path, QByteArray(1024, 'x'));
        const auto identity = FileIdentity::current(path);
        QVERIFY(identity.has_value());
        QCOMPARE(identity->size, 1024);

        const QString link = dir.filePath(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(path, link));
        // The link leads to the very file that has just given an identity, so the absence of one
        // here means that links are not followed. A folder and a missing path give none either.
        QCOMPARE(FileIdentity::current(link), std::nullopt);
        QCOMPARE(FileIdentity::current(dir.path()), std::nullopt);
        QCOMPARE(FileIdentity::current(dir.filePath(QStringLiteral("gone"))), std::nullopt);

        // A file created anew at the same path, even on a reused inode, is another file.
        struct statx status {};
        // Asks whether this file system reports birth times. Without them, a file with the same
        // size on a reused inode may be impossible to tell from the old one, so the rest is
        // skipped.
        QCOMPARE(::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME, &status), 0);
        if (!(status.stx_mask & STATX_BTIME))
            QSKIP("the temporary file system reports no birth time");
        QVERIFY(QFile::remove(path));
        // File-system timestamps advance by clock ticks (up to 10 ms apart).
        QTest::qWait(20);
        // The size is the same as before on purpose, so the identifier has to make the difference.
        touch(path, QByteArray(1024, 'x'));
        QVERIFY(FileIdentity::current(path) != identity);
    }

    void identityJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<FileIdentity>>("expected");
        QTest::addRow("both keys") << QByteArray(R"({"fileID": 42, "size": 1024})")
                                   << std::optional(FileIdentity{.fileID = 42, .size = 1024});
        // This is 2^63 - 1, which a double cannot hold: it would be rounded up to 2^63. The row
        // passes only if the number is read as an integer.
        QTest::addRow("largest identifier, exactly") << QByteArray(R"({"fileID": 9223372036854775807, "size": 0})")
                                                    << std::optional(FileIdentity{.fileID = 0x7FFF'FFFF'FFFF'FFFFull, .size = 0});
        QTest::addRow("extra key ignored") << QByteArray(R"({"fileID": 1, "size": 2, "other": true})")
                                           << std::optional(FileIdentity{.fileID = 1, .size = 2});
        QTest::addRow("size missing") << QByteArray(R"({"fileID": 42})") << std::optional<FileIdentity>();
        QTest::addRow("fileID missing") << QByteArray(R"({"size": 42})") << std::optional<FileIdentity>();
        // Text that looks like a number is not converted, and a null is not taken as 0.
        QTest::addRow("size as text") << QByteArray(R"({"fileID": 42, "size": "1024"})") << std::optional<FileIdentity>();
        QTest::addRow("size null") << QByteArray(R"({"fileID": 42, "size": null})") << std::optional<FileIdentity>();
        QTest::addRow("fractional") << QByteArray(R"({"fileID": 42.5, "size": 1})") << std::optional<FileIdentity>();
        // This is 2^64, one more than an unsigned 64-bit integer can hold. It must be refused and
        // not wrapped around to 0.
        QTest::addRow("beyond 64 bits") << QByteArray(R"({"fileID": 18446744073709551616, "size": 1})")
                                        << std::optional<FileIdentity>();
        QTest::addRow("negative identifier") << QByteArray(R"({"fileID": -1, "size": 1})") << std::optional<FileIdentity>();
        QTest::addRow("not an object") << QByteArray(R"([42, 1024])") << std::optional<FileIdentity>();
    }

    void identityJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<FileIdentity>, expected);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Asking a document that holds an array for its object would give an empty object. Passing
        // the array itself lets the last row test a value of the wrong type instead of one with
        // missing keys.
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        QCOMPARE(FileIdentity::fromJson(value), expected);
    }

    void identityJsonRoundTrip()
    {
        // The identifier is 2^63 - 15, or 9223372036854775793. Written by way of a double it would
        // end in 808, so the exact text below shows that it stays an integer. The keys come out in
        // alphabetical order, which makes the text predictable.
        const FileIdentity identity{.fileID = 0x7FFF'FFFF'FFFF'FFF1ull, .size = 1024};
        const QByteArray text = QJsonDocument(identity.toJson()).toJson(QJsonDocument::Compact);
        QCOMPARE(text, QByteArray(R"({"fileID":9223372036854775793,"size":1024})"));
        QCOMPARE(FileIdentity::fromJson(QJsonDocument::fromJson(text).object()), identity);
        const FileIdentity small{.fileID = 42, .size = 1024};
        // Goes through the JSON object without turning it into text, so this covers the conversion
        // apart from writing and parsing.
        QCOMPARE(FileIdentity::fromJson(small.toJson()), small);
    }

    void inventories()
    {
        QCOMPARE(FolderScanner::inventories({}), QList<FolderInventory>());
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("a.txt")));
        // Naming a folder twice gives two complete and equal inventories, one for each request,
        // and not a merged one.
        const auto twice = FolderScanner::inventories({dir.path(), dir.path()});
        QCOMPARE(twice.size(), 2);
        QCOMPARE(twice.at(0), twice.at(1));
        QCOMPARE(twice.at(0).files.size(), 1);
    }

    void filesInSubFoldersAreNotListed()
    {
        QTemporaryDir dir;
        // The folder itself holds no loose file, so the right answer is a readable folder with an
        // empty list, which is not the same as a missing one.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Inner/Deeper")));
        touch(dir.filePath(QStringLiteral("Inner/a.txt")));
        touch(dir.filePath(QStringLiteral("Inner/Deeper/b.txt")));
        const FolderInventory inventory = FolderScanner::inventory(dir.path());
        QCOMPARE(inventory.access, FolderAccess::ok());
        QVERIFY(inventory.files.isEmpty());
    }

    void validatedFolderName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("expected");
        // White space is removed at both ends before the other rules apply, and the trimmed text
        // is what comes back. So " .. " in a later row is refused as "..".
        QTest::addRow("trimmed") << QStringLiteral("  Invoices \n") << std::optional(QStringLiteral("Invoices"));
        QTest::addRow("inner spaces kept") << QStringLiteral("Tax 2024") << std::optional(QStringLiteral("Tax 2024"));
        QTest::addRow("empty") << QString() << std::optional<QString>();
        QTest::addRow("only white space") << QStringLiteral(" \t\n") << std::optional<QString>();
        QTest::addRow("dot") << QStringLiteral(".") << std::optional<QString>();
        QTest::addRow("dot dot") << QStringLiteral(" .. ") << std::optional<QString>();
        QTest::addRow("slash") << QStringLiteral("a/b") << std::optional<QString>();
        QTest::addRow("colon") << QStringLiteral("a:b") << std::optional<QString>();
        // A tilde is refused only as the first character, which the next row confirms by keeping
        // "In~box" as it is.
        QTest::addRow("tilde first") << QStringLiteral("~Inbox") << std::optional<QString>();
        QTest::addRow("tilde later") << QStringLiteral("In~box") << std::optional(QStringLiteral("In~box"));
        QTest::addRow("NUL would cut the path") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                                << std::optional<QString>();
        // 255 bytes is the longest name accepted, and the next row is one byte over.
        QTest::addRow("255 bytes") << QString(255, QLatin1Char('a')) << std::optional(QString(255, QLatin1Char('a')));
        QTest::addRow("256 bytes") << QString(256, QLatin1Char('a')) << std::optional<QString>();
        // 127 two-byte letters and one byte: 255 bytes in UTF-8 though only 128 characters.
        QTest::addRow("255 bytes of UTF-8") << QString(127, QChar(0x00e9)) + QLatin1Char('a')
                                            << std::optional(QString(127, QChar(0x00e9)) + QLatin1Char('a'));
        // 128 letters of two bytes each make 256 bytes, so the name is refused although it has
        // only 128 characters. A limit counted in characters would let it through.
        QTest::addRow("256 bytes of UTF-8") << QString(128, QChar(0x00e9)) << std::optional<QString>();
    }

    void validatedFolderName()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(FolderName::validated(text), expected);
    }
};

ZIRU_TEST_MAIN(TestFolderScanner)
#include "tst_FolderScanner.moc"
