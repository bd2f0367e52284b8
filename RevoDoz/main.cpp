#include "AppStartup.h"
#include "ApplicationService.h"
#include "LiveLoginItemService.h"
#include "TidyModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fixed names: the data folder and the log categories never follow the process name.
    QApplication::setApplicationName(QStringLiteral("Ziru"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    QApplication::setOrganizationDomain(QStringLiteral("larkspan.app"));
    QApplication::setDesktopFileName(QStringLiteral("app.larkspan.ziru"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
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
    const ApplicationService::Claim claim = instance.claim();
    if (parser.isSet(quit))
        return claim == ApplicationService::Claim::running && !ApplicationService::quitRunning(bus) ? 1 : 0;
    switch (claim) {
    case ApplicationService::Claim::running:
        // A login start has nothing to show; any other launch brings the running one forward.
        if (parser.isSet(background))
            return 0;
        return ApplicationService::activateRunning(bus) ? 0 : 1;
    case ApplicationService::Claim::owned:
    case ApplicationService::Claim::noBus:
        break;
    }

    TidyModel::installTranslations(app);
    AppStartup startup(bus, instance, parser.isSet(background));
    QCoro::Task<> launching = startup.launch();
    const int status = QApplication::exec();
    return status;
}
