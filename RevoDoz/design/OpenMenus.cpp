/*
 * Counts open menus and signals when the count leaves or reaches zero.
 */
#include "OpenMenus.h"

OpenMenus::OpenMenus(QObject *parent)
    : QObject(parent)
{
}

void OpenMenus::opened()
{
    if (++m_count == 1)
        emit anyChanged();
}

void OpenMenus::closed()
{
    if (m_count == 0)
        return;
    if (--m_count == 0)
        emit anyChanged();
}
