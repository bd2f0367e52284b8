#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

// Places sizes left to right in rows, starting a new row when the next one
// does not fit the width. A fill entry stretches to the end of its row when at
// least its natural width is left there. Pure: FlowRow measures its children
// and places them by what this returns.
struct FlowLayout
{
    // Used when the width is left open, as by an item nobody gave a width.
    static constexpr qreal unspecifiedWidth = 400;

    struct Cache
    {
        QList<QSizeF> sizes{}; // natural size of each entry, in order
        QList<bool> fills{};   // whether each entry fills the rest of its row
        qreal lastWidth = -1; // width of the current arrangement; -1 when none
        QList<QPointF> points{}; // top-leading offset of each entry
        QList<qreal> widths{};   // assigned width of each entry
        QSizeF total{0, 0};      // size of the whole arrangement

        friend bool operator==(const Cache &, const Cache &) = default;
    };

    qreal spacing = 0;     // horizontal gap between neighbours in a row
    qreal lineSpacing = 0; // vertical gap between rows

    // A fresh cache for these entries (sizes and fills have one entry each).
    [[nodiscard]] static Cache makeCache(QList<QSizeF> sizes, QList<bool> fills);

    // Arranges the cache's entries for the width; returns false when the
    // arrangement for that width was already there and was kept.
    bool arrange(Cache &cache, qreal width) const;

    // The arrangement's size for a proposed width (unspecifiedWidth when absent).
    [[nodiscard]] QSizeF sizeThatFits(std::optional<qreal> width, Cache &cache) const;

    friend bool operator==(const FlowLayout &, const FlowLayout &) = default;
};
