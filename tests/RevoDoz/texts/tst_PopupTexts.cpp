/*
 * Pins the English wording of the popup: its headline, chips, main button and the strip about the
 * latest tidy, plus the status title from ShellTexts. Small helpers build the state objects, and
 * the tables vary the counts, folder lists and kinds that decide between singular, plural and
 * shortened forms. Ages are measured from one fixed time, with the current time passed in, so the
 * results don't depend on when the tests run. English must be set by initTestCase before any of
 * the tables are used.
 */
#include "TextsTestSetup.h"

#include "PopupTexts.h"
#include "ShellTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Kind = PopoverHeadline::Kind;

// The tidy time shared by every lastTidy() strip. Tests add seconds to it to play the current
// time, and UTC keeps daylight saving out of the sums.
const QDateTime tidyTime(QDate(2026, 6, 10), QTime(12, 0), QTimeZone::utc());

// Sets only the fields the headline texts are tested with. The others keep the defaults of
// PopoverState.
PopoverState stateOf(PopoverHeadline headline, const QStringList &folders,
                     const QList<PopoverChip> &chips = {}, int moreFiles = 0)
{
    PopoverState state;
    state.headline = headline;
    state.folderNames = folders;
    state.chips = chips;
    state.moreFiles = moreFiles;
    return state;
}

// The category is documents for every chip, even one named Screenshots or Trash, so the expected
// texts must follow from name, count and isTrash alone.
PopoverChip chip(const QString &name, qint64 count, bool isTrash = false)
{
    return {.name = name, .count = count, .category = FileCategory::documents, .isTrash = isTrash};
}

// Strips made without an availability get a default one. That is enough for the title and detail
// tests, while the undo test passes its own.
PopoverStrip lastTidy(HistoryKind kind, int moved, int folders, UndoAvailability availability = {})
{
    return PopoverStrip::lastTidy(
        {.moved = moved, .kind = kind, .date = tidyTime, .folders = folders, .availability = availability});
}

} // namespace

