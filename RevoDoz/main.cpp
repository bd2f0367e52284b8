#include "AppStartup.h"
#include "ApplicationService.h"
#include "EngineSetup.h"
#include "LiveLoginItemService.h"
#include "TidyModel.h"
#include "ViewTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

// The program's QML modules are static: the engine finds them only when imported here.
Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fixed names: the data folder and the log categories never follow the process name.
    QApplication::setApplicationName(QStringLiteral("Ziru"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    QApplication::setOrganizationDomain(QStringLiteral("larkspan.app"));
    QApplication::setDesktopFileName(QStringLiteral("app.larkspan.ziru"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // The installed icon when there is one, so that the desktop shows the same everywhere.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("app.larkspan.ziru"),
                                                 QIcon(QStringLiteral(":/qt/qml/Ziru/Design/images/app.mark.svg"))));
    // Watching and Automatic tidying go on with every window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps your folders tidy."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption background(LiveLoginItemService::backgroundFlag.mid(2),
                                        QStringLiteral("Start without opening a window, as at login."));
    parser.addOption(background);
    const QCommandLineOption quit(QStringLiteral("quit"), QStringLiteral("Quit the running Ziru."));
    parser.addOption(quit);
    parser.process(app);

    const QDBusConnection bus = QDBusConnection::sessionBus();
    ApplicationService instance(bus);
    ApplicationService::Claim claim = instance.claim();
    // An instance that crashed can hold the name until the system has ended it: once it has
    // left without answering, this launch takes its place.
    for (int tries = 1; claim == ApplicationService::Claim::running; ++tries) {
        // A login start has nothing to show.
        if (parser.isSet(background) && !parser.isSet(quit))
            return 0;
        const ApplicationService::Answer answer = parser.isSet(quit) ? ApplicationService::quitRunning(bus)
                                                                     : ApplicationService::activateRunning(bus);
        if (answer == ApplicationService::Answer::answered)
            return 0;
        if (answer == ApplicationService::Answer::silent || tries == 3)
            return 1;
        // Nothing runs any more: there is nothing left to quit.
        if (parser.isSet(quit))
            return 0;
        claim = instance.claim();
    }
    if (parser.isSet(quit))
        return 0;

    // A window comes soon: the fonts load meanwhile.
    if (!parser.isSet(background))
        EngineSetup::warmUpFonts();
    TidyModel::installTranslations(app);
    ViewTexts::installTranslations(app);
    AppStartup startup(bus, instance, parser.isSet(background));
    startup.launchWhenRunning();
    return QApplication::exec();
}
