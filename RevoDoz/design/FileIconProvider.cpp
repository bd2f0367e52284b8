/*
 * Turns a file name or a MIME type name into an icon image for QML. FileIcons::source builds the
 * URL from the type alone, so names of one type lead to the same URL. requestImage decodes the id,
 * resolves a name to its type and looks in m_cache before it calls draw. Qt Quick may call an
 * image provider from several threads, so m_mutex guards the hash. ensureIconTheme changes QIcon
 * settings of the whole process, which draw then relies on.
 */
#include "FileIconProvider.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int defaultSide = 40;

// The last resort: a plain page with a folded corner, in a neutral grey.
QImage plainDocument(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF page(w * 0.2, h * 0.08, w * 0.6, h * 0.84);
    // At 40x40 the page is 24 by 33.6 with its corner at (8, 3.2), and the fold cuts 7.2 off the
    // top right.
    const qreal fold = w * 0.18;
    QPainterPath path;
    path.moveTo(page.topLeft());
    path.lineTo(page.right() - fold, page.top());
    path.lineTo(page.right(), page.top() + fold);
    path.lineTo(page.bottomRight());
    path.lineTo(page.bottomLeft());
    path.closeSubpath();
    // The outline is 2 wide at 40, and never thinner than 1: at 16 the division would give 0.8.
    painter.setPen(QPen(QColor(0x8e, 0x8e, 0x93), qMax(1.0, w / 20)));
    painter.setBrush(QColor(0xf2, 0xf2, 0xf7));
    painter.drawPath(path);
    return image;
}

} // namespace

FileIconProvider::FileIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QString FileIconProvider::mimeTypeName(const QString &fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isValid() ? type.name() : QStringLiteral("application/octet-stream");
}

qsizetype FileIconProvider::cachedCount()
{
    const QMutexLocker lock(&m_mutex);
    return m_cache.size();
}

void FileIconProvider::ensureIconTheme()
{
    // A platform without a desktop theme (offscreen, a bare window manager) looks
    // for icons nowhere but in the program's resources: add the desktop's folders.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList desktop = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory);
    bool added = false;
    for (const QString &folder : desktop) {
        if (!paths.contains(folder)) {
            paths.append(folder);
            added = true;
        }
    }
    if (added)
        QIcon::setThemeSearchPaths(paths);
    // hicolor is the fallback that icon themes share, so it counts here as having no theme.
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor"))
        return;
    // Debian's own theme, listed among the program's dependencies.
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QImage FileIconProvider::draw(const QString &mimeName, const QSize &size) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeName);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-octet-stream"));
    if (icon.isNull())
        return {};
    // A pixmap can come back smaller than asked, so it is scaled up to fit. The proportions are
    // kept: a square icon asked for at 40x20 becomes 20x20.
    return icon.pixmap(size).toImage().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage FileIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // A request with one side missing, such as 64x0, gets the default square too.
    const QSize side = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize
                                                                            : QSize(defaultSide, defaultSide);
    const QString name = QUrl::fromPercentEncoding(id.toUtf8());
    // An id of text%2Fplain decodes to text/plain and is used as the type; notes.txt has no slash
    // and is looked up by its extension.
    const QString mimeName = name.contains(QLatin1Char('/')) ? name : mimeTypeName(name);
    const QString key =
        QStringLiteral("%1@%2x%3").arg(mimeName, QString::number(side.width()), QString::number(side.height()));

    QImage image;
    {
        // The lock is released before drawing, so a slow drawing holds up no other request. Two
        // threads may then draw the same key, and the later insert replaces the earlier one.
        const QMutexLocker lock(&m_mutex);
        image = m_cache.value(key);
    }
    if (image.isNull()) {
        image = draw(mimeName, side);
        if (image.isNull()) {
            image = plainDocument(side);
        } else {
            const QMutexLocker lock(&m_mutex);
            m_cache.insert(key, image);
        }
    }
    if (size)
        *size = image.size();
    return image;
}

FileIcons::FileIcons(QObject *parent)
    : QObject(parent)
{
}

QString FileIcons::source(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    // Encoding turns the type's slash into %2F, which requestImage undoes.
    return QStringLiteral("image://fileicon/")
           + QString::fromLatin1(QUrl::toPercentEncoding(FileIconProvider::mimeTypeName(fileName)));
}
