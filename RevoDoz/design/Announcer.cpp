/*
 * Keeps the last sentence as a property and raises an alert on the region, while the activation
 * observer mirrors whether accessibility is active.
 */
#include "Announcer.h"

Announcer::Announcer(QObject *parent)
    : QObject(parent)
    , m_screenReaderActive(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer()
{
    // Qt keeps a bare pointer to the observer, so it must be withdrawn before this object goes.
    QAccessible::removeActivationObserver(this);
}

void Announcer::setRegion(QQuickItem *region)
{
    if (m_region == region)
        return;
    m_region = region;
    Q_EMIT regionChanged();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_text != text) {
        m_text = text;
        Q_EMIT textChanged();
    }
    // Comes after textChanged, so a name bound to the text is already new when the alert goes out.
    if (m_region && QAccessible::isActive()) {
        QAccessibleEvent event(m_region.data(), QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT announced(text);
}

void Announcer::accessibilityActiveChanged(bool active)
{
    if (m_screenReaderActive == active)
        return;
    m_screenReaderActive = active;
    Q_EMIT screenReaderActiveChanged();
}
