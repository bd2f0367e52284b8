#include "AppStartup.h"

#include "AppModel.h"
#include "Logging.h"
#include "SidebarSelection.h"
#include "WindowPresence.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

AppStartup::AppStartup(QDBusConnection bus, ApplicationService &instance, bool background, QObject *parent)
    : QObject(parent)
    , m_background(background)
{
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/app.larkspan.ziru");
    AppEnvironment environment = AppEnvironment::standard({});
    // The history and the preferences list the user's file paths: private folders.
    for (const QString &folder : {environment.locations.dataFolder, configFolder}) {
        if (!makePrivateFolder(folder))
            qCWarning(lcModels, "Couldn't create the private folder %s", qUtf8Printable(folder));
    }

    m_live = LiveServices::create(bus, configFolder);
    environment.services = m_live.services;
    m_model = std::make_unique<AppModel>(std::move(environment));

    const QPointer<ReviewModel> review(m_model->review());
    m_live.systemSettings->setBlockedFolders([review] { return review ? review->unreadableFolders().keys() : QStringList(); });
    QCoro::Task<> reading = m_live.desktopAppearance->start();
    Q_UNUSED(reading);

    // The shell's windows and tray load into this engine.
    m_engine = std::make_unique<QQmlApplicationEngine>();

    connect(&instance, &ApplicationService::activated, this, &AppStartup::activate);
    connect(&instance, &ApplicationService::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

AppStartup::~AppStartup()
{
    // The engine's objects may refer to the models: it goes first.
    m_engine.reset();
    m_model.reset();
}

QCoro::Task<> AppStartup::launch()
{
    const QPointer<AppStartup> self(this);
    QCoro::Task<> starting = m_model->start();
    co_await starting;
    if (!self)
        co_return;
    if (!m_background && m_model->preferences()->onboarding().stage == OnboardingProgress::Stage::notStarted)
        m_model->presence()->open(AppWindow::onboarding);

    const QPointer<AppModel> model(m_model.get());
    QCoro::Task<> connecting = m_live.responder->connectActions(
        [model](QList<QUuid> entryIDs) -> QCoro::Task<> {
            if (!model)
                co_return;
            QCoro::Task<> undoing = model->undoFromNotification(std::move(entryIDs));
            co_await undoing;
        },
        [this] { showHistory(); });
    co_await connecting;
}

void AppStartup::showHistory()
{
    SidebarSelection::showing(Screen::history).apply(*m_model->navigation(), *m_model->review());
    m_model->presence()->open(AppWindow::main);
}

void AppStartup::activate()
{
    // Opening raises the window when it is already open.
    m_model->presence()->open(AppWindow::main);
}