class tst_PopupTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void heroSentence_data()
    {
        QTest::addColumn<PopoverState>("state");
        QTest::addColumn<QString>("expected");

        // The sentence leaves out the number, which is shown apart from it. The count only decides
        // between file and files.
        QTest::addRow("one file, one folder") << stateOf(PopoverHeadline::waiting(1), {u"Desktop"_s})
                                              << u"file waiting on Desktop"_s;
        QTest::addRow("files, two folders") << stateOf(PopoverHeadline::waiting(36), {u"Desktop"_s, u"Downloads"_s})
                                            << u"files waiting on Desktop and Downloads"_s;
        QTest::addRow("files, three folders")
            << stateOf(PopoverHeadline::waiting(2), {u"Desktop"_s, u"Downloads"_s, u"Inbox"_s})
            << u"files waiting on Desktop, Downloads, and Inbox"_s;
        // With no folder names left, the sentence ends after waiting instead of closing with a
        // bare on.
        QTest::addRow("files, every folder denied") << stateOf(PopoverHeadline::waiting(3), {})
                                                    << u"files waiting"_s;
        QTest::addRow("one file, every folder denied") << stateOf(PopoverHeadline::waiting(1), {})
                                                       << u"file waiting"_s;
        // The folder name contains both markers and the word and, yet it must appear unchanged as
        // a single name.
        QTest::addRow("a folder name with a placeholder") << stateOf(PopoverHeadline::waiting(2), {u"%1 and %2"_s})
                                                          << u"files waiting on %1 and %2"_s;
        // A folder is given here but not named: the looking, paused and setup sentences are fixed.
        QTest::addRow("looking") << stateOf(PopoverHeadline::looking(), {u"Desktop"_s})
                                 << u"Checking your folders for loose files."_s;
        QTest::addRow("paused") << stateOf(PopoverHeadline::paused(), {u"Desktop"_s})
                                << u"Ziru isn’t watching your folders. New files stay where they are."_s;
        QTest::addRow("setup") << stateOf(PopoverHeadline::setup(), {}) << u"Set up Ziru to start tidying."_s;
        // Here the number of folders, not of files, decides between folder is and folders are.
        QTest::addRow("all tidy, one folder") << stateOf(PopoverHeadline::allTidy(), {u"Downloads"_s})
                                              << u"folder is clear: Downloads"_s;
        QTest::addRow("all tidy, two folders") << stateOf(PopoverHeadline::allTidy(), {u"Desktop"_s, u"Downloads"_s})
                                               << u"folders are clear: Desktop and Downloads"_s;
        // Having no folder to name calls for a sentence of its own, as there is nothing to put
        // after the colon.
        QTest::addRow("all tidy, no folder left") << stateOf(PopoverHeadline::allTidy(), {})
                                                  << u"Nothing is waiting."_s;
    }

    void heroSentence()
    {
        QFETCH(PopoverState, state);
        QFETCH(QString, expected);
        QCOMPARE(PopupTexts::heroSentence(state), expected);
    }

    // The label combines what the popup shows in separate pieces: the number or headline word, the
    // sentence and, after a semicolon, the chips.
    void heroAccessibilityLabel_data()
    {
        QTest::addColumn<PopoverState>("state");
        QTest::addColumn<QString>("expected");

        QTest::addRow("count, no chips") << stateOf(PopoverHeadline::waiting(36), {u"Desktop"_s})
                                         << u"36 files waiting on Desktop"_s;
        // The chips and the rest add up to the headline: 9 + 3 + 1238 = 1250. The rest joins the
        // list as its last item, and the Trash chip reads to the Trash.
        QTest::addRow("count, chips and more")
            << stateOf(PopoverHeadline::waiting(1250), {u"Desktop"_s},
                       {chip(u"Screenshots"_s, 9), chip(u"Trash"_s, 3, true)}, 1238)
            << u"1,250 files waiting on Desktop; 9 Screenshots, 3 to the Trash, and 1,238 more"_s;
        // With moreFiles at 0 the list ends at the chip and no 0 more is spoken.
        QTest::addRow("count, one chip, nothing more")
            << stateOf(PopoverHeadline::waiting(1), {u"Desktop"_s}, {chip(u"Documents"_s, 1)})
            << u"1 file waiting on Desktop; 1 Documents"_s;
        // The headline word brings its own full stop, and the sentence follows in lower case, just
        // as heroSentence returns it.
        QTest::addRow("all tidy") << stateOf(PopoverHeadline::allTidy(), {u"Desktop"_s})
                                  << u"All tidy. folder is clear: Desktop"_s;
        // The word shown is Looking with an ellipsis. The label swaps that for a full stop.
        QTest::addRow("looking speaks a full stop") << stateOf(PopoverHeadline::looking(), {})
                                                    << u"Looking. Checking your folders for loose files."_s;
        QTest::addRow("paused") << stateOf(PopoverHeadline::paused(), {})
                                << u"Paused. Ziru isn’t watching your folders. New files stay where they are."_s;
        QTest::addRow("setup") << stateOf(PopoverHeadline::setup(), {})
                               << u"Welcome. Set up Ziru to start tidying."_s;
    }

    void heroAccessibilityLabel()
    {
        QFETCH(PopoverState, state);
        QFETCH(QString, expected);
        QCOMPARE(PopupTexts::heroAccessibilityLabel(state), expected);
    }

    void heroWord_data()
    {
        QTest::addColumn<PopoverHeadline::Kind>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addRow("all tidy") << Kind::allTidy << u"All tidy."_s;
        QTest::addRow("looking") << Kind::looking << u"Looking…"_s;
        QTest::addRow("paused") << Kind::paused << u"Paused."_s;
        QTest::addRow("setup") << Kind::setup << u"Welcome."_s;
        // An empty word tells the caller that there is no word to show for this kind.
        QTest::addRow("count shows its number instead") << Kind::count << QString();
    }

    void heroWord()
    {
        QFETCH(PopoverHeadline::Kind, kind);
        QFETCH(QString, expected);
        // Only the kind is set, so the word must not depend on the count.
        QCOMPARE(PopupTexts::heroWord(PopoverHeadline{.kind = kind}), expected);
    }

    void chips_data()
    {
        QTest::addColumn<PopoverChip>("chip");
        QTest::addColumn<QString>("expected");
        QTest::addRow("group") << chip(u"Screenshots"_s, 9) << u"9 Screenshots"_s;
        QTest::addRow("group, grouped digits") << chip(u"Documents"_s, 12000) << u"12,000 Documents"_s;
        // For the Trash the chip's name is not used as it stands: the text is 1 to the Trash, not
        // 1 Trash.
        QTest::addRow("trash, one") << chip(u"Trash"_s, 1, true) << u"1 to the Trash"_s;
        QTest::addRow("trash, many") << chip(u"Trash"_s, 4, true) << u"4 to the Trash"_s;
    }

    void chips()
    {
        // Hides the chip() helper inside this test, so new chips have to be built in the data
        // function.
        QFETCH(PopoverChip, chip);
        QFETCH(QString, expected);
        QCOMPARE(PopupTexts::chipText(chip), expected);
    }

    void moreFiles() { QCOMPARE(PopupTexts::moreFilesChipText(1234), u"+1,234 more"_s); }

    void primaryTitle_data()
    {
        QTest::addColumn<PopoverPrimary>("primary");
        QTest::addColumn<QString>("expected");
        QTest::addRow("resume") << PopoverPrimary::resumeWatching() << u"Resume Watching"_s;
        QTest::addRow("setup") << PopoverPrimary::finishSetup() << u"Finish Setting Up"_s;
        QTest::addRow("tidy, one") << PopoverPrimary::tidy(1, false) << u"Move 1 File"_s;
        // Differs from the row above in the automatic flag as well as the count, and the flag
        // leaves no trace in the title.
        QTest::addRow("tidy, many, automatic") << PopoverPrimary::tidy(12, true) << u"Move 12 Files"_s;
        // With nothing ticked the button keeps its verb and drops the number, so it never reads
        // Move 0 Files.
        QTest::addRow("tidy, none ticked") << PopoverPrimary::tidy(0, false) << u"Move"_s;
    }

    void primaryTitle()
    {
        QFETCH(PopoverPrimary, primary);
        QFETCH(QString, expected);
        QCOMPARE(PopupTexts::primaryTitle(primary), expected);
    }

    void status_data()
    {
        using Status = SidebarFooterState::Status;
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("expected");
        QTest::addRow("watching") << Status::watching() << u"Watching"_s;
        QTest::addRow("checking") << Status::checking() << u"Checking…"_s;
        QTest::addRow("paused") << Status::paused() << u"Paused"_s;
        // A single blocked folder is named. From the two in the next row on, the title no longer
        // lists them and says No access.
        QTest::addRow("one blocked") << Status::blocked({u"Downloads"_s}) << u"Downloads blocked"_s;
        QTest::addRow("two blocked") << Status::blocked({u"Desktop"_s, u"Downloads"_s}) << u"No access"_s;
    }

    void status()
    {
        QFETCH(SidebarFooterState::Status, status);
        QFETCH(QString, expected);
        QCOMPARE(ShellTexts::statusTitle(status), expected);
    }

    void unreadableFolders()
    {
        QCOMPARE(PopupTexts::unreadableFoldersMessage({u"Desktop"_s, u"Downloads"_s}), u"Ziru can’t see your Desktop and Downloads."_s);
        // A folder called %2 must survive being put into the sentence.
        QCOMPARE(PopupTexts::unreadableFoldersMessage({u"%2"_s}), u"Ziru can’t see your %2."_s);
    }

    void stripTitle_data()
    {
        QTest::addColumn<PopoverStrip>("strip");
        QTest::addColumn<QString>("expected");
        // The first number counts files put back, the second files that could not be. While any
        // came back, the title speaks of those alone.
        QTest::addRow("undone, all back") << PopoverStrip::undone(3, 0) << u"Undone. 3 files are back where they were."_s;
        QTest::addRow("undone, one back") << PopoverStrip::undone(1, 2) << u"Undone. 1 file is back where it was."_s;
        // With 0 files back the title reports the 2 that stayed, and stripDetail then returns
        // nothing so that this isn't said twice.
        QTest::addRow("undone, nothing back leads with what stayed")
            << PopoverStrip::undone(0, 2) << u"2 files couldn’t be put back. They were moved or deleted since."_s;
        QTest::addRow("failed, one") << PopoverStrip::failed(1) << u"Couldn’t move 1 file. It’s still where it was."_s;
        QTest::addRow("failed, many") << PopoverStrip::failed(4)
                                      << u"Couldn’t move 4 files. They’re still where they were."_s;
        QTest::addRow("kept, one") << PopoverStrip::keptInReview(1) << u"1 file stays in Review."_s;
        QTest::addRow("kept, many") << PopoverStrip::keptInReview(5) << u"5 files stay in Review."_s;
        QTest::addRow("last tidy, reviewed") << lastTidy(HistoryKind::reviewed, 3, 1) << u"Moved 3 files"_s;
        QTest::addRow("last tidy, onboarding, one") << lastTidy(HistoryKind::onboarding, 1, 1) << u"Moved 1 file"_s;
        // Only the automatic kind says so. Reviewed and onboarding tidies share the plain Moved
        // form.
        QTest::addRow("last tidy, automatic") << lastTidy(HistoryKind::automatic, 7, 2)
                                              << u"Tidied 7 files automatically"_s;
        // A folder count of 0 must not change the wording of the title.
        QTest::addRow("last tidy, only trashed, never the Trash form") << lastTidy(HistoryKind::reviewed, 2, 0)
                                                                       << u"Moved 2 files"_s;
    }

    void stripTitle()
    {
        QFETCH(PopoverStrip, strip);
        QFETCH(QString, expected);
        QCOMPARE(PopupTexts::stripTitle(strip), expected);
    }

    void stripDetail_data()
    {
        QTest::addColumn<PopoverStrip>("strip");
        // The values need the LL suffix, because QTest stops the run when a value's type differs
        // from its column's, and a plain 0 is an int.
        QTest::addColumn<qint64>("secondsLater");
        QTest::addColumn<QString>("expected");
        QTest::addRow("at once") << lastTidy(HistoryKind::reviewed, 3, 0) << 0LL << u"Just now"_s;
        // The limit lies at a full minute: 59 seconds are still Just now, 60 become 1 min. ago.
        QTest::addRow("59 seconds") << lastTidy(HistoryKind::reviewed, 3, 0) << 59LL << u"Just now"_s;
        QTest::addRow("60 seconds is relative") << lastTidy(HistoryKind::reviewed, 3, 0) << 60LL << u"1 min. ago"_s;
        // 300 seconds are 5 minutes. The folder count follows after a dot and is left out when it
        // is 0, as in the rows above.
        QTest::addRow("with folders") << lastTidy(HistoryKind::reviewed, 3, 2) << 300LL << u"5 min. ago · 2 folders"_s;
        QTest::addRow("one folder, just now") << lastTidy(HistoryKind::reviewed, 1, 1) << 10LL
                                              << u"Just now · 1 folder"_s;
        // 3 × 3600 + 59 seconds: the extra 59 are dropped and the text stays at 3 hours.
        QTest::addRow("hours") << lastTidy(HistoryKind::automatic, 3, 0) << 3LL * 3600 + 59 << u"3 hr. ago"_s;
        QTest::addRow("days") << lastTidy(HistoryKind::automatic, 3, 0) << 2LL * 86400 << u"2 days ago"_s;
        QTest::addRow("undone, all back") << PopoverStrip::undone(3, 0) << 0LL << QString();
        // Some files came back, so the title covers those and the detail explains the one that did
        // not, in the singular.
        QTest::addRow("undone, some left") << PopoverStrip::undone(3, 1) << 0LL
                                           << u"1 file couldn’t be put back. It was moved or deleted since."_s;
        QTest::addRow("undone, nothing back: said in the title") << PopoverStrip::undone(0, 2) << 0LL << QString();
        QTest::addRow("failed") << PopoverStrip::failed(2) << 0LL << QString();
        QTest::addRow("kept") << PopoverStrip::keptInReview(2) << 0LL << QString();
    }

    void stripDetail()
    {
        QFETCH(PopoverStrip, strip);
        QFETCH(qint64, secondsLater);
        QFETCH(QString, expected);
        // The current time is an argument, built here as the tidy time plus the row's seconds. The
        // undone, failed and kept strips use 0, as their details show no age.
        QCOMPARE(PopupTexts::stripDetail(strip, tidyTime.addSecs(secondsLater)), expected);
    }

    void undoLabel_data()
    {
        QTest::addColumn<UndoAvailability>("availability");
        QTest::addColumn<QString>("expected");
        QTest::addRow("all, one") << UndoAvailability::all(1) << u"Undo last tidy, 1 file"_s;
        QTest::addRow("all, many") << UndoAvailability::all(3) << u"Undo last tidy, 3 files"_s;
        // The smaller number is what can still be put back, the larger the whole tidy: 2 of 5.
        QTest::addRow("some") << UndoAvailability::some(2, 5) << u"Undo last tidy, 2 of 5 files can be put back"_s;
        QTest::addRow("some of thousands") << UndoAvailability::some(1200, 1500)
                                           << u"Undo last tidy, 1,200 of 1,500 files can be put back"_s;
        QTest::addRow("none") << UndoAvailability::none() << u"Nothing to undo"_s;
    }

    void undoLabel()
    {
        QFETCH(UndoAvailability, availability);
        QFETCH(QString, expected);
        // The strip always says 3 files moved, yet the row for one file expects 1 file. The label
        // must therefore count from the availability and not from the moved files.
        QCOMPARE(PopupTexts::undoLastTidyLabel(lastTidy(HistoryKind::reviewed, 3, 1, availability)), expected);
    }
};

QTEST_MAIN(tst_PopupTexts)
#include "tst_PopupTexts.moc"
