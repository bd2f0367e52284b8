// File-type icons: the key is the MIME type, not the extension; a name without a
// known extension gets the generic icon; a failed drawing is not kept.

#include "FileIconProvider.h"

#include "TestEnvironment.h"

#include <QGuiApplication>
#include <QIcon>
#include <QtTest>

namespace {

// Counts the drawings and can be told to fail.
class CountingProvider : public FileIconProvider
{
public:
    // Mutable because draw() is const. Names are kept in call order, so a test can check both how
    // often and for which type a drawing was made.
    mutable QStringList drawn;
    bool fails = false;

protected:
    QImage draw(const QString &mimeName, const QSize &size) const override
    {
        // Recorded before the failure check, so failed attempts count as well.
        // aFailedDrawingIsNotKept relies on that.
        drawn.append(mimeName);
        if (fails)
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        return image;
    }
};

// Shared by mimeTypes and sourcesNameTheType, so a name added here is checked both for its type
// and for its icon source.
void namesAndTypes()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mime");
    QTest::addRow("by extension") << u"Report.pdf"_qs << u"application/pdf"_qs;
    QTest::addRow("upper-case extension") << u"PHOTO.JPG"_qs << u"image/jpeg"_qs;
    QTest::addRow("not ASCII") << u"Résumé été 写真.png"_qs << u"image/png"_qs;
    // The accent is a separate combining character after the e, as some file systems store it.
    QTest::addRow("decomposed") << u"Cafe\u0301.txt"_qs << u"text/plain"_qs;
    // The longer .tar.gz must win over .gz alone, which would give a plain gzip type.
    QTest::addRow("double extension") << u"backup.tar.gz"_qs << u"application/x-compressed-tar"_qs;
    // Read as a URL, this name would be cut at # or ?, and %20 would turn into a space.
    QTest::addRow("URL characters, not read as a path") << u"a#b%20c?.png"_qs << u"image/png"_qs;
    QTest::addRow("no extension") << u"Makefile-ish"_qs << u"application/octet-stream"_qs;
    QTest::addRow("hidden, no extension") << u".hidden"_qs << u"application/octet-stream"_qs;
    QTest::addRow("an extension no type knows") << u"thing.zzqx"_qs << u"application/octet-stream"_qs;
}

} // namespace

class tst_FileIconProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mimeTypes_data() { namesAndTypes(); }

    void mimeTypes()
    {
        QFETCH(QString, name);
        QFETCH(QString, mime);
        FileIconProvider provider;
        QCOMPARE(provider.mimeTypeName(name), mime);
    }

    // Three names with different extensions share image/jpeg, so one drawing serves them. Asking
    // for 20 × 20 afterwards draws again, which makes two drawings and two cache entries.
    void oneDrawingPerTypeAndSize()
    {
        CountingProvider provider;
        QSize size;
        const QImage jpg = provider.requestImage(u"a.jpg"_qs, &size, QSize(40, 40));
        QCOMPARE(size, QSize(40, 40));
        (void)provider.requestImage(u"b.jpeg"_qs, &size, QSize(40, 40)); // same type, other extension
        (void)provider.requestImage(u"c.JPG"_qs, &size, QSize(40, 40));
        QCOMPARE(provider.drawn, QStringList{u"image/jpeg"_qs});
        (void)provider.requestImage(u"a.jpg"_qs, &size, QSize(20, 20));
        QCOMPARE(provider.drawn.size(), 2);
        QCOMPARE(provider.cachedCount(), 2);
    }

    // The caller still gets an image of the requested size when drawing fails, but the cache stays
    // empty. The second request therefore draws again, giving two attempts and one entry.
    void aFailedDrawingIsNotKept()
    {
        CountingProvider provider;
        provider.fails = true;
        QSize size;
        const QImage first = provider.requestImage(u"a.pdf"_qs, &size, QSize(40, 40));
        QVERIFY(!first.isNull()); // a plain document stands in
        QCOMPARE(size, QSize(40, 40));
        QCOMPARE(provider.cachedCount(), 0);
        provider.fails = false;
        (void)provider.requestImage(u"a.pdf"_qs, &size, QSize(40, 40));
        QCOMPARE(provider.drawn.size(), 2);
        QCOMPARE(provider.cachedCount(), 1);
    }

    void percentEncodedNamesAreDecoded()
    {
        CountingProvider provider;
        QSize size;
        (void)provider.requestImage(QString::fromLatin1(QUrl::toPercentEncoding(u"My photo #1.png"_qs)), &size, {});
        QCOMPARE(provider.drawn, QStringList{u"image/png"_qs});
        // No size was requested, so the provider chose 40 × 40 and reported it through the
        // pointer.
        QCOMPARE(size, QSize(40, 40));
    }

    // Rows name their icon by the file's type: the source of a name and the name itself
    // reach the same drawing, whatever the name holds.
    void sourcesNameTheType_data() { namesAndTypes(); }

    void sourcesNameTheType()
    {
        QFETCH(QString, name);
        QFETCH(QString, mime);
        const QString source = FileIcons::source(name);
        const QString prefix = u"image://fileicon/"_qs;
        QVERIFY(source.startsWith(prefix));
        const QString id = source.mid(prefix.size());
        // The id carries the MIME type percent-encoded, so it is decoded before the comparison.
        QCOMPARE(QUrl::fromPercentEncoding(id.toUtf8()), mime);

        CountingProvider provider;
        QSize size;
        // The first request draws and the second, by file name, must find that drawing in the
        // cache. If the two led to different types, drawn would hold two entries.
        const QImage byType = provider.requestImage(id, &size, QSize(40, 40));
        const QImage byName =
            provider.requestImage(QString::fromLatin1(QUrl::toPercentEncoding(name)), &size, QSize(40, 40));
        QCOMPARE(provider.drawn, QStringList{mime});
        QCOMPARE(byType, byName);
    }

    void anEmptyNameHasNoSource() { QCOMPARE(FileIcons::source(QString()), QString()); }

    void theDesktopThemeDrawsCommonTypes()
    {
        // Has to run before the theme is asked for an icon, otherwise the check could skip the
        // test for lack of a theme that was not set up yet.
        FileIconProvider::ensureIconTheme();
        if (!QIcon::hasThemeIcon(u"image-x-generic"_qs))
            QSKIP("this machine has no icon theme with MIME type icons");
        FileIconProvider provider;
        QSize size;
        const QImage image = provider.requestImage(u"a.png"_qs, &size, QSize(40, 40));
        // A failed drawing also returns an image, so a non-null result proves little here. The
        // cache entry shows that the theme really supplied the icon.
        QCOMPARE(provider.cachedCount(), 1);
        QVERIFY(!image.isNull());
    }
};

ZIRU_GUI_TEST_MAIN(tst_FileIconProvider)

#include "tst_FileIconProvider.moc"
