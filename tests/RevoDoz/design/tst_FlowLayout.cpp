/*
 * Checks a layout that places entries left to right and wraps them into rows, where an entry
 * marked as a fill takes the width left in its row. makeCache stores the natural sizes and the
 * fill flags, and arranging for a width then writes points, assigned widths and the total into
 * that cache. The cache also remembers the width it was arranged for, so asking again with the
 * same width does no work. A change of entries needs a new cache from makeCache.
 */
#include "FlowLayout.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<QSizeF>)
Q_DECLARE_METATYPE(QList<QPointF>)
Q_DECLARE_METATYPE(QList<qreal>)

namespace {

// Spacing 6, line spacing 4: distinct, so a case shows which one was used.
const FlowLayout layout{.spacing = 6, .lineSpacing = 4};

// Builds entries of one common height, so that with the default of 20 the rows start at 0, 24 and
// 48.
QList<QSizeF> widths(std::initializer_list<qreal> list, qreal height = 20)
{
    QList<QSizeF> sizes;
    for (qreal w : list)
        sizes.append(QSizeF(w, height));
    return sizes;
}

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the top left points, the widths handed out and the total size. Assigned
    // widths differ from the natural ones only for fills.
    void arrange_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<QList<bool>>("fills");
        QTest::addColumn<QVariant>("width"); // invalid: left open
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QList<qreal>>("assigned");
        QTest::addColumn<QSizeF>("total");

