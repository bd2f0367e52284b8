/*
 * Compares the English sentences that ReviewTexts builds for review headlines, subheads, move
 * toasts and confirmation titles with complete expected strings, so plural forms, digit grouping
 * and punctuation all count. Each slot ending in _data fills a table, and Qt Test then runs the
 * slot of the same name once per row, where QFETCH reads the columns by name. The English setup
 * runs in initTestCase, before the first table is used, because the expected strings hold only for
 * that language. Inputs come from the factory functions of the value types or from two small
 * helpers that build lists of planned moves.
 */
#include "TextsTestSetup.h"

#include "ReviewTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Sets only the source path and the action and leaves the other members at their defaults. The
// confirmation rows expect nothing from a single move beyond its being counted, so this is enough.
PlannedMove moveOf(const QString &name, RuleAction action)
{
    return {.source = u"/home/u/Downloads/"_s + name, .action = action};
}

// Puts the moves first and the Trash entries after them: moves(1, 1) gives m0 and then t0. The
// prefix and the index keep the source paths distinct within a list, and two zeros give an empty
// list.
QList<PlannedMove> moves(int toMove, int toTrash)
{
    QList<PlannedMove> list;
    for (int i = 0; i < toMove; ++i)
        list.append(moveOf(u"m%1"_s.arg(i), RuleAction::move));
    for (int i = 0; i < toTrash; ++i)
        list.append(moveOf(u"t%1"_s.arg(i), RuleAction::trash));
    return list;
}

} // namespace

