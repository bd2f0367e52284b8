// The design gallery. Without options it opens a window to browse the pages; with
// --screenshots it renders every page into PNGs and leaves; with --check it draws
// every page once and fails on any QML warning.
#include "EngineSetup.h"
#include "Motion.h"
#include "Theme.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// The design module is linked statically, so its plugin has to be imported by name. This must
// stand outside any namespace.
Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)

namespace {

// Written by the message handler and read at the end of main, where it decides the exit code.
int warningCount = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Counts warnings, critical and fatal messages from any source, not just from QML.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warningCount;
    // An installed handler replaces Qt's own output, so without this line the messages would be
    // lost.
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Lets the scene load and draw: a few turns of the event loop with a frame in between.
void settle(QQuickWindow *window)
{
    // Six rounds with a 40 ms wait each come to roughly a quarter of a second per call. The nested
    // loop keeps events and timers running during the wait, which a plain sleep would not.
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window->requestUpdate();
        QEventLoop loop;
        QTimer::singleShot(40, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ziru-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ziru's design components in every state."));
    parser.addHelpOption();
    const QCommandLineOption darkOption(QStringLiteral("dark"), QStringLiteral("Dark colour scheme."));
    const QCommandLineOption contrastOption(QStringLiteral("high-contrast"), QStringLiteral("Increased contrast."));
    const QCommandLineOption reduceOption(QStringLiteral("reduce-motion"), QStringLiteral("Reduce Motion on."));
    const QCommandLineOption shotsOption(QStringLiteral("screenshots"), QStringLiteral("Render every page into <folder> and quit."),
                                         QStringLiteral("folder"));
    const QCommandLineOption prefixOption(QStringLiteral("prefix"), QStringLiteral("Name prefix of the PNGs."),
                                          QStringLiteral("prefix"), QStringLiteral("light"));
    const QCommandLineOption checkOption(QStringLiteral("check"), QStringLiteral("Draw every page; fail on any QML warning."));
    parser.addOptions({darkOption, contrastOption, reduceOption, shotsOption, prefixOption, checkOption});
    parser.process(app);

    const bool batch = parser.isSet(shotsOption) || parser.isSet(checkOption);
    // Installed before the engine exists, so warnings raised while the QML loads are counted too.
    if (batch)
        qInstallMessageHandler(countWarnings);

    QQmlApplicationEngine engine;
    EngineSetup::prepare(engine);
    EngineSetup::followTheme(engine);
    Theme *theme = EngineSetup::theme(engine);
    Motion *motion = EngineSetup::motion(engine);
    if (!theme || !motion)
        return 1;
    // Set before the load, so the first frame already has the requested scheme.
    theme->setDark(parser.isSet(darkOption));
    theme->setHighContrast(parser.isSet(contrastOption));
    motion->setReduce(parser.isSet(reduceOption));

    // The macro must expand to a string literal: "a,b" gives two pages, and empty parts are
    // dropped.
    const QStringList pages = QStringLiteral(GALLERY_PAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Initial properties apply to objects created later, so this must come before load().
    engine.setInitialProperties({{QStringLiteral("pages"), pages}, {QStringLiteral("bare"), batch}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Gallery/Gallery.qml")));
    // load() returns nothing; an empty list of root objects is how a failure shows.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    if (!batch)
        return QGuiApplication::exec();

    // Empty when only --check is given: the pages are then drawn but not saved.
    const QString folder = parser.value(shotsOption);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    for (int i = 0; i < pages.size(); ++i) {
        window->setProperty("currentIndex", i);
        settle(window);
        // Read only after settling, once the new page has had time to lay itself out. A missing
        // property reads as 0, and the window is then 200 high.
        const int height = window->property("pageHeight").toInt();
        window->resize(window->width(), qMax(200, height));
        // The resize needs another round of drawing, or the grab could show the page at its old
        // size.
        settle(window);
        if (!folder.isEmpty()) {
            const QString file = QDir(folder).filePath(parser.value(prefixOption) + QLatin1Char('-') + pages.at(i) + QStringLiteral(".png"));
            if (!window->grabWindow().save(file)) {
                std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    // Applies to --screenshots as well: the images are written, but any warning still makes the
    // run fail.
    if (warningCount > 0) {
        std::fprintf(stderr, "%d warning(s) while drawing the gallery\n", warningCount);
        return 1;
    }
    return 0;
}
