/*
 * Pins the exact English wording that NoticeTexts gives for blocked folders, paused automatic
 * tidying and failed moves. Qt Test calls a function ending in _data first to fill a table, then
 * runs the function of the same name once per row, where QFETCH reads the columns by name. The
 * expected sentences hold only while the English set up in initTestCase is in force. One test
 * switches the process-wide default locale to German and must switch it back, because the tests
 * after it share that setting.
 */
#include "TextsTestSetup.h"

#include "NoticeTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Qt Test finds the tests through the meta-object, so a test must be a private slot. A plain
// member function would compile but not run.
class tst_NoticeTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first data function, so texts built while filling a table
    // are English too.
    void initTestCase() { setUpEnglishTexts(); }

    void blockedFolders_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");

        // Joins the pieces with + and not with arg(), so a folder name such as %1 reaches the
        // expected sentence unchanged.
        const auto sentence = [](const QString &list) {
            return u"Ziru can’t see your "_s + list + u", so files there aren’t listed."_s;
        };
        // Only the last part of the path is shown: /home/u/Desktop becomes Desktop.
        QTest::addRow("one folder stands alone") << QStringList{u"/home/u/Desktop"_s} << sentence(u"Desktop"_s);
        QTest::addRow("two are joined with and")
            << QStringList{u"/home/u/Desktop"_s, u"/home/u/Downloads"_s} << sentence(u"Desktop and Downloads"_s);
        // The trailing slash of /media/Photos/ must not leave an empty name, and the result keeps
        // the input order, which here is not alphabetical.
        QTest::addRow("three: commas, and before the last, in the given order")
            << QStringList{u"/home/u/Downloads"_s, u"/media/Photos/"_s, u"/home/u/Desktop"_s}
            << sentence(u"Downloads, Photos, and Desktop"_s);
        // Folder names may look like arg() markers. Here %2 and %1 %L1 must come out as written,
        // so a name already inserted must not be scanned for markers again. In the row name itself
        // a percent sign would need doubling, since addRow reads it as a printf format.
        QTest::addRow("names with placeholders")
            << QStringList{u"/home/u/%2"_s, u"/home/u/%1 %L1"_s} << sentence(u"%2 and %1 %L1"_s);
    }

    void blockedFolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QCOMPARE(NoticeTexts::blockedFoldersText(folders), expected);
    }

    // The list follows the current locale.
    void blockedFoldersInGerman()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = NoticeTexts::blockedFoldersText({u"/a/Schreibtisch"_s, u"/a/Downloads"_s});
        // Restored before the check, because QVERIFY2 returns from the function when it fails and
        // would leave German set for the following tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Only the joined list is checked, with und between the names. The sentence around it is
        // left open.
        QVERIFY2(text.contains(u"Schreibtisch und Downloads"_s), qPrintable(text));
    }

    void pause_data()
    {
        QTest::addColumn<AutoTidyPause>("pause");
        QTest::addColumn<QString>("expected");

        // Both reasons for a read-only history share this sentence, so neither the version number
        // 9 nor the kind of load problem shows in the message.
        const QString readOnly = u"Automatic tidying is paused because history can’t be saved, so you couldn’t undo."_s;
        QTest::addRow("history from a newer version")
            << AutoTidyPause::historyReadOnly(StoreLoadIssue::newerVersion(9)) << readOnly;
        QTest::addRow("history unreadable in place")
            << AutoTidyPause::historyReadOnly(StoreLoadIssue::unreadableLeftInPlace()) << readOnly;
        QTest::addRow("migration incomplete, the name twice")
            << AutoTidyPause::migrationIncomplete()
            << u"Automatic tidying is paused because your earlier Ziru data wasn’t fully imported. Ziru will try "
               "again next time it opens. Your files aren’t affected."_s;
        QTest::addRow("rules fallback")
            << AutoTidyPause::rulesFallback()
            << u"Automatic tidying is paused because your rules couldn’t be read. Choose “Open Rules” to edit or "
               "restore them and turn it back on."_s;
    }

    void pause()
    {
        QFETCH(AutoTidyPause, pause);
        QFETCH(QString, expected);
        QCOMPARE(NoticeTexts::autoTidyPauseMessage(pause), expected);
    }

    void reason_data()
    {
        QTest::addColumn<FailureReason>("reason");
        QTest::addColumn<QString>("expected");

        using Kind = FailureReason::Kind;
        QTest::addRow("no permission: the system, not the other platform")
            << FailureReason::of(Kind::noPermission)
            << u"The system didn’t allow it. Check that you’re allowed to change this folder."_s;
        QTest::addRow("destination unavailable")
            << FailureReason::of(Kind::destinationUnavailable)
            << u"That folder isn’t available. Reconnect the drive or choose another folder in “Rules”."_s;
        QTest::addRow("name too long")
            << FailureReason::of(Kind::nameTooLong)
            << u"The file name is too long for that folder. Shorten the name and try again."_s;
        QTest::addRow("source gone") << FailureReason::of(Kind::sourceGone)
                                     << u"It had already been moved or deleted, so there was nothing to move."_s;
        QTest::addRow("busy") << FailureReason::of(Kind::fileBusy)
                              << u"It may be open in another app. Close it and try again."_s;
        QTest::addRow("different file") << FailureReason::of(Kind::differentFile)
                                        << u"It changed after Ziru found it, so it was left where it is."_s;
        // Expected with and without a detail. Since the comparison is exact, a leaked EIO text
        // would fail the row.
        const QString generic =
            u"Something went wrong, and the file wasn’t moved. Try again, or open History for details."_s;
        QTest::addRow("other: the detail is never shown")
            << FailureReason::other(u"EIO: input/output error"_s) << generic;
        QTest::addRow("other without detail") << FailureReason::other({}) << generic;
    }

    void reason()
    {
        QFETCH(FailureReason, reason);
        QFETCH(QString, expected);
        QCOMPARE(NoticeTexts::failureReasonSentence(reason), expected);
    }

    void summary_data()
    {
        QTest::addColumn<FailureSummary>("summary");
        QTest::addColumn<QString>("expected");

        // The designated initialisers must keep the order in which FailureSummary declares its
        // fields.
        const auto summary = [](int count, const FailureReason &reason, const std::optional<QString> &name) {
            return FailureSummary{.count = count, .reason = reason, .fileName = name};
        };
        const FailureReason busy = FailureReason::of(FailureReason::Kind::fileBusy);
        // Starts with a space because it is appended directly to the full stop of the first
        // sentence.
        const QString busySentence = u" It may be open in another app. Close it and try again."_s;

        // Zero takes the plural form, like 2.
        QTest::addRow("count 0") << summary(0, busy, std::nullopt) << u"Couldn’t move 0 files."_s + busySentence;
        QTest::addRow("count 1 without a name") << summary(1, busy, std::nullopt)
                                                << u"Couldn’t move 1 file."_s + busySentence;
        QTest::addRow("count 2") << summary(2, busy, std::nullopt) << u"Couldn’t move 2 files."_s + busySentence;
        // Counts are grouped by the English locale: 4096 reads 4,096.
        QTest::addRow("count many") << summary(4096, busy, std::nullopt)
                                    << u"Couldn’t move 4,096 files."_s + busySentence;
        // A known file name takes the place of the count, so 1 file becomes the quoted name.
        QTest::addRow("one named file") << summary(1, busy, u"Report.pdf"_s)
                                        << u"Couldn’t move “Report.pdf”."_s + busySentence;
        // The name brings its own %1 and %2 and a bare percent sign, and the reason after it
        // contains the application name. Neither insertion may replace anything inside the file
        // name.
        QTest::addRow("a name holding placeholders, then a sentence with the app name")
            << summary(1, FailureReason::of(FailureReason::Kind::differentFile), u"%1 %2 50%.txt"_s)
            << u"Couldn’t move “%1 %2 50%.txt”. It changed after Ziru found it, so it was left where it is."_s;
        // The angle brackets are expected neither escaped nor removed, so the message is plain
        // text and whatever displays it has to treat it as such.
        QTest::addRow("a name holding markup stays text")
            << summary(1, busy, u"<b>x</b>.txt"_s) << u"Couldn’t move “<b>x</b>.txt”."_s + busySentence;
        QTest::addRow("other: its detail stays out")
            << summary(3, FailureReason::other(u"secret detail"_s), std::nullopt)
            << u"Couldn’t move 3 files. Something went wrong, and the file wasn’t moved. Try again, or open "
               "History for details."_s;
    }

    void summary()
    {
        QFETCH(FailureSummary, summary);
        QFETCH(QString, expected);
        QCOMPARE(NoticeTexts::failureSummaryMessage(summary), expected);
    }
};

// Generates main(). The moc include below it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(tst_NoticeTexts)
#include "tst_NoticeTexts.moc"
