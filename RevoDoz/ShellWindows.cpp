#include "ShellWindows.h"

#include "AppModel.h"
#include "AppearanceFade.h"
#include "EngineSetup.h"
#include "LiveAppearance.h"
#include "Motion.h"
#include "OnboardingProgress.h"
#include "PopupWindowController.h"
#include "Preferences.h"
#include "ShellLogging.h"
#include "ShellWindowsFaces.h"
#include "SidebarSelection.h"
#include "Theme.h"
#include "TrayAvailability.h"
#include "TrayController.h"
#include "WindowPresence.h"
#include "WindowPresenceReporter.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// Every window's QML file in the screens module, by identifier.
QString windowFile(const QString &identifier)
{
    if (identifier == AppWindow::main)
        return QStringLiteral("shell/MainWindow.qml");
    if (identifier == AppWindow::onboarding)
        return QStringLiteral("onboarding/OnboardingWindow.qml");
    if (identifier == AppWindow::suggestions)
        return QStringLiteral("settings/OptionalSettingsWindow.qml");
    if (identifier == AppWindow::update)
        return QStringLiteral("shell/UpdateWindow.qml");
    return {};
}

const QString popupFile = QStringLiteral("shell/PopupWindow.qml");

QUrl windowUrl(const QString &file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Screens/") + file);
}

} // namespace

