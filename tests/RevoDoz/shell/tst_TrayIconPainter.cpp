#include "TrayIconPainter.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>

class tst_TrayIconPainter : public QObject
{
    Q_OBJECT

private slots:
    void badgeText_data();
    void badgeText();
    void countIsPaintedIntoTheIcon_data();
    void countIsPaintedIntoTheIcon();
    void digitsFollowTheCount();
    void markTakesTheInk_data();
    void markTakesTheInk();
};

namespace {

bool near(QRgb pixel, QRgb colour, int tolerance = 24)
{
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qRed(colour)) <= tolerance
        && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Pixels of `image` inside (or, with `inside` false, outside) `area` that match.
int countPixels(const QImage &image, const QRect &area, bool inside, const std::function<bool(QRgb)> &match)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (area.contains(x, y) == inside && match(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

// The badge's rectangle in device pixels, shrunk by one so antialiased edges do not count.
QRect badgeArea(int size, qreal dpr, const QString &text)
{
    const QRectF logical = trayBadgeRect(size, text);
    return QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect().adjusted(1, 1, -1, -1);
}

QImage render(int size, qreal dpr, qint64 count, bool autoTidy, QColor ink = Qt::black)
{
    return renderTrayIcon({.size = size, .devicePixelRatio = dpr, .waitingCount = count,
                           .autoTidy = autoTidy, .ink = ink})
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void tst_TrayIconPainter::badgeText_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("autoTidy");
    QTest::addColumn<QString>("expected");

    QTest::addRow("nothing waiting") << qint64(0) << false << QString();
    QTest::addRow("one") << qint64(1) << false << QStringLiteral("1");
    QTest::addRow("two digits") << qint64(42) << false << QStringLiteral("42");
    QTest::addRow("largest shown") << qint64(99) << false << QStringLiteral("99");
    QTest::addRow("one more than shown") << qint64(100) << false << QStringLiteral("99+");
    QTest::addRow("far more") << qint64(123456) << false << QStringLiteral("99+");
    QTest::addRow("Automatic hides the count") << qint64(5) << true << QString();
    QTest::addRow("Automatic with nothing waiting") << qint64(0) << true << QString();
    QTest::addRow("a negative count shows nothing") << qint64(-3) << false << QString();
}

void tst_TrayIconPainter::badgeText()
{
    QFETCH(qint64, count);
    QFETCH(bool, autoTidy);
    QFETCH(QString, expected);
    QCOMPARE(trayBadgeText(count, autoTidy), expected);
}

void tst_TrayIconPainter::countIsPaintedIntoTheIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("autoTidy");

    for (const int size : {22, 32}) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QString at = QStringLiteral(" at %1 px × %2").arg(size).arg(dpr);
            QTest::addRow("%s", qPrintable(QStringLiteral("0") + at)) << size << dpr << qint64(0) << false;
            QTest::addRow("%s", qPrintable(QStringLiteral("1") + at)) << size << dpr << qint64(1) << false;
            QTest::addRow("%s", qPrintable(QStringLiteral("250") + at)) << size << dpr << qint64(250) << false;
            QTest::addRow("%s", qPrintable(QStringLiteral("7 in Automatic") + at)) << size << dpr << qint64(7) << true;
        }
    }
}

void tst_TrayIconPainter::countIsPaintedIntoTheIcon()
{
    QFETCH(int, size);
    QFETCH(qreal, dpr);
    QFETCH(qint64, count);
    QFETCH(bool, autoTidy);

    const QImage image = render(size, dpr, count, autoTidy);
    QCOMPARE(image.size(), QSize(qCeil(size * dpr), qCeil(size * dpr)));
    const auto isFill = [](QRgb p) { return near(p, trayBadgeFill); };
    const auto isDigit = [](QRgb p) { return near(p, trayBadgeInk, 40); };
    const auto isMark = [](QRgb p) { return qAlpha(p) == 255 && qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; };

    const QString text = trayBadgeText(count, autoTidy);
    const QRect whole = image.rect();
    if (text.isEmpty()) {
        QCOMPARE(countPixels(image, whole, true, isFill), 0);
        QCOMPARE(countPixels(image, whole, true, isDigit), 0);
        QVERIFY(countPixels(image, whole, true, isMark) > size * dpr);
        return;
    }

    const QRect badge = badgeArea(size, dpr, text);
    const int area = badge.width() * badge.height();
    const int fill = countPixels(image, badge, true, isFill);
    const int digits = countPixels(image, badge, true, isDigit);
    QVERIFY2(fill > area / 3, qPrintable(QStringLiteral("fill %1 of %2").arg(fill).arg(area)));
    QVERIFY2(digits > area / 20, qPrintable(QStringLiteral("digits %1 of %2").arg(digits).arg(area)));
    // The badge stays in its corner and the mark is still there beside it.
    QCOMPARE(countPixels(image, badge.adjusted(-2, -2, 2, 2), false, isFill), 0);
    QVERIFY(countPixels(image, badge.adjusted(-2, -2, 2, 2), false, isMark) > size * dpr / 2);
}

void tst_TrayIconPainter::digitsFollowTheCount()
{
    // The same badge shape with other digits inside, and "99+" wider than "1".
    const int size = 32;
    const QImage one = render(size, 1.0, 1, false);
    const QImage seven = render(size, 1.0, 7, false);
    const QImage many = render(size, 1.0, 500, false);

    const QRect badge = badgeArea(size, 1.0, QStringLiteral("1"));
    const auto digitMask = [&](const QImage &image) {
        QList<bool> mask;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                mask.append(near(image.pixel(x, y), trayBadgeInk, 40));
        return mask;
    };
    QVERIFY(digitMask(one) != digitMask(seven));

    const auto fillWidth = [](const QImage &image) {
        const int row = image.height() - image.height() / 4;
        int width = 0;
        for (int x = 0; x < image.width(); ++x)
            width += near(image.pixel(x, row), trayBadgeFill) || near(image.pixel(x, row), trayBadgeInk, 40);
        return width;
    };
    QVERIFY2(fillWidth(many) > fillWidth(one),
             qPrintable(QStringLiteral("99+ %1, 1 %2").arg(fillWidth(many)).arg(fillWidth(one))));
}

void tst_TrayIconPainter::markTakesTheInk_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addRow("dark panel text") << QColor(Qt::white);
    QTest::addRow("light panel text") << QColor(0x20, 0x20, 0x20);
    QTest::addRow("any colour") << QColor(0x10, 0x80, 0xE0);
}

void tst_TrayIconPainter::markTakesTheInk()
{
    QFETCH(QColor, ink);
    const QImage image = render(24, 1.0, 0, false, ink);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            ++opaque;
            QVERIFY2(near(p, ink.rgb(), 2), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(opaque > 24);
}

QTEST_MAIN(tst_TrayIconPainter)
#include "tst_TrayIconPainter.moc"
