#include "AppStartup.h"

#include "AppModel.h"
#include "Logging.h"
#include "QuitSequence.h"
#include "ShellWindows.h"
#include "WindowPresence.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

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

    m_quitting = std::make_unique<QuitSequence>(*m_model->review(), m_model->engine(), *m_model->rules());
    connect(m_quitting.get(), &QuitSequence::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    m_windows = std::make_unique<ShellWindows>(*m_model, *m_live.appearance, bus, background);
    connect(m_windows.get(), &ShellWindows::quitRequested, this, &AppStartup::quit);

    connect(&instance, &ApplicationService::activated, this, &AppStartup::activate);
    connect(&instance, &ApplicationService::quitRequested, this, &AppStartup::quit);
}

AppStartup::~AppStartup()
{
    // The windows may refer to the models: they go first.
    m_windows.reset();
    m_quitting.reset();
    m_model.reset();
}

void AppStartup::launchWhenRunning()
{
    QTimer::singleShot(0, this, [this] { QCoro::connect(launch(), this, [] {}); });
}

QCoro::Task<> AppStartup::launch()
{
    const QPointer<AppStartup> self(this);
    QCoro::Task<> starting = m_model->start();
    co_await starting;
    if (!self)
        co_return;
    m_started = true;
    // A launch from the application list while no instance ran comes as a login start
    // followed by the desktop's activation: a launch by hand all the same.
    if (!m_background || m_activatedEarly)
        m_windows->showFront(true);

    const QPointer<AppModel> model(m_model.get());
    QCoro::Task<> connecting = m_live.responder->connectActions(
        [model](QList<QUuid> entryIDs) -> QCoro::Task<> {
            if (!model)
                co_return;
            QCoro::Task<> undoing = model->undoFromNotification(std::move(entryIDs));
            co_await undoing;
        },
        [self] {
            if (self)
                self->m_windows->showScreen(Screen::history);
        });
    co_await connecting;
}

void AppStartup::quit()
{
    if (m_quitting->isQuitting())
        return;
    qCInfo(lcModels, "Quitting once the work in flight is done");
    m_windows->hideAll();
    m_quitting->quit();
}

void AppStartup::activate()
{
    // Before the model has started, what to show is not known yet: the launch shows it.
    if (!m_started) {
        m_activatedEarly = true;
        return;
    }
    m_windows->showFront(false);
}
