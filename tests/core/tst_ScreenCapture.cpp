/*
 * Checks how files are recognised as screenshots or screen recordings, by the start of the name,
 * the extension and a marker kept in an extended attribute. Name tests compare the quick paths of
 * kindForName and kindForAsciiName with fixed answers or with the slower route through normalize
 * and kindForNormalizedName. Marker tests write real attributes into temporary folders and read
 * them back both by path and relative to an open folder. An empty Kind means no capture, and an
 * empty Marker means no usable marker, which is not the same as false. Qt Test runs a slot once
 * for every row of the slot with the same name plus _data.
 */
#include "files/ScreenCapture.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

using Kind = std::optional<ScreenCapture>;
using Marker = std::optional<bool>;

namespace {

// A binary property list holding one boolean, as capture tools write the marker.
QByteArray booleanPlist(bool value)
{
    // The result is 42 bytes: an 8-byte header, the object at offset 8, a one-byte offset table at
    // 9 and a 32-byte trailer. Adding bytes before the table would shift the offsets written
    // below.
    QByteArray bytes("bplist00");
    // The boolean is the object's type byte alone, with no payload: 0x09 for true, 0x08 for false.
    bytes.append(value ? '\x09' : '\x08');
    bytes.append('\x08'); // offset table: the object lies at 8
    // The trailer starts here: padding first, then the byte widths of an offset and of an object
    // reference, both 1.
    bytes.append(QByteArray(6, '\0'));
    bytes.append('\x01');
    bytes.append('\x01');
    // Three big-endian 64-bit numbers end the trailer: one object, top object 0, offset table at
    // 9. The explicit length is needed because a zero byte would otherwise end the literal at
    // once.
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x01", 8));
    bytes.append(QByteArray(8, '\0'));
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x09", 8));
    return bytes;
}

} // namespace

