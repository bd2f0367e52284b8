// The popup window over an application model on a temporary machine with fake services.

#include "AppFixtures.h"
#include "ScreenTestSetup.h"

#include <QQmlEngine>

#include <memory>

// Builds one application model and hands it to QML as the singleton Fixture of Ziru.Testing, whose
// app property the Qt Quick tests read.
class PopupWindowModels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppModel *app READ app CONSTANT)

public:
    PopupWindowModels()
        : m_app(std::make_unique<AppModel>(m_machine.environment()))
    {
    }

    [[nodiscard]] AppModel *app() const { return m_app.get(); }

private:
    // Declared before m_app because the model is built from this machine's environment and must be
    // destroyed first.
    AppFixtures::Machine m_machine;
    std::unique_ptr<AppModel> m_app;
};

class PopupWindowFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override
    {
        m_models = std::make_unique<PopupWindowModels>();
        // Registration takes no ownership, so m_models has to keep the object alive while QML uses
        // it.
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", m_models.get());
    }

private:
    std::unique_ptr<PopupWindowModels> m_models;
};

QUICK_TEST_MAIN_WITH_SETUP(PopupWindow, PopupWindowFixture)

#include "PopupWindowFixture.moc"
