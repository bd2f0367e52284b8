// The Review keys as one table: which key, with exactly which modifiers, on which
// target asks for what, and what is left for the enclosing items.

#include "ReviewKeyboard.h"

#include <QtTest>

using Action = ReviewKeyboard::Action;
using Target = ReviewKeyboard::Target;

// Checks the key handling as a table test: Qt Test calls the data slot to fill the rows, then runs
// the test slot for each row, which hands the four inputs to one function and compares its answer
// with the expected action. No window, event or item takes part, and no state passes from row to
// row, so their order does not matter. A new combination needs a new row and no new code.
class tst_ReviewKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        // The columns are matched to the QFETCH calls by name and type, and to each row's values
        // by position: key, modifiers, repeat, target, expected. A column added or moved here
        // needs the same change in all the rows.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<Target>("target");
        QTest::addColumn<Action>("expected");

        // Typed as the flags set, not as single enumerators, because Qt Test checks each streamed
        // value against its column's exact type; a bare Qt::ShiftModifier would not match and
        // would stop the test.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

        QTest::addRow("space on a file row toggles the file")
            << int(Qt::Key_Space) << none << false << Target::FileRow << Action::ToggleFile;
        QTest::addRow("space on a header toggles the group")
            << int(Qt::Key_Space) << none << false << Target::HeaderRow << Action::ToggleGroup;
        QTest::addRow("shift+space on a file row toggles its whole group")
            << int(Qt::Key_Space) << shift << false << Target::FileRow << Action::ToggleGroup;
        QTest::addRow("shift+space on a header toggles the group")
            << int(Qt::Key_Space) << shift << false << Target::HeaderRow << Action::ToggleGroup;
        // GNOME's window menu and KDE's KRunner take Alt+Space before any window sees it.
        QTest::addRow("alt+space is ignored")
            << int(Qt::Key_Space) << alt << false << Target::FileRow << Action::Ignored;
        QTest::addRow("meta+space is ignored")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::MetaModifier) << false << Target::FileRow
            << Action::Ignored;
        QTest::addRow("ctrl+space is ignored")
            << int(Qt::Key_Space) << ctrl << false << Target::FileRow << Action::Ignored;
        // Same key, modifiers and target as the first row, but with repeat true: without this
        // distinction a file would flip between ticked and unticked for as long as the key is
        // held.
        QTest::addRow("a held space repeats nothing")
            << int(Qt::Key_Space) << none << true << Target::FileRow << Action::Ignored;
        QTest::addRow("space off the rows is left to the focused control")
            << int(Qt::Key_Space) << none << false << Target::Screen << Action::Ignored;
        QTest::addRow("space on a show-more row shows more or fewer")
            << int(Qt::Key_Space) << none << false << Target::ShowMoreRow << Action::ToggleExpanded;
        // Plain Return depends on the target: it expands or collapses here, while on a file row it
        // moves. Ctrl+Return moves from both.
        QTest::addRow("return on a show-more row presses it, it does not move")
            << int(Qt::Key_Return) << none << false << Target::ShowMoreRow << Action::ToggleExpanded;
        QTest::addRow("shift+space on a show-more row is ignored")
            << int(Qt::Key_Space) << shift << false << Target::ShowMoreRow << Action::Ignored;
        QTest::addRow("a held space on a show-more row repeats nothing")
            << int(Qt::Key_Space) << none << true << Target::ShowMoreRow << Action::Ignored;
        QTest::addRow("ctrl+return on a show-more row moves")
            << int(Qt::Key_Return) << ctrl << false << Target::ShowMoreRow << Action::Move;
        QTest::addRow("ctrl+backspace on a file row asks about its group")
            << int(Qt::Key_Backspace) << ctrl << false << Target::FileRow << Action::AskToTrashGroup;
        QTest::addRow("ctrl+delete on a header asks about the group")
            << int(Qt::Key_Delete) << ctrl << false << Target::HeaderRow << Action::AskToTrashGroup;
        QTest::addRow("plain backspace is ignored")
            << int(Qt::Key_Backspace) << none << false << Target::FileRow << Action::Ignored;
        QTest::addRow("ctrl+return on a row moves")
            << int(Qt::Key_Return) << ctrl << false << Target::FileRow << Action::Move;
        // Qt adds KeypadModifier to keys from the numeric pad, so the modifiers here are not equal
        // to Ctrl alone. A comparison with exactly Ctrl would miss this row.
        QTest::addRow("ctrl+enter on the keypad moves")
            << int(Qt::Key_Enter) << (ctrl | Qt::KeypadModifier) << false << Target::HeaderRow << Action::Move;
        QTest::addRow("return on a row reaches the Move button")
            << int(Qt::Key_Return) << none << false << Target::FileRow << Action::Move;
        QTest::addRow("return elsewhere on the screen moves")
            << int(Qt::Key_Return) << none << false << Target::Screen << Action::Move;
        // Plain Return and Ctrl+A are left to the text field, so both come back as Ignored;
        // Ctrl+Return still moves from the same target.
        QTest::addRow("return in the filter field never moves")
            << int(Qt::Key_Return) << none << false << Target::Filter << Action::Ignored;
        QTest::addRow("ctrl+return in the filter field moves")
            << int(Qt::Key_Return) << ctrl << false << Target::Filter << Action::Move;
        QTest::addRow("shift+return is ignored")
            << int(Qt::Key_Return) << shift << false << Target::Screen << Action::Ignored;
        QTest::addRow("ctrl+a on a row selects all")
            << int(Qt::Key_A) << ctrl << false << Target::FileRow << Action::SelectAll;
        QTest::addRow("shift+ctrl+a on a header selects none")
            << int(Qt::Key_A) << (shift | ctrl) << false << Target::HeaderRow << Action::SelectNone;
        QTest::addRow("alt+ctrl+a is ignored")
            << int(Qt::Key_A) << (alt | ctrl) << false << Target::FileRow << Action::Ignored;
        QTest::addRow("ctrl+a in the filter field selects its text, not the files")
            << int(Qt::Key_A) << ctrl << false << Target::Filter << Action::Ignored;
        QTest::addRow("any other key is ignored")
            << int(Qt::Key_X) << none << false << Target::FileRow << Action::Ignored;
    }

    void decide()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, repeat);
        QFETCH(Target, target);
        QFETCH(Action, expected);
        QCOMPARE(ReviewKeyboard::decide(key, modifiers, repeat, target), expected);
    }
};

// No application object is created, so the decision must be computable without an event loop or a
// window.
QTEST_APPLESS_MAIN(tst_ReviewKeyboard)

#include "tst_ReviewKeyboard.moc"
