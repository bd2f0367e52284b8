// Runs the QML tests in this folder against an application model built on the fakes:
// the module Ziru.Models is imported as a screen imports it, and the model is handed
// in as the singleton Fixture.app of Ziru.Testing.

#include "AppFixtures.h"
#include "TestEnvironment.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)

using namespace AppFixtures;

class ModelsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app CONSTANT)

public:
    [[nodiscard]] AppModel *app() const { return m_app.get(); }

public Q_SLOTS:
    void applicationAvailable() { QStandardPaths::setTestModeEnabled(true); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Qt 6.4 does not yet look for modules under the resource prefix by itself.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

        m_machine = std::make_unique<Machine>();
        write(m_machine->desktop() + QStringLiteral("/report.pdf"), "%PDF");
        // The scan plans an hour ahead: the file is past its minimum age.
        m_machine->scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        m_machine->storePreferences({{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                                     {QStringLiteral("autoTidy"), false}});
        m_app = m_machine->launch();
        if (!QTest::qWaitFor([this] { return m_app->review()->hasScanned() && !m_app->review()->isScanning(); },
                             scanTimeout))
            qFatal("The first scan did not finish");

        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", this);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_machine.reset();
    }

private:
    // Made before the application: nothing reaches the real home folder.
    TestEnvironment m_environment;
    std::unique_ptr<Machine> m_machine;
    std::unique_ptr<AppModel> m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(ModelsModule, ModelsFixture)

#include "ModelsModuleTest.moc"
