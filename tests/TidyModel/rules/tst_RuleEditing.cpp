/*
 * Checks how RuleEditing duplicates, deletes, moves and restores the rules of a RuleBook while it
 * keeps undo and redo steps, a selection and a toast for the last deletion. chain() plays a row of
 * steps on fresh Books and compares the state after the last one; the other tests look at signals,
 * at the toast and at what clears the steps. The tables name rules by their names, and the ids
 * that RuleEditing wants are looked up just before a step runs, because copies get their ids only
 * then.
 */
#include "TestEnvironment.h"

#include "NoRuleSaving.h"
#include "RuleEditing.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The file type is the name in lower case, so "A", "B" and "C" match different files.
Rule rule(const QString &name)
{
    return {.name = name, .extensions = {name.toLower()}, .folder = name};
}

// A rule this version cannot run: written by a newer one.
Rule newerRule(const QString &name)
{
    Rule made = rule(name);
    made.unrecognizedAction = QStringLiteral("compress");
    return made;
}

// The fields have defaults so that {S::undo} is a whole step. A move has to pass an empty text to
// reach the index, as in {S::move, "C", {}, 0}.
struct Step
{
    enum Kind { duplicate, remove, undo, redo, rename, select, move };
    Kind kind = undo;
    QString rule{};
    QString text{};
    // For a move: the rule's index once moved.
    int index = 0;
};

// What is compared once the steps are done. The names are in book order; an empty selection means
// that no rule is selected, and an empty text that there is nothing to undo or redo.
struct Outcome
{
    QStringList names{};
    QString selection{};
    QString undoText{};
    QString redoText{};
};

// A book and its editing, with lookups in both directions between names and ids.
struct Books
{
    Books(const QList<Rule> &rules)
        : book(std::make_shared<NoRuleSaving>(),
               TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru")),
               nullptr)
    {
        book.apply({.rules = rules});
        editing.setBook(&book);
    }

    // Gives the first rule of that name, so names in a row should differ. An unknown name gives an
    // empty string, which chain() replaces where a step needs an id.
    [[nodiscard]] QString idOf(const QString &name) const
    {
        for (const Rule &found : book.rules()) {
            if (found.name == name)
                return found.id.toString(QUuid::WithoutBraces);
        }
        return {};
    }

    // An empty or unknown id gives an empty name, so a row can write "" for no selection.
    [[nodiscard]] QString nameOf(const QString &id) const
    {
        const std::optional<Rule> found = book.rule(QUuid::fromString(id));
        return found ? found->name : QString();
    }

    [[nodiscard]] QStringList names() const
    {
        QStringList list;
        for (const Rule &found : book.rules())
            list.append(found.name);
        return list;
    }

    // Declared before the editing, which points to it, so that it is destroyed after it.
    RuleBook book;
    RuleEditing editing;
};

} // namespace

// Test tables store their values by metatype, which addColumn() and QFETCH need for these types.
// The macro has to stand outside a namespace.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Outcome)

