#include "files/ScreenCapture.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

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
    QByteArray bytes("bplist00");
    bytes.append(value ? '\x09' : '\x08');
    bytes.append('\x08'); // offset table: the object lies at 8
    bytes.append(QByteArray(6, '\0'));
    bytes.append('\x01');
    bytes.append('\x01');
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x01", 8));
    bytes.append(QByteArray(8, '\0'));
    bytes.append(QByteArray("\0\0\0\0\0\0\0\x09", 8));
    return bytes;
}

} // namespace

class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreComplete()
    {
        QCOMPARE(ScreenCaptures::builtInStarts().size(), 3);
        QCOMPARE(ScreenCaptures::screenshotNames().size(), 33);
        QCOMPARE(ScreenCaptures::recordingNames().size(), 35);
        const auto &starts = ScreenCaptures::normalizedStarts();
        QCOMPARE(starts.size(), 71);
        QCOMPARE(starts.first().start, QStringLiteral("screenshot"));
        QCOMPARE(starts.at(3).start, QStringLiteral("bildschirmfoto"));
        QCOMPARE(starts.at(3).kind, ScreenCapture::screenshot);
        QCOMPARE(starts.at(36).start, QStringLiteral("bildschirmaufnahme"));
        QCOMPARE(starts.last().kind, ScreenCapture::recording);
        QCOMPARE(ScreenCaptures::captureExtensions().size(), 11);
        QCOMPARE(ScreenCaptures::recordingExtensions(), (QSet<QString>{QStringLiteral("mov"), QStringLiteral("mp4")}));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("decomposed accents are composed") << QStringLiteral("Cape\u0301") << QStringLiteral("cap\u00e9");
        QTest::addRow("full lower-casing") << QStringLiteral("SKÄR\u0130") << QStringLiteral("skär") + QStringLiteral("i\u0307");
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
        const Kind shot = ScreenCapture::screenshot;
        const Kind recording = ScreenCapture::recording;

        QTest::addRow("English screenshot") << QStringLiteral("Screenshot 2024-05-01 at 10.00.00.png") << shot;
        QTest::addRow("case ignored") << QStringLiteral("screen shot 2019-01-01 at 9.41.07 am.png") << shot;
        QTest::addRow("English recording") << QStringLiteral("Screen Recording 2024-05-01 at 10.00.00.mov") << recording;
        QTest::addRow("no number") << QStringLiteral("Screenshot.png") << Kind();
        QTest::addRow("dash before the number") << QStringLiteral("Screenshot - 2024.png") << Kind();
        QTest::addRow("underscore before the number") << QStringLiteral("Screenshot_2024.png") << Kind();
        QTest::addRow("only the start") << QStringLiteral("Screenshot") << Kind();
        QTest::addRow("only whitespace after the start") << QStringLiteral("Screenshot   ") << Kind();
        QTest::addRow("no whitespace needed") << QStringLiteral("Schermafbeelding2024-05-01.png") << shot;
        QTest::addRow("several spaces") << QStringLiteral("Schermafbeelding    2024-05-01.png") << shot;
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
        QTest::addRow("Devanagari digits")
            << QStringLiteral("\u0938\u094d\u0915\u094d\u0930\u0940\u0928\u0936\u0949\u091f \u0968\u0966\u0968\u096a.png")
            << shot;
        QTest::addRow("Arabic-Indic digits") << QStringLiteral("Screenshot \u0662\u0660\u0662\u0664.png") << shot;
        QTest::addRow("numeric but not a digit") << QStringLiteral("Screenshot \u00bd.png") << shot;
        QTest::addRow("digit outside the BMP") << QStringLiteral("Screenshot \U0001D7CE.png") << shot;
        QTest::addRow("letter after the start") << QStringLiteral("Screenshots 2024.png") << Kind();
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

    void detect_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Marker>("marker");
        QTest::addColumn<Kind>("expected");
        const Kind shot = ScreenCapture::screenshot;
        const Kind recording = ScreenCapture::recording;

        QTest::addRow("marked image") << QStringLiteral("IMG_1234.png") << Marker(true) << shot;
        QTest::addRow("marked movie, upper-case extension") << QStringLiteral("clip.MOV") << Marker(true) << recording;
        QTest::addRow("marked mp4") << QStringLiteral("clip.mp4") << Marker(true) << recording;
        QTest::addRow("marked pdf") << QStringLiteral("page.pdf") << Marker(true) << shot;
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
        QTest::addRow("hidden name, no extension") << QStringLiteral(".png") << Marker(true) << Kind();
        QTest::addRow("trailing dot") << QStringLiteral("scan.") << Marker(true) << Kind();
        QTest::addRow("non-ASCII extension") << QStringLiteral("scan.p\u00f1g") << Marker(true) << Kind();
        QTest::addRow("dot in a folder name") << QStringLiteral("a.png/scan") << Marker(true) << Kind();
    }

    // The scanner's pre-check reads a marker exactly where detection could use one.
    void hasCaptureExtensionAgreesWithDetect_data() { detect_data(); }

    void hasCaptureExtensionAgreesWithDetect()
    {
        QFETCH(QString, name);
        QCOMPARE(ScreenCaptures::hasCaptureExtension(name), ScreenCaptures::detect(name, true).has_value());
    }

    void detect()
    {
        QFETCH(QString, name);
        QFETCH(Marker, marker);
        QFETCH(Kind, expected);
        QCOMPARE(ScreenCaptures::detect(name, marker), expected);
    }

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
        QTest::addRow("a number") << QByteArray("<plist><integer>1</integer></plist>") << Marker();
        QTest::addRow("empty") << QByteArray() << Marker();
    }

    void isMarked()
    {
        QFETCH(QByteArray, value);
        QFETCH(Marker, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("capture.png"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const QByteArray file = QFile::encodeName(path);
        if (::setxattr(file.constData(), ScreenCaptures::markerAttribute, value.constData(), value.size(), 0) != 0)
            QSKIP(qPrintable(QStringLiteral("the temporary file system refuses user attributes: %1")
                                 .arg(QString::fromLocal8Bit(::strerror(errno)))));
        QCOMPARE(ScreenCaptures::isMarked(path), expected);
        QCOMPARE(markedAt(dir, QStringLiteral("capture.png")), expected);
    }

    void isMarkedWithoutAttribute()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(ScreenCaptures::isMarked(path), Marker());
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
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return Marker(false);
        const Marker marker = ScreenCaptures::isMarkedAt(folder, QFile::encodeName(name).constData(),
                                                         dir.filePath(name));
        ::close(folder);
        return marker;
    }
};

ZIRU_TEST_MAIN(TestScreenCapture)
#include "tst_ScreenCapture.moc"
