#pragma once

// What an assistive technology sees of an item, through Qt's accessibility bridge:
// the tests ask it the way a screen reader would, not through QML's attached object.

#include <QAccessible>
#include <QQuickItem>

namespace AccessibleQueries {

// Presses the item as an assistive technology does; false when it offers no press.
inline bool press(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

inline QString name(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace AccessibleQueries
