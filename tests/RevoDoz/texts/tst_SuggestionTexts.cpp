/*
 * Checks the texts that offer a rule after the user has undone similar moves. A helper builds a
 * RuleSuggestion from an extension, a word and a count, and the rows compare the noun, the
 * headline and the accessibility texts made from it. The extension decides the noun, the word is
 * quoted in the sentence, and the count shows up only in the accessibility value. Long words are
 * shortened in the headline unless the full form is asked for, while the accessibility texts keep
 * them whole. The constant texts are also checked for identity, by comparing addresses.
 */
#include "TextsTestSetup.h"

#include "SuggestionTexts.h"

#include <QtConcurrent>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The kind follows from the word: an empty one makes a fileType suggestion, any other a
// nameCluster. Members not set here keep their defaults.
RuleSuggestion suggestion(const QString &extension, const QString &word, qint64 count = 3)
{
    RuleSuggestion s;
    s.kind = word.isEmpty() ? RuleSuggestion::Kind::fileType : RuleSuggestion::Kind::nameCluster;
    s.fileExtension = extension;
    s.word = word;
    s.fileCount = count;
    return s;
}

} // namespace

class tst_SuggestionTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void constants()
    {
        QCOMPARE(SuggestionTexts::undoneLine(), u"You’ve undone a few of these moves. A rule sends them where you choose."_s);
        QCOMPARE(SuggestionTexts::makeRuleButtonTitle(), u"Make a Rule…"_s);
        QCOMPARE(SuggestionTexts::dismissTitle(), u"Don’t Suggest This Again"_s);
        QCOMPARE(SuggestionTexts::makeRuleActionName(), u"Make a Rule"_s);
    }

    // Built once: every call hands out the same text, also to threads racing for it.
    void constantsAreBuiltOnce()
    {
        // Taking the address works only because the function returns a reference. Comparing
        // addresses instead of contents shows that it is the same object each time and not an
        // equal copy.
        const QString *first = &SuggestionTexts::dismissTitle();
        // Maps 64 items on the thread pool and waits until all are done. The zeros are ignored and
        // only their number matters, as each item yields one pointer to compare with the first.
        const QList<const QString *> seen = QtConcurrent::blockingMapped(QList<int>(64, 0), [](int) {
            return &SuggestionTexts::dismissTitle();
        });
        for (const QString *text : seen)
            QCOMPARE(text, first);
    }

    void kindNoun_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("noun");

        QTest::addRow("documents") << u"pdf"_s << u"documents"_s;
        QTest::addRow("images are photos") << u"jpg"_s << u"photos"_s;
        // The extension is matched without regard to case, so PNG gives the same noun as an image
        // type in lower case.
        QTest::addRow("upper-case extension") << u"PNG"_s << u"photos"_s;
        QTest::addRow("videos") << u"mov"_s << u"videos"_s;
        QTest::addRow("audio") << u"mp3"_s << u"audio"_s;
        QTest::addRow("archives") << u"zip"_s << u"archives"_s;
        QTest::addRow("installers") << u"iso"_s << u"installers"_s;
        // "files" is the general noun. It serves known types without a noun of their own, unknown
        // extensions and a missing extension alike.
        QTest::addRow("code and data are files") << u"json"_s << u"files"_s;
        QTest::addRow("unknown is files") << u"xyz123"_s << u"files"_s;
        QTest::addRow("no extension is files") << QString() << u"files"_s;
    }

    void kindNoun()
    {
        QFETCH(QString, extension);
        QFETCH(QString, noun);
        // The word stays the same in all rows, so only the extension can change the noun.
        QCOMPARE(suggestion(extension, u"Invoice"_s).kindNoun(), noun);
    }

    void headline_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("expected");

        const QString thirty = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"_s;
        QTest::addRow("short word") << u"Invoice"_s << false << u"Want a rule for “Invoice” documents?"_s;
        // The shortened word keeps the first 11 and the last 12 characters around an ellipsis, 24
        // in all: ABCDEFGHIJK, then …, then STUVWXYZ0123.
        QTest::addRow("30 characters, shortened")
            << thirty << false << u"Want a rule for “ABCDEFGHIJK…STUVWXYZ0123” documents?"_s;
        QTest::addRow("30 characters, full") << thirty << true << u"Want a rule for “%1” documents?"_s.arg(thirty);
        // This word has exactly 24 characters, a to x, and stays whole, so shortening starts only
        // above that length.
        QTest::addRow("24 characters stay") << u"abcdefghijklmnopqrstuvwx"_s << false
                                            << u"Want a rule for “abcdefghijklmnopqrstuvwx” documents?"_s;
        QTest::addRow("word with placeholders") << u"%2%1"_s << false << u"Want a rule for “%2%1” documents?"_s;
        // Each flag is one visible character but four UTF-16 units, so 26 flags take up 104 units.
        // The cut has to count visible characters, leaving 11 flags, the ellipsis and 12 flags.
        // Cutting by units could split a flag in two.
        QTest::addRow("long emoji word shortened by character")
            << u"🇯🇵"_s.repeated(26) << false
            << u"Want a rule for “"_s + u"🇯🇵"_s.repeated(11) + u"…"_s + u"🇯🇵"_s.repeated(12) + u"” documents?"_s;
    }

    void headline()
    {
        QFETCH(QString, word);
        QFETCH(bool, full);
        QFETCH(QString, expected);
        QCOMPARE(SuggestionTexts::reviewHeadline(suggestion(u"pdf"_s, word), full), expected);
    }

    void accessibilityTexts_data()
    {
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("announcement");

        // At 32 characters this word would be shortened in a default headline. The row below
        // expects it whole in the hint and the announcement, where no ellipsis may appear.
        const QString longWord = u"QuarterlyFinancialStatementDraft"_s;
        QTest::addRow("three undone") << suggestion(u"mp4"_s, u"Clip"_s, 3)
                                      << u"You’ve undone 3 of these moves. A rule sends them where you choose."_s
                                      << u"Opens a new rule for “Clip” videos in “Rules”."_s
                                      << u"Got it. No more suggestions for “Clip” videos."_s;
        // The count is grouped like any other number, so 1024 reads as 1,024.
        QTest::addRow("many undone, long word in full")
            << suggestion(u"pdf"_s, longWord, 1024)
            << u"You’ve undone 1,024 of these moves. A rule sends them where you choose."_s
            << u"Opens a new rule for “%1” documents in “Rules”."_s.arg(longWord)
            << u"Got it. No more suggestions for “%1” documents."_s.arg(longWord);
        // The word looks like two places to fill in, so the noun must not end up inside it when
        // the sentence is put together.
        QTest::addRow("word with placeholders") << suggestion(u"zip"_s, u"%1-%2"_s, 4)
                                                << u"You’ve undone 4 of these moves. A rule sends them where you choose."_s
                                                << u"Opens a new rule for “%1-%2” archives in “Rules”."_s
                                                << u"Got it. No more suggestions for “%1-%2” archives."_s;
    }

    void accessibilityTexts()
    {
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(QString, value);
        QFETCH(QString, hint);
        QFETCH(QString, announcement);
        QCOMPARE(SuggestionTexts::undoneAccessibilityValue(suggestion), value);
        QCOMPARE(SuggestionTexts::makeRuleHint(suggestion), hint);
        QCOMPARE(SuggestionTexts::dismissedAnnouncement(suggestion), announcement);
    }
};

QTEST_MAIN(tst_SuggestionTexts)
#include "tst_SuggestionTexts.moc"
