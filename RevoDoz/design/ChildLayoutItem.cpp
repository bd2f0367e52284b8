/*
 * Watches children come, go, resize or change visibility and answers each with childrenChanged;
 * laidOutChildren then tells which of them take up room.
 */
#include "ChildLayoutItem.h"

ChildLayoutItem::ChildLayoutItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChildLayoutItem::forceLayout()
{
    // Calls the polish step directly instead of scheduling it, so the layout is done on return.
    updatePolish();
}

void ChildLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        // Implicit sizes are watched, not width and height, so a layout that sets a child's width
        // does not by that alone call itself again.
        connect(child, &QQuickItem::implicitWidthChanged, this, &ChildLayoutItem::childrenChanged);
        connect(child, &QQuickItem::implicitHeightChanged, this, &ChildLayoutItem::childrenChanged);
        connect(child, &QQuickItem::visibleChanged, this, &ChildLayoutItem::childrenChanged);
        childrenChanged();
    } else if (change == ItemChildRemovedChange) {
        // Without this, a child moved to another parent would go on triggering layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        childrenChanged();
    }
    QQuickItem::itemChange(change, data);
}

void ChildLayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    childrenChanged();
}

QList<QQuickItem *> ChildLayoutItem::laidOutChildren() const
{
    QList<QQuickItem *> result;
    const QList<QQuickItem *> items = childItems();
    for (QQuickItem *child : items) {
        // A Repeater is a child item of its own that shows nothing; its
        // delegates are our children already.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        result.append(child);
    }
    return result;
}
