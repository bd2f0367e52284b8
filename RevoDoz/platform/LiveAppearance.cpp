/*
 * Combines the user's mode with the desktop's preference into one dark value, and announces it
 * only when it may have changed for the user.
 */
#include "LiveAppearance.h"

LiveAppearance::LiveAppearance(DesktopAppearance &desktop, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    connect(&m_desktop, &DesktopAppearance::darkChanged, this, &LiveAppearance::desktopDarkChanged);
    connect(&m_desktop, &DesktopAppearance::highContrastChanged, this, &LiveAppearance::highContrastChanged);
    connect(&m_desktop, &DesktopAppearance::reducedMotionChanged, this, &LiveAppearance::reducedMotionChanged);
}

bool LiveAppearance::dark() const
{
    switch (m_mode) {
    case AppearanceMode::light:
        return false;
    case AppearanceMode::dark:
        return true;
    case AppearanceMode::system:
        break;
    }
    return m_desktop.dark();
}

void LiveAppearance::apply(AppearanceMode mode, bool animated)
{
    if (mode == m_mode)
        return;
    // Read before `m_mode` changes, since dark() depends on it. Going from System on a dark
    // desktop to Dark gives true both times, so no signal follows.
    const bool wasDark = dark();
    m_mode = mode;
    if (dark() == wasDark)
        return;
    // Set before the signal, because `animated` is re-read on darkChanged too.
    m_animated = animated && !m_desktop.reducedMotion();
    Q_EMIT darkChanged();
}

void LiveAppearance::desktopDarkChanged()
{
    if (m_mode != AppearanceMode::system)
        return;
    m_animated = !m_desktop.reducedMotion();
    Q_EMIT darkChanged();
}
