/*
 * Checks the wording on the settings side: install location, login item, notifications, updates,
 * sorting modes, the folder for unmatched files and the sentences that carry a count. Texts with
 * several cases are driven by a _data table whose rows feed the slot of the same name, while short
 * fixed texts are compared directly. Several tables pit two conditions against each other to pin
 * down which one wins. Others pass names containing placeholders, which have to come out
 * unchanged. As the strings are English, initTestCase sets that language up before any comparison.
 */
#include "TextsTestSetup.h"

#include "BacklogTexts.h"
#include "SettingsTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace ViewTexts;

class tst_SettingsTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void installLocationTitle_data()
    {
        QTest::addColumn<InstallLocation>("location");
        QTest::addColumn<QString>("expected");
        const QString notInstalled = u"Ziru isn’t installed on this computer."_s;
        // The compiler joins the two adjacent literals into one string, so the space at the end of
        // the first is part of the sentence. Without it, "which" and "won’t" would run together.
        QTest::addRow("temporary copy") << InstallLocation::temporary
                                        << u"Ziru is running from a temporary copy, such as an AppImage’s, which "
                                           "won’t be there later."_s;
        QTest::addRow("elsewhere") << InstallLocation::elsewhere << notInstalled;
        // Only a temporary copy gets its own sentence, as the question is never asked when installed.
        QTest::addRow("installed") << InstallLocation::applications << notInstalled;
    }

    void installLocationTitle()
    {
        QFETCH(InstallLocation, location);
        QFETCH(QString, expected);
        QCOMPARE(ViewTexts::installLocationTitle(location), expected);
        // The advice takes no location, so these two checks repeat unchanged for each row. They
        // ask only that the text exists and contains "Quit Ziru,", which leaves the rest of its
        // wording free to change.
        QVERIFY(!ViewTexts::installLocationAdvice().isEmpty());
        QVERIFY(ViewTexts::installLocationAdvice().contains(u"Quit Ziru,"_s));
    }

    void loginItemHelp_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::addColumn<LoginItemStatus>("status");
        QTest::addColumn<QString>("expected");
        const QString failure = u"Couldn’t change this. Try again, or add Ziru to your desktop’s startup programs."_s;
        const QString approval = u"Waiting for your approval in your desktop’s settings."_s;
        // An empty result means there is no help line to give. Both settled states, off and on,
        // expect it as long as the last change didn't fail.
        QTest::addRow("off, nothing to say") << false << LoginItemStatus::disabled << QString();
        QTest::addRow("on, nothing to say") << false << LoginItemStatus::enabled << QString();
        QTest::addRow("waiting for approval") << false << LoginItemStatus::requiresApproval << approval;
        QTest::addRow("failed while off") << true << LoginItemStatus::disabled << failure;
        // Both conditions hold in this row and the failure text is expected. Testing the status
        // before the failed flag would return the approval text instead.
        QTest::addRow("failure wins over approval") << true << LoginItemStatus::requiresApproval << failure;
    }

    void loginItemHelp()
    {
        QFETCH(bool, failed);
        QFETCH(LoginItemStatus, status);
        QFETCH(QString, expected);
        QCOMPARE(loginItemHelpText(failed, status), expected);
    }

    void notifyHelp()
    {
        // False gives no text at all and true gives the hint, so the argument says that
        // notifications are off, not that they are on.
        QCOMPARE(notifyHelpText(false), QString());
        QCOMPARE(notifyHelpText(true), u"Notifications are off for Ziru in your desktop’s settings."_s);
    }

    void updatesHelp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("expected");
        // The leading newline puts the note on its own line below the sentence about the check.
        // The note is appended to that sentence and doesn't replace it.
        const QString noteLine = u"\nTo install updates, install Ziru on this computer."_s;
        QTest::addRow("a feed names its host")
            << u"updates.example.org"_s << false
            << u"A check asks updates.example.org for the newest version. Nothing about your files is sent."_s;
        QTest::addRow("a temporary copy adds the note")
            << u"updates.example.org"_s << true
            << u"A check asks updates.example.org for the newest version. Nothing about your files is sent."_s
                + noteLine;
        // An empty host stands for having no update feed, and the text then says that new versions
        // come with the system's updates.
        QTest::addRow("no feed: the system's updates")
            << QString() << false
            << u"New versions come with your system’s software updates, so Ziru doesn’t check for them itself."_s;
        // The host is inserted as plain text, so a %1 inside it must not be taken for a place to
        // fill in.
        QTest::addRow("a host is shown as it is, placeholders included")
            << u"%1.example.org"_s << false
            << u"A check asks %1.example.org for the newest version. Nothing about your files is sent."_s;
    }

    void updatesHelp()
    {
        QFETCH(QString, host);
        QFETCH(bool, note);
        QFETCH(QString, expected);
        QCOMPARE(updatesHelpText(host, note), expected);
    }

    void sortingLabels()
    {
        QCOMPARE(organizeModeLabel(OrganizeMode::byType), u"Your rules"_s);
        QCOMPARE(organizeModeLabel(OrganizeMode::byDate), u"Month folders"_s);
        QCOMPARE(organizeModeHelp(OrganizeMode::byType), u"Your rules decide where each file goes."_s);
        QCOMPARE(organizeModeHelp(OrganizeMode::byDate),
                 u"Every file goes into a month folder, like 2026-11. Your rules aren’t used."_s);
        // With month folders the date plays no part and a fixed sentence is returned.
        QCOMPARE(groupByMonthHelp(OrganizeMode::byDate, QDate(2026, 3, 9)), u"Not used with month folders."_s);
        // The example is built from the given date as year and month: 9 March 2026 becomes
        // 2026-03. The month is padded to two digits and the day is dropped.
        QCOMPARE(groupByMonthHelp(OrganizeMode::byType, QDate(2026, 3, 9)), u"Example: Screenshots › 2026-03"_s);
        // The year is padded to four digits, so 987 becomes 0987 and the folder name keeps its
        // width.
        QCOMPARE(groupByMonthHelp(OrganizeMode::byType, QDate(987, 11, 30)), u"Example: Screenshots › 0987-11"_s);
    }

    void unmatchedFolderOptions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("expected");
        // The list has a fixed order: Other, Unsorted, then a name of the user's own if there is
        // one, and the empty name last. A current value that is already in the list, the empty one
        // included, isn't added a second time.
        QTest::addRow("the default") << u"Other"_s << QStringList{u"Other"_s, u"Unsorted"_s, QString()};
        QTest::addRow("unsorted") << u"Unsorted"_s << QStringList{u"Other"_s, u"Unsorted"_s, QString()};
        QTest::addRow("left alone") << QString() << QStringList{u"Other"_s, u"Unsorted"_s, QString()};
        QTest::addRow("a name of one's own, third")
            << u"Invoices"_s << QStringList{u"Other"_s, u"Unsorted"_s, u"Invoices"_s, QString()};
        // Names are compared with case. "other" doesn't match "Other", so it is added as a third
        // name and the list grows to four entries.
        QTest::addRow("another case is another name")
            << u"other"_s << QStringList{u"Other"_s, u"Unsorted"_s, u"other"_s, QString()};
    }

    void unmatchedFolderOptions()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, expected);
        QCOMPARE(ViewTexts::unmatchedFolderOptions(current), expected);
    }

    void unmatchedFolderLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<QString>("expected");
        const QStringList both{u"/home/u/Desktop"_s, u"/home/u/Downloads"_s};
        // The label joins the last part of each watched path with commas, in the given order, and
        // then adds the arrow and the folder name.
        QTest::addRow("two watched folders") << u"Other"_s << both << u"Desktop, Downloads › Other"_s;
        QTest::addRow("one") << u"Unsorted"_s << QStringList{u"/home/u/Downloads"_s} << u"Downloads › Unsorted"_s;
        // With nothing watched the arrow goes too. Otherwise the label would begin with a
        // separator that has nothing before it.
        QTest::addRow("none: the name alone") << u"Other"_s << QStringList() << u"Other"_s;
        // The empty name is decided before the watched folders are looked at: two are given here,
        // yet none of them appears in the label.
        QTest::addRow("the empty name") << QString() << both << u"Leave them alone"_s;
        // Each input holds a marker that could be mistaken for the other's place. Filling the
        // folder and the name in one after the other could replace text inside the first one.
        QTest::addRow("names keep their placeholders")
            << u"%1 files"_s << QStringList{u"/home/u/%2"_s} << u"%2 › %1 files"_s;
    }

    void unmatchedFolderLabel()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, watched);
        QFETCH(QString, expected);
        QCOMPARE(ViewTexts::unmatchedFolderLabel(name, watched), expected);
    }

    // One number per row feeds six functions. It counts minutes in automaticWaitDetail and files
    // in the looseFiles, waitingLine and choiceLabel texts. The two option titles show no number
    // and use it only to choose between "it" and "them".
    void countedTexts_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("looseFiles");
        QTest::addColumn<QString>("waitDetail");
        QTest::addColumn<QString>("waitingLine");
        QTest::addColumn<QString>("choiceLabel");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("tidy");
        // The value streamed into a row must have exactly the column's type. A plain 1 is an int
        // and wouldn't match the qint64 column, hence the explicit conversion.
        QTest::addRow("one") << qint64(1) << u"1 loose file"_s
                             << u"New files are tidied after 1 minute. You can undo from History."_s
                             << u"1 file is waiting now."_s << u"Files waiting now, 1 file"_s
                             << u"Leave it in Review"_s << u"Ziru it when I save"_s;
        QTest::addRow("several") << qint64(5) << u"5 loose files"_s
                                 << u"New files are tidied after 5 minutes. You can undo from History."_s
                                 << u"5 files are waiting now."_s << u"Files waiting now, 5 files"_s
                                 << u"Leave them in Review"_s << u"Ziru them when I save"_s;
        // Grouping applies to minutes as well as to files, so both read 1,200.
        QTest::addRow("thousands") << qint64(1200) << u"1,200 loose files"_s
                                   << u"New files are tidied after 1,200 minutes. You can undo from History."_s
                                   << u"1,200 files are waiting now."_s << u"Files waiting now, 1,200 files"_s
                                   << u"Leave them in Review"_s << u"Ziru them when I save"_s;
    }

    void countedTexts()
    {
        QFETCH(qint64, n);
        QFETCH(QString, looseFiles);
        QFETCH(QString, waitDetail);
        QFETCH(QString, waitingLine);
        QFETCH(QString, choiceLabel);
        QFETCH(QString, leave);
        QFETCH(QString, tidy);
        QCOMPARE(looseFileCountText(n), looseFiles);
        QCOMPARE(automaticWaitDetail(n), waitDetail);
        QCOMPARE(laterPromptWaitingLine(n), waitingLine);
        QCOMPARE(laterPromptChoiceLabel(n), choiceLabel);
        QCOMPARE(leaveInReviewOptionTitle(n), leave);
        QCOMPARE(tidyWhenSavedOptionTitle(n), tidy);
    }

    void namesAreInsertedAsTheyAre()
    {
        // The name comes out exactly as given: the marker isn't filled in, the ampersand isn't
        // doubled and the tag isn't escaped. Whoever displays this title gets the raw characters.
        QCOMPARE(stopWatchingTitle(u"%1 & <b>x</b>"_s), u"Stop watching %1 & <b>x</b>"_s);
        QCOMPARE(settingsSubtitle(), u"Choose which folders Ziru watches and how it tidies them."_s);
        QCOMPARE(optionalSettingsHeadline(), u"Want Ziru to keep it this way?"_s);
    }
};

QTEST_MAIN(tst_SettingsTexts)
#include "tst_SettingsTexts.moc"
