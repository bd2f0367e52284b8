/*
 * Renders tray icons into images and checks them by their pixels: the badge's text, the presence
 * of badge, digits and plate in their places, and how well the icon stands out from panels of
 * different colours. The helpers compare pixels with the painter's own colour constants and take
 * the badge's place from trayBadgeRect, so the checks follow a change of colour or layout. There
 * are no stored reference pictures; pixel counts are held against thresholds, which leaves room
 * for differences in fonts and antialiasing.
 */
#include "TrayIconPainter.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>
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
    void legibleOnAnyPanel_data();
    void legibleOnAnyPanel();
};

namespace {

bool near(QRgb pixel, QRgb colour, int tolerance = 24)
{
    // Pixels that are not fully opaque do not match, so soft outer edges drop out. The tolerance
    // holds for each channel by itself: with 24, a channel of 200 matches from 176 to 224.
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
    // The painter lays out in logical units while the image has device pixels, hence the scaling.
    // toAlignedRect() rounds outwards, so a left edge at 10.4 becomes 10, and the shrinking then
    // makes it 11.
    const QRectF logical = trayBadgeRect(size, text);
    return QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect().adjusted(1, 1, -1, -1);
}

QImage render(int size, qreal dpr, qint64 count, bool autoTidy)
{
    // Gives all renders one pixel format, so that whole images can be compared with each other.
    return renderTrayIcon({.size = size, .devicePixelRatio = dpr, .waitingCount = count, .autoTidy = autoTidy})
        .convertToFormat(QImage::Format_ARGB32);
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white: each channel is made
// linear before it is weighted.
double luminance(QRgb colour)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The order of the two colours does not matter. Equal colours give 1, black and white give 1.05 /
// 0.05 = 21.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The cap lies between 99 and 100. An empty text stands for no badge, and
// countIsPaintedIntoTheIcon() chooses its checks by it.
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
            // addRow() takes a printf format, so the finished name is passed through %s and not
            // used as the format.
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
    // Digits get the widest tolerance, since their thin strokes blend into the fill around them.
    // `isMark` matches the plate's fill and does so closely.
    const auto isFill = [](QRgb p) { return near(p, trayBadgeFill); };
    const auto isDigit = [](QRgb p) { return near(p, trayBadgeInk, 40); };
    const auto isMark = [](QRgb p) { return near(p, trayPlateFill, 8); };

    const QString text = trayBadgeText(count, autoTidy);
    const QRect whole = image.rect();
    if (text.isEmpty()) {
        // Without a text not one pixel of badge fill may appear, and the image must equal the one
        // for a count of 0, so 7 waiting in Automatic looks like nothing waiting. Requiring more
        // than size * dpr plate pixels, 44 for 22 px at 2.0, rules out a blank image.
        QCOMPARE(countPixels(image, whole, true, isFill), 0);
        QCOMPARE(image, render(size, dpr, 0, false));
        QVERIFY(countPixels(image, whole, true, isMark) > size * dpr);
        return;
    }

    const QRect badge = badgeArea(size, dpr, text);
    const int area = badge.width() * badge.height();
    const int fill = countPixels(image, badge, true, isFill);
    const int digits = countPixels(image, badge, true, isDigit);
    // Both are lower limits: in a badge area of 20 × 12 = 240 pixels, more than 80 must be fill
    // and more than 12 must be digits.
    QVERIFY2(fill > area / 3, qPrintable(QStringLiteral("fill %1 of %2").arg(fill).arg(area)));
    QVERIFY2(digits > area / 20, qPrintable(QStringLiteral("digits %1 of %2").arg(digits).arg(area)));
    // The badge stays in its corner and the mark is still there beside it.
    QCOMPARE(countPixels(image, badge.adjusted(-2, -2, 2, 2), false, isFill), 0);
    // Widening by 2 undoes the shrinking done in badgeArea() and leaves one more pixel around the
    // badge for its soft edge.
    QVERIFY(countPixels(image, badge.adjusted(-2, -2, 2, 2), false, isMark) > size * dpr / 2);
}

void tst_TrayIconPainter::digitsFollowTheCount()
{
    // The same badge shape with other digits inside, and "99+" wider than "1".
    const int size = 32;
    const QImage one = render(size, 1.0, 1, false);
    const QImage seven = render(size, 1.0, 7, false);
    const QImage many = render(size, 1.0, 500, false);

    // Measured for "1" and used for "7" as well, so both masks cover the same pixels and can
    // differ only by what is drawn there.
    const QRect badge = badgeArea(size, 1.0, QStringLiteral("1"));
    const auto digitMask = [&](const QImage &image) {
        QList<bool> mask;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                mask.append(near(image.pixel(x, y), trayBadgeInk, 40));
        return mask;
    };
    QVERIFY(digitMask(one) != digitMask(seven));

    // From the badge's left edge to the icon's right edge (the mark beside it is white too).
    const auto fillWidth = [](const QImage &image) {
        // Scans one row a quarter of the height above the bottom, row 24 of 32, from the left
        // until it meets the badge's fill. The result is 0 if the row has none.
        const int row = image.height() - image.height() / 4;
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixel(x, row), trayBadgeFill))
                return image.width() - x;
        }
        return 0;
    };
    QVERIFY2(fillWidth(many) > fillWidth(one),
             qPrintable(QStringLiteral("99+ %1, 1 %2").arg(fillWidth(many)).arg(fillWidth(one))));
}

