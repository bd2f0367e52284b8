#pragma once

#include <QHash>
#include <QImage>
#include <QMimeDatabase>
#include <QMutex>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>

// The icon of a file's type, for "image://fileicon/<file name, URI-encoded>" or
// "image://fileicon/<MIME type name, URI-encoded>" (a file name never holds a slash):
// the name's extension gives a MIME type, the type an icon of the desktop's theme (its
// own icon, else its generic one, else a plain document). Drawn once per type and
// size; a drawing that failed is not kept, so the next request tries again. The file
// itself is never read.
class FileIconProvider : public QQuickImageProvider
{
public:
    FileIconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The MIME type a file name is shown as: by extension only, the generic data type
    // for none or an unknown one.
    [[nodiscard]] static QString mimeTypeName(const QString &fileName);
    // How many drawings are kept; for tests.
    [[nodiscard]] qsizetype cachedCount();

    // Without an icon theme from the desktop, one that ships with the program's
    // dependencies; call once before the first icon is drawn.
    static void ensureIconTheme();

protected:
    // The theme icon of a type at a size; a null image when it has none. Tests replace it.
    [[nodiscard]] virtual QImage draw(const QString &mimeName, const QSize &size) const;

private:
    QMutex m_mutex;
    QHash<QString, QImage> m_cache; // "<mime type>@<w>x<h>"
};

// The icon source of a file, named by its type rather than by the file: rows of one type
// share one image and one texture instead of holding a copy each (bench_ProgramStart,
// memory with the window open).
class FileIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileIcons(QObject *parent = nullptr);

    // "image://fileicon/<the name's MIME type, URI-encoded>"; empty for an empty name.
    Q_INVOKABLE static QString source(const QString &fileName);
};
