/*
 * Checks a layout that gives entries equal widths, in two halves: sizeThatFits computes the space
 * needed and cells divides given bounds. Both are table-driven and need no window. Unless a width
 * is given, the total is the widest entry times the count plus the gaps between them.
 */
#include "EqualWidthLayout.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<QSizeF>)
Q_DECLARE_METATYPE(QList<QRectF>)

class TestEqualWidthLayout : public QObject
{
    Q_OBJECT

private slots:
    void size_data()
    {
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<QList<QSizeF>>("sizes");
        // An invalid QVariant becomes std::nullopt in size(), which keeps "no width given" apart
        // from a width of 0.
        QTest::addColumn<QVariant>("width"); // invalid: left open
        QTest::addColumn<QSizeF>("expected");

        QTest::addRow("nothing, open width") << 8.0 << QList<QSizeF>{} << QVariant() << QSizeF(0, 0);
        QTest::addRow("nothing, a width") << 8.0 << QList<QSizeF>{} << QVariant(120.0) << QSizeF(120, 0);
        QTest::addRow("one entry uses no spacing") << 8.0 << QList<QSizeF>{{70, 30}} << QVariant() << QSizeF(70, 30);
        // 2 × 100 + 8 = 208, and the height is that of the tallest entry, 36.
        QTest::addRow("two entries at the widest's width")
            << 8.0 << QList<QSizeF>{{60, 28}, {100, 36}} << QVariant() << QSizeF(208, 36);
        // 3 × 50 + 2 × 10 = 170.
        QTest::addRow("three entries, two gaps")
            << 10.0 << QList<QSizeF>{{20, 5}, {50, 9}, {40, 7}} << QVariant() << QSizeF(170, 9);
        QTest::addRow("a given width stands, even too narrow")
            << 8.0 << QList<QSizeF>{{60, 28}, {100, 36}} << QVariant(50.0) << QSizeF(50, 36);
    }

    void size()
    {
        QFETCH(qreal, spacing);
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(QVariant, width);
        QFETCH(QSizeF, expected);

        const EqualWidthLayout layout{.spacing = spacing};
        const std::optional<qreal> proposal = width.isValid() ? std::optional(width.toReal()) : std::nullopt;
        QCOMPARE(layout.sizeThatFits(proposal, sizes), expected);
    }

    void cells_data()
    {
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QRectF>>("expected");

        // Three cells share what two gaps of 10 leave of 300, about 93.33 each, and each starts
        // one cell and one gap after the last. The quotient is not exact, but QRectF compares with
        // a tolerance.
        const qreal third = (300.0 - 20.0) / 3.0;
        QTest::addRow("none") << 10.0 << QRectF(0, 0, 300, 30) << 0 << QList<QRectF>{};
        QTest::addRow("one takes the whole bounds")
            << 10.0 << QRectF(5, 7, 120, 30) << 1 << QList<QRectF>{{5, 7, 120, 30}};
        QTest::addRow("three in 300 with spacing 10")
            << 10.0 << QRectF(0, 0, 300, 30) << 3
            << QList<QRectF>{{0, 0, third, 30}, {third + 10, 0, third, 30}, {2 * (third + 10), 0, third, 30}};
        // (208 - 8) / 2 = 100, so the second cell starts at 20 + 100 + 8 = 128.
        QTest::addRow("offset bounds move every cell")
            << 8.0 << QRectF(20, 4, 208, 36) << 2 << QList<QRectF>{{20, 4, 100, 36}, {128, 4, 100, 36}};
        // (50 - 8) / 2 = 21: the gap keeps its 8 and the cells give way.
        QTest::addRow("narrower than the ideal: cells shrink alike")
            << 8.0 << QRectF(0, 0, 50, 36) << 2 << QList<QRectF>{{0, 0, 21, 36}, {29, 0, 21, 36}};
    }

    void cells()
    {
        QFETCH(qreal, spacing);
        QFETCH(QRectF, bounds);
        QFETCH(int, count);
        QFETCH(QList<QRectF>, expected);

        QCOMPARE(EqualWidthLayout{.spacing = spacing}.cells(bounds, count), expected);
    }
};

// The geometry types come from QtCore, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestEqualWidthLayout)
#include "tst_EqualWidthLayout.moc"
