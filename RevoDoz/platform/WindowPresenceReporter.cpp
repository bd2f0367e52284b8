/*
 * Turns the events and signals of one QWindow into visibility and sheet reports under a fixed
 * identifier. attach wires the window up, and nearly every later change ends in refresh, which
 * reads the window afresh instead of trusting the event. Closing and destruction are reported
 * directly, because the window's own state is not yet, or no longer, usable then. m_hasSheet
 * remembers the last sheet report so that refresh can repeat it.
 */
#include "WindowPresenceReporter.h"

#include "PlatformLogging.h"
#include "WindowPresence.h"

#include <QEvent>
#include <QGuiApplication>

WindowPresenceReporter::WindowPresenceReporter(QString identifier, WindowPresence &presence, QObject *parent)
    : QObject(parent)
    , m_identifier(std::move(identifier))
    , m_presence(presence)
{
}

WindowPresenceReporter::~WindowPresenceReporter()
{
    if (m_window) {
        refresh();
        m_window->removeEventFilter(this);
        m_window->disconnect(this);
        if (m_hasSheet)
            m_presence.setSheet(m_identifier, false);
    } else {
        m_presence.setVisible(m_identifier, false);
    }
}

void WindowPresenceReporter::attach(QWindow *window)
{
    // Also covers null while no window is attached: nothing is reported then.
    if (window == m_window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->disconnect(this);
        m_presence.setSheet(m_identifier, false);
    }
    m_awaitsOrderIn = false;
    m_hasSheet = false;
    m_window = window;
    if (!window) {
        qCDebug(lcWindows, "Window %s: content left its window", qUtf8Printable(m_identifier));
        m_presence.setVisible(m_identifier, false);
        return;
    }
    window->installEventFilter(this);
    connect(window, &QWindow::visibilityChanged, this, &WindowPresenceReporter::refresh);
    connect(window, &QWindow::windowStateChanged, this, &WindowPresenceReporter::refresh);
    connect(window, &QObject::destroyed, this, &WindowPresenceReporter::windowGone);
    // The branch above runs only while an earlier window still lives; this clears the sheet for a
    // first window too, and after one that was destroyed.
    m_presence.setSheet(m_identifier, false);
    refresh();
}

void WindowPresenceReporter::setSheet(bool presented)
{
    m_hasSheet = presented;
    m_presence.setSheet(m_identifier, presented);
}

// Watches without consuming: the event goes on to the base class, which lets the window handle it.
bool WindowPresenceReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Close:
            // Closing only hides our windows; report it at once.
            qCDebug(lcWindows, "Window %s: will close", qUtf8Printable(m_identifier));
            // The filter runs before the window handles the event, so isVisible() can still be
            // true and refresh would report it as shown. Setting m_awaitsOrderIn here keeps the
            // refresh on the following Hide from logging the wait again.
            m_presence.setVisible(m_identifier, false);
            m_awaitsOrderIn = true;
            break;
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
            refresh();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPresenceReporter::refresh()
{
    if (!m_window)
        return;
    // A minimised window stays visible to Qt: it is still the user's open window.
    const bool visible = m_window->isVisible();
    // Reported on every call, changed or not; the result says whether this window was awaited.
    const bool awaited = m_presence.setVisible(m_identifier, visible);
    if (awaited && QGuiApplication::applicationState() != Qt::ApplicationActive) {
        qCDebug(lcWindows, "Window %s: front-ordered, app not active", qUtf8Printable(m_identifier));
        m_window->raise();
        m_window->requestActivate();
    }
    if (visible) {
        if (m_awaitsOrderIn) {
            m_awaitsOrderIn = false;
            qCDebug(lcWindows, "Window %s: ordered in", qUtf8Printable(m_identifier));
        }
        m_presence.setSheet(m_identifier, m_hasSheet);
    } else if (!m_awaitsOrderIn) {
        m_awaitsOrderIn = true;
        qCDebug(lcWindows, "Window %s: awaiting order-in", qUtf8Printable(m_identifier));
    }
}

// Runs from QObject's destructor, when the QWindow part is already gone, so it touches only our
// own state. refresh would not do here: without a window it returns before reporting.
void WindowPresenceReporter::windowGone()
{
    m_window = nullptr;
    m_awaitsOrderIn = false;
    m_hasSheet = false;
    m_presence.setVisible(m_identifier, false);
}