// Qt Test finds its tests among the private slots through the meta-object, so both Q_OBJECT and
// the slot section are needed. A slot ending in _data is run as the table of its partner and not
// as a test of its own.
class tst_ReviewTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    void headline_data()
    {
        // QFETCH looks a column up by this name and expects this type, so a change here has to be
        // made in headline() as well.
        QTest::addColumn<ReviewHeadline>("headline");
        QTest::addColumn<QString>("expected");

        QTest::addRow("files, 0") << ReviewHeadline::files(0) << u"0 files to tidy"_s;
        QTest::addRow("files, 1") << ReviewHeadline::files(1) << u"1 file to tidy"_s;
        QTest::addRow("files, 2") << ReviewHeadline::files(2) << u"2 files to tidy"_s;
        // Numbers are grouped in the English way, so 1200 has to appear as 1,200.
        QTest::addRow("files, many") << ReviewHeadline::files(1200) << u"1,200 files to tidy"_s;
        QTest::addRow("in folder, 0") << ReviewHeadline::filesInFolder(0, u"/home/u/Desktop"_s)
                                      << u"0 files on your Desktop"_s;
        QTest::addRow("in folder, 1") << ReviewHeadline::filesInFolder(1, u"/home/u/Desktop"_s)
                                      << u"1 file on your Desktop"_s;
        // The folder's name is the last part of its path even when the path ends in a slash.
        // Taking whatever follows the final slash would leave the name empty here.
        QTest::addRow("in folder, 2, trailing slash") << ReviewHeadline::filesInFolder(2, u"/home/u/Downloads/"_s)
                                                      << u"2 files on your Downloads"_s;
        QTest::addRow("in folder, many") << ReviewHeadline::filesInFolder(5000, u"/home/u/Desktop"_s)
                                         << u"5,000 files on your Desktop"_s;
        // A folder name may itself contain %1 or %2 and has to come out unchanged. If the name
        // were inserted first and the count 3 in a second step, the %1 inside the name would be
        // replaced as well.
        QTest::addRow("folder name with placeholders")
            << ReviewHeadline::filesInFolder(3, u"/home/u/%1 and %2"_s) << u"3 files on your %1 and %2"_s;
        QTest::addRow("looking") << ReviewHeadline::looking() << u"Looking for loose files…"_s;
        QTest::addRow("all tidy") << ReviewHeadline::allTidy() << u"All tidy."_s;
    }

    void headline()
    {
        QFETCH(ReviewHeadline, headline);
        QFETCH(QString, expected);
        QCOMPARE(ReviewTexts::headlineText(headline), expected);
    }

    void subhead_data()
    {
        QTest::addColumn<ReviewSubhead>("subhead");
        QTest::addColumn<QString>("expected");

        // Both closing sentences start with a space because they are appended straight to the
        // first sentence. The goingInto rows end with this one and the bigBatch rows with the
        // next.
        const QString waits = u" Nothing moves until you say so."_s;
        const QString check = u" That’s a lot of files. Check a group or two before you move them."_s;
        QTest::addRow("no folders, Trash") << ReviewSubhead::goingInto(0, true)
                                           << u"Going to the Trash. You can undo this."_s + waits;
        // With 0 folders the sentence about the Trash is expected whatever the flag says, so a
        // text such as "Going into 0 folders" never appears in this table.
        QTest::addRow("no folders, no Trash: still no count") << ReviewSubhead::goingInto(0, false)
                                                              << u"Going to the Trash. You can undo this."_s + waits;
        QTest::addRow("1 folder") << ReviewSubhead::goingInto(1, false) << u"Going into 1 folder."_s + waits;
        QTest::addRow("2 folders") << ReviewSubhead::goingInto(2, false) << u"Going into 2 folders."_s + waits;
        QTest::addRow("1 folder and the Trash") << ReviewSubhead::goingInto(1, true)
                                                << u"Going into 1 folder and the Trash."_s + waits;
        // One row covers the plural, the grouped number 1,001 and the added Trash part together.
        QTest::addRow("many folders and the Trash") << ReviewSubhead::goingInto(1001, true)
                                                    << u"Going into 1,001 folders and the Trash."_s + waits;
        // A big batch changes only the closing sentence. The opening follows the same rules for
        // folders and Trash as goingInto.
        QTest::addRow("big batch, 0 folders") << ReviewSubhead::bigBatch(0, true)
                                              << u"Going to the Trash. You can undo this."_s + check;
        QTest::addRow("big batch, 3 folders") << ReviewSubhead::bigBatch(3, false) << u"Going into 3 folders."_s + check;
        QTest::addRow("held back") << ReviewSubhead::heldBack()
                                   << u"Automatic tidying is off for these files until you move them."_s;
        QTest::addRow("paused")
            << ReviewSubhead::autoTidyPaused()
            << u"Automatic tidying is paused, so these files stay where they are until you move them."_s;
        // QString compares a null and an empty string as equal, so either result passes here.
        QTest::addRow("none") << ReviewSubhead::none() << QString();
    }

    void subhead()
    {
        QFETCH(ReviewSubhead, subhead);
        QFETCH(QString, expected);
        QCOMPARE(ReviewTexts::subheadText(subhead), expected);
    }

    void toast_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("expected");

        // With no failures the toast is a single sentence, and zero takes the plural form "0
        // files".
        QTest::addRow("none moved") << 0 << 0 << u"Moved 0 files."_s;
        QTest::addRow("one moved") << 1 << 0 << u"Moved 1 file."_s;
        QTest::addRow("two moved") << 2 << 0 << u"Moved 2 files."_s;
        QTest::addRow("five moved: one sentence") << 5 << 0 << u"Moved 5 files."_s;
        QTest::addRow("five moved, two failed: two sentences")
            << 5 << 2 << u"Moved 5 files. 2 couldn’t be moved and are still where they were."_s;
        // The second sentence takes its number from the failures alone: 3 moved and 1 failed gives
        // "Moved 3 files" beside "is still where it was".
        QTest::addRow("one failed") << 3 << 1 << u"Moved 3 files. 1 couldn’t be moved and is still where it was."_s;
        QTest::addRow("many") << 1000 << 2500
                              << u"Moved 1,000 files. 2,500 couldn’t be moved and are still where they were."_s;
        // Anything below one failure drops the second sentence, so -1 reads the same as 0.
        QTest::addRow("negative failures count as none") << 4 << -1 << u"Moved 4 files."_s;
    }

    void toast()
    {
        QFETCH(int, moved);
        QFETCH(int, failed);
        QFETCH(QString, expected);
        // The id is a fresh random value on each run, which does no harm because no expected text
        // depends on it.
        QCOMPARE(ReviewTexts::moveToastText(MoveToast{.id = QUuid::createUuid(), .moved = moved, .failed = failed}), expected);
    }

    void confirmation_data()
    {
        QTest::addColumn<MoveConfirmation>("confirmation");
        QTest::addColumn<QString>("expected");

        QTest::addRow("group, 0") << MoveConfirmation::trashGroup(u"trash"_s, u"Old files"_s, {})
                                  << u"Move 0 files from Old files to the Trash?"_s;
        QTest::addRow("group, 1") << MoveConfirmation::trashGroup(u"trash"_s, u"Screenshots"_s, moves(0, 1))
                                  << u"Move 1 file from Screenshots to the Trash?"_s;
        // A group's title counts the whole list, whatever each entry's action is: one move and one
        // Trash entry give 2 files.
        QTest::addRow("group, 2, counts every move")
            << MoveConfirmation::trashGroup(u"trash"_s, u"Screenshots"_s, moves(1, 1))
            << u"Move 2 files from Screenshots to the Trash?"_s;
        QTest::addRow("group, many") << MoveConfirmation::trashGroup(u"trash"_s, u"Installers"_s, moves(0, 1234))
                                     << u"Move 1,234 files from Installers to the Trash?"_s;
        // The name has markers and a bare percent sign, and all of them have to survive when the
        // count and the name are put into the sentence.
        QTest::addRow("group name with placeholders")
            << MoveConfirmation::trashGroup(u"trash"_s, u"%1 %2 100%"_s, moves(0, 2))
            << u"Move 2 files from %1 %2 100% to the Trash?"_s;
        // Unlike a group, a selection counts only the entries whose action is trash. Three plain
        // moves therefore give 0 files, and moves(3, 1) in the next row gives 1 file.
        QTest::addRow("selection, no Trash moves") << MoveConfirmation::trashInSelection(moves(3, 0))
                                                   << u"Move 0 files to the Trash?"_s;
        QTest::addRow("selection, 1 of 4") << MoveConfirmation::trashInSelection(moves(3, 1))
                                           << u"Move 1 file to the Trash?"_s;
        QTest::addRow("selection, 2 of 2") << MoveConfirmation::trashInSelection(moves(0, 2))
                                           << u"Move 2 files to the Trash?"_s;
        QTest::addRow("selection, many") << MoveConfirmation::trashInSelection(moves(5, 1500))
                                         << u"Move 1,500 files to the Trash?"_s;
    }

    void confirmation()
    {
        QFETCH(MoveConfirmation, confirmation);
        QFETCH(QString, expected);
        QCOMPARE(ReviewTexts::confirmationTitle(confirmation), expected);
    }
};

// Supplies main(), which runs the class. The .moc include below it is needed because a class with
// Q_OBJECT is defined in this .cpp file, and it has to come after that class.
QTEST_MAIN(tst_ReviewTexts)
#include "tst_ReviewTexts.moc"
