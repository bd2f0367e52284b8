/*
 * Builds sentences from many text classes with one awkward name in them and compares each with a
 * pattern that holds the same name. The name contains arg() markers, an opening tag and an
 * ampersand, so a sentence that fills markers twice or escapes markup comes out different. The
 * texts are all made in sentences_data, after the English setup, and the sentences slot only
 * compares two finished strings. The helpers at the top supply the states, suggestion and rule
 * that several rows share.
 */
#include "TextsTestSetup.h"

#include "CountTexts.h"
#include "DataHealth.h"
#include "DestinationTexts.h"
#include "HistoryTexts.h"
#include "NoticeTexts.h"
#include "PopupTexts.h"
#include "ReviewScreenTexts.h"
#include "ReviewTexts.h"
#include "RulesTexts.h"
#include "RuleBook.h"
#include "RuleEditing.h"
#include "RuleRowTexts.h"
#include "SettingsTexts.h"
#include "ShellTexts.h"
#include "SuggestedRuleTexts.h"
#include "SuggestionTexts.h"
#include "TidyNotificationBatcher.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A name that reads as markers, markup and an entity.
// No slash: it is also the last part of a path.
const QString name = u"%2 <b>R&D %1"_s;
// Depends on name being built first, which holds because globals in one source file are
// initialized from top to bottom. Functions that take a path are expected to show only its last
// part, so the result is again the bare name.
const QString path = u"/home/ada/"_s + name;

// `sentence` with every "{}" replaced by the name.
QString withName(QString sentence)
{
    // All "{}" are replaced in one pass and the inserted text is not searched again, so the name's
    // own markers survive. Chained arg() calls would not do: in "%1 › %2" the first call puts in
    // the name, and the second would then fill the "%1" inside it.
    return sentence.replace(u"{}"_s, name);
}

// A suggestion for three PDF files that share the word. The texts name them in two ways: "PDF
// files" where the extension counts, "documents" in the friendlier sentences.
RuleSuggestion wordSuggestion()
{
    RuleSuggestion suggestion;
    suggestion.kind = RuleSuggestion::Kind::nameCluster;
    suggestion.fileExtension = u"pdf"_s;
    suggestion.word = name;
    suggestion.fileCount = 3;
    suggestion.examples = {name + u".pdf"_s};
    return suggestion;
}

// A popup state with two waiting files and a single chip that carries the name. Only the folder
// list differs between callers.
PopoverState waitingOn(const QStringList &folders)
{
    PopoverState state;
    state.headline = PopoverHeadline::waiting(2);
    state.folderNames = folders;
    state.chips = {{.name = name, .count = 2, .category = FileCategory::documents}};
    return state;
}

// The name is both the blocked folder and the watched one, so each footer text has a name to
// insert.
SidebarFooterState blockedFooter()
{
    SidebarFooterState state;
    state.status = SidebarFooterState::Status::blocked({name});
    state.watchedFolderNames = {name};
    return state;
}

// Puts the name into the rule's title, prefix and folder at once. Matching any condition is what
// makes the summaries say "or" between prefix and extension.
Rule namedRule()
{
    return Rule{.name = name, .extensions = {u"pdf"_s}, .namePrefixes = {name}, .folder = name,
                .match = RuleMatch::any};
}

} // namespace

