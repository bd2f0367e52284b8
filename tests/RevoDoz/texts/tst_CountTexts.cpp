/*
 * Checks the count sentences of CountTexts against exact English strings: singular and plural
 * forms, grouped digits, and names that look like arg() markers. Each _data function fills a
 * table, and Qt Test then runs the slot of the same name without that suffix once per row. The
 * English setup in initTestCase has to come first, because counts_data already calls the text
 * builders while it fills its table.
 */
#include "TextsTestSetup.h"

#include "CountTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_CountTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    // Crosses each builder with 0, 1, 2 and 12345. Zero takes the plural form, as in "0 files",
    // and only 1 takes the singular.
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const struct
        {
            const char *name;
            QString (*build)(qint64);
            QString one;
            QString other; // with "#" for the number
        } builders[] = {
            {"files", CountTexts::fileCountText, u"1 file"_s, u"# files"_s},
            {"days", CountTexts::dayCountText, u"1 day"_s, u"# days"_s},
            {"folders", CountTexts::folderCountText, u"1 folder"_s, u"# folders"_s},
            {"minutes", CountTexts::minuteCountText, u"1 minute"_s, u"# minutes"_s},
            {"Move button", CountTexts::moveFilesTitle, u"Move 1 File"_s, u"Move # Files"_s},
            {"Trash caption", CountTexts::trashCountCaption, u"1 will go to the Trash"_s, u"# will go to the Trash"_s},
            {"undone", CountTexts::undoneSentence, u"Undone. 1 file is back where it was."_s,
             u"Undone. # files are back where they were."_s},
        };
        for (const auto &builder : builders) {
            // replace() changes the string it is called on and builder is const, so the pattern is
            // copied first: "# files" becomes "0 files".
            QTest::addRow("%s, 0", builder.name) << builder.build(0) << QString(builder.other).replace(u'#', u"0"_s);
            QTest::addRow("%s, 1", builder.name) << builder.build(1) << builder.one;
            QTest::addRow("%s, 2", builder.name) << builder.build(2) << QString(builder.other).replace(u'#', u"2"_s);
            QTest::addRow("%s, many, grouped digits", builder.name)
                << builder.build(12345) << QString(builder.other).replace(u'#', u"12,345"_s);
        }
    }

    void counts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void groupCount_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // The column holds qint64 and Qt Test rejects a value of another type, so the int literals
        // are wrapped.
        QTest::addRow("zero") << qint64(0) << u"Screenshots"_s << u"0 Screenshots"_s;
        // The name goes in unchanged, so 1 does not turn it into a singular.
        QTest::addRow("one") << qint64(1) << u"Screenshots"_s << u"1 Screenshots"_s;
        QTest::addRow("two") << qint64(2) << u"PDFs"_s << u"2 PDFs"_s;
        QTest::addRow("many") << qint64(1500) << u"Invoices"_s << u"1,500 Invoices"_s;
        // Markers inside the name must come out as typed and not be filled with the 3.
        QTest::addRow("name with placeholders") << qint64(3) << u"%1 and %2 %L1"_s << u"3 %1 and %2 %L1"_s;
    }

    void groupCount()
    {
        QFETCH(qint64, n);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(CountTexts::groupCountText(n, name), expected);
    }

    void menuBarLabel_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        // Zero and below both drop the count, so a negative number is not shown.
        QTest::addRow("negative: the name alone") << qint64(-1) << u"Ziru"_s;
        QTest::addRow("nothing waiting: the name alone") << qint64(0) << u"Ziru"_s;
        QTest::addRow("one") << qint64(1) << u"Ziru, 1 file waiting"_s;
        QTest::addRow("two") << qint64(2) << u"Ziru, 2 files waiting"_s;
        QTest::addRow("three") << qint64(3) << u"Ziru, 3 files waiting"_s;
        QTest::addRow("many") << qint64(2048) << u"Ziru, 2,048 files waiting"_s;
    }

    void menuBarLabel()
    {
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(CountTexts::menuBarAccessibilityLabel(count), expected);
    }

    // The name is inserted as it is, even when it looks like a placeholder.
    void menuBarLabelKeepsTheDisplayName()
    {
        // The display name belongs to the whole process, so it is kept here and put back at the
        // end.
        const QString saved = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(u"Zi%1ru"_s);
        QCOMPARE(CountTexts::menuBarAccessibilityLabel(0), u"Zi%1ru"_s);
        QCOMPARE(CountTexts::menuBarAccessibilityLabel(4), u"Zi%1ru, 4 files waiting"_s);
        QGuiApplication::setApplicationDisplayName(saved);
    }
};

QTEST_MAIN(tst_CountTexts)
#include "tst_CountTexts.moc"
