#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// The tray icon: the tray mark in white on a blue plate, with the waiting count painted into
// its lower right corner. A StatusNotifierItem has no text label, so the count is part of the
// picture.
struct TrayIconLook
{
    int size = 22;           // edge of the square icon, in device-independent pixels
    qreal devicePixelRatio = 1.0;
    qint64 waitingCount = 0;
    bool autoTidy = false;   // Automatic mode draws no count

    friend bool operator==(const TrayIconLook &, const TrayIconLook &) = default;
};

// The panel's colour is unknown (GNOME's is always dark, others follow the desktop's theme,
// not ours), so the plate is a mid tone that stands out 3:1 from black, dark grey, light grey
// and white panels alike, and the mark on it is white.
inline constexpr QRgb trayPlateFill = qRgb(0x62, 0x7C, 0xE2);
inline constexpr QRgb trayMarkInk = qRgb(0xFF, 0xFF, 0xFF);
// The badge's fill and digits.
inline constexpr QRgb trayBadgeFill = qRgb(0xD6, 0x3A, 0x2F);
inline constexpr QRgb trayBadgeInk = qRgb(0xFF, 0xFF, 0xFF);

// The plate's rectangle in an icon of `size` pixels.
[[nodiscard]] QRectF trayPlateRect(int size);

// The text the badge shows: empty when nothing waits or in Automatic mode, the count in plain
// digits up to 99, "99+" above.
[[nodiscard]] QString trayBadgeText(qint64 waitingCount, bool autoTidy);

// The badge's rectangle in an icon of `size` pixels for that text; empty for an empty text.
[[nodiscard]] QRectF trayBadgeRect(int size, const QString &text);

[[nodiscard]] QImage renderTrayIcon(const TrayIconLook &look);
