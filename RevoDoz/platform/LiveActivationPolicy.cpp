/*
 * Logs changes of the activation policy and brings the application's main windows to the front on
 * request.
 */
#include "LiveActivationPolicy.h"

#include "PlatformLogging.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

const char *policyName(bool regular)
{
    return regular ? "regular" : "accessory";
}

bool isActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

void LiveActivationPolicy::setRegular(bool regular)
{
    qCDebug(lcWindows, "Activation policy %s (was %s); active: %d", policyName(regular), policyName(m_regular),
            isActive());
    m_regular = regular;
}

void LiveActivationPolicy::activate()
{
    qCDebug(lcWindows, "Activate requested; active: %d", isActive());
    QWindow *focus = QGuiApplication::focusWindow();
    // The window that has focus is left out here and raised after the loop, so it ends up on top.
    // Hidden windows and dialogs tied to another window are skipped.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window != focus && window->transientParent() == nullptr) {
            window->raise();
            window->requestActivate();
        }
    }
    if (focus) {
        focus->raise();
        focus->requestActivate();
    }
}
