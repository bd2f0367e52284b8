/*
 * Tests a QML engine after EngineSetup::prepare has run on it, together with the symbol images
 * used by the design module. The network tests send requests through the engine's own access
 * manager and through a QML Image, expecting remote URLs to fail and local files to load. The
 * theme tests change the Theme and Motion objects from C++ and then read the result back from QML
 * or from the application's palette and font. The symbol tests call SymbolImageProvider directly,
 * without an engine. Tests that use an engine build a new one, so singleton state does not pass
 * between them, while the palette and font belong to the whole application.
 */
#include "EngineSetup.h"
#include "LocalOnlyNetworkAccess.h"
#include "Motion.h"
#include "SymbolImageProvider.h"
#include "Theme.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPalette>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in the program that uses it. The import of
// Ziru.Design in singletonsAreTheEnginesOwn depends on this.
Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)

class tst_EngineSetup : public QObject
{
    Q_OBJECT

private slots:
    void refusesEveryRemoteUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        // The loopback address keeps this request on the machine even if it were let through.
        QTest::addRow("http") << QUrl(QStringLiteral("http://127.0.0.1:9/image.png"));
        QTest::addRow("https") << QUrl(QStringLiteral("https://example.com/"));
        QTest::addRow("ftp") << QUrl(QStringLiteral("ftp://example.com/file"));
        QTest::addRow("upper-case scheme") << QUrl(QStringLiteral("HTTP://example.com/"));
    }

    void refusesEveryRemoteUrl()
    {
        QFETCH(QUrl, url);
        QQmlEngine engine;
        EngineSetup::prepare(engine);
        QNetworkAccessManager *manager = engine.networkAccessManager();
        QVERIFY(manager);
        // The caller owns the reply. It is declared after the engine, so it is destroyed first,
        // while the manager that is its parent still exists.
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A refused request may already be finished before the spy is connected, and waiting for a
        // signal that has passed would run into the timeout. So the state is asked first and the
        // wait of up to five seconds is the second choice.
        QVERIFY(reply->isFinished() || finished.wait(5000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
    }

    // The counterpart of refusesEveryRemoteUrl: the same manager must still serve file URLs, or a
    // blanket refusal would pass unnoticed.
    void readsLocalFiles()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("note.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("local");
        // Closing flushes the buffered bytes to disk, so the reply below reads the whole content.
        file.close();
        QQmlEngine engine;
        EngineSetup::prepare(engine);
        std::unique_ptr<QNetworkReply> reply(engine.networkAccessManager()->get(QNetworkRequest(QUrl::fromLocalFile(file.fileName()))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("local"));
    }

    // Goes through QML's own image loading instead of a direct request, to show that the refusal
    // reaches that path too.
    void remoteImageSourceDoesNotLoad()
    {
        // An Image whose source comes from data that looks like a URL stays empty.
        QQmlEngine engine;
        EngineSetup::prepare(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: \"http://127.0.0.1:9/x.png\" }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        // create() returns null when the QML text does not compile, and the error string then says
        // why.
        QVERIFY2(image, qPrintable(component.errorString()));
        // The warning is expected, and QtTest fails the test if it never arrives. It has to be
        // announced before the event loop runs in the next line.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QML Image: .*")));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 3 /* Image.Error */, 5000);
    }

    // Checks that the C++ accessors hand out the same objects that QML sees as Theme and Motion.
    // Values set from C++ before the component exists must show up in its bindings.
    void singletonsAreTheEnginesOwn()
    {
        QQmlEngine engine;
        EngineSetup::prepare(engine);
        Theme *theme = EngineSetup::theme(engine);
        Motion *motion = EngineSetup::motion(engine);
        QVERIFY(theme);
        QVERIFY(motion);
        QCOMPARE(EngineSetup::theme(engine), theme);
        theme->setDark(true);
        motion->setReduce(true);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Ziru.Design\nQtObject { property bool dark: Theme.dark; property bool reduce: Motion.reduce }", QUrl());
        std::unique_ptr<QObject> reader(component.create());
        QVERIFY2(reader, qPrintable(component.errorString()));
        QCOMPARE(reader->property("dark").toBool(), true);
        QCOMPARE(reader->property("reduce").toBool(), true);
        // The spy starts when reduce is already true. Setting true again emits nothing and setting
        // false emits once, hence a count of 1.
        QSignalSpy reduceChanged(motion, &Motion::reduceChanged);
        motion->setReduce(true);
        motion->setReduce(false);
        QCOMPARE(reduceChanged.count(), 1);
    }

    void paletteFollowsTheSchemeInEveryRole_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("highContrast");
        QTest::addRow("light") << false << false;
        QTest::addRow("dark") << true << false;
        QTest::addRow("dark, increased contrast") << true << true;
    }

    // followTheme is connected before the setters run, so the palette must follow later changes.
    // Where a row's values are already in force, the setters change nothing and followTheme itself
    // must have applied the palette.
    void paletteFollowsTheSchemeInEveryRole()
    {
        // A partial palette leaves the desktop's colours in the controls' own parts,
        // which made white text on light grey in the dark scheme.
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        QQmlEngine engine;
        EngineSetup::prepare(engine);
        EngineSetup::followTheme(engine);
        Theme *theme = EngineSetup::theme(engine);
        QVERIFY(theme);
        theme->setDark(dark);
        theme->setHighContrast(highContrast);
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(palette.color(QPalette::Window), theme->canvas());
        QCOMPARE(palette.color(QPalette::WindowText), theme->primaryInk());
        QCOMPARE(palette.color(QPalette::Text), theme->primaryInk());
        QCOMPARE(palette.color(QPalette::ToolTipText), theme->primaryInk());
        QCOMPARE(palette.color(QPalette::Highlight), theme->accentColor());
        // NoRole sits inside the range of role numbers but stands for no colour, so it is skipped.
        // A failure prints the number of the role that was left unset.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            QVERIFY2(palette.isBrushSet(QPalette::Active, QPalette::ColorRole(role)), qPrintable(QString::number(role)));
        }
        QCOMPARE(QGuiApplication::font().family(), Theme::family());
    }

    void symbolsAreTintedInTheirInk_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("ink");
        QTest::addRow("checkmark in white") << "checkmark" << QColor(Qt::white);
        QTest::addRow("trash in red") << "trash" << QColor(0xD1, 0x3A, 0x33);
        // The strongest pixel here has alpha 128, not 255, so the test must compare with the ink's
        // alpha and not with full opacity.
        QTest::addRow("folder in half-transparent blue") << "folder" << QColor(0x2F, 0x7D, 0xE1, 0x80);
    }

    void symbolsAreTintedInTheirInk()
    {
        QFETCH(QString, key);
        QFETCH(QColor, ink);
        const QImage image = SymbolImageProvider::render(key, QSize(32, 32), ink);
        QCOMPARE(image.size(), QSize(32, 32));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A fully transparent pixel carries no usable colour.
                if (pixel.alpha() == 0)
                    continue;
                // Fully covered pixels carry the ink (give or take premultiplied rounding);
                // edges only fade it.
                if (pixel.alpha() == ink.alpha()) {
                    // Premultiplied storage loses precision at low alpha. A red of 47 at alpha 128
                    // is stored as 24, which reads back as about 47.8, so a difference of 1 is
                    // allowed.
                    QVERIFY(qAbs(pixel.red() - ink.red()) <= 1);
                    QVERIFY(qAbs(pixel.green() - ink.green()) <= 1);
                    QVERIFY(qAbs(pixel.blue() - ink.blue()) <= 1);
                    ++inked;
                }
                // Antialiasing may weaken the ink but must not make a pixel more opaque than the
                // ink itself.
                QVERIFY(pixel.alpha() <= ink.alpha());
            }
        }
        // Without this a blank image would pass, since the loop would have skipped all of its 1024
        // pixels.
        QVERIFY(inked > 10);
    }

    // The id is the ink as eight hex digits, a slash and the symbol key. QImage copies share a
    // cacheKey until one is modified, so equal keys show that the second request returned the
    // first drawing, and a different ink must give a drawing of its own.
    void providerAnswersByUrlAndCaches()
    {
        SymbolImageProvider provider;
        QSize size;
        const QImage first = provider.requestImage(QStringLiteral("ff3b5bdb/checkmark"), &size, QSize(20, 20));
        QCOMPARE(size, QSize(20, 20));
        QVERIFY(!first.isNull());
        const QImage again = provider.requestImage(QStringLiteral("ff3b5bdb/checkmark"), &size, QSize(20, 20));
        QCOMPARE(again.cacheKey(), first.cacheKey());
        const QImage otherInk = provider.requestImage(QStringLiteral("ffffffff/checkmark"), &size, QSize(20, 20));
        QVERIFY(otherInk.cacheKey() != first.cacheKey());
    }

    void unknownOrUnsafeKeysDrawNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addRow("unknown") << "no.such.symbol";
        // The last part, app.mark, is a bundled key on its own, so the row shows that a path in
        // front of it is not simply dropped.
        QTest::addRow("path out of the folder") << "../images/app.mark";
        QTest::addRow("absolute path") << "/etc/passwd";
        QTest::addRow("empty") << "";
    }

    // A rejected key gives an empty resource path and a null image, so callers can test for
    // either.
    void unknownOrUnsafeKeysDrawNothing()
    {
        QFETCH(QString, key);
        QVERIFY(SymbolImageProvider::resourcePath(key).isEmpty());
        QVERIFY(SymbolImageProvider::render(key, QSize(16, 16), Qt::black).isNull());
    }

    void everySymbolTheScreensNameIsBundled()
    {
        // This list is kept by hand, so a symbol newly used by a screen has to be added here to be
        // covered. The first eleven are the symbols that the category rows in tst_Theme expect.
        const QStringList keys{
            "doc.text", "photo", "camera.viewfinder", "film", "music.note", "archivebox",
            "chevron.left.forwardslash.chevron.right", "shippingbox", "folder", "trash", "bolt",
            "exclamationmark", "exclamationmark.triangle", "checkmark", "minus", "xmark", "calendar",
            "line.3.horizontal.decrease", "pause.circle", "lock.fill", "chevron.down", "magnifyingglass",
            "arrow.uturn.backward", "info.circle", "sparkles", "plus", "app.mark", "tray.glyph", "doc", "textformat.abc",
            "desktopcomputer",
        };
        for (const QString &key : keys)
            QVERIFY2(!SymbolImageProvider::resourcePath(key).isEmpty(), qPrintable(key));
        // The licence text must be in the resources beside the symbols.
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/Ziru/Design/symbols/LICENSE")));
    }
};

ZIRU_GUI_TEST_MAIN(tst_EngineSetup)

#include "tst_EngineSetup.moc"