ShellWindows::ShellWindows(AppModel &model, LiveAppearance &appearance, QDBusConnection bus, bool background,
                           QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_appearance(appearance)
{
    EngineSetup::prepare(m_engine);
    EngineSetup::followTheme(m_engine);
    followAppearance();

    // A launch by hand shows a window once the models have started: its types load
    // meanwhile, first thing, so that making it does not wait for them. The preferences
    // are read only as the models start, so the window is guessed from the stage as
    // stored (a wrong guess loads one window's types for nothing and makes the other's
    // wait), and from no tray yet: none is known before the tray is made.
    if (!background) {
        const QString guess = frontFile(true, m_model.preferenceStore().loadOnboarding().stage);
        qCDebug(lcShell, "Types loading ahead for %s", qUtf8Printable(guess));
        m_preload = std::make_unique<QQmlComponent>(&m_engine, windowUrl(guess), QQmlComponent::Asynchronous);
        // So are the first screen's fonts, on this thread: its font cache is the window's.
        m_faces = ShellWindowsFaces::firstScreen();
        QTimer::singleShot(0, this, &ShellWindows::openNextFace);
    }

    connect(m_model.presence(), &WindowPresence::openRequested, this, &ShellWindows::open);
    connect(m_model.presence(), &WindowPresence::visibilityChanged, this, &ShellWindows::windowVisibilityChanged);

    m_availability = new TrayAvailability(bus, background ? TrayAvailability::loginGraceMs : 0, {}, this);
    m_tray = new TrayController(m_availability, this);
    ReviewModel *review = m_model.review();
    Preferences *preferences = m_model.preferences();
    UpdatesModel *updates = m_model.updates();
    m_tray->setWaitingCount(review->pending().size());
    m_tray->setAutoTidy(preferences->autoTidy());
    m_tray->setCanCheckForUpdates(updates->canCheck());
    connect(review, &ReviewModel::pendingChanged, m_tray, [this, review] {
        m_tray->setWaitingCount(review->pending().size());
    });
    connect(preferences, &Preferences::autoTidyChanged, m_tray, [this, preferences] {
        m_tray->setAutoTidy(preferences->autoTidy());
    });
    connect(updates, &UpdatesModel::canCheckChanged, m_tray, [this, updates] {
        m_tray->setCanCheckForUpdates(updates->canCheck());
    });

    connect(m_tray, &TrayController::clicked, this, [this] {
        ensurePopup();
        if (m_popupController)
            m_popupController->toggle(m_tray->iconGeometry());
    });
    connect(m_tray, &TrayController::openRequested, this, [this] { m_model.presence()->open(AppWindow::main); });
    connect(m_tray, &TrayController::reviewRequested, this, [this] { showScreen(Screen::review); });
    connect(m_tray, &TrayController::settingsRequested, this, [this] { showScreen(Screen::settings); });
    connect(m_tray, &TrayController::checkForUpdatesRequested, updates, &UpdatesModel::checkForUpdates);
    connect(m_tray, &TrayController::quitRequested, this, &ShellWindows::quitRequested);
    connect(m_tray, &TrayController::shownChanged, this, [this] {
        if (m_tray->shown())
            ensurePopup();
        for (const QPointer<QQuickWindow> &open : std::as_const(m_windows)) {
            if (open && open->property("hasTray").isValid())
                open->setProperty("hasTray", hasTray());
        }
        Q_EMIT hasTrayChanged();
    });
    connect(m_availability, &TrayAvailability::stateChanged, this, &ShellWindows::trayDecided);
    trayDecided();
}

void ShellWindows::openNextFace()
{
    // One face a turn, so that the models' start is never held up for long; none once a
    // window is made.
    if (m_facesOpened >= m_faces.size())
        return;
    ShellWindowsFaces::open(m_faces.at(m_facesOpened++));
    QTimer::singleShot(0, this, &ShellWindows::openNextFace);
}

ShellWindows::~ShellWindows()
{
    // The reporters tell the presence their windows' last state, then the windows go
    // before the engine that made them. Nothing opens anything meanwhile.
    disconnect(m_model.presence(), nullptr, this, nullptr);
    qDeleteAll(m_reporters);
    m_reporters.clear();
    for (const QPointer<QQuickWindow> &window : std::as_const(m_windows))
        delete window.data();
    delete m_popup.data();
}

bool ShellWindows::hasTray() const
{
    return m_tray && m_tray->shown();
}

QQuickWindow *ShellWindows::window(const QString &identifier) const
{
    return m_windows.value(identifier);
}

void ShellWindows::showScreen(Screen screen)
{
    SidebarSelection::showing(screen).apply(*m_model.navigation(), *m_model.review());
    m_model.presence()->open(AppWindow::main);
}

void ShellWindows::showFront(bool firstLaunch)
{
    if (!m_trayDecided) {
        m_frontWaiting = true;
        m_frontFirstLaunch = m_frontFirstLaunch || firstLaunch;
        return;
    }
    const QString file = frontFile(firstLaunch);
    if (file == windowFile(AppWindow::onboarding)) {
        m_model.presence()->open(AppWindow::onboarding);
        return;
    }
    if (hasTray()) {
        ensurePopup();
        if (m_popupController)
            m_popupController->show(m_tray->iconGeometry());
        return;
    }
    qCInfo(lcShell) << "No tray: opening the main window";
    m_model.presence()->open(AppWindow::main);
}

QString ShellWindows::frontFile(bool firstLaunch) const
{
    return frontFile(firstLaunch, m_model.preferences()->onboarding().stage);
}

QString ShellWindows::frontFile(bool firstLaunch, OnboardingProgress::Stage stage) const
{
    using Stage = OnboardingProgress::Stage;
    // Without a tray the main window would only say it is looking for files, which
    // waits for the set-up: the set-up window is what is going on.
    if ((firstLaunch && stage == Stage::notStarted) || (!hasTray() && stage != Stage::completed))
        return windowFile(AppWindow::onboarding);
    return hasTray() ? popupFile : windowFile(AppWindow::main);
}

void ShellWindows::windowVisibilityChanged(const QString &identifier, bool visible)
{
    if (visible || m_leaving)
        return;
    // The updater's session ended: its window goes with it.
    if (identifier == AppWindow::update) {
        if (QQuickWindow *window = m_windows.value(identifier); window && window->isVisible())
            window->hide();
        return;
    }
    // Set-up done without a tray: the main window is the way back in, so it takes over.
    if (identifier == AppWindow::onboarding && m_trayDecided && !hasTray()
        && m_model.preferences()->onboarding().stage == OnboardingProgress::Stage::completed) {
        WindowPresence *presence = m_model.presence();
        if (!presence->isVisible(AppWindow::main) && !presence->isOpening(AppWindow::main))
            presence->open(AppWindow::main);
    }
}

void ShellWindows::hideAll()
{
    m_leaving = true;
    if (m_popup)
        m_popup->hide();
    for (const QPointer<QQuickWindow> &window : std::as_const(m_windows)) {
        if (window)
            window->hide();
    }
}

void ShellWindows::open(const QString &identifier)
{
    const QString file = windowFile(identifier);
    if (file.isEmpty())
        return;
    QQuickWindow *window = m_windows.value(identifier);
    if (!window) {
        window = create(file);
        if (!window)
            return;
        m_windows.insert(identifier, window);
        // Texts that point at the panel use the wording without one when there is none.
        if (window->property("hasTray").isValid())
            window->setProperty("hasTray", hasTray());
        if (identifier == AppWindow::main) {
            // The start benchmark waits for this line.
            connect(window, &QQuickWindow::frameSwapped, this, [] { qCDebug(lcShell) << "Main window first frame"; },
                    Qt::SingleShotConnection);
        }
        auto *reporter = new WindowPresenceReporter(identifier, *m_model.presence());
        reporter->attach(window);
        m_reporters.insert(identifier, reporter);
    }
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

QQuickWindow *ShellWindows::create(const QString &file)
{
    // Made at once; when the same file is still loading in the background, this waits
    // for that load rather than starting another. The main window's fonts are opened
    // meanwhile: it asks for them as it is made.
    if (file == windowFile(AppWindow::main) && m_preload && m_preload->url() == windowUrl(file) && m_preload->isLoading()) {
        while (m_facesOpened < m_faces.size())
            ShellWindowsFaces::open(m_faces.at(m_facesOpened++));
    }
    QQmlComponent component(&m_engine, windowUrl(file));
    if (m_preload && m_preload->url() == component.url())
        m_preload.reset();
    QObject *object = component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&m_model)}});
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qCCritical(lcShell, "Couldn't make the window %s: %s", qUtf8Printable(file),
                   qUtf8Printable(component.errorString()));
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    // The window's texts hold the faces they use now.
    if (!m_faces.isEmpty()) {
        qCDebug(lcShell) << "Font faces opened before the window was made:" << m_facesOpened << "of" << m_faces.size();
        m_faces.clear();
    }
    if (window->metaObject()->indexOfSignal("quitRequested()") >= 0)
        connect(window, SIGNAL(quitRequested()), this, SIGNAL(quitRequested()));
    return window;
}

