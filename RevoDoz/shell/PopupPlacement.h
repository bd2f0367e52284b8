#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the popup window opens: next to the tray icon, on the side facing away from the
// panel, or next to the cursor when the tray does not say where its icon is.
struct PopupPlacementInput
{
    QSize popupSize;
    // The icon's geometry as the tray reports it; empty when unknown (StatusNotifierItem hosts
    // usually do not tell).
    QRect trayGeometry;
    QPoint cursor;
    // The available geometry of the screen that holds the anchor (panels excluded).
    QRect available;
    // Wayland: clients cannot position their windows; the compositor does.
    bool compositorPlaces = false;

    friend bool operator==(const PopupPlacementInput &, const PopupPlacementInput &) = default;
};

// Space between the anchor and the popup, in device-independent pixels.
inline constexpr int popupAnchorGap = 6;

// The input for a popup of `popupSize` at the tray icon's geometry, from the cursor, the
// screen under the anchor and the platform of this process.
[[nodiscard]] PopupPlacementInput popupPlacementInput(QSize popupSize, const QRect &trayGeometry, QPoint cursor);

// The popup's top-left corner, always inside `available` when the popup fits; its top-left
// corner at `available`'s when it does not. Nothing when the compositor places it.
[[nodiscard]] std::optional<QPoint> placePopup(const PopupPlacementInput &input);
