#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// A single row of cells, each as wide as every other, with a fixed gap.
// Pure: EqualWidthRow measures its children and places them by what this returns.
struct EqualWidthLayout
{
    qreal spacing = 0;

    // The row's size: the proposed width when given, else room for every entry
    // at the widest entry's width; the height is the tallest entry's.
    [[nodiscard]] QSizeF sizeThatFits(std::optional<qreal> width, const QList<QSizeF> &sizes) const;

    // The cells for count entries in the bounds, left to right, each the full
    // height of the bounds. Empty when count is 0.
    [[nodiscard]] QList<QRectF> cells(const QRectF &bounds, qsizetype count) const;

    friend bool operator==(const EqualWidthLayout &, const EqualWidthLayout &) = default;
};
