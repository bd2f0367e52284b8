#include "EqualWidthRow.h"

EqualWidthRow::EqualWidthRow(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void EqualWidthRow::setSpacing(qreal spacing)
{
    if (spacing == m_layout.spacing)
        return;
    m_layout.spacing = spacing;
    Q_EMIT spacingChanged();
    childrenChanged();
}

void EqualWidthRow::forceLayout()
{
    updatePolish();
}

void EqualWidthRow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &EqualWidthRow::childrenChanged);
        connect(child, &QQuickItem::implicitHeightChanged, this, &EqualWidthRow::childrenChanged);
        connect(child, &QQuickItem::visibleChanged, this, &EqualWidthRow::childrenChanged);
        childrenChanged();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        childrenChanged();
    }
    QQuickItem::itemChange(change, data);
}

void EqualWidthRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void EqualWidthRow::componentComplete()
{
    QQuickItem::componentComplete();
    childrenChanged();
}

QList<QQuickItem *> EqualWidthRow::laidOutChildren() const
{
    QList<QQuickItem *> result;
    const QList<QQuickItem *> items = childItems();
    for (QQuickItem *child : items) {
        // A Repeater shows nothing itself; its delegates are our children.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        result.append(child);
    }
    return result;
}

void EqualWidthRow::childrenChanged()
{
    if (m_placing)
        return;
    QList<QSizeF> sizes;
    for (QQuickItem *child : laidOutChildren())
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    const QSizeF ideal = m_layout.sizeThatFits(std::nullopt, sizes);
    setImplicitSize(ideal.width(), ideal.height());
    polish();
}

void EqualWidthRow::updatePolish()
{
    const QList<QQuickItem *> children = laidOutChildren();
    const QList<QRectF> cells = m_layout.cells(QRectF(0, 0, width(), height()), children.size());
    m_placing = true;
    for (qsizetype i = 0; i < children.size(); ++i) {
        children.at(i)->setPosition(cells.at(i).topLeft());
        children.at(i)->setSize(cells.at(i).size());
    }
    m_placing = false;
}
