#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// The tray icon: the tray mark in the panel's ink, with the waiting count painted into its
// lower right corner. A StatusNotifierItem has no text label, so the count is part of the
// picture.
struct TrayIconLook
{
    int size = 22;           // edge of the square icon, in device-independent pixels
    qreal devicePixelRatio = 1.0;
    qint64 waitingCount = 0;
    bool autoTidy = false;   // Automatic mode draws no count
    QColor ink = Qt::black;  // the mark's colour

    friend bool operator==(const TrayIconLook &, const TrayIconLook &) = default;
};

// The badge's fill and digits; readable on light and dark panels alike.
inline constexpr QRgb trayBadgeFill = qRgb(0xD6, 0x3A, 0x2F);
inline constexpr QRgb trayBadgeInk = qRgb(0xFF, 0xFF, 0xFF);

// The text the badge shows: empty when nothing waits or in Automatic mode, the count in plain
// digits up to 99, "99+" above.
[[nodiscard]] QString trayBadgeText(qint64 waitingCount, bool autoTidy);

// The badge's rectangle in an icon of `size` pixels for that text; empty for an empty text.
[[nodiscard]] QRectF trayBadgeRect(int size, const QString &text);

[[nodiscard]] QImage renderTrayIcon(const TrayIconLook &look);