// Every sentence that holds a user's name (a file, folder, group, rule or word, or
// the text typed into a filter) puts it in as it is: the name's own markers are never
// filled in, and its markup stays text.
class tst_NamesInSentences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const RuleSuggestion word = wordSuggestion();
        // The functions below that take a watched folder next to a subfolder get it as a QVariant.
        const QVariant watched(name);

        // The text is built as the row is added, so a failing row shows up later in the sentences
        // slot under this label.
        QTest::addRow("group count") << CountTexts::groupCountText(3, name) << withName(u"3 {}"_s);
        QTest::addRow("destination shown")
            << DestinationTexts::displayText(GroupDestination::folder({u"Pictures"_s, name}, true))
            << withName(u"Pictures › {} › by month"_s);
        QTest::addRow("destination spoken")
            << DestinationTexts::spokenText(GroupDestination::folder({u"Pictures"_s, name}, true))
            << withName(u"Pictures, {}, by month"_s);
        // This overload takes the parts of a header one by one instead of a GroupHeader. The name
        // appears as group, source tag and folder in a single sentence, which needs three separate
        // insertions to stay literal.
        QTest::addRow("group header")
            << DestinationTexts::accessibilityLabel(name, watched, 2, false, {name}, false, QVariant())
            << withName(u"{} from {}, 2 files, moves to {}"_s);

        // Given a full path, the headline shows the last part only; "/home/ada/" must not appear.
        QTest::addRow("Review headline") << ReviewTexts::headlineText(ReviewHeadline::filesInFolder(2, path))
                                         << withName(u"2 files on your {}"_s);
        // The question takes its number from the list of moves, so two default-built entries are
        // enough to read "2 files".
        QTest::addRow("Trash question")
            << ReviewTexts::confirmationTitle(MoveConfirmation::trashGroup(u"trash"_s, name, QList<PlannedMove>(2)))
            << withName(u"Move 2 files from {} to the Trash?"_s);

        // Both paths are cut to their last part and joined with "and".
        QTest::addRow("blocked folders") << NoticeTexts::blockedFoldersText({path, u"/home/ada/Desktop"_s})
                                         << withName(u"Ziru can’t see your {} and Desktop, so files there aren’t listed."_s);
        // A single failed file is named in quotes, followed by the advice that fits the reason.
        QTest::addRow("failure of one file")
            << NoticeTexts::failureSummaryMessage(
                   {.count = 1, .reason = FailureReason::of(FailureReason::Kind::fileBusy), .fileName = name})
            << withName(u"Couldn’t move “{}”. It may be open in another app. Close it and try again."_s);

        QTest::addRow("undone suggestion, headline") << SuggestionTexts::reviewHeadline(word, true)
                                                     << withName(u"Want a rule for “{}” documents?"_s);
        QTest::addRow("undone suggestion, hint") << SuggestionTexts::makeRuleHint(word)
                                                 << withName(u"Opens a new rule for “{}” documents in “Rules”."_s);
        QTest::addRow("undone suggestion, dismissed") << SuggestionTexts::dismissedAnnouncement(word)
                                                      << withName(u"Got it. No more suggestions for “{}” documents."_s);

        QTest::addRow("suggested rule, title") << SuggestedRuleTexts::title(word)
                                               << withName(u"3 PDF files named “{}”"_s);
        // One example stands for three files, and the text ends in an ellipsis.
        QTest::addRow("suggested rule, examples") << SuggestedRuleTexts::examplesText(word)
                                                  << withName(u"{}.pdf…"_s);
        QTest::addRow("suggested rule, destination") << SuggestedRuleTexts::destinationText(watched, name)
                                                     << withName(u"{} › {}"_s);
        // Same destination as the row above, but the last argument marks the rule as added, which
        // turns the path into a full sentence.
        QTest::addRow("suggested rule, added") << SuggestedRuleTexts::subline(watched, name, true)
                                               << withName(u"Added. They’ll go to {} › {}."_s);
        // The spoken row avoids the "›" sign and says "in" between the two folders.
        QTest::addRow("suggested rule, row")
            << SuggestedRuleTexts::rowLabel(word, watched, name, false, false)
            << withName(u"3 PDF files named “{}”. Would go to {} in {}. For example {}.pdf."_s);
        QTest::addRow("suggested rule, Add") << SuggestedRuleTexts::addLabel(word)
                                             << withName(u"Add a rule for 3 PDF files named “{}”"_s);
        QTest::addRow("suggested rule, Remove") << SuggestedRuleTexts::removeLabel(word)
                                                << withName(u"Remove the rule for 3 PDF files named “{}”"_s);
        QTest::addRow("suggested rule, Undo") << SuggestedRuleTexts::undoAddLabel(word)
                                              << withName(u"Undo adding the rule for 3 PDF files named “{}”"_s);
        QTest::addRow("suggestion card, headline") << SuggestedRuleTexts::offerHeadline(word)
                                                   << withName(u"Give 3 “{}” documents their own folder?"_s);
        QTest::addRow("suggestion card, detail")
            << SuggestedRuleTexts::offerDetail(watched, name)
            << withName(u"They’d go to {} › {}. Nothing moves until you say so."_s);
        QTest::addRow("suggestion card, added") << SuggestedRuleTexts::addedDetail(watched, name)
                                                << withName(u"They’ll go to {} › {}."_s);
        // Unlike the spoken row of the suggested rule, this value keeps the "›" between the
        // folders.
        QTest::addRow("suggestion card, spoken") << SuggestedRuleTexts::offerAccessibilityValue(word, watched, name)
                                                 << withName(u"3 PDF files named “{}”. Would go to {} › {}."_s);

        // The number is missing from this sentence and appears only in the spoken label two rows
        // further down, "2 files waiting on".
        QTest::addRow("popup sentence") << PopupTexts::heroSentence(waitingOn({name}))
                                        << withName(u"files waiting on {}"_s);
        // A chip does not depend on the folders, so the list is empty. The temporary state lives
        // until the end of the full expression, long enough for the reference to its first chip.
        QTest::addRow("popup chip") << PopupTexts::chipText(waitingOn({}).chips.first()) << withName(u"2 {}"_s);
        // The headline and the chips are joined with a semicolon, and the name is inserted once in
        // each half.
        QTest::addRow("popup hero, spoken") << PopupTexts::heroAccessibilityLabel(waitingOn({name}))
                                            << withName(u"2 files waiting on {}; 2 {}"_s);
        QTest::addRow("popup folder access") << PopupTexts::unreadableFoldersMessage({name})
                                             << withName(u"Ziru can’t see your {}."_s);

        QTest::addRow("status") << ShellTexts::statusTitle(blockedFooter()) << withName(u"{} blocked"_s);
        // The tooltip mixes a name with fixed curly quotes around "Fix…", and only the name may
        // vary.
        QTest::addRow("status, tooltip")
            << ShellTexts::footerDetail(blockedFooter())
            << withName(u"Ziru can’t see your {}. Click “Fix…” to show it in the file manager."_s);
        QTest::addRow("status, spoken") << ShellTexts::footerAccessibilityLabel(blockedFooter())
                                        << withName(u"Status: {} blocked"_s);
        QTest::addRow("watching") << ShellTexts::watchingSentence(SidebarFooterState::Mode::askFirst, {name})
                                  << withName(u"Watching {}. New files wait in Review."_s);

        // The file name and its folder are inserted separately. A size of zero is spoken as "0
        // bytes" and not left out.
        QTest::addRow("file row") << ReviewScreenTexts::fileRowLabel(name + u".pdf"_s, name, 0, true)
                                  << withName(u"{}.pdf, from {}, 0 bytes"_s);
        QTest::addRow("all tidy") << ReviewScreenTexts::allTidyExplanation({path})
                                  << withName(u"New files in {} show up here. You decide what moves."_s);
        // The subtitle is only the end of a sentence, so it starts in lower case and closes with a
        // full stop.
        QTest::addRow("blocked, second line") << ReviewScreenTexts::blockedSubtitle({path})
                                              << withName(u"your {}."_s);
        // The expected text is two adjacent literals that the compiler joins before the suffix
        // applies.
        QTest::addRow("blocked, message")
            << ReviewScreenTexts::blockedMessage(true, {path})
            << withName(u"Ziru isn’t allowed to read {}. Check the folder’s permissions in your file manager. "
                        "Your files are untouched."_s);
        QTest::addRow("Stop Watching") << ReviewScreenTexts::stopWatchingTitle(path) << withName(u"Stop Watching {}"_s);
        QTest::addRow("no matches") << ReviewScreenTexts::noMatchesText(name) << withName(u"No files match “{}”."_s);

        // The first name is used as given and the second is cut from the path, so both parts end
        // up equal.
        QTest::addRow("unmatched folder") << SettingsTexts::unmatchedFolderLabel(name, {path})
                                          << withName(u"{} › {}"_s);
        QTest::addRow("stop watching") << SettingsTexts::stopWatchingTitle(name) << withName(u"Stop watching {}"_s);

        QTest::addRow("history detail, one folder")
            << HistoryTexts::rowDetail(HistoryKind::reviewed, {{.name = name, .count = 2}})
            << withName(u"You approved the move first · All from {}"_s);
        // Two sources with the same name stay two entries with their own counts; they are not
        // merged into 3.
        QTest::addRow("history detail, folders")
            << HistoryTexts::rowDetail(HistoryKind::automatic, {{.name = name, .count = 2}, {.name = name, .count = 1}})
            << withName(u"2 from {}, 1 from {}"_s);
        QTest::addRow("history row, spoken") << HistoryTexts::rowSpokenLabel(name, u"9:41 AM"_s, name)
                                             << withName(u"{} at 9:41 AM, {}"_s);
        QTest::addRow("history search") << HistoryTexts::noResultsTitle(name)
                                        << withName(u"No tidy has moved a file called “{}”."_s);

        const Rule rule = namedRule();
        // The age of 30 days is added after the folder with a middle dot, as it is for the Trash.
        QTest::addRow("rule row, destination")
            << RuleRowText::destinationText(RuleTarget::folder(name, 30), false, {name})
            << withName(u"{} › {} · older than 30 days"_s);
        // The prefix gets an ellipsis to show that more may follow, and it comes before the
        // extension.
        QTest::addRow("rule row, matches") << RuleMatchSummary::of(rule).text() << withName(u"{}… or pdf"_s);
        // Spells out the same rule in words, with the name as title, as prefix and as folder.
        QTest::addRow("rule row, spoken")
            << RuleRowText::accessibilityLabel(rule, RuleTarget::folder(name, std::nullopt), false)
            << withName(u"{}, On, moves name starts with {}, or file type is pdf files to {}"_s);
        QTest::addRow("rules filter") << RulesTexts::noMatchesText(name) << withName(u"No rules match “{}”."_s);
        QTest::addRow("everything else") << RulesTexts::unmatchedDestinationText(name) << withName(u"Goes to {}"_s);
        QTest::addRow("delete question") << RulesTexts::deleteQuestion(name)
                                         << withName(u"Delete the rule “{}”?"_s);
        QTest::addRow("Move Above") << RulesTexts::moveAboveTitle(name) << withName(u"Move Above “{}”"_s);
        // The spoken form leaves out the quotes that the menu title has.
        QTest::addRow("Move Above, spoken") << RulesTexts::moveAboveLabel(name)
                                            << withName(u"Move this rule above {}"_s);
        QTest::addRow("deleted rule, toast") << RuleDeletedToast{.name = name}.message()
                                             << withName(u"Deleted the rule “{}”."_s);
        // The toast quotes the name; the announcement does not, and adds the shortcut for undoing.
        QTest::addRow("deleted rule, spoken") << RuleDeletedToast{.name = name}.announcement()
                                              << withName(u"Deleted the rule {}. Press Ctrl+Z to undo."_s);
        // With no names taken, the copy gets the plain suffix.
        QTest::addRow("duplicated rule") << RuleBook::copyName(name, {}) << withName(u"{} copy"_s);
        // "copy" is taken here, so the next free name gets the number 2.
        QTest::addRow("duplicated rule, again") << RuleBook::copyName(name, {name + u" copy"_s})
                                                << withName(u"{} copy 2"_s);

        // One source and one destination give the short form "All from ..., into ...", without
        // counts.
        NotifiedTidy tidy{.moved = 2, .sources = {{name, 2}}, .destinations = {{name, 2}}};
        QTest::addRow("notification, summary") << TidyMessages::summaryBody(tidy)
                                               << withName(u"All from {}, into {}."_s);
        // The row above already holds its finished text, so changing tidy now affects only the
        // next one. A second source switches the sentence from "All from" to a count for each
        // folder.
        tidy.sources.insert(u"Desktop"_s, 1);
        QTest::addRow("notification, summary of folders") << TidyMessages::summaryBody(tidy)
                                                          << withName(u"2 from {}, 1 from Desktop, into {}."_s);
        QTest::addRow("notification, failure")
            << TidyMessages::failureBody(FailureReason::of(FailureReason::Kind::noPermission), name, 0)
            << withName(u"The system didn’t allow “{}” to be moved."_s);
        // The application name is passed in like any other name and must be inserted just as
        // literally.
        QTest::addRow("data notice, application name")
            << DataNoticeMessages::text(DataNotice::historyNotSaved(), name)
            << withName(u"Your history couldn’t be saved. You can still undo until you quit {}."_s);
    }

    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_MAIN(tst_NamesInSentences)
#include "tst_NamesInSentences.moc"
