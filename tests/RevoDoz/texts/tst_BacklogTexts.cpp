/*
 * Compares the texts about files waiting in Review, word for word, with the English a user should
 * read. Texts that depend on a count run through a table: each row pairs a text function with a
 * count and the expected string, and one test body calls the function and compares. Texts without
 * a count are compared directly. The rows hold functions, not finished strings, so a text is built
 * only when its row runs, after the locale and translations are set.
 */
#include "TextsTestSetup.h"

#include "BacklogTexts.h"

#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

using CountedText = std::function<QString(qint64)>;
// Lets QTest store the function wrapper in a data column and fetch it again by its type.
Q_DECLARE_METATYPE(CountedText)

// The counted texts of the question about waiting files, in their one-file and
// several-files forms; where the count only picks the wording it is never shown.
class tst_BacklogTexts : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other tests. Without it the default locale would come from
    // the machine, and number formats could differ from the expected ones.
    void initTestCase() { setUpEnglishTexts(); }

    // QTest pairs this with counted() by the `_data` suffix. Values must match the column types
    // exactly, hence the explicit CountedText around each function and the LL on each count: a
    // plain 1 would be an int, not a qint64.
    void counted_data()
    {
        QTest::addColumn<CountedText>("text");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        QTest::addRow("title, one") << CountedText(BacklogTexts::backlogQuestionTitle) << 1LL << u"1 file is waiting."_s;
        // A count above 999 also checks digit grouping: 1200 becomes "1,200" under the US locale.
        QTest::addRow("title, many") << CountedText(BacklogTexts::backlogQuestionTitle) << 1200LL << u"1,200 files are waiting."_s;
        // The body quotes the button labels, which the "tidy now" rows and fixed() check on their
        // own, so rewording a button changes these expectations too.
        QTest::addRow("body, one")
            << CountedText(BacklogTexts::backlogQuestionBody) << 1LL
            << u"Automatic will handle new files from now on. “Ziru It Now” moves this one now, and you can undo it. “Only New Files” leaves it in Review until you move it."_s;
        QTest::addRow("body, many")
            << CountedText(BacklogTexts::backlogQuestionBody) << 3LL
            << u"Automatic will handle new files from now on. “Ziru Them Now” moves these now, and you can undo it. “Only New Files” leaves them in Review until you move them."_s;
        QTest::addRow("tidy now, one") << CountedText(BacklogTexts::tidyThemNowTitle) << 1LL << u"Ziru It Now"_s;
        QTest::addRow("tidy now, many") << CountedText(BacklogTexts::tidyThemNowTitle) << 2LL << u"Ziru Them Now"_s;
        QTest::addRow("tidy now hint, one") << CountedText(BacklogTexts::tidyThemNowHint) << 1LL
                                            << u"Turns on Automatic and moves the waiting file now. You can undo this."_s;
        QTest::addRow("tidy now hint, many") << CountedText(BacklogTexts::tidyThemNowHint) << 5LL
                                             << u"Turns on Automatic and moves the waiting files now. You can undo this."_s;
        // Zero takes the plural form in English: 0 gives "0 files stay", and only 1 gives "1 file
        // stays".
        QTest::addRow("only new announcement, none") << CountedText(BacklogTexts::onlyNewFilesAnnouncement) << 0LL
                                                     << u"Automatic is on. 0 files stay in Review."_s;
        QTest::addRow("only new announcement, one") << CountedText(BacklogTexts::onlyNewFilesAnnouncement) << 1LL
                                                    << u"Automatic is on. 1 file stays in Review."_s;
        QTest::addRow("only new announcement, many") << CountedText(BacklogTexts::onlyNewFilesAnnouncement) << 4LL
                                                     << u"Automatic is on. 4 files stay in Review."_s;
        QTest::addRow("kept notice, one") << CountedText(BacklogTexts::keptInReviewNotice) << 1LL << u"1 file stays in Review."_s;
        QTest::addRow("kept notice, many") << CountedText(BacklogTexts::keptInReviewNotice) << 9LL << u"9 files stay in Review."_s;
        QTest::addRow("waiting line, one") << CountedText(BacklogTexts::laterPromptWaitingLine) << 1LL << u"1 file is waiting now."_s;
        QTest::addRow("waiting line, many") << CountedText(BacklogTexts::laterPromptWaitingLine) << 2LL
                                            << u"2 files are waiting now."_s;
        QTest::addRow("choice label, one") << CountedText(BacklogTexts::laterPromptChoiceLabel) << 1LL
                                           << u"Files waiting now, 1 file"_s;
        QTest::addRow("choice label, many") << CountedText(BacklogTexts::laterPromptChoiceLabel) << 6LL
                                            << u"Files waiting now, 6 files"_s;
        QTest::addRow("leave, one") << CountedText(BacklogTexts::leaveInReviewOptionTitle) << 1LL << u"Leave it in Review"_s;
        QTest::addRow("leave, many") << CountedText(BacklogTexts::leaveInReviewOptionTitle) << 3LL << u"Leave them in Review"_s;
        QTest::addRow("when I save, one") << CountedText(BacklogTexts::tidyWhenSavedOptionTitle) << 1LL << u"Ziru it when I save"_s;
        QTest::addRow("when I save, many") << CountedText(BacklogTexts::tidyWhenSavedOptionTitle) << 3LL
                                           << u"Ziru them when I save"_s;
    }

    // Runs once per row, so a mismatch fails that row alone and the remaining rows still run.
    void counted()
    {
        QFETCH(CountedText, text);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(text(count), expected);
    }

    // QCOMPARE returns from the function on a mismatch, so the first wrong text hides the ones
    // after it until it is corrected.
    void fixed()
    {
        QCOMPARE(BacklogTexts::onlyNewFilesTitle(), u"Only New Files"_s);
        QCOMPARE(BacklogTexts::onlyNewFilesHint(), u"Turns on Automatic. Files already waiting stay in Review."_s);
        QCOMPARE(BacklogTexts::backlogCancelTitle(), u"Cancel"_s);
        QCOMPARE(BacklogTexts::automaticOnAnnouncement(), u"Automatic is on."_s);
        QCOMPARE(BacklogTexts::stillAskFirstAnnouncement(), u"Still on Ask first."_s);
        QCOMPARE(BacklogTexts::filesWaitingNowTitle(), u"Files waiting now"_s);
        QCOMPARE(BacklogTexts::laterPromptFootnote(), u"Left files stay in Review until you move them. A tidy can be undone."_s);
    }
};

// Creates the application object before any test runs; initTestCase() needs it, as the
// translations are installed on that instance.
QTEST_MAIN(tst_BacklogTexts)
#include "tst_BacklogTexts.moc"
