/*
 * Paints the tray picture in two layers: the mark is rendered and recoloured on its own image,
 * then laid over the plate, and a badge goes on top when there is text for it. The text decides
 * the badge's width, so it is worked out before the rectangle. Geometry is in device-independent
 * pixels and scales with the icon's size.
 */
#include "TrayIconPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>

namespace {

constexpr qint64 largestShownCount = 99;

QFont badgeFont(int size)
{
    QFont font;
    // The floor of 6 takes effect below size 12; size 22 gives 10.12, rounded to 10.
    font.setPixelSize(std::max(6, qRound(size * 0.46)));
    font.setBold(true);
    return font;
}

QSvgRenderer &markRenderer()
{
    // Loaded on the first call and shared by later ones, so drawing several sizes parses the SVG
    // once.
    static QSvgRenderer renderer(QStringLiteral(":/ziru/shell/tray-mark.svg"));
    return renderer;
}

} // namespace

QString trayBadgeText(qint64 waitingCount, bool autoTidy)
{
    if (autoTidy || waitingCount < 1)
        return {};
    // 99 still shows as "99"; 100 and 5000 both give "99+", so TrayController sees no change
    // between them.
    if (waitingCount > largestShownCount)
        return QStringLiteral("%1+").arg(largestShownCount);
    return QString::number(waitingCount);
}

QRectF trayBadgeRect(int size, const QString &text)
{
    if (text.isEmpty())
        return {};
    const qreal height = size * 0.58;
    const qreal textWidth = QFontMetricsF(badgeFont(size)).horizontalAdvance(text);
    // At least as wide as high, so a short text gets a circle; capped at the icon's edge, so a
    // long one cannot push the left side below zero.
    const qreal width = std::min<qreal>(size, std::max(height, textWidth + height * 0.4));
    return QRectF(size - width, size - height, width, height);
}

QRectF trayPlateRect(int size)
{
    const qreal inset = size / 22.0;
    return QRectF(inset, inset, size - 2 * inset, size - 2 * inset);
}

QImage renderTrayIcon(const TrayIconLook &look)
{
    // Rounded up so a fractional ratio loses no edge: 22 at 1.25 is 27.5, hence 28 pixels.
    const int pixels = qCeil(look.size * look.devicePixelRatio);
    const auto blank = [&] {
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(look.devicePixelRatio);
        image.fill(Qt::transparent);
        return image;
    };

    // The mark is drawn in black; keep its shape and make it white.
    QImage mark = blank();
    {
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF plate = trayPlateRect(look.size);
        const qreal edge = plate.width() * 0.8;
        markRenderer().render(&painter, QRectF(plate.center() - QPointF(edge, edge) / 2, QSizeF(edge, edge)));
        // SourceIn keeps the alpha already painted and replaces its colour. On the final image it
        // would turn the plate white too, hence the separate layer.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, look.size, look.size), QColor(trayMarkInk));
    }

    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = trayPlateRect(look.size);
    const qreal corner = plate.width() * 0.24;
    QPainterPath platePath;
    platePath.addRoundedRect(plate, corner, corner);
    painter.fillPath(platePath, QColor(trayPlateFill));
    painter.drawImage(QPointF(0, 0), mark);

    const QString text = trayBadgeText(look.waitingCount, look.autoTidy);
    if (text.isEmpty())
        return image;

    const QRectF badge = trayBadgeRect(look.size, text);
    const qreal radius = badge.height() / 2;
    // A transparent ring parts the badge from the mark below it.
    const qreal ring = std::max<qreal>(1.0, look.size / 16.0);
    QPainterPath cutout;
    cutout.addRoundedRect(badge.adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
    // Clear also removes the plate here, so the panel shows through the ring.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(cutout, Qt::transparent);

    // Without this switch back, the pill and digits would erase instead of paint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath pill;
    pill.addRoundedRect(badge, radius, radius);
    painter.fillPath(pill, QColor(trayBadgeFill));
    painter.setPen(QColor(trayBadgeInk));
    painter.setFont(badgeFont(look.size));
    painter.drawText(badge, Qt::AlignCenter, text);
    return image;
}