class TestRuleEditing : public QObject
{
    Q_OBJECT

private slots:
    void chain_data()
    {
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<Outcome>("expected");

        // Rows start from a copy of this list in a book of their own, so no row sees the changes
        // of another.
        const QList<Rule> abc{rule(QStringLiteral("A")), rule(QStringLiteral("B")), rule(QStringLiteral("C"))};
        const QString dup = QStringLiteral("Duplicate Rule");
        const QString del = QStringLiteral("Delete Rule");
        using S = Step;

        QTest::addRow("duplicate selects the copy below the rule")
            << abc << QList<Step>{{S::duplicate, "A"}} << Outcome{{"A", "A copy", "B", "C"}, "A copy", dup, ""};
        // The copy was at index 1. Once it is gone B is at index 1, so B is selected and not A,
        // the rule that was copied.
        QTest::addRow("undo of a duplicate removes the copy and selects what took its place")
            << abc << QList<Step>{{S::duplicate, "A"}, {S::undo}} << Outcome{{"A", "B", "C"}, "B", "", dup};
        QTest::addRow("redo of a duplicate brings back the same copy")
            << abc << QList<Step>{{S::duplicate, "A"}, {S::undo}, {S::redo}}
            << Outcome{{"A", "A copy", "B", "C"}, "A copy", dup, ""};
        QTest::addRow("delete, undo: the rule is back in place and selected")
            << abc << QList<Step>{{S::remove, "B"}, {S::undo}} << Outcome{{"A", "B", "C"}, "B", "", del};
        QTest::addRow("delete, undo, redo, undo keeps the action name")
            << abc << QList<Step>{{S::remove, "B"}, {S::undo}, {S::redo}, {S::undo}}
            << Outcome{{"A", "B", "C"}, "B", "", del};
        // The rename is saved straight to the book and is no undo step. The redone delete has to
        // remember the rule as it is at that moment; with the rule from the first delete, the last
        // undo would bring back "B" and lose "B edited".
        QTest::addRow("an edit between undo and redo of a delete survives the next undo")
            << abc << QList<Step>{{S::remove, "B"}, {S::undo}, {S::rename, "B", "B edited"}, {S::redo}, {S::undo}}
            << Outcome{{"A", "B edited", "C"}, "B edited", "", del};
        // The same for a copy: the undo has to keep the renamed rule, or the redo would bring back
        // "A copy" instead of "Mine".
        QTest::addRow("an edit of a redone copy survives undo and redo")
            << abc
            << QList<Step>{{S::duplicate, "A"}, {S::undo}, {S::redo}, {S::rename, "A copy", "Mine"}, {S::undo}, {S::redo}}
            << Outcome{{"A", "Mine", "B", "C"}, "Mine", dup, ""};
        QTest::addRow("deleting a rule that is not selected keeps the selection")
            << abc << QList<Step>{{S::select, "C"}, {S::remove, "A"}} << Outcome{{"B", "C"}, "C", del, ""};
        // No rule moves up into index 2, so the selection falls back to the new last one, B at
        // index 1.
        QTest::addRow("deleting the selected last rule selects the new last")
            << abc << QList<Step>{{S::select, "C"}, {S::remove, "C"}} << Outcome{{"A", "B"}, "B", del, ""};
        QTest::addRow("deleting the only rule leaves nothing selected")
            << QList<Rule>{rule("A")} << QList<Step>{{S::select, "A"}, {S::remove, "A"}} << Outcome{{}, "", del, ""};
        // The deletes leave A B, then B, then nothing. The undos run in reverse and give B, then A
        // B, then A B C, so a place is right only if it is counted in the list as it was at that
        // delete.
        QTest::addRow("undoing three deletes puts each back at its place")
            << abc << QList<Step>{{S::remove, "C"}, {S::remove, "A"}, {S::remove, "B"}, {S::undo}, {S::undo}, {S::undo}}
            << Outcome{{"A", "B", "C"}, "C", "", del};
        // The refusal leaves the selection and the undo text empty as well, so the user is not
        // offered an undo that would do nothing.
        QTest::addRow("a rule for a newer version is not duplicated and adds no step")
            << QList<Rule>{rule("A"), newerRule("N")} << QList<Step>{{S::duplicate, "N"}}
            << Outcome{{"A", "N"}, "", "", ""};
        QTest::addRow("deleting an unknown rule changes nothing")
            << abc << QList<Step>{{S::remove, "Z"}} << Outcome{{"A", "B", "C"}, "", "", ""};
        const QString mov = QStringLiteral("Move Rule");
        QTest::addRow("a move puts the rule at its new place and selects it")
            << abc << QList<Step>{{S::move, "C", {}, 0}} << Outcome{{"C", "A", "B"}, "C", mov, ""};
        // The index counts places after the rule has been taken out: A moved to 2 gives B C A.
        // Counted before, it would give B A C.
        QTest::addRow("undo of a move puts the rule back and selects it")
            << abc << QList<Step>{{S::move, "A", {}, 2}, {S::undo}} << Outcome{{"A", "B", "C"}, "A", "", mov};
        QTest::addRow("redo of a move moves it again")
            << abc << QList<Step>{{S::move, "A", {}, 2}, {S::undo}, {S::redo}} << Outcome{{"B", "C", "A"}, "A", mov, ""};
        // 9 is brought down to 2, the last place in a list of three.
        QTest::addRow("a place past the end is the last one")
            << abc << QList<Step>{{S::move, "A", {}, 9}} << Outcome{{"B", "C", "A"}, "A", mov, ""};
        // B is already at index 1. Nothing is selected either, so the call has no effect at all.
        QTest::addRow("a move to where the rule is adds no step")
            << abc << QList<Step>{{S::move, "B", {}, 1}} << Outcome{{"A", "B", "C"}, "", "", ""};
        QTest::addRow("moving an unknown rule changes nothing")
            << abc << QList<Step>{{S::move, "Z", {}, 0}} << Outcome{{"A", "B", "C"}, "", "", ""};
        // The list goes C A B, then C B, back to C A B and then to A B C. The last step undone is
        // the move, so C is selected and "Move Rule" can be redone.
        QTest::addRow("moves and deletes undo in turn")
            << abc << QList<Step>{{S::move, "C", {}, 0}, {S::remove, "A"}, {S::undo}, {S::undo}}
            << Outcome{{"A", "B", "C"}, "C", "", mov};
        // The undone delete could be redone until the duplicate was made. Redoing it afterwards
        // would work on a list it was not made for.
        QTest::addRow("a new step drops what could be redone")
            << abc << QList<Step>{{S::remove, "A"}, {S::undo}, {S::duplicate, "B"}}
            << Outcome{{"A", "B", "B copy", "C"}, "B copy", dup, ""};
    }