        QTest::addRow("no entries, a width") << QList<QSizeF>{} << QList<bool>{} << QVariant(300.0)
                                             << QList<QPointF>{} << QList<qreal>{} << QSizeF(0, 0);
        QTest::addRow("no entries, open width") << QList<QSizeF>{} << QList<bool>{} << QVariant()
                                                << QList<QPointF>{} << QList<qreal>{} << QSizeF(0, 0);
        // Two entries end at 190 + 6 + 190 = 386, and a third would end at 582, past 400. It moves
        // to y = 20 + 4 = 24.
        QTest::addRow("open width arranges as 400")
            << widths({190, 190, 190}) << QList<bool>{false, false, false} << QVariant()
            << QList<QPointF>{{0, 0}, {196, 0}, {0, 24}} << QList<qreal>{190, 190, 190} << QSizeF(386, 44);
        QTest::addRow("width 300 wraps the same entries sooner")
            << widths({190, 190, 190}) << QList<bool>{false, false, false} << QVariant(300.0)
            << QList<QPointF>{{0, 0}, {0, 24}, {0, 48}} << QList<qreal>{190, 190, 190} << QSizeF(190, 68);
        // The first entry of a row is placed even when it does not fit, so a width of 0 still
        // ends. The rows start at 0, 10 + 4 = 14 and 14 + 20 + 4 = 38.
        QTest::addRow("width 0: a row each, widest natural width")
            << QList<QSizeF>{{50, 10}, {80, 20}, {30, 10}} << QList<bool>{false, false, false} << QVariant(0.0)
            << QList<QPointF>{{0, 0}, {0, 14}, {0, 38}} << QList<qreal>{50, 80, 30} << QSizeF(80, 48);
        // 50 + 6 + 50 = 106: the limit is inclusive.
        QTest::addRow("right edge exactly on the width stays")
            << widths({50, 50}) << QList<bool>{false, false} << QVariant(106.0)
            << QList<QPointF>{{0, 0}, {56, 0}} << QList<qreal>{50, 50} << QSizeF(106, 20);
        QTest::addRow("one point more wraps")
            << widths({50, 50}) << QList<bool>{false, false} << QVariant(105.0)
            << QList<QPointF>{{0, 0}, {0, 24}} << QList<qreal>{50, 50} << QSizeF(50, 44);
        QTest::addRow("wider than the width: alone, sticking out")
            << widths({40, 150, 30}) << QList<bool>{false, false, false} << QVariant(100.0)
            << QList<QPointF>{{0, 0}, {0, 24}, {0, 48}} << QList<qreal>{40, 150, 30} << QSizeF(150, 68);
        QTest::addRow("fill first in its row takes the width")
            << widths({120}) << QList<bool>{true} << QVariant(200.0)
            << QList<QPointF>{{0, 0}} << QList<qreal>{200} << QSizeF(200, 20);
        QTest::addRow("fill wider than the width keeps its own")
            << widths({120}) << QList<bool>{true} << QVariant(100.0)
            << QList<QPointF>{{0, 0}} << QList<qreal>{120} << QSizeF(120, 20);
        // The fill starts at 100 + 6 = 106 and gets 300 - 106 = 194.
        QTest::addRow("fill after others takes the rest")
            << widths({100, 120}) << QList<bool>{false, true} << QVariant(300.0)
            << QList<QPointF>{{0, 0}, {106, 0}} << QList<qreal>{100, 194} << QSizeF(300, 20);
        QTest::addRow("fill with exactly its width left takes it")
            << widths({100, 120}) << QList<bool>{false, true} << QVariant(226.0)
            << QList<QPointF>{{0, 0}, {106, 0}} << QList<qreal>{100, 120} << QSizeF(226, 20);
        // Only 200 - 106 = 94 would be left, less than the natural 120. The fill wraps and then
        // gets the full 200 as the first in its row.
        QTest::addRow("fill with less left moves to a row of its own")
            << widths({100, 120}) << QList<bool>{false, true} << QVariant(200.0)
            << QList<QPointF>{{0, 0}, {0, 24}} << QList<qreal>{100, 200} << QSizeF(200, 44);
        QTest::addRow("fill moved down but wider than the width")
            << widths({50, 120}) << QList<bool>{false, true} << QVariant(100.0)
            << QList<QPointF>{{0, 0}, {0, 24}} << QList<qreal>{50, 120} << QSizeF(120, 44);
        // The fill uses the row up to its right edge, so the next entry goes to y = 24.
        QTest::addRow("entries after a fill start a new row")
            << widths({100, 50, 30}) << QList<bool>{false, true, false} << QVariant(300.0)
            << QList<QPointF>{{0, 0}, {106, 0}, {0, 24}} << QList<qreal>{100, 194, 30} << QSizeF(300, 44);
        // The total is 100 + 6 + 100 = 206, not the 300 offered. With a fill it would reach the
        // offered width.
        QTest::addRow("without fills the width is the widest row's edge")
            << widths({100, 100, 100}) << QList<bool>{false, false, false} << QVariant(300.0)
            << QList<QPointF>{{0, 0}, {106, 0}, {0, 24}} << QList<qreal>{100, 100, 100} << QSizeF(206, 44);
        // The second row starts below the tallest entry, at 40 + 4 = 44, and ends at 44 + 12 = 56.
        QTest::addRow("a row is as tall as its tallest entry, tops aligned")
            << QList<QSizeF>{{30, 10}, {30, 40}, {30, 10}, {500, 12}} << QList<bool>{false, false, false, false}
            << QVariant(400.0) << QList<QPointF>{{0, 0}, {36, 0}, {72, 0}, {0, 44}}
            << QList<qreal>{30, 30, 30, 500} << QSizeF(500, 56);
        QTest::addRow("fractions are not snapped")
            << QList<QSizeF>{{10.5, 7.25}, {10.25, 3}} << QList<bool>{false, true} << QVariant(40.0)
            << QList<QPointF>{{0, 0}, {16.5, 0}} << QList<qreal>{10.5, 23.5} << QSizeF(40, 7.25);
    }

    void arrange()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(QList<bool>, fills);
        QFETCH(QVariant, width);
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<qreal>, assigned);
        QFETCH(QSizeF, total);

        FlowLayout::Cache cache = FlowLayout::makeCache(sizes, fills);
        const std::optional<qreal> proposal = width.isValid() ? std::optional(width.toReal()) : std::nullopt;
        // sizeThatFits fills the cache as a side effect, so the cache checks below must come after
        // it.
        QCOMPARE(layout.sizeThatFits(proposal, cache), total);
        QCOMPARE(cache.points, points);
        QCOMPARE(cache.widths, assigned);
        // An open width is stored as the 400 it was arranged with. The natural sizes stay
        // untouched, so the cache can be arranged again for another width.
        QCOMPARE(cache.lastWidth, proposal.value_or(400));
        QCOMPARE(cache.sizes, sizes);
    }

    void aNewCacheHasNoArrangement()
    {
        const FlowLayout::Cache cache = FlowLayout::makeCache(widths({10, 20}), {false, true});
        // -1 marks a cache that was not arranged yet. 0 could not serve for that, since it is a
        // width that can be asked for.
        QCOMPARE(cache.lastWidth, -1);
        QVERIFY(cache.points.isEmpty());
        QVERIFY(cache.widths.isEmpty());
        QCOMPARE(cache.total, QSizeF(0, 0));
    }

    // arrange returns true when it computed and false when the stored result still holds. Just the
    // last width is remembered, so going back to 300 after 500 computes again and must give the
    // first result exactly.
    void anArrangementIsKeptPerWidth()
    {
        FlowLayout::Cache cache = FlowLayout::makeCache(widths({100, 100, 100}), {false, false, false});
        QVERIFY(layout.arrange(cache, 300));
        const FlowLayout::Cache first = cache;
        QVERIFY(!layout.arrange(cache, 300));
        QCOMPARE(cache, first);

        QVERIFY(layout.arrange(cache, 500));
        // All three fit in one row: 3 × 100 + 2 × 6 = 312.
        QCOMPARE(cache.total, QSizeF(312, 20));
        QVERIFY(layout.arrange(cache, 300));
        QCOMPARE(cache, first);
    }

    void aRebuiltCacheArrangesAgain()
    {
        FlowLayout::Cache cache = FlowLayout::makeCache(widths({100}), {false});
        QVERIFY(layout.arrange(cache, 300));
        cache = FlowLayout::makeCache(widths({100, 250}), {false, false});
        // The width is the same as before, but the new cache has forgotten it, so the added entry
        // is laid out. 100 + 6 + 250 = 356 exceeds 300, which sends it to the second row.
        QVERIFY(layout.arrange(cache, 300));
        QCOMPARE(cache.points, (QList<QPointF>{{0, 0}, {0, 24}}));
    }
};

QTEST_GUILESS_MAIN(TestFlowLayout)
#include "tst_FlowLayout.moc"
