/*
 * Checks the position that placePopup computes for a popup from its size, the tray icon's
 * rectangle, the cursor and the usable part of the screen. The first test runs a table of worked
 * cases, the second sweeps the cursor over a grid and checks rules that must hold at each point,
 * and the last covers the case in which no position is given. No window, real screen or event loop
 * takes part: the input is plain geometry, which is why a main without an application object is
 * enough.
 */
#include "PopupPlacement.h"

#include <QTest>

class tst_PopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesNextToAnchor_data();
    void placesNextToAnchor();
    void staysOnScreenWhereverTheCursorIs();
    void compositorPlacesOnWayland();
};

namespace {

const QSize popup(360, 480);
// A 1920 × 1080 screen with a 32-pixel panel at the top, bottom, left or right.
const QRect topPanel(0, 32, 1920, 1048);
// The strip left out is 40 pixels high here (y 1040 to 1079) and 48 pixels wide for the two side
// panels; the clamped positions in the table depend on it.
const QRect bottomPanel(0, 0, 1920, 1040);
const QRect leftPanel(48, 0, 1872, 1080);
const QRect rightPanel(0, 0, 1872, 1080);
const QRect noPanel(0, 0, 1920, 1080);

} // namespace

void tst_PopupPlacement::placesNextToAnchor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("tray");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QPoint farCursor(5, 1070);  // must not matter while the tray gives a geometry
    // The popup is centred on the anchor, kept 6 pixels away from it and then clamped to the
    // available area. This icon spans x 900 to 923, so its centre is 911 and 911 - 180 = 731; it
    // ends just before y 28, and 28 + 6 = 34.
    QTest::addRow("top panel, icon mid-screen: centred below it")
        << popup << QRect(900, 4, 24, 24) << farCursor << topPanel << QPoint(731, 34);
    // Centred, the popup would start at 1891 - 180 = 1711; the last x that fits is 1920 - 360 =
    // 1560.
    QTest::addRow("top panel, icon at the right end: pulled left onto the screen")
        << popup << QRect(1880, 4, 24, 24) << farCursor << topPanel << QPoint(1560, 34);
    QTest::addRow("top panel, icon at the left end: pushed right onto the screen")
        << popup << QRect(4, 4, 24, 24) << farCursor << topPanel << QPoint(0, 34);
    // 1048 - 6 - 480 = 562 would let the popup reach into the panel, so it moves up to 1040 - 480
    // = 560.
    QTest::addRow("bottom panel: above the icon, clear of the panel")
        << popup << QRect(900, 1048, 24, 24) << farCursor << bottomPanel << QPoint(731, 560);
    QTest::addRow("bottom panel, icon in the corner: above and pulled left")
        << popup << QRect(1890, 1050, 24, 24) << farCursor << bottomPanel << QPoint(1560, 560);
    // Beside a side panel the gap runs along x: 36 + 6 = 42 still lies in the panel, so the
    // available left edge, 48, wins. Along y the popup is centred: 511 - 240 = 271.
    QTest::addRow("left panel: right of the icon, at the screen's edge")
        << popup << QRect(12, 500, 24, 24) << farCursor << leftPanel << QPoint(48, 271);
    QTest::addRow("left panel, icon at the bottom: kept above the screen's bottom")
        << popup << QRect(12, 1050, 24, 24) << farCursor << leftPanel << QPoint(48, 600);
    QTest::addRow("right panel: left of the icon, clear of the panel")
        << popup << QRect(1884, 500, 24, 24) << farCursor << rightPanel << QPoint(1512, 271);
    QTest::addRow("right panel, icon at the top: kept below the screen's top")
        << popup << QRect(1884, 2, 24, 24) << farCursor << rightPanel << QPoint(1512, 0);
    // The cursor acts as an anchor of one pixel: 10 + 1 + 6 = 17 lies under the panel, so the
    // popup starts at 32.
    QTest::addRow("empty geometry: below the cursor on the top panel")
        << popup << QRect() << QPoint(1000, 10) << topPanel << QPoint(820, 32);
    QTest::addRow("zero-sized geometry counts as empty")
        << popup << QRect(300, 300, 0, 0) << QPoint(1000, 1060) << bottomPanel << QPoint(820, 560);
    QTest::addRow("cursor in the lower half of the screen: above it")
        << popup << QRect() << QPoint(500, 900) << noPanel << QPoint(320, 414);
    QTest::addRow("cursor in the top left corner: below it, inside the screen")
        << popup << QRect() << QPoint(5, 5) << noPanel << QPoint(0, 12);
    QTest::addRow("cursor in the bottom right corner: above it, inside the screen")
        << popup << QRect() << QPoint(1919, 1079) << noPanel << QPoint(1560, 593);
    QTest::addRow("second screen to the right: clamped to that screen")
        << popup << QRect() << QPoint(3190, 1020) << QRect(1920, 0, 1280, 1024) << QPoint(2840, 534);
    QTest::addRow("second screen to the left, at negative coordinates")
        << popup << QRect() << QPoint(-1270, 10) << QRect(-1280, 0, 1280, 1024) << QPoint(-1280, 17);
    // The popup cannot fit either way, so the left and top limits have to win over the right and
    // bottom ones.
    QTest::addRow("popup larger than the screen: its top left corner at the screen's")
        << QSize(1000, 700) << QRect(700, 4, 24, 24) << farCursor << QRect(0, 32, 800, 568) << QPoint(0, 32);
}

void tst_PopupPlacement::placesNextToAnchor()
{
    QFETCH(QSize, size);
    QFETCH(QRect, tray);
    QFETCH(QPoint, cursor);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);

    const std::optional<QPoint> placed = placePopup({
        .popupSize = size, .trayGeometry = tray, .cursor = cursor, .available = available});
    QVERIFY(placed);
    QCOMPARE(*placed, expected);
}

void tst_PopupPlacement::staysOnScreenWhereverTheCursorIs()
{
    // The popup never overlaps the anchor's pixel and never leaves the screen.
    const QRect available(0, 32, 1920, 1048);
    // The grid also takes in cursors outside the available area, such as x = -50 or y = 0 in the
    // panel's strip. The popup must still fit the screen then, but only a cursor inside the area
    // has to stay uncovered.
    for (int x = -50; x <= 1970; x += 37) {
        for (int y = 0; y <= 1100; y += 29) {
            const QPoint cursor(x, y);
            const std::optional<QPoint> placed = placePopup({
                .popupSize = popup, .trayGeometry = {}, .cursor = cursor, .available = available});
            QVERIFY(placed);
            const QRect window(*placed, popup);
            QVERIFY2(available.contains(window), qPrintable(QStringLiteral("cursor %1,%2").arg(x).arg(y)));
            if (available.contains(cursor))
                QVERIFY2(!window.contains(cursor), qPrintable(QStringLiteral("cursor %1,%2").arg(x).arg(y)));
        }
    }
}

// The input has a usable tray geometry, so the empty result can come only from compositorPlaces.
void tst_PopupPlacement::compositorPlacesOnWayland()
{
    QCOMPARE(placePopup({.popupSize = popup, .trayGeometry = QRect(900, 4, 24, 24), .cursor = {},
                         .available = topPanel, .compositorPlaces = true}),
             std::nullopt);
}

QTEST_APPLESS_MAIN(tst_PopupPlacement)
#include "tst_PopupPlacement.moc"
