/*
 * Checks how a file is sorted into a category, first by its bare extension and then by its full
 * name together with an optional screen capture kind. The name tables show an order of precedence:
 * a known capture kind wins, then a capture-like name, and only then the last extension. Whatever
 * none of these settles ends up as other. The category names are tested as strings too, in both
 * directions, because their exact spelling is what parsing accepts.
 */
#include "files/FileCategory.h"

#include "TestEnvironment.h"

using Kind = std::optional<ScreenCapture>;

class TestFileCategory : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the order of the categories and the spelling of their names. A new category has to be
    // added to the expected list at the same place as in allCases().
    void rawValues()
    {
        const QList<FileCategory> expected{FileCategory::documents,   FileCategory::images,     FileCategory::screenshots,
                                           FileCategory::videos,      FileCategory::audio,      FileCategory::archives,
                                           FileCategory::codeAndData, FileCategory::installers, FileCategory::other};
        QCOMPARE(FileCategories::allCases(), expected);
        for (const FileCategory category : expected)
            QCOMPARE(enumFromString<FileCategory>(toString(category)), category);
        // The round trip above would still pass if a name changed in both directions at once, so
        // one spelling is written out. Parsing is exact: another case, a shortened name or an
        // empty string gives no value instead of falling back to other.
        QCOMPARE(toString(FileCategory::codeAndData), QStringLiteral("codeAndData"));
        QCOMPARE(enumFromString<FileCategory>(QStringLiteral("codeAndData")), FileCategory::codeAndData);
        QCOMPARE(enumFromString<FileCategory>(QStringLiteral("CodeAndData")), std::nullopt);
        QCOMPARE(enumFromString<FileCategory>(QStringLiteral("code")), std::nullopt);
        QCOMPARE(enumFromString<FileCategory>(QString()), std::nullopt);
    }

    void forExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<FileCategory>("expected");
        QTest::addRow("upper case") << QStringLiteral("PDF") << FileCategory::documents;
        QTest::addRow("spreadsheet") << QStringLiteral("xls") << FileCategory::documents;
        // Slides and spreadsheets have no category of their own; they count as documents, as
        // design files count as images.
        QTest::addRow("slide deck") << QStringLiteral("key") << FileCategory::documents;
        QTest::addRow("design file") << QStringLiteral("sketch") << FileCategory::images;
        QTest::addRow("first image") << QStringLiteral("jpg") << FileCategory::images;
        QTest::addRow("last image") << QStringLiteral("indd") << FileCategory::images;
        QTest::addRow("video") << QStringLiteral("webm") << FileCategory::videos;
        QTest::addRow("audio") << QStringLiteral("aiff") << FileCategory::audio;
        QTest::addRow("archive") << QStringLiteral("7z") << FileCategory::archives;
        QTest::addRow("installer") << QStringLiteral("dmg") << FileCategory::installers;
        QTest::addRow("code") << QStringLiteral("log") << FileCategory::codeAndData;
        // The extension is taken as given, with no dot or blank trimmed off. Callers have to pass
        // the bare ending: "pdf" is a document, ".pdf" is other.
        QTest::addRow("leading dot kept") << QStringLiteral(".pdf") << FileCategory::other;
        QTest::addRow("leading space kept") << QStringLiteral(" pdf") << FileCategory::other;
        QTest::addRow("empty") << QString() << FileCategory::other;
        QTest::addRow("unknown") << QStringLiteral("xyz") << FileCategory::other;
        // U+0130 lower-cases to an i followed by a combining dot, so the text becomes four units
        // long and is not "iso". A mapping to a plain i would wrongly turn it into an installer.
        QTest::addRow("full lower-casing, not ASCII only") << QStringLiteral("\u0130SO") << FileCategory::other;
    }

    void forExtension()
    {
        QFETCH(QString, extension);
        QFETCH(FileCategory, expected);
        QCOMPARE(FileCategories::forExtension(extension), expected);
    }

    // An empty Kind stands for a file without a capture kind, which leaves the decision to the
    // name. Rows with the same extension but different results show which clue wins.
    void forName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("capture");
        QTest::addColumn<FileCategory>("expected");
        QTest::addRow("upper-case extension") << QStringLiteral("REPORT.PDF") << Kind() << FileCategory::documents;
        // Only "gz" is looked at, not "tar.gz".
        QTest::addRow("only the last extension") << QStringLiteral("archive.tar.gz") << Kind() << FileCategory::archives;
        QTest::addRow("no extension") << QStringLiteral("Makefile") << Kind() << FileCategory::other;
        QTest::addRow("empty extension") << QStringLiteral("notes.") << Kind() << FileCategory::other;
        QTest::addRow("hidden name is no extension") << QStringLiteral(".pdf") << Kind() << FileCategory::other;
        QTest::addRow("English capture name")
            << QStringLiteral("Screenshot 2024-05-01 at 10.00.00.png") << Kind() << FileCategory::screenshots;
        // The English starts match in any letter case and outrank the extension: without that rule
        // this txt would be a document.
        QTest::addRow("English start on any file")
            << QStringLiteral("screenshot-notes.txt") << Kind() << FileCategory::screenshots;
        QTest::addRow("English recording start")
            << QStringLiteral("Screen Recording 2024-05-01 at 10.00.00.mov") << Kind() << FileCategory::screenshots;
        QTest::addRow("localised capture name")
            << QStringLiteral("Bildschirmfoto 2024-05-01 um 10.00.00.png") << Kind() << FileCategory::screenshots;
        // A localised capture name is weaker evidence than an English one. It counts on the png
        // above, but on a txt the extension decides, and without a number even a png stays a plain
        // image.
        QTest::addRow("localised name on a txt")
            << QStringLiteral("Bildschirmfoto 2024-05-01.txt") << Kind() << FileCategory::documents;
        QTest::addRow("localised name without a number")
            << QStringLiteral("Bildschirmfoto Entwurf.png") << Kind() << FileCategory::images;
        QTest::addRow("recording kind") << QStringLiteral("clip.mov") << Kind(ScreenCapture::recording)
                                        << FileCategory::screenshots;
        // The kind overrides the extension altogether: neither "page" nor "pdf" hints at a
        // capture, and the result is still screenshots.
        QTest::addRow("screenshot kind on a pdf") << QStringLiteral("page.pdf") << Kind(ScreenCapture::screenshot)
                                                  << FileCategory::screenshots;
        QTest::addRow("photo") << QStringLiteral("IMG_0001.HEIC") << Kind() << FileCategory::images;
        QTest::addRow("design file") << QStringLiteral("photo.psd") << Kind() << FileCategory::images;
        QTest::addRow("spreadsheet") << QStringLiteral("budget.numbers") << Kind() << FileCategory::documents;
        QTest::addRow("installer") << QStringLiteral("setup.iso") << Kind() << FileCategory::installers;
        QTest::addRow("code") << QStringLiteral("script.ts") << Kind() << FileCategory::codeAndData;
    }

    void forName()
    {
        QFETCH(QString, name);
        QFETCH(Kind, capture);
        QFETCH(FileCategory, expected);
        QCOMPARE(FileCategories::forName(name, capture), expected);
    }
};

ZIRU_TEST_MAIN(TestFileCategory)
#include "tst_FileCategory.moc"
