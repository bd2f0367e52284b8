/*
 * Works out the sizes and cell rectangles of an equal-width row from plain numbers; it touches no
 * items.
 */
#include "EqualWidthLayout.h"

#include <algorithm>

QSizeF EqualWidthLayout::sizeThatFits(std::optional<qreal> width, const QList<QSizeF> &sizes) const
{
    qreal widest = 0;
    qreal tallest = 0;
    for (const QSizeF &size : sizes) {
        widest = std::max(widest, size.width());
        tallest = std::max(tallest, size.height());
    }
    const auto count = qreal(sizes.size());
    // Three entries, the widest 50, with spacing 10 need 3 * 50 + 2 * 10 = 170. The max keeps an
    // empty row at 0 instead of minus one gap.
    const qreal ideal = count * widest + std::max<qreal>(count - 1, 0) * spacing;
    return QSizeF(width.value_or(ideal), tallest);
}

QList<QRectF> EqualWidthLayout::cells(const QRectF &bounds, qsizetype count) const
{
    QList<QRectF> result;
    if (count <= 0)
        return result;
    // Neither snapped nor clamped: a row narrower than its gaps gives negative cells.
    const qreal cellWidth = (bounds.width() - qreal(count - 1) * spacing) / qreal(count);
    // A width of 170 with three cells and spacing 10 gives cells of 50 at 0, 60 and 120.
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        result.append(QRectF(bounds.left() + qreal(i) * (cellWidth + spacing), bounds.top(), cellWidth,
                             bounds.height()));
    return result;
}
