/*
 * Turns the children's implicit sizes into the row's implicit size, then gives each child its cell
 * at polish.
 */
#include "EqualWidthRow.h"

EqualWidthRow::EqualWidthRow(QQuickItem *parent)
    : ChildLayoutItem(parent)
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

void EqualWidthRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A resize only moves the cells: the implicit size depends on the children and the spacing, so
    // it is not measured again.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void EqualWidthRow::childrenChanged()
{
    if (m_placing)
        return;
    QList<QSizeF> sizes;
    for (QQuickItem *child : laidOutChildren())
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    // Asking without a width keeps the implicit width independent of the actual one.
    const QSizeF ideal = m_layout.sizeThatFits(std::nullopt, sizes);
    setImplicitSize(ideal.width(), ideal.height());
    polish();
}

void EqualWidthRow::updatePolish()
{
    const QList<QQuickItem *> children = laidOutChildren();
    const QList<QRectF> cells = m_layout.cells(QRectF(0, 0, width(), height()), children.size());
    // setSize can change a child's implicit size, which would call childrenChanged and ask for
    // another polish from inside this one.
    m_placing = true;
    for (qsizetype i = 0; i < children.size(); ++i) {
        children.at(i)->setPosition(cells.at(i).topLeft());
        children.at(i)->setSize(cells.at(i).size());
    }
    m_placing = false;
}