void tst_TrayIconPainter::legibleOnAnyPanel_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("count");
    for (const int size : {16, 22, 32, 48}) {
        for (const qint64 count : {0, 1, 42, 120})
            QTest::addRow("%d px, %lld waiting", size, count) << size << count;
    }
}

void tst_TrayIconPainter::legibleOnAnyPanel()
{
    // The panel may be GNOME's black bar, a dark grey, a light grey or white: the icon's outline
    // (its opaque pixels along the edge of its shape, away from the badge) must stand out 3:1
    // from each, and the mark must stand out 3:1 from the plate it sits on.
    QFETCH(int, size);
    QFETCH(qint64, count);
    const QImage image = render(size, 1.0, count, false);
    // The badge, its transparent ring and the edge that ring cuts into the plate.
    const int reach = std::max(1, size / 16) + 4;
    // The adjustment by 1 undoes the shrinking in badgeArea(), so `pill` holds the whole badge.
    // `reach` then widens it by 5 pixels at sizes 16 and 22, by 6 at 32 and by 7 at 48.
    const QRect pill = badgeArea(size, 1.0, trayBadgeText(count, false)).adjusted(-1, -1, 1, 1);
    const QRect badge = pill.adjusted(-reach, -reach, reach, reach);
    // Looks at the pixel and its eight neighbours. A place outside the image counts as
    // transparent, so a shape that touches the image's border has an edge there too.
    const auto nearTheEdge = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (!image.rect().contains(p) || qAlpha(image.pixel(p)) < 255)
                    return true;
            }
        }
        return false;
    };
    QList<QRgb> outline;
    int mark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 255 || pill.contains(x, y))
                continue;
            // An opaque pixel outside the pill goes one of three ways. On the shape's edge it
            // belongs to the outline, unless it is close to the badge, where it is dropped because
            // the edge there comes from the ring. Further inside it counts towards the mark if it
            // stands out from the plate.
            if (nearTheEdge(x, y)) {
                if (!badge.contains(x, y))
                    outline.append(pixel);
            } else if (contrast(pixel, trayPlateFill) >= 3.0) {
                ++mark;
            }
        }
    }
    // Without a badge the whole outline shows; a badge covers much of a small icon.
    if (count == 0)
        QVERIFY2(outline.size() > size, qPrintable(QStringLiteral("outline of %1 pixels").arg(outline.size())));
    // The two greys set the tightest limits. Their luminances are about 0.030 and 0.914, so an
    // outline pixel has to lie between about 0.19 and 0.27; black alone would allow anything from
    // 0.10 up and white anything up to 0.30. With a badge no minimum number of outline pixels is
    // asked for, so those that remain are checked.
    for (const QRgb panel : {qRgb(0x00, 0x00, 0x00), qRgb(0x30, 0x30, 0x30), qRgb(0xF6, 0xF5, 0xF4), qRgb(0xFF, 0xFF, 0xFF)}) {
        for (const QRgb pixel : std::as_const(outline)) {
            QVERIFY2(contrast(pixel, panel) >= 3.0, qPrintable(QStringLiteral("%1 on a #%2 panel: %3:1")
                                                                  .arg(QColor(pixel).name(), QString::number(panel & 0xFFFFFF, 16))
                                                                  .arg(contrast(pixel, panel), 0, 'f', 2)));
        }
    }
    QVERIFY(contrast(trayMarkInk, trayPlateFill) >= 3.0);
    // Asks for at least 8 pixels at size 16 and 24 at size 48, and only without a badge, which may
    // hide part of the mark.
    if (count == 0)
        QVERIFY2(mark >= size / 2, qPrintable(QStringLiteral("%1 pixels of the mark stand out from the plate").arg(mark)));
}

// Drawing the digits needs fonts, which Qt provides only once a QGuiApplication exists; this main
// creates one.
QTEST_MAIN(tst_TrayIconPainter)
#include "tst_TrayIconPainter.moc"
