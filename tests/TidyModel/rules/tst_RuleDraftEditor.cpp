/*
 * Takes rule drafts through RuleDraftEditor and checks what it shows, what it refuses and what it
 * writes to the RuleBook behind it. A test builds its own EditorFixture, so no rule or draft
 * carries over from one test to the next. A draft has to be opened first, with openNew(),
 * openRule(), open() or openRequest(); the setters then change it, and save(), deleteRule() or
 * close() ends it. Where a method has a partner ending in _data, Qt Test runs it once for each row
 * that the partner adds.
 */
#include "TestEnvironment.h"

#include "Navigation.h"
#include "NoRuleSaving.h"
#include "RuleBook.h"
#include "RuleDraftEditor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The home folder is fixed, so that results such as "~/Archive" for /home/me/Archive come out the
// same whoever runs the test.
TidyLocations locations()
{
    return TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru"));
}

// The folder takes the rule's name. Tests that rename a rule can then tell from the folder whether
// it followed: "Docs" stays "Docs" if it did not.
Rule rule(const QString &name, const QStringList &types)
{
    return {.name = name, .extensions = types, .folder = name};
}

// The editor is given a bare pointer to the book, so both live side by side here and end together.
struct EditorFixture
{
    explicit EditorFixture(const QList<Rule> &rules = {})
        : book(std::make_shared<NoRuleSaving>(), locations(), nullptr)
    {
        // The rules are in the book before the editor gets it, so the editor never sees the book
        // half set up.
        book.apply({.rules = rules});
        editor.setBook(&book);
    }

    // Declared before the editor on purpose: members are destroyed in reverse order, so the book
    // outlives the editor that points to it.
    RuleBook book;
    RuleDraftEditor editor;
};

// One change of a new draft, by the name of what is changed.
struct Edit
{
    // One of the names that apply() compares with. Another name fails the test there.
    QString field{};
    // For the two switches, trash and usesAge, "on" means true and other text means false.
    QString text{};
};

// Lets a table row describe a change as two strings. QFAIL returns from this helper only: the
// failure is recorded, but the loop in status() goes on with the next edit.
void apply(RuleDraftEditor &editor, const Edit &edit)
{
    if (edit.field == u"name")
        editor.setName(edit.text);
    else if (edit.field == u"types")
        editor.addTypes(edit.text);
    else if (edit.field == u"typedTypes")
        editor.setTypedTypes(edit.text);
    else if (edit.field == u"prefixes")
        editor.addPrefixes(edit.text);
    else if (edit.field == u"typedPrefixes")
        editor.setTypedPrefixes(edit.text);
    else if (edit.field == u"folder")
        editor.setFolder(edit.text);
    else if (edit.field == u"trash")
        editor.setTrash(edit.text == u"on");
    else if (edit.field == u"usesAge")
        editor.setUsesAge(edit.text == u"on");
    else if (edit.field == u"age")
        editor.setAgeText(edit.text);
    else
        QFAIL(qPrintable(edit.field));
}

} // namespace

class TestRuleDraftEditor : public QObject
{
    Q_OBJECT

private slots:
    void aNewDraftOpensEmpty()
    {
        EditorFixture f;
        f.editor.openNew();
        QVERIFY(f.editor.isOpen());
        QCOMPARE(f.editor.title(), QStringLiteral("New Rule"));
        // The age text is filled in although the age is not in use yet, so switching it on starts
        // from a valid number.
        QCOMPARE(f.editor.ageText(), QStringLiteral("14"));
        QVERIFY(!f.editor.usesAge());
        QVERIFY(!f.editor.showsMatchRow());
        QCOMPARE(f.editor.statusText(), QStringLiteral("Give the rule a name."));
        QVERIFY(!f.editor.canSave());
    }

