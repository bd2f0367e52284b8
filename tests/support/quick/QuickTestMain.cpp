#include "EngineSetup.h"
#include "Theme.h"
#include "TestEnvironment.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)

// Every Quick Test draws the same way on every machine: software scene graph, one
// typeface, one locale, and the engine prepared as the program prepares its own.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QGuiApplication::setFont(Theme::fontFor(Theme::TextStyle::Body));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        EngineSetup::prepare(*engine);
        EngineSetup::followTheme(*engine);
    }

private:
    TestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(ziru, QuickTestSetup)

#include "QuickTestMain.moc"