void ShellWindows::trayDecided()
{
    if (m_trayDecided || m_availability->state() == TrayAvailability::State::Deciding)
        return;
    m_trayDecided = true;
    if (m_frontWaiting) {
        m_frontWaiting = false;
        showFront(std::exchange(m_frontFirstLaunch, false));
    }
}

void ShellWindows::ensurePopup()
{
    if (m_popup)
        return;
    m_popup = create(popupFile);
    if (!m_popup)
        return;
    m_popupController = new PopupWindowController(m_popup, this);
    connect(m_popupController, &PopupWindowController::openChanged, this, [this] {
        qCDebug(lcShell) << (m_popupController->isOpen() ? "Popup window shown" : "Popup window hidden");
    });
}

void ShellWindows::followAppearance()
{
    Theme *theme = EngineSetup::theme(m_engine);
    Motion *motion = EngineSetup::motion(m_engine);
    if (!theme || !motion)
        return;
    const auto apply = [this, theme, motion] {
        motion->setReduce(m_appearance.reducedMotion());
        theme->setHighContrast(m_appearance.highContrast());
        // The model applies the user's choice to the live appearance and says whether the
        // change should fade: never for the stored choice at launch, nor under Reduce Motion.
        AppearanceFade::apply(*theme, m_appearance.dark(), m_appearance.animated());
    };
    apply();
    connect(&m_appearance, &LiveAppearance::darkChanged, this, apply);
    connect(&m_appearance, &LiveAppearance::highContrastChanged, this, apply);
    connect(&m_appearance, &LiveAppearance::reducedMotionChanged, this, apply);
}
