#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ziru"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    QApplication::setOrganizationDomain(QStringLiteral("larkspan.app"));
    QApplication::setDesktopFileName(QStringLiteral("app.larkspan.ziru"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps your folders tidy."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    // The shell has nothing to show yet: start, then leave the event loop at once.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