    void chain()
    {
        QFETCH(QList<Rule>, rules);
        QFETCH(QList<Step>, steps);
        QFETCH(Outcome, expected);

        Books books(rules);
        for (const Step &step : steps) {
            const QString id = books.idOf(step.rule);
            switch (step.kind) {
            case Step::duplicate:
                // An unknown name gets a fresh id, which is well formed but in no book. This tests
                // a missing rule and not a malformed id.
                books.editing.duplicate(id.isEmpty() ? QUuid::createUuid().toString() : id);
                break;
            case Step::remove:
                books.editing.deleteRule(id.isEmpty() ? QUuid::createUuid().toString() : id);
                break;
            case Step::undo:
                books.editing.undo();
                break;
            case Step::redo:
                books.editing.redo();
                break;
            case Step::rename: {
                // The rule is read from the book at this step, so earlier edits are kept. The
                // optional is not checked: a rename has to name a rule that exists at this point
                // of the row.
                RuleDraft draft = RuleDraft::fromRule(*books.book.rule(QUuid::fromString(id)));
                draft.setName(step.text);
                // Goes to the book and not through RuleEditing, as a save from elsewhere would.
                // QVERIFY returns from chain(), so a refused save ends the row here.
                QVERIFY(!books.book.save(draft));
                break;
            }
            case Step::select:
                books.editing.setSelection(id);
                break;
            case Step::move:
                books.editing.moveRule(id.isEmpty() ? QUuid::createUuid().toString() : id, step.index);
                break;
            }
        }
        QCOMPARE(books.names(), expected.names);
        QCOMPARE(books.nameOf(books.editing.selection()), expected.selection);
        QCOMPARE(books.editing.undoText(), expected.undoText);
        QCOMPARE(books.editing.redoText(), expected.redoText);
    }

    // duplicate() returns the copy's id, and the same id goes out with the signal, once, so that a
    // view can bring the new rule into sight.
    void selectingAsksForTheRuleToBeShown()
    {
        Books books({rule("A"), rule("B")});
        QSignalSpy reveal(&books.editing, &RuleEditing::revealRequested);
        const QString copy = books.editing.duplicate(books.idOf("A"));
        QCOMPARE(reveal.size(), 1);
        QCOMPARE(reveal.at(0).at(0).toString(), copy);
    }

    // The same deletion is worded twice: the toast puts the name in quotes, while the announcement
    // leaves them out and adds the key for undo.
    void deleteShowsTheToastAndAnnouncesIt()
    {
        Books books({rule("A"), rule("B")});
        QSignalSpy announce(&books.editing, &RuleEditing::announce);
        QVERIFY(books.editing.deleteRule(books.idOf("A")));
        const std::optional<RuleDeletedToast> toast = books.editing.toast();
        QVERIFY(toast);
        QCOMPARE(toast->message(), QStringLiteral("Deleted the rule “A”."));
        QCOMPARE(announce.size(), 1);
        QCOMPARE(announce.at(0).at(0).toString(), QStringLiteral("Deleted the rule A. Press Ctrl+Z to undo."));
        QVERIFY(books.editing.toastValue().isValid());
    }