    // The rows also fix which issue is reported first when more than one could be. A row starts
    // from a new draft, and its edits run from left to right.
    void status_data()
    {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");

        // The status travels as an int, which needs no metatype declaration for the enum.
        const int issue = int(RuleDraftEditor::Status::issue);
        // A type is set and only the name is missing. A new draft lacks both, and
        // aNewDraftOpensEmpty() shows the same text for it, so the name comes before the match.
        QTest::addRow("a name is asked for first") << QList<Edit>{{"types", "pdf"}} << issue << "Give the rule a name.";
        QTest::addRow("then something to match") << QList<Edit>{{"name", "Docs"}} << issue
                                                 << "Add at least one file type or name start.";
        // No addTypes() here: "pdf" is still in the input field, yet the draft already counts as
        // complete.
        QTest::addRow("typed text counts before it is a token")
            << QList<Edit>{{"name", "Docs"}, {"typedTypes", "pdf"}} << int(RuleDraftEditor::Status::move)
            << "Matching files go to this folder, and you can undo the move.";
        QTest::addRow("an age that is no number")
            << QList<Edit>{{"name", "Docs"}, {"types", "pdf"}, {"usesAge", "on"}, {"age", "ten"}} << issue
            << "Enter a number of days from 1 to 3650.";
        QTest::addRow("an age of 0 is out of range")
            << QList<Edit>{{"name", "Docs"}, {"types", "pdf"}, {"usesAge", "on"}, {"age", "0"}} << issue
            << "Enter a number of days from 1 to 3650.";
        QTest::addRow("a folder name with a slash")
            << QList<Edit>{{"name", "Docs"}, {"types", "pdf"}, {"folder", "a/b"}} << issue
            << "Use a folder name without slashes or colons, or choose a folder.";
        // The row sets no age. Switching Trash on switches the age on too, and the text a new
        // draft starts with, 14, lies within 1 to 3650, so no age issue comes up.
        QTest::addRow("Trash with an age")
            << QList<Edit>{{"name", "Old"}, {"types", "dmg"}, {"trash", "on"}} << int(RuleDraftEditor::Status::trash)
            << "Files in the Trash can be put back with “Undo” while they are still there.";
        // "a:b" breaks the rule for folder names, but files for the Trash need no folder. The
        // folder is set first, so the issue has to go away when Trash is switched on.
        QTest::addRow("Trash ignores a bad folder name")
            << QList<Edit>{{"name", "Old"}, {"types", "dmg"}, {"folder", "a:b"}, {"trash", "on"}}
            << int(RuleDraftEditor::Status::trash)
            << "Files in the Trash can be put back with “Undo” while they are still there.";
    }

    void status()
    {
        QFETCH(QList<Edit>, edits);
        QFETCH(int, status);
        QFETCH(QString, text);
        EditorFixture f;
        f.editor.openNew();
        for (const Edit &edit : edits)
            apply(f.editor, edit);
        QCOMPARE(int(f.editor.status()), status);
        QCOMPARE(f.editor.statusText(), text);
        // Only an issue blocks saving; the move and trash texts just inform.
        QCOMPARE(f.editor.canSave(), status != int(RuleDraftEditor::Status::issue));
    }

    // A Trash rule must have an age. While Trash is on, setUsesAge(false) has no effect; after
    // Trash is switched off the age stays on, but can be switched off again.
    void trashKeepsTheAgeOn()
    {
        EditorFixture f;
        f.editor.openNew();
        f.editor.setTrash(true);
        QVERIFY(f.editor.usesAge());
        f.editor.setUsesAge(false);
        QVERIFY(f.editor.usesAge());
        f.editor.setTrash(false);
        QVERIFY(f.editor.usesAge());
        f.editor.setUsesAge(false);
        QVERIFY(!f.editor.usesAge());
    }

    // The row is shown once the draft has both file types and name starts. Typed text counts as
    // much as a token, so the row comes and goes while the user types.
    void matchRowFollowsTheTypedText()
    {
        EditorFixture f;
        f.editor.openNew();
        f.editor.addPrefixes(QStringLiteral("Invoice"));
        QVERIFY(!f.editor.showsMatchRow());
        f.editor.setTypedTypes(QStringLiteral("pdf"));
        QVERIFY(f.editor.showsMatchRow());
        f.editor.setTypedTypes(QString());
        QVERIFY(!f.editor.showsMatchRow());
    }

