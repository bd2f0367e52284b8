/*
 * Follows the application's windows by identifier and sets the activation policy from what it
 * knows. An opened window is first awaited, then moves to the visible set once setVisible()
 * reports it, so the two sets never overlap. The policy turns regular before a window is asked
 * for, and goes back only when a close leaves both sets empty. Sheets are noted separately and
 * have no say in the policy.
 */
#include "WindowPresence.h"

#include "Logging.h"

#include <algorithm>

namespace {

QString sortedList(const QSet<QString> &identifiers)
{
    // A QSet has no stable order; sorting makes log lines with the same windows read the same.
    QStringList list(identifiers.cbegin(), identifiers.cend());
    std::sort(list.begin(), list.end());
    return list.join(QLatin1Char(','));
}

} // namespace

WindowPresence::WindowPresence(std::shared_ptr<ActivationPolicyControlling> policy, QObject *parent)
    : QObject(parent)
    , m_policy(std::move(policy))
{
    Q_ASSERT(m_policy);
}

QStringList WindowPresence::visibleWindows() const
{
    QStringList list(m_visibleWindows.cbegin(), m_visibleWindows.cend());
    std::sort(list.begin(), list.end());
    return list;
}

bool WindowPresence::isVisible(const QString &identifier) const
{
    return m_visibleWindows.contains(identifier);
}

void WindowPresence::open(const QString &identifier)
{
    open(identifier, [this, identifier] { Q_EMIT openRequested(identifier); });
}

void WindowPresence::open(const QString &identifier, const std::function<void()> &action)
{
    // A window already visible or awaited is not added again, yet the policy and the action below
    // still run, so a repeated open() can raise it.
    if (!m_visibleWindows.contains(identifier) && !m_opening.contains(identifier)) {
        m_opening.insert(identifier);
        qCDebug(lcWindows).noquote() << QStringLiteral("Window %1 opening").arg(identifier);
    }
    // Regular before the window exists and activation after it, so that a window of a
    // tray application can still come to the front.
    m_policy->setRegular(true);
    action();
    m_policy->activate();
}

bool WindowPresence::setVisible(const QString &identifier, bool visible)
{
    bool wasOpening = false;
    if (visible) {
        wasOpening = m_opening.remove(identifier);
        if (wasOpening)
            qCDebug(lcWindows).noquote() << QStringLiteral("Window %1 reported in; no longer opening").arg(identifier);
        if (m_visibleWindows.contains(identifier))
            return wasOpening;
        m_visibleWindows.insert(identifier);
    } else {
        // A sheet does not outlive its window, so this comes before the early return for a window
        // that was not visible.
        m_windowsWithSheet.remove(identifier);
        if (!m_visibleWindows.remove(identifier))
            return false;
    }
    Q_EMIT visibleWindowsChanged();

    qCDebug(lcWindows).noquote() << QStringLiteral("Window %1 %2; open: %3; opening: %4")
                                        .arg(identifier, visible ? QStringLiteral("opened") : QStringLiteral("closed"),
                                             sortedList(m_visibleWindows), sortedList(m_opening));

    // Closing "main" while "update" is still awaited keeps the application regular, because
    // m_opening is not empty.
    if (visible)
        m_policy->setRegular(true);
    else if (m_visibleWindows.isEmpty() && m_opening.isEmpty())
        m_policy->setRegular(false);

    Q_EMIT visibilityChanged(identifier, visible);
    return wasOpening;
}

void WindowPresence::setSheet(const QString &identifier, bool presented)
{
    if (presented) {
        if (m_windowsWithSheet.contains(identifier))
            return;
        m_windowsWithSheet.insert(identifier);
    } else if (!m_windowsWithSheet.remove(identifier)) {
        return;
    }
    qCDebug(lcWindows).noquote() << QStringLiteral("Window %1 %2 a sheet")
                                        .arg(identifier, presented ? QStringLiteral("began") : QStringLiteral("ended"));
}

void WindowPresence::presentUpdate()
{
    open(AppWindow::update, [this] {
        // Moves the identifier from awaited to visible before the signal goes out, so a later
        // report from the shell changes nothing and returns false.
        setVisible(AppWindow::update, true);
        Q_EMIT openRequested(AppWindow::update);
    });
}
