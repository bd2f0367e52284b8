// The Review screen's sentences in English: sizes, row and header names, the facts of
// the all-tidy state, the blocked state, the menu-bar tip and the toast after an undo.

#include "ReviewScreenTexts.h"

#include "TestEnvironment.h"
#include "TextsTestSetup.h"

#include <QtTest>

using R = ReviewScreenTexts;

// Compares the text helpers' output with exact English sentences, one named row per case. Two
// patterns are used: byteCount, relativeDates and undoResult keep raw inputs in the table and call
// the helper in the test slot, while rowAndHeader and stateTexts call several helpers as the rows
// are built and leave the slot a plain string comparison. The sentences depend on the language
// setup, which runs first. Dates are judged against a fixed moment, so the result does not change
// with the day the tests run.
class tst_ReviewScreenTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the data slots, which matters because some of them already call the
    // text helpers while filling their tables.
    void initTestCase() { setUpEnglishTexts(); }

    void byteCount_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<QString>("expected");
        QTest::addRow("zero spelled out") << qint64(0) << false << QStringLiteral("Zero bytes");
        QTest::addRow("zero in digits for a screen reader") << qint64(0) << true << QStringLiteral("0 bytes");
        QTest::addRow("one byte") << qint64(1) << false << QStringLiteral("1 byte");
        QTest::addRow("below a kilobyte") << qint64(999) << false << QStringLiteral("999 bytes");
        QTest::addRow("kilobytes, decimal") << qint64(1000) << false << QStringLiteral("1 KB");
        QTest::addRow("kilobytes rounded") << qint64(12'345) << false << QStringLiteral("12 KB");
        // 3,450,000 / 1,000,000 = 3.45, shown with one decimal as 3.5. The next row gives 2.0,
        // where the zero decimal is dropped.
        QTest::addRow("megabytes with one place") << qint64(3'450'000) << false << QStringLiteral("3.5 MB");
        QTest::addRow("a whole megabyte drops the place") << qint64(2'000'000) << false << QStringLiteral("2 MB");
        // 999,700 / 1000 = 999.7, which rounds to 1000; the unit has to take the rounding into
        // account, or this would read "1000 KB".
        QTest::addRow("a rounding to 1000 KB climbs a unit") << qint64(999'700) << false << QStringLiteral("1 MB");
        QTest::addRow("gigabytes with two places") << qint64(1'234'000'000) << false << QStringLiteral("1.23 GB");
    }

    void byteCount()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, digits);
        QFETCH(QString, expected);
        QCOMPARE(R::byteCountText(bytes, digits), expected);
    }

    void rowAndHeader_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The file name itself holds %1. Filling the sentence with chained arg() calls could put
        // the folder or the size into the name, so the row expects the marker back unchanged. The
        // size takes the digits form, "0 bytes", not "Zero bytes".
        QTest::addRow("row names its folder") << R::fileRowLabel(QStringLiteral("a%1.pdf"), QStringLiteral("Downloads"), 0, true)
                                              << QStringLiteral("a%1.pdf, from Downloads, 0 bytes");
        // The last argument is false, so the folder is left out although one is passed; 2500 /
        // 1000 = 2.5 rounds up to 3.
        QTest::addRow("row inside a folder filter") << R::fileRowLabel(QStringLiteral("b.png"), QStringLiteral("Desktop"), 2500, false)
                                                    << QStringLiteral("b.png, 3 KB");
        QTest::addRow("none selected") << R::groupSelectionValue(0, 7) << QStringLiteral("none selected");
        QTest::addRow("some selected") << R::groupSelectionValue(2, 7) << QStringLiteral("2 of 7 selected");
        QTest::addRow("all selected") << R::groupSelectionValue(7, 7) << QStringLiteral("all selected");
        // The name tells what a press would do, not the present state: 2 of 7 selected offers to
        // select, 7 of 7 to deselect.
        QTest::addRow("select all while some are out") << R::groupToggleActionName(2, 7) << QStringLiteral("Select all in group");
        QTest::addRow("deselect when all are in") << R::groupToggleActionName(7, 7) << QStringLiteral("Deselect all in group");
        QTest::addRow("summary count") << R::ofSelectedText(1200) << QStringLiteral("of 1,200 selected");
    }

    void rowAndHeader()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void relativeDates_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::addRow("today") << QDateTime(QDate(2026, 12, 16), QTime(9, 5)) << QStringLiteral("Today at 9:05 AM · 3 files");
        // Almost 42 hours before the fixed moment, yet still yesterday: calendar dates decide, not
        // elapsed hours. The next row is two minutes earlier, 14 December at 23:59, and already
        // gets a written date.
        QTest::addRow("just after midnight yesterday")
            << QDateTime(QDate(2026, 12, 15), QTime(0, 1)) << QStringLiteral("Yesterday at 12:01 AM · 3 files");
        QTest::addRow("two days ago") << QDateTime(QDate(2026, 12, 14), QTime(23, 59))
                                      << QStringLiteral("12/14/26 at 11:59 PM · 3 files");
    }

    void relativeDates()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 12, 16), QTime(18, 0));
        QCOMPARE(R::lastTidyText(date, 3, now), expected);
    }

    void stateTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Full paths go in and the last component comes out, as in Scans for /home/ada/Scans.
        // Three names get a comma before "and", two get none.
        const QStringList two{QStringLiteral("/home/ada/Desktop"), QStringLiteral("/home/ada/Downloads")};
        const QStringList three = two + QStringList{QStringLiteral("/home/ada/Scans")};
        QTest::addRow("all tidy names the watched folders")
            << R::allTidyExplanation(three)
            << QStringLiteral("New files in Desktop, Downloads, and Scans show up here. You decide what moves.");
        QTest::addRow("all tidy with one folder")
            << R::allTidyExplanation({QStringLiteral("/home/ada/Scans")})
            << QStringLiteral("New files in Scans show up here. You decide what moves.");
        // With no folder there is nothing to join; QString equality treats null and empty alike,
        // so either result passes.
        QTest::addRow("watching nothing") << R::folderList({}) << QString();
        QTest::addRow("denied title") << R::blockedTitle(true) << QStringLiteral("Ziru can’t see");
        QTest::addRow("missing title") << R::blockedTitle(false) << QStringLiteral("Ziru can’t open");
        QTest::addRow("blocked folders") << R::blockedSubtitle(two) << QStringLiteral("your Desktop and Downloads.");
        QTest::addRow("denied message points at the permissions")
            << R::blockedMessage(true, {QStringLiteral("/home/ada/Desktop")})
            << QStringLiteral("Ziru isn’t allowed to read Desktop. Check the folder’s permissions in your file "
                              "manager. Your files are untouched.");
        QTest::addRow("stop watching") << R::stopWatchingTitle(QStringLiteral("/home/ada/Scans"))
                                       << QStringLiteral("Stop Watching Scans");
        // The typed text must come through literally, neither taken as an arg() marker nor altered
        // because of its tag.
        QTest::addRow("a filter with a placeholder is shown as typed")
            << R::noMatchesText(QStringLiteral("%1 <b>")) << QStringLiteral("No files match “%1 <b>”.");
        QTest::addRow("tip with a tray, files waiting") << R::menuBarTipText(QStringLiteral("filesWaiting"), true)
                                                        << QStringLiteral("Ziru stays in the panel after you close this window.");
        QTest::addRow("tip with a tray, all clear")
            << R::menuBarTipText(QStringLiteral("allClear"), true)
            << QStringLiteral("Ziru stays in the panel. Click its icon any time to check for new files.");
        QTest::addRow("tip without a tray")
            << R::menuBarTipText(QStringLiteral("filesWaiting"), false)
            << QStringLiteral("Ziru keeps watching after you close this window.");
    }

    void stateTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void undoResult_data()
    {
        QTest::addColumn<int>("restored");
        QTest::addColumn<int>("notRestored");
        QTest::addColumn<QString>("expected");
        QTest::addRow("all back") << 3 << 0 << QStringLiteral("Undone. 3 files are back where they were.");
        QTest::addRow("some stayed") << 2 << 1
                                     << QStringLiteral("Undone. 2 files are back where they were. 1 file couldn’t be put back.");
        // With nothing restored, "Undone" and the count of 0 files are dropped; the first row
        // likewise has no second sentence when nothing stayed behind.
        QTest::addRow("nothing back leads with what stayed") << 0 << 4 << QStringLiteral("4 files couldn’t be put back.");
    }

    void undoResult()
    {
        QFETCH(int, restored);
        QFETCH(int, notRestored);
        QFETCH(QString, expected);
        QCOMPARE(R::undoResultText(restored, notRestored), expected);
    }
};

ZIRU_GUI_TEST_MAIN(tst_ReviewScreenTexts)

#include "tst_ReviewScreenTexts.moc"
