#include "PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Keeps [start, start + length) inside [low, high]; a span longer than the range starts at low.
int clampSpan(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

std::optional<QPoint> placePopup(const PopupPlacementInput &input)
{
    if (input.compositorPlaces)
        return std::nullopt;

    const QRect anchor = input.trayGeometry.isValid() && !input.trayGeometry.isEmpty()
        ? input.trayGeometry
        : QRect(input.cursor, QSize(1, 1));
    const QRect &screen = input.available;
    const int width = input.popupSize.width();
    const int height = input.popupSize.height();

    // A panel lies outside the available geometry, so where the anchor sits relative to it
    // says which edge the panel is on. An anchor inside it (a cursor, a floating panel) opens
    // towards the larger half of the screen.
    int x = anchor.center().x() - width / 2;
    int y = anchor.center().y() - height / 2;
    if (anchor.bottom() < screen.top()) {
        y = anchor.bottom() + 1 + popupAnchorGap;
    } else if (anchor.top() > screen.bottom()) {
        y = anchor.top() - popupAnchorGap - height;
    } else if (anchor.right() < screen.left()) {
        x = anchor.right() + 1 + popupAnchorGap;
    } else if (anchor.left() > screen.right()) {
        x = anchor.left() - popupAnchorGap - width;
    } else if (anchor.center().y() < screen.center().y()) {
        y = anchor.bottom() + 1 + popupAnchorGap;
    } else {
        y = anchor.top() - popupAnchorGap - height;
    }

    return QPoint(clampSpan(x, width, screen.left(), screen.right()),
                  clampSpan(y, height, screen.top(), screen.bottom()));
}

PopupPlacementInput popupPlacementInput(QSize popupSize, const QRect &trayGeometry, QPoint cursor)
{
    const bool hasTrayGeometry = trayGeometry.isValid() && !trayGeometry.isEmpty();
    QScreen *screen = QGuiApplication::screenAt(hasTrayGeometry ? trayGeometry.center() : cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return {
        .popupSize = popupSize,
        .trayGeometry = trayGeometry,
        .cursor = cursor,
        .available = screen ? screen->availableGeometry() : QRect(),
        .compositorPlaces = QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
    };
}
