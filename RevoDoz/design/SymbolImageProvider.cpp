/*
 * Turns an image id into an ink, a key and a size, and answers from a cache or by drawing the SVG.
 * The key is first resolved to a bundled resource, then drawn centred and, when there is an ink,
 * recoloured. The cache is the only state requests share, and a mutex guards it.
 */
#include "SymbolImageProvider.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

Q_LOGGING_CATEGORY(lcSymbols, "app.larkspan.ziru.symbols")

constexpr int defaultSide = 16;

} // namespace

// Entries are inserted at the default cost of 1, so the limit of 256 counts images, not bytes.
SymbolImageProvider::SymbolImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
    , m_cache(256)
{
}

QString SymbolImageProvider::resourcePath(const QString &key)
{
    // Keys are plain names; anything else could walk out of the symbol folder.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    if (!valid.match(key).hasMatch())
        return {};
    // The folders are tried in this order, so a key found in both resolves to the one in symbols.
    for (const char *folder : {":/qt/qml/Ziru/Design/symbols/", ":/qt/qml/Ziru/Design/images/"}) {
        const QString path = QLatin1String(folder) + key + QLatin1String(".svg");
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QImage SymbolImageProvider::render(const QString &key, QSize size, const QColor &ink)
{
    const QString path = resourcePath(key);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the symbol's proportions, centred in the square.
    QSizeF drawn = renderer.defaultSize().toSizeF().scaled(size.toSizeF(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    renderer.render(&painter, target);
    // SourceIn keeps the alpha already drawn and replaces the colour. With an invalid ink the SVG
    // keeps its own colours.
    if (ink.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), ink);
    }
    return image;
}

QImage SymbolImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // "3B5BDB/trash" gives ink #3B5BDB and key "trash"; a plain "trash" has no ink.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QString inkText = slash < 0 ? QString() : id.left(slash);
    const QString key = slash < 0 ? id : id.mid(slash + 1);
    const QColor ink = inkText.isEmpty() ? QColor() : QColor(QLatin1Char('#') + inkText);
    const QSize side(requestedSize.width() > 0 ? requestedSize.width() : defaultSide,
                     requestedSize.height() > 0 ? requestedSize.height() : defaultSide);

    const QString cacheKey = QStringLiteral("%1|%2x%3|%4")
                                 .arg(key, QString::number(side.width()), QString::number(side.height()), inkText);
    // Held until return, because the cache owns the cached image and another thread's insert could
    // evict it before it is copied.
    QMutexLocker lock(&m_mutex);
    if (const QImage *cached = m_cache.object(cacheKey)) {
        *size = cached->size();
        return *cached;
    }
    // A failed draw is not cached, so a missing key is looked up and logged again at each request.
    const QImage image = render(key, side, ink);
    if (image.isNull())
        qCWarning(lcSymbols) << "No symbol" << key;
    else
        m_cache.insert(cacheKey, new QImage(image));
    *size = image.size();
    return image;
}
