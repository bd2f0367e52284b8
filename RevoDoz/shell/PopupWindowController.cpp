/*
 * Shows, places and hides one popup window in answer to tray clicks and to the window's own
 * signals. Showing records the anchor, which later height changes reuse to place the window again.
 * Losing activation hides the window and starts a timer that toggle() consults, so the click that
 * closed the popup does not reopen it.
 */
#include "PopupWindowController.h"

#include "PopupPlacement.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// Long enough for a click's press and release to reach us after the deactivation it caused.
constexpr qint64 sameClickMs = 400;

} // namespace

PopupWindowController::PopupWindowController(QWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    Q_ASSERT(window);
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        m_window->setFlags(m_window->flags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(m_window, &QWindow::activeChanged, this, &PopupWindowController::onActiveChanged);
    connect(m_window, &QWindow::visibleChanged, this, &PopupWindowController::openChanged);
    connect(m_window, &QWindow::heightChanged, this, [this] {
        if (isOpen())
            place();
    });
}

void PopupWindowController::toggle(const QRect &trayGeometry)
{
    if (isOpen()) {
        hide();
        return;
    }
    // A click 100 ms after the hide is swallowed and clears the timer, so the next click opens the
    // popup even within the 400 ms.
    if (m_hiddenByDeactivation.isValid() && !m_hiddenByDeactivation.hasExpired(sameClickMs)) {
        m_hiddenByDeactivation.invalidate();
        return;
    }
    show(trayGeometry);
}

void PopupWindowController::show(const QRect &trayGeometry)
{
    if (!m_window)
        return;
    m_hiddenByDeactivation.invalidate();
    m_trayGeometry = trayGeometry;
    // Kept for later placements, so a popup that grows does not follow the pointer.
    m_cursor = QCursor::pos();
    place();
    if (!m_window->isVisible()) {
        // Activation from an earlier showing must not count, or an inactive signal could close the
        // popup before it was ever active.
        m_wasActive = false;
        m_window->show();
    }
    m_window->raise();
    m_window->requestActivate();
}

void PopupWindowController::place()
{
    if (const std::optional<QPoint> topLeft = placePopup(popupPlacementInput(m_window->size(), m_trayGeometry, m_cursor)))
        m_window->setPosition(*topLeft);
}

void PopupWindowController::hide()
{
    if (m_window && m_window->isVisible())
        m_window->hide();
}

void PopupWindowController::onActiveChanged()
{
    if (m_window->isActive()) {
        m_wasActive = true;
        return;
    }
    // A window that never got the activation (a panel that keeps it) stays until closed.
    if (m_wasActive && m_window->isVisible()) {
        // Started before hiding, so the time is already running when listeners hear of the change.
        m_hiddenByDeactivation.start();
        hide();
    }
}
