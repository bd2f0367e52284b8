/*
 * Breaks entries into rows in a single pass and keeps the result in the caller's cache, beside the
 * sizes it was made from.
 */
#include "FlowLayout.h"

#include <algorithm>

FlowLayout::Cache FlowLayout::makeCache(QList<QSizeF> sizes, QList<bool> fills)
{
    Q_ASSERT(sizes.size() == fills.size());
    return Cache{.sizes = std::move(sizes), .fills = std::move(fills)};
}

bool FlowLayout::arrange(Cache &cache, qreal width) const
{
    // Only the width is compared. After a change of sizes, fills or spacing the caller must start
    // from a fresh cache, or the old arrangement stays.
    if (width == cache.lastWidth && cache.points.size() == cache.sizes.size())
        return false;

    QList<QPointF> points;
    QList<qreal> widths;
    points.reserve(cache.sizes.size());
    widths.reserve(cache.sizes.size());
    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    qreal maxRight = 0;
    for (qsizetype i = 0; i < cache.sizes.size(); ++i) {
        const QSizeF natural = cache.sizes.at(i);
        // The wrap test uses the natural width; the first entry of a row never wraps.
        if (x > 0 && x + natural.width() > width) {
            y += rowHeight + lineSpacing;
            rowHeight = 0;
            x = 0;
        }
        // With width 100 and spacing 10, a fill entry of 40 after one of 30 starts at 40 and gets
        // the remaining 60. The next x is then 110, so the following entry wraps.
        const bool stretches = cache.fills.at(i) && width - x >= natural.width();
        const qreal assigned = stretches ? width - x : natural.width();
        points.append(QPointF(x, y));
        widths.append(assigned);
        x += assigned + spacing;
        rowHeight = std::max(rowHeight, natural.height());
        // x already includes the gap after this entry, which is no part of the total.
        maxRight = std::max(maxRight, x - spacing);
    }
    cache.points = std::move(points);
    cache.widths = std::move(widths);
    cache.lastWidth = width;
    cache.total = QSizeF(maxRight, y + rowHeight);
    return true;
}

QSizeF FlowLayout::sizeThatFits(std::optional<qreal> width, Cache &cache) const
{
    arrange(cache, width.value_or(unspecifiedWidth));
    return cache.total;
}
