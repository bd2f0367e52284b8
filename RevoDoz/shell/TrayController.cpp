#include "TrayController.h"

#include "CountTexts.h"
#include "ShellLogging.h"
#include "TrayIconPainter.h"

#include <QAction>
#include <QGuiApplication>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

// The sizes panels ask for; StatusNotifierItem hosts pick from the pixmaps we send.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64};

} // namespace

TrayController::TrayController(TrayAvailability *availability, QObject *parent)
    : QObject(parent)
    , m_availability(availability)
{
    buildMenu();
    connect(m_availability, &TrayAvailability::stateChanged, this, &TrayController::updatePresence);
    updatePresence();
}

TrayController::~TrayController()
{
    delete m_icon;
}

void TrayController::buildMenu()
{
    // Some panels only ever show the menu, so it carries everything the popup leads to.
    const auto add = [this](const QString &text, void (TrayController::*signal)()) {
        QAction *action = m_menu.addAction(text);
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    add(tr("Open %1").arg(QGuiApplication::applicationDisplayName()), &TrayController::openRequested);
    add(tr("Review"), &TrayController::reviewRequested);
    add(tr("Settings…"), &TrayController::settingsRequested);
    //: Button in Settings and the app menu.
    m_checkForUpdates = add(tr("Check for Updates…"), &TrayController::checkForUpdatesRequested);
    m_menu.addSeparator();
    QAction *quit = add(tr("Quit"), &TrayController::quitRequested);
    quit->setMenuRole(QAction::QuitRole);
}

void TrayController::setWaitingCount(qint64 count)
{
    if (m_waitingCount == count)
        return;
    const QString oldTip = toolTip();
    m_waitingCount = count;
    emit waitingCountChanged();
    if (toolTip() != oldTip) {
        if (m_icon)
            m_icon->setToolTip(toolTip());
        emit toolTipChanged();
    }
    updateIcon();
}

void TrayController::setAutoTidy(bool autoTidy)
{
    if (m_autoTidy == autoTidy)
        return;
    m_autoTidy = autoTidy;
    emit autoTidyChanged();
    updateIcon();
}

void TrayController::setWanted(bool wanted)
{
    if (m_wanted == wanted)
        return;
    m_wanted = wanted;
    emit wantedChanged();
    updatePresence();
}

void TrayController::setCanCheckForUpdates(bool canCheck)
{
    if (m_canCheckForUpdates == canCheck)
        return;
    m_canCheckForUpdates = canCheck;
    m_checkForUpdates->setEnabled(canCheck);
    emit canCheckForUpdatesChanged();
}

QString TrayController::toolTip() const
{
    // Also counts in Automatic mode, where the icon draws no number.
    return CountTexts::menuBarAccessibilityLabel(m_waitingCount);
}

QRect TrayController::iconGeometry() const
{
    return m_icon ? m_icon->geometry() : QRect();
}

QIcon TrayController::icon() const
{
    refreshIcon();
    return m_iconImage;
}

void TrayController::updateIcon()
{
    // Drawn only for a tray that shows it, or when asked: a count in the picture loads the
    // whole font stack, a few MB that a session without a tray would carry for nothing.
    if (m_icon && refreshIcon())
        m_icon->setIcon(m_iconImage);
}

bool TrayController::refreshIcon() const
{
    // Redraw only when the picture changes: every new icon is sent over the bus to the panel.
    const QString badge = trayBadgeText(m_waitingCount, m_autoTidy);
    if (!m_iconImage.isNull() && badge == m_badgeText)
        return false;
    m_badgeText = badge;

    // The same picture whatever the application's look: the panel's colour is not ours.
    QIcon icon;
    for (const int size : iconSizes) {
        icon.addPixmap(QPixmap::fromImage(renderTrayIcon({
            .size = size, .devicePixelRatio = 1.0, .waitingCount = m_waitingCount, .autoTidy = m_autoTidy})));
    }
    m_iconImage = icon;
    return true;
}

void TrayController::updatePresence()
{
    const bool show = m_wanted && m_availability->state() == TrayAvailability::State::Available;
    if (show == (m_icon != nullptr))
        return;
    if (show) {
        // Made only now: Qt settles on a tray kind when the first icon is created.
        refreshIcon();
        m_icon = new QSystemTrayIcon(m_iconImage);
        m_icon->setToolTip(toolTip());
        m_icon->setContextMenu(&m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                emit clicked();
        });
        m_icon->show();
        qCDebug(lcShell) << "Tray icon shown";
    } else {
        // Deleted rather than hidden: a new watcher gets a fresh registration.
        delete m_icon;
        m_icon = nullptr;
        qCDebug(lcShell) << "Tray icon removed";
    }
    emit shownChanged();
}
