/*
 * Measures the children into m_cache, lets FlowLayout arrange them and applies the result at
 * polish. A change of the children, of a fillsRow mark or of a gap goes through childrenChanged,
 * which drops the cache and measures again. A new width keeps the measurements and only
 * rearranges. m_cache and m_measured are filled together and share their indices.
 */
#include "FlowRow.h"

FlowRowAttached::FlowRowAttached(QObject *parent)
    : QObject(parent)
{
}

void FlowRowAttached::setFillsRow(bool fillsRow)
{
    if (fillsRow == m_fillsRow)
        return;
    m_fillsRow = fillsRow;
    Q_EMIT fillsRowChanged();
    // The parent is the object the mark is attached to. If that is no item, or sits in no FlowRow,
    // there is nothing to refresh.
    if (auto *item = qobject_cast<QQuickItem *>(parent()))
        if (auto *row = qobject_cast<FlowRow *>(item->parentItem()))
            row->childrenChanged();
}

FlowRow::FlowRow(QQuickItem *parent)
    : ChildLayoutItem(parent)
{
}

void FlowRow::setSpacing(qreal spacing)
{
    if (spacing == m_layout.spacing)
        return;
    m_layout.spacing = spacing;
    Q_EMIT spacingChanged();
    childrenChanged();
}

void FlowRow::setLineSpacing(qreal lineSpacing)
{
    if (lineSpacing == m_layout.lineSpacing)
        return;
    m_layout.lineSpacing = lineSpacing;
    Q_EMIT lineSpacingChanged();
    childrenChanged();
}

FlowRowAttached *FlowRow::qmlAttachedProperties(QObject *object)
{
    return new FlowRowAttached(object);
}

void FlowRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        refreshImplicitSize();
        polish();
    }
}

void FlowRow::childrenChanged()
{
    // Our own placing sets children's sizes; that is no change of theirs.
    if (m_placing)
        return;
    // Spacing changes need this as well, because arrange would keep an arrangement of the same
    // width.
    m_cacheValid = false;
    refreshImplicitSize();
    polish();
}

qreal FlowRow::arrangementWidth() const
{
    return widthValid() ? width() : FlowLayout::unspecifiedWidth;
}

void FlowRow::refreshImplicitSize()
{
    if (!m_cacheValid) {
        QList<QSizeF> sizes;
        QList<bool> fills;
        m_measured.clear();
        for (QQuickItem *child : laidOutChildren()) {
            sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
            // Passing false creates no attached object for a child that has none; such a child
            // does not fill.
            auto *attached = qobject_cast<FlowRowAttached *>(qmlAttachedPropertiesObject<FlowRow>(child, false));
            fills.append(attached && attached->fillsRow());
            m_measured.append(child);
        }
        m_cache = FlowLayout::makeCache(std::move(sizes), std::move(fills));
        m_cacheValid = true;
    }
    // The open width is tried on a copy, so that m_cache keeps the arrangement for the real width.
    // Two children of 150 with spacing 10 give an implicit width of 310 even when a width of 200
    // puts them in two rows; only the height follows the real width.
    FlowLayout::Cache open = m_cache;
    const QSizeF unspecified = m_layout.sizeThatFits(std::nullopt, open);
    const QSizeF current = m_layout.sizeThatFits(arrangementWidth(), m_cache);
    setImplicitSize(unspecified.width(), current.height());
}

void FlowRow::updatePolish()
{
    if (!m_cacheValid)
        refreshImplicitSize();
    m_layout.arrange(m_cache, arrangementWidth());
    m_placing = true;
    for (qsizetype i = 0; i < m_measured.size(); ++i) {
        QQuickItem *child = m_measured.at(i);
        // A child destroyed since it was measured leaves a null pointer, and its place stays empty
        // until the next measuring.
        if (!child)
            continue;
        const QSizeF natural = m_cache.sizes.at(i);
        child->setPosition(m_cache.points.at(i));
        child->setSize(QSizeF(m_cache.fills.at(i) ? m_cache.widths.at(i) : natural.width(), natural.height()));
    }
    m_placing = false;
}
