/*
 * Drives a TokenFieldState through scripted typing, pasting, key presses, focus moves and chip
 * clicks, then compares what it asked for and where it ended up. The field does not change its own
 * token list here: it emits commitRequested or removeRequested, and Owner answers with setTokens
 * and pointOut while the emitting call is still running. The table rows feed script(), which plays
 * the steps on a new field and checks the requests, text, focus and flash. Two further tests go
 * without Owner and look at how often signals fire and in which order a commit and a focus move
 * happen.
 */
#include "TokenFieldState.h"

#include <QtTest>

namespace {

// The owner as a rule editor would be: splits on the separators, adds new
// tokens and answers with the ones it already had.
class Owner : public QObject
{
public:
    // Both connections use this Owner as context, so they end with it. The field is held by
    // reference and has to outlive the Owner.
    explicit Owner(TokenFieldState &field)
        : m_field(field)
    {
        // Runs inside the setText, handleKey or focus call that caused the commit, as field and
        // Owner share a thread. The tokens are read afresh from the field here, so the list stays
        // right from one commit to the next.
        connect(&field, &TokenFieldState::commitRequested, this, [this](const QString &text) {
            commits.append(text);
            QStringList tokens = m_field.tokens();
            QStringList known;
            QString part;
            // Closes the current piece. The piece is cleared before the blank check, so "a,b;c,"
            // gives a, b and c, and the empty rest after the last comma adds nothing.
            const auto take = [&] {
                const QString token = part.trimmed();
                part.clear();
                if (token.isEmpty())
                    return;
                // The list also holds tokens added earlier in this same commit, so in "x,x" the
                // second x counts as known and is not added twice.
                if (tokens.contains(token))
                    known.append(token);
                else
                    tokens.append(token);
            };
            for (QChar c : text) {
                if (m_field.separators().contains(c))
                    take();
                else
                    part.append(c);
            }
            // The last piece has no separator behind it. Without this call "doc" committed by
            // Return would be lost; after "pdf," the piece is empty and the call does nothing.
            take();
            // The new list goes in first, so the field is up to date when it is told which tokens
            // to point out. Those stay in the order they were typed, duplicates of new tokens
            // included.
            m_field.setTokens(tokens);
            m_field.pointOut(known);
        });
        // The request is recorded before the list changes. A token that is not in the list leaves
        // it as it was, so an unknown "zz" shows up in removals alone.
        connect(&field, &TokenFieldState::removeRequested, this, [this](const QString &token) {
            removals.append(token);
            QStringList tokens = m_field.tokens();
            tokens.removeAll(token);
            m_field.setTokens(tokens);
        });
    }

    // Holds the text as the field sent it, before splitting and trimming, so a row can tell "pdf,"
    // from "pdf".
    QStringList commits;
    QStringList removals;

private:
    TokenFieldState &m_field;
};

// Translates the key names used in the steps. A name missing from the table stops a debug build at
// the assertion; with assertions off it becomes key 0, so new key names have to be added here
// first.
int keyNamed(const QString &name)
{
    static const QHash<QString, int> keys{
        {u"Left"_qs, Qt::Key_Left},     {u"Right"_qs, Qt::Key_Right},   {u"Up"_qs, Qt::Key_Up},
        {u"Backspace"_qs, Qt::Key_Backspace}, {u"Delete"_qs, Qt::Key_Delete}, {u"Return"_qs, Qt::Key_Return},
        {u"Enter"_qs, Qt::Key_Enter},   {u"A"_qs, Qt::Key_A},
    };
    Q_ASSERT(keys.contains(name));
    return keys.value(name);
}

// Writes the focus the way the "focus" column spells it, for example "chip:b". The switch has no
// default, so a compiler that checks enum switches can warn when a FocusPart is added.
QString describe(const TokenFieldState::Focus &focus)
{
    switch (focus.part) {
    case TokenFieldState::FocusPart::None:
        return u"none"_qs;
    case TokenFieldState::FocusPart::Input:
        return u"input"_qs;
    case TokenFieldState::FocusPart::Chip:
        return u"chip:"_qs + focus.token;
    }
    return {};
}

} // namespace

