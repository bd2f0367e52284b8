#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

// Draws a bundled monochrome symbol in one ink, for "image://symbol/<ink>/<key>",
// the ink as hex digits without '#' (rrggbb or aarrggbb). Results are cached by key, size and ink.
class SymbolImageProvider : public QQuickImageProvider
{
public:
    SymbolImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The resource path of a key, or empty when no such symbol is bundled.
    [[nodiscard]] static QString resourcePath(const QString &key);
    [[nodiscard]] static QImage render(const QString &key, QSize size, const QColor &ink);

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_cache;
};