    // Names longer than 32 characters are cut in the middle, so that both start and end stay
    // readable. 40 characters become 16, an ellipsis and 15, which is 32 again; the nine "b" are
    // dropped.
    void toastName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addRow("empty name") << QString() << QStringLiteral("Untitled");
        QTest::addRow("32 characters stay whole") << QString(32, 'a') << QString(32, 'a');
        QTest::addRow("40 characters: 16, ellipsis, 15")
            << QString(16, 'a') + QString(9, 'b') + QString(15, 'c')
            << QString(16, 'a') + QChar(0x2026) + QString(15, 'c');
    }

    void toastName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // of() needs only the deleted rule, so no book is set up.
        QCOMPARE(RuleDeletedToast::of({.rule = rule(name)}).name, shown);
    }

    // Toasts have ids so that a late dismissal of the first one cannot close the second, which is
    // about another rule.
    void aSecondDeleteReplacesTheToast()
    {
        Books books({rule("A"), rule("B")});
        books.editing.deleteRule(books.idOf("A"));
        const QString first = books.editing.toast()->id;
        books.editing.deleteRule(books.idOf("B"));
        QVERIFY(books.editing.toast()->id != first);
        QCOMPARE(books.editing.toast()->name, QStringLiteral("B"));
        books.editing.dismissToast(first);
        QVERIFY(books.editing.toast());
    }

    // Calls undo() directly, without a key press. The toast must go, since the deletion it offers
    // to undo is already undone.
    void undoWithCtrlZClosesTheToast()
    {
        Books books({rule("A"), rule("B")});
        books.editing.deleteRule(books.idOf("A"));
        books.editing.undo();
        QCOMPARE(books.names(), (QStringList{"A", "B"}));
        QVERIFY(!books.editing.toast());
    }

    void toastUndoRestoresItsOwnDeletionOnly()
    {
        Books books({rule("A"), rule("B"), rule("C")});
        books.editing.deleteRule(books.idOf("B"));
        // Kept before the undo, because the toast is gone afterwards.
        const QString toast = books.editing.toast()->id;
        // Its own step is on top: undone there, so that it can be redone.
        books.editing.undoDeletion(toast);
        QCOMPARE(books.names(), (QStringList{"A", "B", "C"}));
        QVERIFY(!books.editing.toast());
        QCOMPARE(books.editing.redoText(), QStringLiteral("Delete Rule"));
    }

    // The toast can restore its rule without the undo steps, so it has to know the rule and its
    // place: B returns to index 1, between A and C.
    void toastUndoWithoutItsStepStillRestoresTheRule()
    {
        Books books({rule("A"), rule("B"), rule("C")});
        books.editing.duplicate(books.idOf("C"));
        books.editing.deleteRule(books.idOf("B"));
        const QString toast = books.editing.toast()->id;
        // Drops the steps but leaves the toast open, which is the state this test needs.
        books.editing.clear();
        books.editing.undoDeletion(toast);
        // The rule comes back; the copy made before stays.
        QCOMPARE(books.names(), (QStringList{"A", "B", "C", "C copy"}));
        QCOMPARE(books.nameOf(books.editing.selection()), QStringLiteral("B"));
        QVERIFY(!books.editing.toast());
    }

    // B is already back when the old toast id is used. Restoring it again would put B in the book
    // twice, or disturb the delete that can be redone.
    void toastUndoLeavesAnotherStepOnTopAlone()
    {
        Books books({rule("A"), rule("B"), rule("C")});
        books.editing.deleteRule(books.idOf("B"));
        const QString toast = books.editing.toast()->id;
        books.editing.undo();
        // The toast closed with the undo; a stale Undo press changes nothing.
        books.editing.undoDeletion(toast);
        QCOMPARE(books.names(), (QStringList{"A", "B", "C"}));
        QCOMPARE(books.editing.redoText(), QStringLiteral("Delete Rule"));
    }

    // The duplicate is now the latest step, so the toast for the earlier deletion closes.
    void duplicateClosesTheToast()
    {
        Books books({rule("A"), rule("B")});
        books.editing.deleteRule(books.idOf("A"));
        books.editing.duplicate(books.idOf("B"));
        QVERIFY(!books.editing.toast());
    }

    // The defaults replace the whole list, so older steps would refer to rules and places that are
    // gone. Steps and toast are therefore both dropped.
    void restoringTheDefaultsCannotBeUndone()
    {
        Books books({rule("A"), rule("B")});
        books.editing.deleteRule(books.idOf("A"));
        books.editing.restoreDefaults();
        QVERIFY(!books.editing.canUndo());
        QVERIFY(!books.editing.toast());
        QCOMPARE(books.book.rules(), Rule::defaults());
        // With no step left, undo() has to do nothing; deleted rule A must not come back among the
        // defaults.
        books.editing.undo();
        QCOMPARE(books.book.rules(), Rule::defaults());
    }

private:
    // Lasts as long as the test object, so it covers all the tests in the class.
    TestEnvironment m_environment;
};

QTEST_GUILESS_MAIN(TestRuleEditing)
#include "tst_RuleEditing.moc"