class TestTokenFieldState : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "type:abc" types one character at a time, "paste:abc" inserts at
    // once, "key:Left" presses a key (its handled flag is recorded),
    // "focus:input|none|chip:t" is focus arriving there, "click:t" clicks a chip.
    void script_data()
    {
        // The rows stream their values in exactly this column order and with these types. Qt Test
        // checks the type of each value as it is added, which is why empty lists are written as
        // QStringList{} and empty strings as u""_qs.
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<QStringList>("removals");
        QTest::addColumn<QString>("handled"); // one letter per key step: y or n
        QTest::addColumn<QStringList>("finalTokens");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("flashCount");
        QTest::addColumn<QVariant>("flashed");

        // An invalid QVariant is the expected flashedValue() as long as no token has been pointed
        // out.
        const QVariant none;
        // Commits
        QTest::addRow("a typed separator commits, separator included")
            << QStringList{} << QStringList{u"focus:input"_qs, u"type:pdf,"_qs} << QStringList{u"pdf,"_qs}
            << QStringList{} << u""_qs << QStringList{u"pdf"_qs} << u""_qs << u"input"_qs << 0 << none;
        // The commit carries "do;c" whole rather than just the part before the separator.
        // Splitting it is the owner's work.
        QTest::addRow("a separator in the middle commits the whole text")
            << QStringList{} << QStringList{u"focus:input"_qs, u"paste:do;c"_qs} << QStringList{u"do;c"_qs}
            << QStringList{} << u""_qs << QStringList{u"do"_qs, u"c"_qs} << u""_qs << u"input"_qs << 0 << none;
        // The paste reaches the field as one setText, so three separators still make one commit.
        QTest::addRow("pasted text with several separators commits once")
            << QStringList{} << QStringList{u"focus:input"_qs, u"paste:a,b;c,"_qs} << QStringList{u"a,b;c,"_qs}
            << QStringList{} << u""_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << u""_qs << u"input"_qs << 0
            << none;
        QTest::addRow("Return commits the typed text")
            << QStringList{} << QStringList{u"focus:input"_qs, u"type:doc"_qs, u"key:Return"_qs}
            << QStringList{u"doc"_qs} << QStringList{} << u"y"_qs << QStringList{u"doc"_qs} << u""_qs << u"input"_qs
            << 0 << none;
        QTest::addRow("Enter commits like Return")
            << QStringList{} << QStringList{u"focus:input"_qs, u"type:doc"_qs, u"key:Enter"_qs}
            << QStringList{u"doc"_qs} << QStringList{} << u"y"_qs << QStringList{u"doc"_qs} << u""_qs << u"input"_qs
            << 0 << none;
        // Return is handled even with no text, and the owner receives an empty string. It finds no
        // token in it and calls pointOut with an empty list, which must leave the flash count at
        // 0.
        QTest::addRow("Return in an empty input commits nothing typed, nothing flashes")
            << QStringList{u"a"_qs} << QStringList{u"focus:input"_qs, u"key:Return"_qs} << QStringList{u""_qs}
            << QStringList{} << u"y"_qs << QStringList{u"a"_qs} << u""_qs << u"input"_qs << 0 << none;
        QTest::addRow("a duplicate flashes the chip it already has")
            << QStringList{u"pdf"_qs} << QStringList{u"focus:input"_qs, u"type:pdf"_qs, u"key:Return"_qs}
            << QStringList{u"pdf"_qs} << QStringList{} << u"y"_qs << QStringList{u"pdf"_qs} << u""_qs << u"input"_qs
            << 1 << QVariant(u"pdf"_qs);
        // The flashed value is "pdf" both times, so only the count, 2 instead of 1, shows that the
        // second duplicate flashed too.
        QTest::addRow("the same duplicate again flashes again")
            << QStringList{u"pdf"_qs}
            << QStringList{u"focus:input"_qs, u"type:pdf,"_qs, u"type:pdf,"_qs}
            << QStringList{u"pdf,"_qs, u"pdf,"_qs} << QStringList{} << u""_qs << QStringList{u"pdf"_qs} << u""_qs
            << u"input"_qs << 2 << QVariant(u"pdf"_qs);
        QTest::addRow("pointing out another token moves the flash")
            << QStringList{u"a"_qs, u"b"_qs}
            << QStringList{u"focus:input"_qs, u"type:a,"_qs, u"type:b,"_qs}
            << QStringList{u"a,"_qs, u"b,"_qs} << QStringList{} << u""_qs << QStringList{u"a"_qs, u"b"_qs} << u""_qs
            << u"input"_qs << 2 << QVariant(u"b"_qs);
        // The owner adds "new" and reports b and a, in typed order. b flashes although a is the
        // earlier chip, and the whole list counts as one flash.
        QTest::addRow("of several duplicates the first flashes")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:input"_qs, u"paste:new,b,a,"_qs}
            << QStringList{u"new,b,a,"_qs} << QStringList{} << u""_qs
            << QStringList{u"a"_qs, u"b"_qs, u"new"_qs} << u""_qs << u"input"_qs << 1 << QVariant(u"b"_qs);
        QTest::addRow("leaving the input commits what was typed")
            << QStringList{} << QStringList{u"focus:input"_qs, u"type:doc"_qs, u"focus:none"_qs}
            << QStringList{u"doc"_qs} << QStringList{} << u""_qs << QStringList{u"doc"_qs} << u""_qs << u"none"_qs
            << 0 << none;
        // The commit changes the token list while the focus is on its way to a chip. The focus
        // must still end on a, with doc added behind it.
        QTest::addRow("leaving the input for a chip commits what was typed")
            << QStringList{u"a"_qs} << QStringList{u"focus:input"_qs, u"type:doc"_qs, u"focus:chip:a"_qs}
            << QStringList{u"doc"_qs} << QStringList{} << u""_qs << QStringList{u"a"_qs, u"doc"_qs} << u""_qs
            << u"chip:a"_qs << 0 << none;
        // Text made of spaces and tabs alone is not worth a commit, but it is not thrown away
        // either: it is still there after the focus has left.
        QTest::addRow("leaving with spaces and tabs only keeps them")
            << QStringList{} << QStringList{u"focus:input"_qs, u"type: \t "_qs, u"focus:none"_qs} << QStringList{}
            << QStringList{} << u""_qs << QStringList{} << u" \t "_qs << u"none"_qs << 0 << none;
        // A newline counts as content for the field, so " \n" is committed and the input emptied.
        // The owner's trimmed() does strip newlines, so no token comes of it.
        QTest::addRow("a newline is not trimmed when leaving")
            << QStringList{} << QStringList{u"focus:input"_qs, u"paste: \n"_qs, u"focus:none"_qs}
            << QStringList{u" \n"_qs} << QStringList{} << u""_qs << QStringList{} << u""_qs << u"none"_qs << 0
            << none;
        QTest::addRow("leaving an empty input commits nothing")
            << QStringList{} << QStringList{u"focus:input"_qs, u"focus:none"_qs} << QStringList{} << QStringList{}
            << u""_qs << QStringList{} << u""_qs << u"none"_qs << 0 << none;
        QTest::addRow("typing without focus still commits on a separator")
            << QStringList{} << QStringList{u"type:x;"_qs} << QStringList{u"x;"_qs} << QStringList{} << u""_qs
            << QStringList{u"x"_qs} << u""_qs << u"none"_qs << 0 << none;

        // Focus walk from the input
        QTest::addRow("Left with text stays in the input")
            << QStringList{u"a"_qs} << QStringList{u"focus:input"_qs, u"type:doc"_qs, u"key:Left"_qs}
            << QStringList{} << QStringList{} << u"n"_qs << QStringList{u"a"_qs} << u"doc"_qs << u"input"_qs << 0
            << none;
        // The key is reported as not handled and the text stays "d". Deleting the character is
        // left to the text input, which this test does not have.
        QTest::addRow("Backspace with text is text editing")
            << QStringList{u"a"_qs} << QStringList{u"focus:input"_qs, u"type:d"_qs, u"key:Backspace"_qs}
            << QStringList{} << QStringList{} << u"n"_qs << QStringList{u"a"_qs} << u"d"_qs << u"input"_qs << 0
            << none;
        QTest::addRow("Left in an empty input goes to the last chip")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:input"_qs, u"key:Left"_qs} << QStringList{}
            << QStringList{} << u"y"_qs << QStringList{u"a"_qs, u"b"_qs} << u""_qs << u"chip:b"_qs << 0 << none;
        // Backspace in an empty input only moves the focus, so holding the key a little too long
        // while deleting text does not at once cost a token; it takes another press on the chip.
        QTest::addRow("Backspace in an empty input goes to the last chip, removing nothing")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:input"_qs, u"key:Backspace"_qs}
            << QStringList{} << QStringList{} << u"y"_qs << QStringList{u"a"_qs, u"b"_qs} << u""_qs << u"chip:b"_qs
            << 0 << none;
        QTest::addRow("Left in an empty input without tokens is not ours")
            << QStringList{} << QStringList{u"focus:input"_qs, u"key:Left"_qs, u"key:Backspace"_qs}
            << QStringList{} << QStringList{} << u"nn"_qs << QStringList{} << u""_qs << u"input"_qs << 0 << none;
        QTest::addRow("Right and letters in the input are text editing")
            << QStringList{u"a"_qs} << QStringList{u"focus:input"_qs, u"key:Right"_qs, u"key:A"_qs}
            << QStringList{} << QStringList{} << u"nn"_qs << QStringList{u"a"_qs} << u""_qs << u"input"_qs << 0
            << none;

        // Focus walk between chips
        QTest::addRow("Left walks back and stops on the first chip")
            << QStringList{u"a"_qs, u"b"_qs, u"c"_qs}
            << QStringList{u"focus:chip:c"_qs, u"key:Left"_qs, u"key:Left"_qs, u"key:Left"_qs}
            << QStringList{} << QStringList{} << u"yyy"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << u""_qs
            << u"chip:a"_qs << 0 << none;
        QTest::addRow("Right walks on and from the last chip into the input")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:chip:a"_qs, u"key:Right"_qs, u"key:Right"_qs}
            << QStringList{} << QStringList{} << u"yy"_qs << QStringList{u"a"_qs, u"b"_qs} << u""_qs << u"input"_qs
            << 0 << none;
        QTest::addRow("other keys on a chip are not ours")
            << QStringList{u"a"_qs} << QStringList{u"focus:chip:a"_qs, u"key:Up"_qs, u"key:Return"_qs}
            << QStringList{} << QStringList{} << u"nn"_qs << QStringList{u"a"_qs} << u""_qs << u"chip:a"_qs << 0
            << none;
        // Even Return and Delete are refused and neither commits nor removes, because handleKey
        // goes by where the focus is.
        QTest::addRow("with no focus in the field no key is ours")
            << QStringList{u"a"_qs} << QStringList{u"key:Left"_qs, u"key:Return"_qs, u"key:Delete"_qs}
            << QStringList{} << QStringList{} << u"nnn"_qs << QStringList{u"a"_qs} << u""_qs << u"none"_qs << 0
            << none;
        // focusChip takes a token that is not in the list, and the focus stays on it. Such a chip
        // has no neighbours, so Left and Right are not handled.
        QTest::addRow("a chip whose token is gone does not walk")
            << QStringList{u"a"_qs} << QStringList{u"focus:chip:zz"_qs, u"key:Left"_qs, u"key:Right"_qs}
            << QStringList{} << QStringList{} << u"nn"_qs << QStringList{u"a"_qs} << u""_qs << u"chip:zz"_qs << 0
            << none;

        // Removing
        QTest::addRow("Delete on the only chip puts the focus in the input")
            << QStringList{u"a"_qs} << QStringList{u"focus:chip:a"_qs, u"key:Delete"_qs} << QStringList{}
            << QStringList{u"a"_qs} << u"y"_qs << QStringList{} << u""_qs << u"input"_qs << 0 << none;
        // With a, b, c and the focus on b, removing b moves the focus to a, the chip before it,
        // and not to c.
        QTest::addRow("Backspace on a middle chip focuses the one before")
            << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << QStringList{u"focus:chip:b"_qs, u"key:Backspace"_qs}
            << QStringList{} << QStringList{u"b"_qs} << u"y"_qs << QStringList{u"a"_qs, u"c"_qs} << u""_qs
            << u"chip:a"_qs << 0 << none;
        // There is no chip before a, so the focus goes to the input even though b is still there.
        QTest::addRow("Delete on the first of several chips goes to the input")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:chip:a"_qs, u"key:Delete"_qs} << QStringList{}
            << QStringList{u"a"_qs} << u"y"_qs << QStringList{u"b"_qs} << u""_qs << u"input"_qs << 0 << none;
        // The first press moves from the input to b, the second removes b and focuses a, the third
        // removes a and returns to the input. Hence the removals b, a and three handled keys.
        QTest::addRow("Backspace walks into the last chip, then removes it")
            << QStringList{u"a"_qs, u"b"_qs}
            << QStringList{u"focus:input"_qs, u"key:Backspace"_qs, u"key:Backspace"_qs, u"key:Backspace"_qs}
            << QStringList{} << QStringList{u"b"_qs, u"a"_qs} << u"yyy"_qs << QStringList{} << u""_qs << u"input"_qs
            << 0 << none;
        QTest::addRow("clicking a chip without focus removes it, focus stays")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:input"_qs, u"click:b"_qs} << QStringList{}
            << QStringList{u"b"_qs} << u""_qs << QStringList{u"a"_qs} << u""_qs << u"input"_qs << 0 << none;
        // Removing by click follows the same focus rule as Delete: b had the focus, so a gets it.
        QTest::addRow("clicking the focused chip hands focus back")
            << QStringList{u"a"_qs, u"b"_qs} << QStringList{u"focus:chip:b"_qs, u"click:b"_qs} << QStringList{}
            << QStringList{u"b"_qs} << u""_qs << QStringList{u"a"_qs} << u""_qs << u"chip:a"_qs << 0 << none;
        // The field does not check the token against its list; it passes the request on. The
        // focused chip a is not the one removed, so the focus stays.
        QTest::addRow("removing an unknown token still asks the owner")
            << QStringList{u"a"_qs} << QStringList{u"focus:chip:a"_qs, u"click:zz"_qs} << QStringList{}
            << QStringList{u"zz"_qs} << u""_qs << QStringList{u"a"_qs} << u""_qs << u"chip:a"_qs << 0 << none;
    }

    // Plays one row. No event loop runs between the steps, so requests and the owner's answers
    // have to be complete when each call returns.
    void script()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, steps);

        TokenFieldState field;
        field.setSeparators(u",;"_qs);
        field.setTokens(tokens);
        // Declared after the field, so it is destroyed first and its reference stays valid. The
        // starting tokens are set before it exists and are no part of what it records.
        Owner owner(field);
        QString handled;

        for (const QString &step : std::as_const(steps)) {
            // Splits at the first colon only: "focus:chip:a" gives the verb "focus" and the
            // argument "chip:a".
            const qsizetype colon = step.indexOf(u':');
            const QString verb = step.left(colon);
            const QString argument = step.mid(colon + 1);
            if (verb == u"type") {
                // Reads the text again for each character, because a separator empties the input
                // midway. "pdf," makes four setText calls, and the last one commits.
                for (QChar c : argument)
                    field.setText(field.text() + c);
            } else if (verb == u"paste") {
                field.setText(field.text() + argument);
            } else if (verb == u"key") {
                handled += field.handleKey(keyNamed(argument)) ? u'y' : u'n';
            } else if (verb == u"focus") {
                // Whatever is neither "input" nor "none" is taken as a chip. mid(5) cuts off
                // "chip:", so "chip:zz" focuses zz.
                if (argument == u"input")
                    field.focusInput();
                else if (argument == u"none")
                    field.clearFocus();
                else
                    field.focusChip(argument.mid(5));
            } else if (verb == u"click") {
                field.remove(argument);
            } else {
                // Fails the row, so a misspelt verb cannot pass as a step that did nothing.
                QFAIL(qPrintable(u"unknown step "_qs + step));
            }
        }

        // QTEST leaves the function at the first mismatch. The requests are compared first, since
        // wrong ones would also upset the tokens, text and focus checked below.
        QTEST(owner.commits, "commits");
        QTEST(owner.removals, "removals");
        QTEST(handled, "handled");
        QTEST(field.tokens(), "finalTokens");
        QTEST(field.text(), "text");
        QTEST(describe(field.focus()), "focus");
        QTEST(field.flashCount(), "flashCount");
        QTEST(field.flashedValue(), "flashed");
    }

    // No Owner is connected here, so what the spies count comes from the field alone.
    void changesAreSignalledOnce()
    {
        TokenFieldState field;
        field.setSeparators(u","_qs);
        QSignalSpy text(&field, &TokenFieldState::textChanged);
        QSignalSpy focus(&field, &TokenFieldState::focusChanged);
        QSignalSpy flash(&field, &TokenFieldState::flashChanged);
        QSignalSpy commits(&field, &TokenFieldState::commitRequested);

        // The second call changes nothing and must not signal again.
        field.focusInput();
        field.focusInput();
        QCOMPARE(focus.size(), 1);

        // The field empties its text itself after asking for the commit; it does not wait for an
        // owner to do so.
        field.setText(u"a,"_qs);
        QCOMPARE(commits.size(), 1);
        QCOMPARE(field.text(), u""_qs);
        QCOMPARE(text.size(), 2); // to "a," and back to ""

        field.pointOut({});
        QCOMPARE(flash.size(), 0);
        // This field was never given tokens, so pointing out "a" flashes without a look at the
        // list.
        field.pointOut({u"a"_qs});
        QCOMPARE(flash.size(), 1);
        QCOMPARE(field.flashCount(), 1);
    }

    // A handler of commitRequested must still see the input as focused, and the focus is gone only
    // once clearFocus has returned.
    void commitHappensBeforeTheFocusMoves()
    {
        TokenFieldState field;
        field.focusInput();
        field.setText(u"doc"_qs);
        // Starts at a value that is not expected below, so the test also fails if no commit is
        // requested.
        TokenFieldState::FocusPart seen = TokenFieldState::FocusPart::Chip;
        connect(&field, &TokenFieldState::commitRequested, this, [&] { seen = field.focusPart(); });
        field.clearFocus();
        QCOMPARE(seen, TokenFieldState::FocusPart::Input);
        QCOMPARE(field.focusPart(), TokenFieldState::FocusPart::None);
    }
};

// Runs without a GUI application, so no display is needed. The .moc include below it is there
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTokenFieldState)
#include "tst_TokenFieldState.moc"