// The slots share no state: rows come from the _data slots, and files live in a temporary folder
// made anew in each test that needs one.
class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    // Pins sizes and order of the tables, so a name added or removed must be matched here on
    // purpose.
    void tablesAreComplete()
    {
        QCOMPARE(ScreenCaptures::builtInStarts().size(), 3);
        QCOMPARE(ScreenCaptures::screenshotNames().size(), 33);
        QCOMPARE(ScreenCaptures::recordingNames().size(), 35);
        const auto &starts = ScreenCaptures::normalizedStarts();
        // The combined list is the three tables joined in order: 3 + 33 + 35 = 71.
        QCOMPARE(starts.size(), 71);
        QCOMPARE(starts.first().start, QStringLiteral("screenshot"));
        // Index 3 is the first localised screenshot name, just after the three built-in starts;
        // index 36 = 3 + 33 is the first localised recording name.
        QCOMPARE(starts.at(3).start, QStringLiteral("bildschirmfoto"));
        QCOMPARE(starts.at(3).kind, ScreenCapture::screenshot);
        QCOMPARE(starts.at(36).start, QStringLiteral("bildschirmaufnahme"));
        QCOMPARE(starts.last().kind, ScreenCapture::recording);
        QCOMPARE(ScreenCaptures::captureExtensions().size(), 11);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(ScreenCaptures::recordingExtensions(), (QSet<QString>{QStringLiteral("mov"), QStringLiteral("mp4")}));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("decomposed accents are composed") << QStringLiteral("Cape\u0301") << QStringLiteral("cap\u00e9");
        // Full lower-casing may lengthen the text: U+0130 becomes two units, i and U+0307, which
        // have no composed form. Code that maps units one to one would fail this row.
        QTest::addRow("full lower-casing") << QStringLiteral("SKÄR\u0130") << QStringLiteral("skär") + QStringLiteral("i\u0307");
        // The typographic apostrophe becomes the ASCII one, so a single table entry serves both
        // spellings.
        QTest::addRow("right single quotation mark") << QStringLiteral("d\u2019\u00e9cran") << QStringLiteral("d'\u00e9cran");
        QTest::addRow("soft hyphens removed") << QStringLiteral("Bild\u00ADschirm\u00AD") << QStringLiteral("bildschirm");
    }

    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ScreenCaptures::normalize(text), expected);
    }

    void kindForName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("expected");
        // Typed as Kind and not as the bare enum value, because a row's data must have exactly the
        // type its column was declared with.
        const Kind shot = ScreenCapture::screenshot;
        const Kind recording = ScreenCapture::recording;

        QTest::addRow("English screenshot") << QStringLiteral("Screenshot 2024-05-01 at 10.00.00.png") << shot;
        QTest::addRow("case ignored") << QStringLiteral("screen shot 2019-01-01 at 9.41.07 am.png") << shot;
        QTest::addRow("English recording") << QStringLiteral("Screen Recording 2024-05-01 at 10.00.00.mov") << recording;
        // A start alone is not enough: a number must follow, directly or after white space. Here
        // the next character is a dot, so the name is not a capture.
        QTest::addRow("no number") << QStringLiteral("Screenshot.png") << Kind();
        QTest::addRow("dash before the number") << QStringLiteral("Screenshot - 2024.png") << Kind();
        QTest::addRow("underscore before the number") << QStringLiteral("Screenshot_2024.png") << Kind();
        QTest::addRow("only the start") << QStringLiteral("Screenshot") << Kind();
        QTest::addRow("only whitespace after the start") << QStringLiteral("Screenshot   ") << Kind();
        QTest::addRow("no whitespace needed") << QStringLiteral("Schermafbeelding2024-05-01.png") << shot;
        QTest::addRow("several spaces") << QStringLiteral("Schermafbeelding    2024-05-01.png") << shot;
        // An escape takes exactly four hex digits, so this reads as U+3000, U+00A0 and then the
        // text 2024.
        QTest::addRow("Unicode white space") << QStringLiteral("Screenshot\u3000\u00a02024.png") << shot;
        QTest::addRow("typographic apostrophe")
            << QStringLiteral("Capture d\u2019\u00e9cran 2024-05-01 \u00e0 10.00.00.png") << shot;
        QTest::addRow("soft hyphen inside the start") << QStringLiteral("Bildschirm\u00ADfoto 2024-05-01.png") << shot;
        QTest::addRow("decomposed accents")
            << QStringLiteral("Ska\u0308rmavbild 2024-05-01 kl. 10.00.00.png") << shot;
        QTest::addRow("German recording")
            << QStringLiteral("Bildschirmaufnahme 2024-05-01 um 10.00.00.mov") << recording;
        QTest::addRow("Korean recording")
            << QStringLiteral("\ud654\uba74 \uae30\ub85d 2024-05-01 \uc624\uc804 10.00.00.mov") << recording;
        QTest::addRow("Chinese without space") << QStringLiteral("\u622a\u5c4f2024-05-01 10.00.00.png") << shot;
        // The number after the start need not be ASCII: these digits, the Arabic-Indic ones and
        // even the fraction one half count as numeric.
        QTest::addRow("Devanagari digits")
            << QStringLiteral("\u0938\u094d\u0915\u094d\u0930\u0940\u0928\u0936\u0949\u091f \u0968\u0966\u0968\u096a.png")
            << shot;
        QTest::addRow("Arabic-Indic digits") << QStringLiteral("Screenshot \u0662\u0660\u0662\u0664.png") << shot;
        QTest::addRow("numeric but not a digit") << QStringLiteral("Screenshot \u00bd.png") << shot;
        // U+1D7CE takes two UTF-16 units, so the check after the start has to read a whole code
        // point; the first surrogate alone is not numeric.
        QTest::addRow("digit outside the BMP") << QStringLiteral("Screenshot \U0001D7CE.png") << shot;
        QTest::addRow("letter after the start") << QStringLiteral("Screenshots 2024.png") << Kind();
        // U+0332 does not compose with the t before it, so after normalising it still stands
        // between the start and the space, and the name is rejected.
        QTest::addRow("combining mark ends the start") << QStringLiteral("Screenshot\u0332 2024.png") << Kind();
        QTest::addRow("start not at the front") << QStringLiteral("My Screenshot 2024.png") << Kind();
        QTest::addRow("name without start") << QStringLiteral("IMG_1234.png") << Kind();
    }

    void kindForName()
    {
        QFETCH(QString, name);
        QFETCH(Kind, expected);
        QCOMPARE(ScreenCaptures::kindForName(name), expected);
    }

    // Reuses the whole table, so a row added for kindForName is also tried on the ASCII path when
    // its name allows.
    void kindForAsciiNameAgrees_data() { kindForName_data(); }

    void kindForAsciiNameAgrees()
    {
        QFETCH(QString, name);
        QFETCH(Kind, expected);
        const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        // Skips just the current row; the remaining rows still run.
        if (!ascii)
            QSKIP("not an ASCII name");
        QCOMPARE(ScreenCaptures::kindForAsciiName(name), expected);
    }

    // Names that are not ASCII are mostly told apart by their first units without
    // normalising them; the answer is the one normalising the whole name gives.
    void kindForNameAgreesWithNormalizing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("expected");
        const Kind shot = ScreenCapture::screenshot;
        const Kind recording = ScreenCapture::recording;

        QTest::addRow("Latin-1 name, no start") << QStringLiteral("Rechnung M\u00e4rz 12.png") << Kind();
        // Shares its first two letters with the start of the French name, so a look at the first
        // unit alone cannot rule it out.
        QTest::addRow("same first letter as a start") << QStringLiteral("Caf\u00e9 menu 3.jpg") << Kind();
        QTest::addRow("accented first letter") << QStringLiteral("\u00dcbersicht 4.pdf") << Kind();
        QTest::addRow("start, accent later") << QStringLiteral("Ekran Resmi 1 \u00e9t\u00e9.png") << shot;
        QTest::addRow("dotless i in the start") << QStringLiteral("Ekran Kayd\u0131 5.mov") << recording;
        // This row and the next spell the same name with a composed and a decomposed accent; both
        // must give the same answer although their units differ from the third on.
        QTest::addRow("composed start") << QStringLiteral("Sk\u00e4rmavbild 2024-05-01 kl. 9.png") << shot;
        QTest::addRow("decomposed start") << QStringLiteral("Ska\u0308rmavbild 2024-05-01 kl. 9.png") << shot;
        QTest::addRow("mark on the first letter") << QStringLiteral("Ma\u0308rz 7.png") << Kind();
        QTest::addRow("mark after a start's letters") << QStringLiteral("Screenshot\u0332 2024.png") << Kind();
        QTest::addRow("mark composing the start's letter")
            << QStringLiteral("Capture d'e\u0301cran 2024.png") << shot;
        // Soft hyphens vanish in normalising, so the first unit of the raw name need not be the
        // first unit that counts.
        QTest::addRow("soft hyphen first") << QStringLiteral("\u00adScreenshot 1.png") << shot;
        QTest::addRow("soft hyphen in the start") << QStringLiteral("Bildschirm\u00adfoto 2024.png") << shot;
        // The first letter lower-cases to i plus U+0307, which puts text in front of the start,
        // and a start counts only at the front.
        QTest::addRow("dotted capital I first") << QStringLiteral("\u0130Screenshot 1.png") << Kind();
        QTest::addRow("upper case of a Latin-1 start") << QStringLiteral("N\u00c4YTT\u00d6KUVA 3.png") << shot;
        QTest::addRow("letter lower-cased beyond U+0300") << QStringLiteral("\u023aScreenshot 1.png") << Kind();
        // U+212A is not an ASCII letter, yet it lower-cases to a plain k, so a name may begin far
        // above Latin-1 and still match a start that begins with k.
        QTest::addRow("Kelvin sign first")
            << QStringLiteral("\u212a\u00e9perny\u0151fot\u00f3 1.png") << shot;
        QTest::addRow("typographic apostrophe in the start")
            << QStringLiteral("Capture d\u2019\u00e9cran 2024.png") << shot;
        QTest::addRow("ideographs, no start") << QStringLiteral("\u5199\u771f 5.png") << Kind();
        QTest::addRow("ideographs of a start") << QStringLiteral("\u622a\u5c4f 5.png") << shot;
        // The same ideographs as in the row above match there; the mark that follows is neither
        // white space nor a number, so it spoils the match.
        QTest::addRow("ideograph start, then a mark") << QStringLiteral("\u622a\u5c4f\u0301 5.png") << Kind();
        QTest::addRow("ideographs then a letter") << QStringLiteral("\u622aX 5.png") << Kind();
        QTest::addRow("Cyrillic start") << QStringLiteral("\u0421\u043d\u0438\u043c\u043e\u043a "
                                                          "\u044d\u043a\u0440\u0430\u043d\u0430 2024.png")
                                        << shot;
        QTest::addRow("Hangul start") << QStringLiteral("\uc2a4\ud06c\ub9b0\uc0f7 1.png") << shot;
        // Ten conjoining jamo compose into the four syllables of the row above, so the start has
        // more units before normalising than after.
        QTest::addRow("Hangul start in jamo")
            << QStringLiteral("\u1109\u1173\u110f\u1173\u1105\u1175\u11ab\u1109\u1163\u11ba 1.png") << shot;
        // Composing does not turn compatibility forms into plain letters: the fullwidth S stays
        // fullwidth when lower-cased and matches no start.
        QTest::addRow("fullwidth letters") << QStringLiteral("\uff33creenshot 1.png") << Kind();
        QTest::addRow("only plain units, shorter than a start") << QStringLiteral("Sk\u00e4") << Kind();
        QTest::addRow("start, then only a space") << QStringLiteral("Sk\u00e4rmavbild ") << Kind();
    }

    void kindForNameAgreesWithNormalizing()
    {
        QFETCH(QString, name);
        QFETCH(Kind, expected);
        // The expected value is held against the slow route first, so a wrong row is told apart
        // from a wrong shortcut.
        QCOMPARE(ScreenCaptures::kindForNormalizedName(ScreenCaptures::normalize(name)), expected);
        QCOMPARE(ScreenCaptures::kindForName(name), expected);
    }

    // Every unit of the BMP before, inside and after a start: the shortcut never
    // answers otherwise than normalising the whole name.
    void kindForNameShortcutForEveryUnit()
    {
        // Counts the comparisons so that the final check fails if the loops never ran.
        int checked = 0;
        // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
        // loop would not end. The range includes lone surrogates; ASCII units are left out.
        for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
            const QString c{QChar(char16_t(code))};
            // The unit takes the place of the first, second and third letter of a start, then
            // stands between start and number, then where the number belongs, and last before an
            // ideograph. Some of the names do match: U+00E4 in the third place completes the
            // start, and U+622A in the last name gives a two-ideograph start.
            const QStringList names{
                c + QStringLiteral("k\u00e4rmavbild 1.png"),
                QStringLiteral("S") + c + QStringLiteral("\u00e4rmavbild 1.png"),
                QStringLiteral("Sk") + c + QStringLiteral("rmavbild 1.png"),
                QStringLiteral("Sk\u00e4rmavbild") + c + QStringLiteral("1.png"),
                QStringLiteral("Sk\u00e4rmavbild ") + c + QStringLiteral(".png"),
                c + QStringLiteral("\u5c4f 1.png"),
            };
            for (const QString &name : names) {
                const Kind plain = ScreenCaptures::kindForNormalizedName(ScreenCaptures::normalize(name));
                // Compared by hand so that a failure can name the code unit, which matters because
                // many of them cannot be seen in the printed name.
                if (ScreenCaptures::kindForName(name) != plain)
                    QFAIL(qPrintable(QStringLiteral("U+%1 in \"%2\"").arg(uint(code), 4, 16, QLatin1Char('0')).arg(name)));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    // The rows fix the order of decisions: the extension must be able to carry a capture, then a
    // marker that is present settles it, and only without a marker does the name count.
    void detect_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Marker>("marker");
        QTest::addColumn<Kind>("expected");
        const Kind shot = ScreenCapture::screenshot;
        const Kind recording = ScreenCapture::recording;

        QTest::addRow("marked image") << QStringLiteral("IMG_1234.png") << Marker(true) << shot;
        // With a true marker the extension picks the kind: mov and mp4 give a recording, the other
        // capture extensions a screenshot. The name plays no part.
        QTest::addRow("marked movie, upper-case extension") << QStringLiteral("clip.MOV") << Marker(true) << recording;
        QTest::addRow("marked mp4") << QStringLiteral("clip.mp4") << Marker(true) << recording;
        QTest::addRow("marked pdf") << QStringLiteral("page.pdf") << Marker(true) << shot;
        // False is an answer and not a lack of one: the same name without a marker, two rows
        // below, is a screenshot.
        QTest::addRow("marker false wins over the name")
            << QStringLiteral("Screenshot 2024-05-01.png") << Marker(false) << Kind();
        QTest::addRow("no marker, name decides") << QStringLiteral("Screenshot 2024-05-01.png") << Marker() << shot;
        QTest::addRow("no marker, plain name") << QStringLiteral("IMG_1234.png") << Marker() << Kind();
        QTest::addRow("txt cannot carry a capture, marked")
            << QStringLiteral("Screenshot 2024-05-01.txt") << Marker(true) << Kind();
        QTest::addRow("txt cannot carry a capture, by name")
            << QStringLiteral("Screenshot 2024-05-01.txt") << Marker() << Kind();
        QTest::addRow("no extension") << QStringLiteral("Screenshot 2024") << Marker(true) << Kind();
        QTest::addRow("mixed-case four letters") << QStringLiteral("scan.JpEg") << Marker(true) << shot;
        QTest::addRow("extension longer than a known one") << QStringLiteral("scan.pdfx") << Marker(true) << Kind();
        QTest::addRow("extension shorter than a known one") << QStringLiteral("scan.pd") << Marker(true) << Kind();
        // A leading dot marks a hidden name and does not begin an extension, so even a true marker
        // changes nothing.
        QTest::addRow("hidden name, no extension") << QStringLiteral(".png") << Marker(true) << Kind();
        QTest::addRow("trailing dot") << QStringLiteral("scan.") << Marker(true) << Kind();
        QTest::addRow("non-ASCII extension") << QStringLiteral("scan.p\u00f1g") << Marker(true) << Kind();
        // Only a dot after the last slash can begin an extension.
        QTest::addRow("dot in a folder name") << QStringLiteral("a.png/scan") << Marker(true) << Kind();
    }

    // The scanner's pre-check reads a marker exactly where detection could use one.
    void hasCaptureExtensionAgreesWithDetect_data() { detect_data(); }

    void hasCaptureExtensionAgreesWithDetect()
    {
        QFETCH(QString, name);
        // The marker and expected columns are ignored on purpose. Passing true takes the name out
        // of the decision, so detect gives a value exactly when the extension allows a capture.
        // For the row with marker false, both sides are therefore true.
        QCOMPARE(ScreenCaptures::hasCaptureExtension(name), ScreenCaptures::detect(name, true).has_value());
    }

    void detect()
    {
        QFETCH(QString, name);
        QFETCH(Marker, marker);
        QFETCH(Kind, expected);
        QCOMPARE(ScreenCaptures::detect(name, marker), expected);
    }

    // The prefix must equal a built-in start as a whole, apart from case: a plural or a trailing
    // space is enough to fail, and localised names are not accepted here although kindForName
    // knows them.
    void forPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<Kind>("expected");
        QTest::addRow("lower case") << QStringLiteral("screen shot") << Kind(ScreenCapture::screenshot);
        QTest::addRow("upper case") << QStringLiteral("SCREENSHOT") << Kind(ScreenCapture::screenshot);
        QTest::addRow("recording") << QStringLiteral("Screen Recording") << Kind(ScreenCapture::recording);
        QTest::addRow("plural") << QStringLiteral("Screenshots") << Kind();
        QTest::addRow("trailing space") << QStringLiteral("Screenshot ") << Kind();
        QTest::addRow("localised name") << QStringLiteral("Bildschirmfoto") << Kind();
        QTest::addRow("empty") << QString() << Kind();
    }

    void forPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(Kind, expected);
        QCOMPARE(ScreenCaptures::forPrefix(prefix), expected);
    }

    void isMarked_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Marker>("expected");
        QTest::addRow("true") << booleanPlist(true) << Marker(true);
        QTest::addRow("false") << booleanPlist(false) << Marker(false);
        QTest::addRow("xml true")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><true/></plist>") << Marker(true);
        // Larger than a first read takes at once.
        QTest::addRow("long xml true")
            << (QByteArray("<?xml version=\"1.0\"?>") + QByteArray(600, ' ') + "<plist version=\"1.0\"><true/></plist>")
            << Marker(true);
        QTest::addRow("garbage") << QByteArray("\x01\x02garbage", 9) << Marker();
        // A well-formed list whose value is not a boolean gives no marker; the 1 is not taken as
        // true.
        QTest::addRow("a number") << QByteArray("<plist><integer>1</integer></plist>") << Marker();
        // An attribute that exists with no bytes is treated like one that is absent.
        QTest::addRow("empty") << QByteArray() << Marker();
    }

    void isMarked()
    {
        QFETCH(QByteArray, value);
        QFETCH(Marker, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("capture.png"));
        // Creates an empty file; the temporary QFile closes it again at the end of the statement,
        // before the attribute is set.
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const QByteArray file = QFile::encodeName(path);
        // The size is passed explicitly because the binary values contain zero bytes. A file
        // system without user attributes skips the row, since nothing could then be read back.
        if (::setxattr(file.constData(), ScreenCaptures::markerAttribute, value.constData(), value.size(), 0) != 0)
            QSKIP(qPrintable(QStringLiteral("the temporary file system refuses user attributes: %1")
                                 .arg(QString::fromLocal8Bit(::strerror(errno)))));
        QCOMPARE(ScreenCaptures::isMarked(path), expected);
        // The read relative to the folder must agree with the read by path for every stored value.
        QCOMPARE(markedAt(dir, QStringLiteral("capture.png")), expected);
    }

    void isMarkedWithoutAttribute()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(ScreenCaptures::isMarked(path), Marker());
        // A file that does not exist gives the same empty marker as a file without the attribute,
        // so callers see no separate error.
        QCOMPARE(ScreenCaptures::isMarked(dir.filePath(QStringLiteral("gone.png"))), Marker());
        QCOMPARE(markedAt(dir, QStringLiteral("plain.png")), Marker());
        QCOMPARE(markedAt(dir, QStringLiteral("gone.png")), Marker());
    }

    // The marker of a link is its own, never that of the file it points at.
    void isMarkedDoesNotFollowALink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("capture.png"));
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        const QByteArray value = booleanPlist(true);
        const QByteArray file = QFile::encodeName(target);
        if (::setxattr(file.constData(), ScreenCaptures::markerAttribute, value.constData(), value.size(), 0) != 0)
            QSKIP("the temporary file system refuses user attributes");
        // Shows first that the target does carry the marker; without this, the empty results for
        // the link would prove nothing.
        QCOMPARE(ScreenCaptures::isMarked(target), Marker(true));
        const QString link = dir.filePath(QStringLiteral("link.png"));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(ScreenCaptures::isMarked(link), Marker());
        QCOMPARE(markedAt(dir, QStringLiteral("link.png")), Marker());
    }

private:
    // The marker of `name` read relative to its open folder, as the scanner reads it.
    static Marker markedAt(const QTemporaryDir &dir, const QString &name)
    {
        // O_DIRECTORY makes the open fail if the path is not a folder. The descriptor has to stay
        // open until isMarkedAt returns, because the name passed to it is relative.
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return Marker(false);
        // The result is kept in a variable so that the folder can be closed before returning.
        const Marker marker = ScreenCaptures::isMarkedAt(folder, QFile::encodeName(name).constData(),
                                                         dir.filePath(name));
        ::close(folder);
        return marker;
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included below, after the class definition.
ZIRU_TEST_MAIN(TestScreenCapture)
#include "tst_ScreenCapture.moc"
