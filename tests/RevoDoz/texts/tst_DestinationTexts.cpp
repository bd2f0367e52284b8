/*
 * Checks how a move destination is put into words, once for the eye and once for a screen reader,
 * and how a group header joins its name, source tag, file count and destination into one spoken
 * label. The expected strings fix separators, plurals and digit grouping. The two data functions
 * hold inputs and expected strings only; the texts themselves are built in the slots that read the
 * rows, after initTestCase has set up English.
 */
#include "TextsTestSetup.h"

#include "DestinationTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_DestinationTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void destination_data()
    {
        QTest::addColumn<GroupDestination>("destination");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");

        // With a single folder there is no separator, so both forms are the same.
        QTest::addRow("one folder") << GroupDestination::folder({u"Documents"_s}, false) << u"Documents"_s
                                    << u"Documents"_s;
        QTest::addRow("two folders") << GroupDestination::folder({u"Pictures"_s, u"Screenshots"_s}, false)
                                     << u"Pictures › Screenshots"_s << u"Pictures, Screenshots"_s;
        // The by-month flag adds one more part at the end, joined like a folder: with "›" when
        // shown, with a comma when spoken.
        QTest::addRow("two folders, by month")
            << GroupDestination::folder({u"Pictures"_s, u"Screenshots"_s}, true)
            << u"Pictures › Screenshots › by month"_s << u"Pictures, Screenshots, by month"_s;
        // The label is a printf format, so a bare percent sign in it would be read as a
        // conversion. The folder names are plain data and may hold one.
        QTest::addRow("names with placeholders")
            << GroupDestination::folder({u"%1"_s, u"%2 100%"_s}, true) << u"%1 › %2 100% › by month"_s
            << u"%1, %2 100%, by month"_s;
        // The accents are separate combining marks and the emoji is a joined sequence; both must
        // pass through without being composed or split.
        QTest::addRow("emoji and marks kept whole")
            << GroupDestination::folder({u"Ca\u0301fe\u0301"_s, u"👩‍💻 Work"_s}, false)
            << u"Ca\u0301fe\u0301 › 👩‍💻 Work"_s << u"Ca\u0301fe\u0301, 👩‍💻 Work"_s;
        QTest::addRow("a line break shown on one line, spoken as it is")
            << GroupDestination::folder({u"In\nbox"_s, u"Documents"_s}, false) << u"In\u240Abox › Documents"_s
            << u"In\nbox, Documents"_s;
        // Without an age the text is the bare word, with no "older than" part.
        QTest::addRow("Trash, no age") << GroupDestination::trash(std::nullopt) << u"Trash"_s << u"Trash"_s;
        QTest::addRow("Trash, 1 day") << GroupDestination::trash(1) << u"Trash · older than 1 day"_s
                                      << u"Trash, when older than 1 day"_s;
        QTest::addRow("Trash, 2 days") << GroupDestination::trash(2) << u"Trash · older than 2 days"_s
                                       << u"Trash, when older than 2 days"_s;
        QTest::addRow("Trash, many days") << GroupDestination::trash(1095) << u"Trash · older than 1,095 days"_s
                                          << u"Trash, when older than 1,095 days"_s;
    }

    void destination()
    {
        QFETCH(GroupDestination, destination);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(DestinationTexts::displayText(destination), shown);
        QCOMPARE(DestinationTexts::spokenText(destination), spoken);
    }

    void headerLabel_data()
    {
        QTest::addColumn<GroupHeader>("header");
        QTest::addColumn<QString>("expected");

        // Fills a header from its parts. Leaving out the tag gives std::nullopt, which drops the
        // "from ..." part of the label.
        const auto header = [](const QString &name, int count, const GroupDestination &destination,
                               const std::optional<QString> &tag = std::nullopt) {
            GroupHeader h;
            h.name = name;
            h.fileCount = count;
            h.destination = destination;
            h.sourceTag = tag;
            return h;
        };
        const GroupDestination images = GroupDestination::folder({u"Pictures"_s, u"Images"_s}, true);

        QTest::addRow("no files") << header(u"Images"_s, 0, images)
                                  << u"Images, 0 files, moves to Pictures, Images, by month"_s;
        QTest::addRow("one file") << header(u"Images"_s, 1, images)
                                  << u"Images, 1 file, moves to Pictures, Images, by month"_s;
        QTest::addRow("two files, Trash")
            << header(u"Old installers"_s, 2, GroupDestination::trash(30))
            << u"Old installers, 2 files, moves to Trash, when older than 30 days"_s;
        // The tag follows the name as "Images from Downloads", before the count.
        QTest::addRow("many files, with a source tag")
            << header(u"Images"_s, 4321, images, u"Downloads"_s)
            << u"Images from Downloads, 4,321 files, moves to Pictures, Images, by month"_s;
        // Name, tag and folder all carry markers here. If they were filled in one after another, a
        // later value could land in the "%1" of an earlier one.
        QTest::addRow("name and tag with placeholders")
            << header(u"%2 %1"_s, 1, GroupDestination::folder({u"%3"_s}, false), u"%4%1"_s)
            << u"%2 %1 from %4%1, 1 file, moves to %3"_s;
        QTest::addRow("name with a placeholder, no tag")
            << header(u"Sale %1"_s, 3, GroupDestination::trash(std::nullopt))
            << u"Sale %1, 3 files, moves to Trash"_s;
    }

    void headerLabel()
    {
        QFETCH(GroupHeader, header);
        QFETCH(QString, expected);
        QCOMPARE(DestinationTexts::accessibilityLabel(header), expected);
    }
};

QTEST_MAIN(tst_DestinationTexts)
#include "tst_DestinationTexts.moc"
