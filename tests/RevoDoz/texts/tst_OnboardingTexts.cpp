/*
 * Pins the English wording of suggested tidying rules and of the first-run steps. The suggestion()
 * helper builds the input for the rule texts, and table rows then compare the visible form with
 * the spoken one, which differ where a long word is shortened or a folder path is read aloud. The
 * first-run texts are mostly compared whole, while a last group is searched for words that must or
 * must not occur. All of it relies on initTestCase having set English first.
 */
#include "TextsTestSetup.h"

#include "OnboardingTexts.h"
#include "SuggestedRuleTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Derives the kind from the word: an empty word makes a fileType suggestion, anything else a
// nameCluster. A row therefore can't hold a kind that contradicts its word.
RuleSuggestion suggestion(const QString &extension, const QString &word, qint64 count,
                          const QStringList &examples = {})
{
    RuleSuggestion s;
    s.kind = word.isEmpty() ? RuleSuggestion::Kind::fileType : RuleSuggestion::Kind::nameCluster;
    s.fileExtension = extension;
    s.word = word;
    s.fileCount = count;
    s.examples = examples;
    return s;
}

using Optional = std::optional<QString>;

} // namespace

class tst_OnboardingTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void title_data()
    {
        // Each row carries two expectations: the title as shown, where a long word is shortened,
        // and the title as spoken, where it stays whole.
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("spoken");

        // These two words sit on either side of the limit: 24 characters are kept, 25 are cut.
        const QString word24 = u"abcdefghijklmnopqrstuvwx"_s;
        const QString word25 = u"abcdefghijklmnopqrstuvwxy"_s;
        // One such emoji takes two UTF-16 units in a QString, so this string has size() 50 but 25
        // characters.
        const QString emoji25 = QString(u"😀"_s).repeated(25);
        // The extension is stored in lower case and shown in capitals: heic becomes HEIC.
        QTest::addRow("file type") << suggestion(u"heic"_s, {}, 12) << u"12 HEIC files"_s << u"12 HEIC files"_s;
        QTest::addRow("one file") << suggestion(u"pdf"_s, {}, 1) << u"1 PDF file"_s << u"1 PDF file"_s;
        QTest::addRow("name cluster") << suggestion(u"pdf"_s, u"Invoice"_s, 5) << u"5 PDF files named “Invoice”"_s
                                      << u"5 PDF files named “Invoice”"_s;
        QTest::addRow("24 characters stay whole")
            << suggestion(u"pdf"_s, word24, 2) << u"2 PDF files named “%1”"_s.arg(word24)
            << u"2 PDF files named “%1”"_s.arg(word24);
        // The cut keeps the first 11 and the last 12 characters around the ellipsis, 24 in all.
        // Here a to k and n to y remain, while l and m are dropped.
        QTest::addRow("25 characters are cut in the middle, spoken whole")
            << suggestion(u"pdf"_s, word25, 2) << u"2 PDF files named “abcdefghijk…nopqrstuvwxy”"_s
            << u"2 PDF files named “%1”"_s.arg(word25);
        // The same 11 and 12 are counted in whole emoji. Counting UTF-16 units would cut in the
        // wrong place and could split a surrogate pair.
        QTest::addRow("emoji count as characters")
            << suggestion(u"png"_s, emoji25, 2)
            << u"2 PNG files named “%1…%2”"_s.arg(QString(u"😀"_s).repeated(11), QString(u"😀"_s).repeated(12))
            << u"2 PNG files named “%1”"_s.arg(emoji25);
        // The word must not be taken for a marker when the title is put together, neither in the
        // shown nor in the spoken form.
        QTest::addRow("a word holding a placeholder shows as written")
            << suggestion(u"txt"_s, u"%1notes"_s, 3) << u"3 TXT files named “%1notes”"_s
            << u"3 TXT files named “%1notes”"_s;
    }

    void title()
    {
        // This local variable hides the helper function of the same name for the rest of the test.
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(QString, title);
        QFETCH(QString, spoken);
        QCOMPARE(SuggestedRuleTexts::title(suggestion), title);
        QCOMPARE(SuggestedRuleTexts::spokenTitle(suggestion), spoken);
    }

    void examples_data()
    {
        QTest::addColumn<QStringList>("examples");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");

        // Without examples the text is empty, even though three files are counted. A lone ellipsis
        // would say nothing.
        QTest::addRow("none") << QStringList() << qint64(3) << QString();
        QTest::addRow("one, no more files") << QStringList{u"a.pdf"_s} << qint64(1) << u"a.pdf"_s;
        // The ellipsis stands for files beyond the examples given: one example for three files
        // gets it, two for two files do not.
        QTest::addRow("one of three") << QStringList{u"a.pdf"_s} << qint64(3) << u"a.pdf…"_s;
        QTest::addRow("two of two") << QStringList{u"a"_s, u"b"_s} << qint64(2) << u"a, b"_s;
        QTest::addRow("two of nine") << QStringList{u"a"_s, u"b"_s} << qint64(9) << u"a, b…"_s;
        // At most two names are listed. Three examples for three files give a, b with no ellipsis,
        // unlike two examples for nine files.
        QTest::addRow("a third is ignored") << QStringList{u"a"_s, u"b"_s, u"c"_s} << qint64(3) << u"a, b"_s;
    }

    void examples()
    {
        QFETCH(QStringList, examples);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(SuggestedRuleTexts::examplesText(suggestion(u"pdf"_s, {}, count, examples)), text);
    }

    void rowTexts_data()
    {
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<Optional>("watched");
        QTest::addColumn<bool>("isAdded");
        QTest::addColumn<bool>("hasNote");
        QTest::addColumn<QString>("subline");
        QTest::addColumn<QString>("label");

        // Has two examples, so the rows can show that the label reads just the first of them.
        const RuleSuggestion invoices = suggestion(u"pdf"_s, u"Invoice"_s, 5, {u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s});
        const QString longWord = u"Quarterlyfinancialstatement"_s; // 27 characters
        // The visible line puts the watched folder first, with an arrow-like separator. The spoken
        // label turns this round into words: Invoice documents in Downloads.
        QTest::addRow("not added, with examples")
            << invoices << Optional(u"Downloads"_s) << false << false << u"Would go to Downloads › Invoice documents"_s
            << u"5 PDF files named “Invoice”. Would go to Invoice documents in Downloads. For example Invoice 1.pdf."_s;
        // Once the rule is added, the label leaves out the example although the suggestion still
        // has two.
        QTest::addRow("added never reads an example")
            << invoices << Optional(u"Downloads"_s) << true << false
            << u"Added. They’ll go to Downloads › Invoice documents."_s
            << u"5 PDF files named “Invoice”, rule added. They’ll go to Invoice documents in Downloads."_s;
        // The note takes the place of the example in the label and leaves the visible line as it
        // was.
        QTest::addRow("kept from setup")
            << invoices << Optional(u"Downloads"_s) << false << true << u"Would go to Downloads › Invoice documents"_s
            << u"5 PDF files named “Invoice”. Would go to Invoice documents in Downloads. From your first tidy."_s;
        // With no watched folder both texts name the target folder alone, without a separator or a
        // dangling in.
        QTest::addRow("no example, no watched folder")
            << suggestion(u"heic"_s, {}, 12) << Optional() << false << false << u"Would go to Invoice documents"_s
            << u"12 HEIC files. Would go to Invoice documents."_s;
        QTest::addRow("long word spoken whole")
            << suggestion(u"pdf"_s, longWord, 3) << Optional(u"Desktop"_s) << false << false
            << u"Would go to Desktop › Invoice documents"_s
            << u"3 PDF files named “%1”. Would go to Invoice documents in Desktop."_s.arg(longWord);
    }

    void rowTexts()
    {
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(Optional, watched);
        QFETCH(bool, isAdded);
        QFETCH(bool, hasNote);
        QFETCH(QString, subline);
        QFETCH(QString, label);
        // Shared by all rows, which is why even the HEIC row expects Invoice documents.
        const QString folder = u"Invoice documents"_s;
        // The rows hand an absent watched folder out as undefined.
        const QVariant watchedFolder = watched ? QVariant(*watched) : QVariant();
        // QCOMPARE returns at the first mismatch, so the label is not checked in a row whose
        // visible line is wrong.
        QCOMPARE(SuggestedRuleTexts::subline(watchedFolder, folder, isAdded), subline);
        QCOMPARE(SuggestedRuleTexts::rowLabel(suggestion, watchedFolder, folder, isAdded, hasNote), label);
    }

    // The spoken button labels carry the full 27-character word, whereas the visible titles are a
    // single word and say nothing about which rule they act on.
    void buttonLabelsSpeakTheWholeWord()
    {
        const QString longWord = u"Quarterlyfinancialstatement"_s;
        const RuleSuggestion s = suggestion(u"pdf"_s, longWord, 3);
        QCOMPARE(SuggestedRuleTexts::addLabel(s), u"Add a rule for 3 PDF files named “%1”"_s.arg(longWord));
        QCOMPARE(SuggestedRuleTexts::removeLabel(s), u"Remove the rule for 3 PDF files named “%1”"_s.arg(longWord));
        QCOMPARE(SuggestedRuleTexts::addButtonTitle(), u"Add"_s);
        QCOMPARE(SuggestedRuleTexts::removeButtonTitle(), u"Remove"_s);
        QCOMPARE(SuggestedRuleTexts::addHint(), u"Adds a rule. Nothing moves until you say so."_s);
        QCOMPARE(SuggestedRuleTexts::addedAnnouncement(), u"Rule added. Nothing has moved yet."_s);
        QCOMPARE(SuggestedRuleTexts::removedAnnouncement(), u"Rule removed."_s);
    }

    void folderBlurb_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("blurb");
        const QString downloads = u"Installers, PDFs and zips"_s;
        const QString other = u"Screenshots and quick saves pile up here"_s;
        QTest::addRow("Downloads") << u"/home/ada/Downloads"_s << downloads;
        // The blurb for Downloads depends on the exact end of the path. A trailing slash or a
        // lower-case d falls through to the general text.
        QTest::addRow("trailing slash") << u"/home/ada/Downloads/"_s << other;
        QTest::addRow("lower case") << u"/home/ada/downloads"_s << other;
        QTest::addRow("Desktop") << u"/home/ada/Desktop"_s << other;
    }

    void folderBlurb()
    {
        QFETCH(QString, path);
        QFETCH(QString, blurb);
        QCOMPARE(OnboardingTexts::folderBlurbText(path), blurb);
    }

    // Unlike the other tables, this one calls the text functions while filling its rows, so that
    // functions with different parameters can share one test. It works because initTestCase has
    // already run by then.
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plan of one") << OnboardingTexts::planHeadlineText(1) << u"1 loose file."_s;
        // Counts get the English thousands separator: 1200 reads 1,200.
        QTest::addRow("plan of many") << OnboardingTexts::planHeadlineText(1200) << u"1,200 loose files."_s;
        QTest::addRow("tidied none") << OnboardingTexts::tidiedHeadlineText(0) << u"0 files tidied."_s;
        QTest::addRow("tidied one") << OnboardingTexts::tidiedHeadlineText(1) << u"1 file tidied."_s;
        QTest::addRow("tidied three") << OnboardingTexts::tidiedHeadlineText(3) << u"3 files tidied."_s;
        QTest::addRow("more folders") << OnboardingTexts::moreFoldersCountText(1) << u"+1 more ·"_s;
        QTest::addRow("show all") << OnboardingTexts::showAllFoldersTitle(7) << u"Show all 7 folders"_s;
        // The spoken label adds where the button leads, which the visible title leaves out.
        QTest::addRow("show all, spoken") << OnboardingTexts::showAllFoldersLabel(7) << u"Show all 7 folders in Review"_s;
        // Steps are counted from 1: welcome is step 1 and preview step 3 of 4.
        QTest::addRow("step dots, welcome") << OnboardingTexts::stepDotsLabel(OnboardingStep::welcome) << u"Step 1 of 4"_s;
        QTest::addRow("step dots, preview") << OnboardingTexts::stepDotsLabel(OnboardingStep::preview) << u"Step 3 of 4"_s;
        QTest::addRow("short subhead") << OnboardingTexts::planSubheadText(false)
                                       << u"Nothing has moved yet. Untick anything that should stay."_s;
        QTest::addRow("long subhead") << OnboardingTexts::planSubheadText(true)
                                      << u"Nothing has moved yet. Untick anything that should stay, or open Review to see every folder."_s;
    }

    void counts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // The application's name is inserted, never written; the Linux wording names no
    // permission prompt.
    void namedTexts()
    {
        // Both variants of homeText are in the list, so the application name is required with and
        // without the panel.
        for (const QString &text : {OnboardingTexts::welcomeText(), OnboardingTexts::foldersText(), OnboardingTexts::foldersNote(),
                                    OnboardingTexts::blockedHeadline(), OnboardingTexts::blockedText(),
                                    OnboardingTexts::blockedBannerMessage(), OnboardingTexts::allTidyText(),
                                    OnboardingTexts::homeText(true), OnboardingTexts::homeText(false)}) {
            // The second argument prints the offending text, since the loop would otherwise not
            // tell which one failed.
            QVERIFY2(text.contains(u"Ziru"_s), qPrintable(text));
            QVERIFY2(!text.contains(u"macOS"_s) && !text.contains(u"System Settings"_s), qPrintable(text));
        }
        QCOMPARE(OnboardingTexts::blockedHeadline(), u"Ziru can’t see"_s);
        // The flag decides whether the hint mentions the panel, so a text for a desktop without
        // one must not send the user there.
        QVERIFY(OnboardingTexts::undoHintText(true).contains(u"panel"_s));
        QVERIFY(!OnboardingTexts::undoHintText(false).contains(u"panel"_s));
        QVERIFY(!OnboardingTexts::homeText(false).contains(u"panel"_s));
    }
};

// Runs with a QCoreApplication and needs no display. A test here that needed a QGuiApplication
// would have to change this to QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_OnboardingTexts)
#include "tst_OnboardingTexts.moc"