    // The folder copies the name until setFolder() is called. From then on a new name leaves it
    // alone, or a rename would overwrite what the user chose.
    void folderFollowsTheNameUntilEdited()
    {
        EditorFixture f;
        f.editor.openNew();
        f.editor.setName(QStringLiteral("Invoices"));
        QCOMPARE(f.editor.folder(), QStringLiteral("Invoices"));
        f.editor.setFolder(QStringLiteral("Bills"));
        f.editor.setName(QStringLiteral("Receipts"));
        QCOMPARE(f.editor.folder(), QStringLiteral("Bills"));
    }

    // The step is added first and the sum is then brought into 1 to 3650. "abc" counts as 0, so a
    // step down gives -1 and ends at 1; 99999 gives 99998 and ends at 3650, not at 99998.
    void stepAge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        QTest::addRow("up") << "14" << 1 << "15";
        QTest::addRow("down") << "14" << -1 << "13";
        QTest::addRow("no number counts as 0, up to the minimum") << "abc" << 1 << "1";
        QTest::addRow("no number, down: the minimum") << "abc" << -1 << "1";
        QTest::addRow("not past the maximum") << "3650" << 1 << "3650";
        QTest::addRow("far above comes back into range") << "99999" << -1 << "3650";
    }

    void stepAge()
    {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        EditorFixture f;
        f.editor.openNew();
        f.editor.setAgeText(text);
        f.editor.stepAge(delta);
        QCOMPARE(f.editor.ageText(), expected);
    }

    // A folder below /home/me is shown with "~" in place of the home path, and others by their
    // full path. A URL that is not a local file is refused and leaves the destination empty.
    void chooseFolder_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("destination");
        QTest::addRow("inside the home folder") << QUrl::fromLocalFile("/home/me/Archive") << true << "~/Archive";
        QTest::addRow("the home folder itself") << QUrl::fromLocalFile("/home/me") << true << "~";
        QTest::addRow("another volume") << QUrl::fromLocalFile("/media/disk/Photos") << true << "/media/disk/Photos";
        QTest::addRow("not a local folder") << QUrl("https://example.com/folder") << false << "";
    }

    void chooseFolder()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, taken);
        QFETCH(QString, destination);
        EditorFixture f;
        f.editor.openNew();
        // The folder name and the chosen destination are kept apart. "Kept" must survive both a
        // taken and a refused choice, so that it is still there after useWatchedFolder() clears
        // the destination.
        f.editor.setFolder(QStringLiteral("Kept"));
        QCOMPARE(f.editor.chooseFolder(url), taken);
        QCOMPARE(f.editor.destination(), destination);
        QCOMPARE(f.editor.folder(), QStringLiteral("Kept"));
        f.editor.useWatchedFolder();
        QCOMPARE(f.editor.destination(), QString());
    }

    // Tokens come first and typed text after them, split at the comma. Duplicates are found
    // without regard to case: "PDF" after "pdf" adds nothing, and the earlier spelling stays.
    void savingFoldsInTheTypedText_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("saved");
        QTest::addRow("typed only") << QStringList() << "pdf" << QStringList{"pdf"};
        QTest::addRow("a typed duplicate is dropped") << QStringList{"pdf"} << "PDF" << QStringList{"pdf"};
        QTest::addRow("typed after tokens") << QStringList{"pdf"} << "docx, txt" << QStringList{"pdf", "docx", "txt"};
    }

    void savingFoldsInTheTypedText()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, typed);
        QFETCH(QStringList, saved);
        EditorFixture f;
        f.editor.openNew();
        f.editor.setName(QStringLiteral("Docs"));
        for (const QString &token : tokens)
            f.editor.addTypes(token);
        f.editor.setTypedTypes(typed);
        // The spy has to exist before save(), since it records only what is emitted after it is
        // made.
        QSignalSpy savedSpy(&f.editor, &RuleDraftEditor::saved);
        QVERIFY(f.editor.save());
        QCOMPARE(f.book.rules().size(), 1);
        QCOMPARE(f.book.rules().at(0).extensions, saved);
        QCOMPARE(savedSpy.size(), 1);
        // The second argument tells a new rule from an edited one: true here, false in
        // editingAnExistingRule().
        QCOMPARE(savedSpy.at(0).at(1).toBool(), true);
        QVERIFY(!f.editor.isOpen());
    }

    // After a refused save the user must be able to go on: the draft stays open, the typed text is
    // not turned into tokens, and the book gets nothing.
    void aRefusedSaveKeepsEverything()
    {
        EditorFixture f;
        f.editor.openNew();
        f.editor.setTypedTypes(QStringLiteral("pdf"));
        // Has to come before save(). It keeps the expected message out of the log, and the test
        // fails if exactly this text is not logged.
        QTest::ignoreMessage(QtCriticalMsg, "Rejected a rule draft: nameMissing");
        QVERIFY(!f.editor.save());
        QVERIFY(f.editor.isOpen());
        QCOMPARE(f.editor.typedTypes(), QStringLiteral("pdf"));
        QVERIFY(f.book.rules().isEmpty());
    }

    // A rule with an action this version does not know cannot be opened, as editing it could lose
    // that action. An ordinary rule opens and is saved over itself.
    void editingAnExistingRule()
    {
        Rule newer = rule(QStringLiteral("Newer"), {QStringLiteral("x")});
        newer.unrecognizedAction = QStringLiteral("compress");
        EditorFixture f({rule(QStringLiteral("Docs"), {QStringLiteral("pdf")}), newer});
        QVERIFY(!f.editor.openRule(newer.id.toString()));
        QVERIFY(!f.editor.isOpen());
        // The id is passed without braces here and with braces in coveringRule(); openRule() takes
        // both forms.
        QVERIFY(f.editor.openRule(f.book.rules().at(0).id.toString(QUuid::WithoutBraces)));
        QCOMPARE(f.editor.title(), QStringLiteral("Edit Rule"));
        f.editor.setName(QStringLiteral("Papers"));
        // An existing rule already has its folder, so here a new name does not change it, unlike
        // in a new draft.
        QCOMPARE(f.editor.folder(), QStringLiteral("Docs"));
        QSignalSpy saved(&f.editor, &RuleDraftEditor::saved);
        QVERIFY(f.editor.save());
        QCOMPARE(f.book.rules().at(0).name, QStringLiteral("Papers"));
        QCOMPARE(saved.at(0).at(1).toBool(), false);
    }

    void coveringRule()
    {
        // "All PDFs" is above and takes every pdf: "Invoices" matches nothing.
        EditorFixture f({rule(QStringLiteral("All PDFs"), {QStringLiteral("pdf")}),
                         rule(QStringLiteral("Invoices"), {QStringLiteral("pdf")})});
        const QUuid invoices = f.book.rules().at(1).id;
        QVERIFY(f.editor.openRule(invoices.toString()));
        QCOMPARE(f.editor.status(), RuleDraftEditor::Status::covered);
        QCOMPARE(f.editor.coveringRuleName(), QStringLiteral("All PDFs"));
        // A rename keeps the warning; text typed but not a token keeps it too.
        f.editor.setName(QStringLiteral("Bills"));
        f.editor.setTypedTypes(QStringLiteral("docx"));
        QCOMPARE(f.editor.status(), RuleDraftEditor::Status::covered);
        // Once a token, the rule takes more than the one above: no warning.
        f.editor.addTypes(f.editor.typedTypes());
        f.editor.setTypedTypes(QString());
        // The rule now takes pdf and docx and the one above takes pdf only, so docx files are left
        // for it.
        QCOMPARE(f.editor.status(), RuleDraftEditor::Status::move);
    }

    // The covering rule's name goes into the warning as it is.
    void coveringRuleNameInTheWarning()
    {
        // Each part would show a mistake: "%1" and "%2" would be replaced if the name went through
        // a further arg() call, and "<b>" and "&" would change if the text were escaped.
        const QString name = QStringLiteral("%2 <b>R&D %1");
        EditorFixture f({rule(name, {QStringLiteral("pdf")}), rule(QStringLiteral("Invoices"), {QStringLiteral("pdf")})});
        QVERIFY(f.editor.openRule(f.book.rules().at(1).id.toString()));
        QCOMPARE(f.editor.statusText(),
                 QStringLiteral("“%2 <b>R&D %1” is above this rule and already takes all of its files, so this rule "
                                "won’t match anything."));
    }

    // The move goes to the book at once instead of waiting for save(). That is why the editor
    // stays open with a new status, and why closing it does not take the move back.
    void moveAboveTheCoveringRule()
    {
        EditorFixture f({rule(QStringLiteral("All PDFs"), {QStringLiteral("pdf")}),
                         rule(QStringLiteral("Invoices"), {QStringLiteral("pdf")})});
        const QUuid invoices = f.book.rules().at(1).id;
        f.editor.openRule(invoices.toString());
        // Made after openRule(), so that signals from opening the rule do not count.
        QSignalSpy changed(&f.editor, &RuleDraftEditor::changed);
        f.editor.moveAboveCoveringRule();
        QCOMPARE(f.book.rules().at(0).id, invoices);
        QVERIFY(f.editor.isOpen());
        QVERIFY(!changed.isEmpty());
        QVERIFY(f.editor.status() != RuleDraftEditor::Status::covered);
        // Cancel keeps the move.
        f.editor.close();
        QCOMPARE(f.book.rules().at(0).id, invoices);
    }

    // The book has the same covering rule as in coveringRule(), but the draft is not in the book
    // yet, so it gets the plain move status.
    void aNewRuleIsNeverCovered()
    {
        EditorFixture f({rule(QStringLiteral("All PDFs"), {QStringLiteral("pdf")})});
        f.editor.openNew();
        f.editor.setName(QStringLiteral("Invoices"));
        f.editor.addTypes(QStringLiteral("pdf"));
        QCOMPARE(f.editor.status(), RuleDraftEditor::Status::move);
    }

    void deletingFromTheEditor()
    {
        EditorFixture f({rule(QStringLiteral("Docs"), {QStringLiteral("pdf")})});
        f.editor.openRule(f.book.rules().at(0).id.toString());
        QSignalSpy saved(&f.editor, &RuleDraftEditor::saved);
        f.editor.deleteRule();
        QVERIFY(f.book.rules().isEmpty());
        QVERIFY(!f.editor.isOpen());
        // Deleting closes the editor without the saved signal, so whoever listens for saves is not
        // told of a rule that is gone.
        QCOMPARE(saved.size(), 0);
    }

    // openRequest() takes the draft out of the Navigation as it opens it. If the request stayed,
    // closing the editor and asking again would open the same draft a second time.
    void opensTheRequestOnce()
    {
        EditorFixture f;
        Navigation navigation;
        QVERIFY(!f.editor.openRequest(&navigation));
        RuleDraft draft;
        draft.setName(QStringLiteral("From Review"));
        navigation.openRuleEditor(draft);
        QVERIFY(f.editor.openRequest(&navigation));
        QCOMPARE(f.editor.name(), QStringLiteral("From Review"));
        QVERIFY(!navigation.ruleEditorRequest());
        f.editor.close();
        QVERIFY(!f.editor.openRequest(&navigation));
    }

    void tokensRemoveEveryEqualEntry()
    {
        EditorFixture f;
        RuleDraft draft;
        // Set on the draft directly, which is how equal entries get into the editor's lists.
        draft.extensions = {QStringLiteral("pdf"), QStringLiteral("pdf"), QStringLiteral("txt")};
        draft.namePrefixes = {QStringLiteral("Scan"), QStringLiteral("scan")};
        f.editor.open(draft);
        f.editor.removeType(QStringLiteral("pdf"));
        // Removal compares case: "Scan" goes and "scan" stays.
        f.editor.removePrefix(QStringLiteral("Scan"));
        QCOMPARE(f.editor.extensions(), QStringList{QStringLiteral("txt")});
        QCOMPARE(f.editor.namePrefixes(), QStringList{QStringLiteral("scan")});
        // "scan" is still in the list at this point; the returned list holds the new text in the
        // case it was given.
        QCOMPARE(f.editor.addPrefixes(QStringLiteral("SCAN")), QStringList{QStringLiteral("SCAN")});
    }

private:
    // A member, so it is set up before the first test and lasts until the last one has run.
    TestEnvironment m_environment;
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because a class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestRuleDraftEditor)
#include "tst_RuleDraftEditor.moc"
