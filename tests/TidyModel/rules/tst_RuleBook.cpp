/*
 * Tests a RuleBook: how it edits, orders and names rules, which signals it sends and how its edits
 * reach the disk. The Fixture puts the book over a real RuleStore in a temporary folder, with a
 * RecordingSaver in between that notes each list handed on for saving. Edits change the list in
 * memory at once, while saving goes on behind them, so tests call waitForSaves() before they read
 * the file or the save issue in DataHealth. Rules have to be loaded with apply() first; an edit
 * made earlier is not saved.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "DataHealth.h"
#include "RuleBook.h"
#include "rules/RulePlacement.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotask.h>

namespace {

// Fixed, so that loading doesn't depend on the clock of the machine.
const QDateTime launchDate(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC);

// The name doubles as the target folder. No id is given here, so tests take ids from the rules
// themselves.
Rule moveRule(const QString &name, const QStringList &extensions, bool enabled = true)
{
    return {.name = name, .extensions = extensions, .folder = name, .enabled = enabled};
}

// Lets the ordering tests compare short lists such as 0, 2, 1, 3 instead of whole rules.
QStringList names(const QList<Rule> &rules)
{
    QStringList list;
    for (const Rule &rule : rules)
        list.append(rule.name);
    return list;
}

// Sets no folder, yet a draft made this way passes the book's checks, as placement() shows by
// saving one.
RuleDraft newDraft(const QString &name, const QStringList &extensions)
{
    RuleDraft draft;
    draft.setName(name);
    draft.extensions = extensions;
    return draft;
}

// Passes every save on to a real store and keeps the lists in the order they came.
class RecordingSaver final : public RuleSaving
{
public:
    explicit RecordingSaver(std::shared_ptr<RuleStore> store) : m_store(std::move(store)) {}

    // A plain function, not a coroutine: the list is noted at the moment of the call, and the
    // store's task goes back to the caller to be awaited. That way saved shows the order of the
    // calls, whenever the writes finish.
    QCoro::Task<std::optional<RuleSaveError>> save(QList<Rule> rules) override
    {
        // Copies the list before it is moved into the store below.
        saved.append(rules);
        return m_store->save(std::move(rules));
    }

    QList<QList<Rule>> saved;

private:
    std::shared_ptr<RuleStore> m_store;
};

// A book over a real store in a temporary data folder.
struct Fixture
{
    // Members are destroyed from the last to the first, so the order matters: the book goes before
    // the health object it points to, and the folder is removed last.
    QTemporaryDir folder;
    std::shared_ptr<RuleStore> store = std::make_shared<RuleStore>(folder.path());
    std::shared_ptr<RecordingSaver> saver = std::make_shared<RecordingSaver>(store);
    DataHealth health;
    RuleBook book{saver, TidyLocations::make(QStringLiteral("/home/me"), folder.path()), &health};
    // Counts edited signals, which stand for changes made through the book and not for rules being
    // loaded.
    int changes = 0;

    Fixture() { QObject::connect(&book, &RuleBook::edited, [this] { ++changes; }); }
    // The folder goes away with the fixture: no save may still be writing into it.
    ~Fixture() { QCoro::waitFor(book.waitForSaves()); }

    // Loads what the store holds into the book, as the launch does.
    void launch() { book.apply(QCoro::waitFor(store->load(launchDate))); }

    // Puts rules in place without touching the disk, so there is no file until the first edit is
    // saved.
    void launchWith(const QList<Rule> &rules) { book.apply(RuleStore::Loaded{.rules = rules}); }

    // Reads from disk, past the book and the store's own loading. It needs a readable file, so
    // saves have to be awaited before it is called.
    [[nodiscard]] QList<Rule> fileRules() const { return RulesFile::read(store->file()).content.value().rules; }
};

QList<Rule> fourRules()
{
    return {moveRule(QStringLiteral("0"), {QStringLiteral("a")}), moveRule(QStringLiteral("1"), {QStringLiteral("b")}),
            moveRule(QStringLiteral("2"), {QStringLiteral("c")}), moveRule(QStringLiteral("3"), {QStringLiteral("d")})};
}

} // namespace

class TestRuleBook : public QObject
{
    Q_OBJECT

private slots:
    void applyNeitherSavesNorReports()
    {
        Fixture fixture;
        QSignalSpy rulesChanged(&fixture.book, &RuleBook::rulesChanged);
        QSignalSpy loadedChanged(&fixture.book, &RuleBook::isLoadedChanged);

        // Before the stored rules are in place, changes are kept but not saved.
        fixture.book.setRules({moveRule(QStringLiteral("Early"), {QStringLiteral("x")})});
        // The stored rules replace the early one. There is no file yet, so the defaults are
        // loaded, and loading must not write them out either.
        fixture.launch();
        QCoro::waitFor(fixture.book.waitForSaves());

        QCOMPARE(fixture.book.rules(), Rule::defaults());
        QVERIFY(fixture.book.isLoaded());
        QVERIFY(!fixture.book.isFallback());
        QCOMPARE(loadedChanged.count(), 1);
        // One for the early setRules() and one for the load.
        QCOMPARE(rulesChanged.count(), 2);
        QCOMPARE(fixture.book.coveringRuleIDs(), RulePlacement::shadowedRules(Rule::defaults()));
        QCOMPARE(fixture.changes, 0);
        QVERIFY(fixture.saver->saved.isEmpty());
        QVERIFY(!QFileInfo::exists(fixture.store->file().url));
    }

    void quickEditsAreSavedInOrder()
    {
        Fixture fixture;
        fixture.launchWith(fourRules());
        const QList<Rule> start = fixture.book.rules();

        // Takes a copy of the list after each edit, which is what the saver should have received,
        // in the same order.
        QList<QList<Rule>> expected;
        fixture.book.setEnabled(false, start.at(0).id);
        expected.append(fixture.book.rules());
        // The order becomes 0, 1, 3, 2; after the deletion below it is 0, 3, 2.
        fixture.book.move(start.at(3).id, -1);
        expected.append(fixture.book.rules());
        fixture.book.deleteRule(start.at(1).id);
        expected.append(fixture.book.rules());
        // An empty result means the draft was accepted. No rule takes zip, so it goes to the end:
        // 0, 3, 2, Zips.
        QVERIFY(!fixture.book.save(newDraft(QStringLiteral("Zips"), {QStringLiteral("zip")})));
        expected.append(fixture.book.rules());
        fixture.book.moveToTop(start.at(2).id);
        expected.append(fixture.book.rules());
        // Many more, none awaited in between.
        for (int i = 0; i < 30; ++i) {
            // Starts by disabling, as rule 2 is still enabled, and then alternates, so each of the
            // 30 calls is a real change and brings its own save. Together with the five edits
            // above that makes 35 lists.
            fixture.book.setEnabled(i % 2 == 1, start.at(2).id);
            expected.append(fixture.book.rules());
        }

        QCoro::waitFor(fixture.book.waitForSaves());
        // Compares the whole sequence, so a save that was left out, merged with another or
        // overtaken would fail here.
        QCOMPARE(fixture.saver->saved, expected);
        QCOMPARE(fixture.fileRules(), fixture.book.rules());
        QCOMPARE(fixture.changes, expected.size());
        QVERIFY(!fixture.health.rulesSaveIssue());
    }

    void unchangedListIsNotSaved()
    {
        Fixture fixture;
        fixture.launchWith(fourRules());
        QSignalSpy rulesChanged(&fixture.book, &RuleBook::rulesChanged);
        const QUuid first = fixture.book.rules().first().id;
        // Each call down to duplicate() asks for what is already so, or names an id the book
        // doesn't have. None may send a signal or cause a save.
        fixture.book.setEnabled(true, first);
        fixture.book.moveToTop(first);
        fixture.book.move(first, -1);
        fixture.book.moveAbove(first, first);
        const QList<Rule> same = fixture.book.rules();
        fixture.book.setRules(same);
        fixture.book.setEnabled(false, QUuid::createUuid());
        QVERIFY(!fixture.book.deleteRule(QUuid::createUuid()));
        QVERIFY(!fixture.book.duplicate(QUuid::createUuid()));
        QCOMPARE(rulesChanged.count(), 0);
        QCOMPARE(fixture.changes, 0);
        QVERIFY(fixture.saver->saved.isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("placeAboveFolder");
        QTest::addColumn<bool>("installersDisabled");
        QTest::addColumn<int>("expected");

        // Rules: Documents (pdf), Installers (zip, dmg), Images (png), Installers copy (iso) at the end.
        QTest::addRow("above the first rule taking all its files") << QStringList{"dmg"} << QString() << false << 1;
        QTest::addRow("nothing takes its files: at the end") << QStringList{"iso", "img"} << QString() << false << 4;
        QTest::addRow("suggested folder is higher: above it, any case")
            << QStringList{"iso", "img"} << QStringLiteral("INSTALLERS") << false << 1;
        QTest::addRow("placement is higher than the suggested folder")
            << QStringList{"pdf"} << QStringLiteral("Images") << false << 0;
        // With the rule at 1 disabled, the search for the folder goes on to the last rule, whose
        // folder is the same name in lower case, and gives 3.
        QTest::addRow("disabled rules are passed over")
            << QStringList{"iso", "img"} << QStringLiteral("installers") << true << 3;
        QTest::addRow("no rule with the folder") << QStringList{"iso", "img"} << QStringLiteral("Nowhere") << false << 4;
    }

    void placement()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QString, placeAboveFolder);
        QFETCH(bool, installersDisabled);
        QFETCH(int, expected);

        Fixture fixture;
        // Takes iso but not img, so a draft with both is not fully covered by it and goes to the
        // end, at 4. A rule must take all of a draft's extensions before the draft is put above
        // it.
        Rule last = moveRule(QStringLiteral("Later"), {QStringLiteral("iso")});
        last.folder = QStringLiteral("installers");
        fixture.launchWith({moveRule(QStringLiteral("Documents"), {QStringLiteral("pdf")}),
                            moveRule(QStringLiteral("Installers"), {QStringLiteral("zip"), QStringLiteral("dmg")},
                                     !installersDisabled),
                            moveRule(QStringLiteral("Images"), {QStringLiteral("png")}), last});
        RuleDraft draft = newDraft(QStringLiteral("New"), extensions);
        if (!placeAboveFolder.isEmpty())
            draft.placeAboveFolder = placeAboveFolder;

        QSignalSpy rulesChanged(&fixture.book, &RuleBook::rulesChanged);
        QCOMPARE(fixture.book.save(draft), std::optional<RuleDraft::Issue>());
        QCOMPARE(rulesChanged.count(), 1);
        QCOMPARE(fixture.book.rules().size(), 5);
        // The expected number is the position of the new rule in the list of five. Where a
        // covering rule and a suggested folder both apply, the higher one wins: pdf is covered at
        // 0 and Images stands at 2, so the rule goes to 0.
        QCOMPARE(fixture.book.rules().at(expected), draft.rule());
        QCOMPARE(fixture.changes, 1);
    }

    void savingAnExistingDraftReplacesInPlace()
    {
        Fixture fixture;
        Rule odd = moveRule(QStringLiteral("Odd"), {QStringLiteral("txt")});
        // A value the app doesn't know must survive the way through the draft and back, or editing
        // just the name of such a rule would lose it.
        odd.unrecognizedMatch = QStringLiteral("none");
        fixture.launchWith({moveRule(QStringLiteral("Documents"), {QStringLiteral("pdf")}),
                            moveRule(QStringLiteral("Images"), {QStringLiteral("png")}), odd});

        // Now covered by the first rule: a new rule would go above it, an edited one stays.
        RuleDraft draft = RuleDraft::fromRule(odd);
        draft.extensions = {QStringLiteral("pdf")};
        // Surrounding spaces are dropped, so the saved name is Papers.
        draft.setName(QStringLiteral("  Papers "));
        QCOMPARE(fixture.book.save(draft), std::optional<RuleDraft::Issue>());

        const Rule saved = fixture.book.rules().at(2);
        QCOMPARE(saved.id, odd.id);
        QCOMPARE(saved.name, QStringLiteral("Papers"));
        QCOMPARE(saved.extensions, QStringList{"pdf"});
        QCOMPARE(saved.unrecognizedMatch, odd.unrecognizedMatch);
        QCOMPARE(fixture.book.rules().size(), 3);
    }

    void invalidDraftChangesNothing_data()
    {
        QTest::addColumn<RuleDraft>("draft");
        QTest::addColumn<RuleDraft::Issue>("issue");

        QTest::addRow("fresh draft: the first issue") << RuleDraft() << RuleDraft::Issue::nameMissing;
        RuleDraft trash = newDraft(QStringLiteral("Trash"), {QStringLiteral("dmg")});
        // A trash rule needs an age; without one the draft is refused, though its name and
        // extensions are fine.
        trash.action = RuleAction::trash;
        QTest::addRow("trash without an age") << trash << RuleDraft::Issue::trashNeedsAge;
        RuleDraft folder = newDraft(QStringLiteral("Bad"), {QStringLiteral("dmg")});
        // A slash would make this a path of two folders instead of one folder name.
        folder.setFolder(QStringLiteral("a/b"));
        QTest::addRow("bad folder") << folder << RuleDraft::Issue::folderInvalid;
    }

    void invalidDraftChangesNothing()
    {
        QFETCH(RuleDraft, draft);
        QFETCH(RuleDraft::Issue, issue);
        Fixture fixture;
        fixture.launchWith(fourRules());
        const QList<Rule> before = fixture.book.rules();
        QSignalSpy rulesChanged(&fixture.book, &RuleBook::rulesChanged);
        // The issue comes back as the result, and the list, the signals and the saver all stay
        // untouched.
        QCOMPARE(fixture.book.save(draft), std::optional(issue));
        QCOMPARE(rulesChanged.count(), 0);
        QCOMPARE(fixture.book.rules(), before);
        QVERIFY(fixture.saver->saved.isEmpty());
    }

    void duplicate()
    {
        Fixture fixture;
        // Disabled on purpose: the copy is expected to be enabled all the same.
        Rule screenshots = moveRule(QStringLiteral("Screenshots"), {QStringLiteral("png")}, false);
        Rule odd = moveRule(QStringLiteral("Odd"), {QStringLiteral("txt")});
        odd.unrecognizedAction = QStringLiteral("archive");
        // Screenshots copy and Screenshots copy 2 are both in use, so the next free name is
        // Screenshots copy 3.
        fixture.launchWith({screenshots, moveRule(QStringLiteral("Screenshots copy"), {QStringLiteral("a")}),
                            moveRule(QStringLiteral("Screenshots copy 2"), {QStringLiteral("b")}), odd});

        const std::optional<QUuid> copyId = fixture.book.duplicate(screenshots.id);
        QVERIFY(copyId);
        QVERIFY(*copyId != screenshots.id);
        // The copy goes directly below its original, not to the end.
        const Rule copy = fixture.book.rules().at(1);
        QCOMPARE(copy.id, *copyId);
        QCOMPARE(copy.name, QStringLiteral("Screenshots copy 3"));
        QVERIFY(copy.enabled);
        QCOMPARE(copy.extensions, screenshots.extensions);
        QCOMPARE(copy.folder, screenshots.folder);

        // A rule with an action the app doesn't know can't be duplicated: the result is empty and
        // the list stays at the four rules plus one copy.
        QVERIFY(!fixture.book.duplicate(odd.id));
        QCOMPARE(fixture.book.rules().size(), 5);
    }

    void copyName_data()
    {
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("expected");

        QTest::addRow("first copy") << QStringList{"Downloads"} << QStringLiteral("Downloads copy");
        QTest::addRow("second copy") << QStringList{"Downloads", "Downloads copy"} << QStringLiteral("Downloads copy 2");
        // Numbers are tried upwards from 2 and the first free one is taken, not the highest plus
        // one.
        QTest::addRow("a gap is filled")
            << QStringList{"Downloads copy", "Downloads copy 3"} << QStringLiteral("Downloads copy 2");
        QTest::addRow("names compare exactly")
            << QStringList{"downloads copy"} << QStringLiteral("Downloads copy");
    }

    void copyName()
    {
        QFETCH(QStringList, inUse);
        QFETCH(QString, expected);
        QCOMPARE(RuleBook::copyName(QStringLiteral("Downloads"), QSet<QString>(inUse.cbegin(), inUse.cend())),
                 expected);
    }

    void copyNameKeepsPlaceholdersInTheName()
    {
        // With chained QString::arg() calls, a placeholder inside the name would itself be filled
        // in by the next call. The name has to come out unchanged, with just the suffix added.
        const QString name = QStringLiteral("50%2 %1 off");
        QCOMPARE(RuleBook::copyName(name, {name, name + QStringLiteral(" copy")}), name + QStringLiteral(" copy 2"));
    }

    void deleteAndRestore()
    {
        Fixture fixture;
        fixture.launchWith(fourRules().mid(0, 3));
        const QList<Rule> rules = fixture.book.rules();

        // The snapshot holds the rule and its position, 2, which is all that restore() needs.
        const std::optional<RuleSnapshot> third = fixture.book.deleteRule(rules.at(2).id);
        QCOMPARE(third, std::optional(RuleSnapshot{.rule = rules.at(2), .index = 2}));
        fixture.book.deleteRule(rules.at(0).id);
        QCOMPARE(names(fixture.book.rules()), QStringList{"1"});

        // The list shrank: the rule goes back at the end.
        QCOMPARE(fixture.book.restore(*third), std::optional(rules.at(2).id));
        QCOMPARE(names(fixture.book.rules()), (QStringList{"1", "2"}));
        // The rule is back in the list, so restoring it again is refused and adds no second rule
        // with the same id.
        QCOMPARE(fixture.book.restore(*third), std::optional<QUuid>());
        QCOMPARE(names(fixture.book.rules()), (QStringList{"1", "2"}));
        // A position below 0 is taken as 0, just as one past the end is taken as the end.
        QCOMPARE(fixture.book.restore(RuleSnapshot{.rule = rules.at(0), .index = -3}), std::optional(rules.at(0).id));
        QCOMPARE(names(fixture.book.rules()), (QStringList{"0", "1", "2"}));

        QCoro::waitFor(fixture.book.waitForSaves());
        // Two deletions and two restores; the refused restore caused no save.
        QCOMPARE(fixture.saver->saved.size(), 4);
        QCOMPARE(fixture.fileRules(), fixture.book.rules());
    }

    void moveBy_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("first rule up: nothing") << 0 << -1 << QStringList{"0", "1", "2", "3"};
        QTest::addRow("last rule down: nothing") << 3 << 1 << QStringList{"0", "1", "2", "3"};
        QTest::addRow("down by one") << 1 << 1 << QStringList{"0", "2", "1", "3"};
        QTest::addRow("up by one") << 1 << -1 << QStringList{"1", "0", "2", "3"};
        // The rule trades places with the one at the target, and the rules between stay put: 0, 1,
        // 2, 3 becomes 2, 1, 0, 3 and not 1, 2, 0, 3.
        QTest::addRow("two down swaps") << 0 << 2 << QStringList{"2", "1", "0", "3"};
        // 1 + 5 lies outside the list of four. The move is dropped, not cut short at the last
        // position.
        QTest::addRow("far beyond: nothing") << 1 << 5 << QStringList{"0", "1", "2", "3"};
    }

    void moveBy()
    {
        QFETCH(int, rule);
        QFETCH(int, offset);
        QFETCH(QStringList, expected);
        Fixture fixture;
        fixture.launchWith(fourRules());
        fixture.book.move(fixture.book.rules().at(rule).id, offset);
        QCOMPARE(names(fixture.book.rules()), expected);
    }

    void moveFromOffsets_data()
    {
        QTest::addColumn<QList<qsizetype>>("offsets");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("expected");

        // The destination is a position in the list before the move. Rules 0 and 2 are taken out,
        // leaving 1, 3, and go in at the end, since two of the four places before it are now gone.
        QTest::addRow("two rules to the end") << QList<qsizetype>{0, 2} << 4 << QStringList{"1", "3", "0", "2"};
        QTest::addRow("one rule to the top") << QList<qsizetype>{3} << 0 << QStringList{"3", "0", "1", "2"};
        // The moved rules keep their order in the list, whatever the order of the offsets.
        QTest::addRow("given in any order") << QList<qsizetype>{2, 0} << 4 << QStringList{"1", "3", "0", "2"};
        // Destination 2 means in front of rule 2. Taking out rule 0 shifts that place to 1, which
        // gives 1, 0, 2, 3.
        QTest::addRow("to the middle") << QList<qsizetype>{0} << 2 << QStringList{"1", "0", "2", "3"};
        // The -1 moves nothing, but as an offset below the destination it still lowers it by one:
        // 1 becomes 0 and rule 3 lands at the top. Without counting it the result would be 0, 3,
        // 1, 2.
        QTest::addRow("positions outside are skipped but counted")
            << QList<qsizetype>{-1, 3} << 1 << QStringList{"3", "0", "1", "2"};
        // 40 becomes 4, the end of the list; less the one rule taken out before it, rule 1 goes in
        // at 3.
        QTest::addRow("destination clamped") << QList<qsizetype>{1} << 40 << QStringList{"0", "2", "3", "1"};
        QTest::addRow("none inside: nothing") << QList<qsizetype>{7, 9} << 0 << QStringList{"0", "1", "2", "3"};
    }

    void moveFromOffsets()
    {
        QFETCH(QList<qsizetype>, offsets);
        QFETCH(int, destination);
        QFETCH(QStringList, expected);
        Fixture fixture;
        fixture.launchWith(fourRules());
        QSignalSpy rulesChanged(&fixture.book, &RuleBook::rulesChanged);
        fixture.book.move(offsets, destination);
        QCOMPARE(names(fixture.book.rules()), expected);
        const QStringList unchanged{"0", "1", "2", "3"};
        // One signal for a move, however many rules it takes along, and none when the order stays
        // the same.
        QCOMPARE(rulesChanged.count(), expected == unchanged ? 0 : 1);
    }

    void moveAboveAndToTop()
    {
        Fixture fixture;
        fixture.launchWith(fourRules());
        const QList<Rule> rules = fixture.book.rules();
        fixture.book.moveAbove(rules.at(3).id, rules.at(1).id);
        QCOMPARE(names(fixture.book.rules()), (QStringList{"0", "3", "1", "2"}));
        // Moving down works by the same rule: without rule 0 the list is 3, 1, 2, and going in
        // above 2 gives 3, 1, 0, 2.
        fixture.book.moveAbove(rules.at(0).id, rules.at(2).id);
        QCOMPARE(names(fixture.book.rules()), (QStringList{"3", "1", "0", "2"}));
        // There is no rule with this id to go above, so nothing moves, and changes ends at 3 for
        // the other three calls.
        fixture.book.moveAbove(rules.at(0).id, QUuid::createUuid());
        fixture.book.moveToTop(rules.at(2).id);
        QCOMPARE(names(fixture.book.rules()), (QStringList{"2", "3", "1", "0"}));
        QCOMPARE(fixture.changes, 3);
    }

    void coveringRules()
    {
        Fixture fixture;
        const Rule documents = moveRule(QStringLiteral("Documents"), {QStringLiteral("pdf"), QStringLiteral("txt")});
        const Rule invoices = moveRule(QStringLiteral("Invoices"), {QStringLiteral("pdf")});
        fixture.launchWith({documents, invoices});
        // The key is the rule that gets no files, the value the one above that takes them all.
        // Documents takes pdf and txt, so Invoices with pdf alone is left with nothing.
        QCOMPARE(fixture.book.coveringRuleIDs(), (CoveringRuleIDs{{invoices.id, documents.id}}));
        QCOMPARE(fixture.book.coveringRule(invoices.id), std::optional(documents));
        QCOMPARE(fixture.book.coveringRule(documents.id), std::optional<Rule>());

        RuleDraft edit = RuleDraft::fromRule(invoices);
        edit.setName(QStringLiteral("Bills"));
        QCOMPARE(fixture.book.coveringRule(edit), std::optional(documents));
        // Documents doesn't take odt, so the edited rule would have files of its own and is no
        // longer covered.
        edit.extensions.append(QStringLiteral("odt"));
        QCOMPARE(fixture.book.coveringRule(edit), std::optional<Rule>());
        RuleDraft fresh = newDraft(QStringLiteral("PDF"), {QStringLiteral("pdf")});
        // A new draft is put above the rule that would cover it, so nothing covers it, although
        // Documents takes pdf.
        QCOMPARE(fixture.book.coveringRule(fresh), std::optional<Rule>());

        QSignalSpy coveringChanged(&fixture.book, &RuleBook::coveringRuleIDsChanged);
        // A change that keeps the map tells nobody about it.
        fixture.book.save(newDraft(QStringLiteral("Images"), {QStringLiteral("png")}));
        QCOMPARE(coveringChanged.count(), 0);
        // A disabled rule covers nothing, so the map becomes empty and the signal comes once.
        fixture.book.setEnabled(false, documents.id);
        QCOMPARE(coveringChanged.count(), 1);
        QVERIFY(fixture.book.coveringRuleIDs().isEmpty());
        // With Invoices on top, Documents still has txt for itself and is not covered. Enabling it
        // again therefore leaves the map empty, and no second signal comes.
        fixture.book.moveAbove(invoices.id, documents.id);
        fixture.book.setEnabled(true, documents.id);
        QVERIFY(fixture.book.coveringRuleIDs().isEmpty());
        QCOMPARE(coveringChanged.count(), 1);
    }

    void restoreDefaults()
    {
        Fixture fixture;
        fixture.launchWith(fourRules());
        fixture.book.restoreDefaults();
        QCOMPARE(fixture.book.rules(), Rule::defaults());
        // The list already equals the defaults, so this second call is no change and is not
        // counted.
        fixture.book.restoreDefaults();
        QCOMPARE(fixture.changes, 1);
        QCoro::waitFor(fixture.book.waitForSaves());
        QCOMPARE(fixture.fileRules(), Rule::defaults());
    }

    void readOnlyStoreKeepsChangesInMemory()
    {
        Fixture fixture;
        // A file with schemaVersion 3 can be read, but the store won't write over it.
        const QByteArray newer =
            QJsonDocument(QJsonObject{{"schemaVersion", 3}, {"rules", QJsonArray{fourRules().first().toJson()}}})
                .toJson();
        QVERIFY(put(fixture.store->file().url, newer));
        fixture.launch();
        QCOMPARE(fixture.book.rules().size(), 1);
        QSignalSpy issueChanged(&fixture.health, &DataHealth::rulesSaveIssueChanged);

        // Has to be set up before the message is logged. It also makes the test fail if the
        // message doesn't come.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Couldn't save rules: ")));
        fixture.book.setEnabled(false, fixture.book.rules().first().id);
        QCoro::waitFor(fixture.book.waitForSaves());

        // The edit holds for this run although it can't be stored, and the file below must still
        // be the same byte for byte.
        QVERIFY(!fixture.book.rules().first().enabled);
        QCOMPARE(fixture.health.rulesSaveIssue(), std::optional(RulesSaveIssue::readOnly));
        QCOMPARE(issueChanged.count(), 1);
        QCOMPARE(readFile(fixture.store->file().url), newer);
    }

    void failedWriteIsClearedByTheNextSave()
    {
        QTemporaryDir folder;
        const QString blocker = folder.filePath(QStringLiteral("blocker"));
        // An ordinary file where the data folder's parent should be, so the folder can't be
        // created and the write fails.
        QVERIFY(put(blocker, "x"));
        auto store = std::make_shared<RuleStore>(blocker + QStringLiteral("/data"));
        DataHealth health;
        RuleBook book(store, TidyLocations::make(QStringLiteral("/home/me"), folder.path()), &health);
        book.apply(RuleStore::Loaded{.rules = fourRules()});

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Couldn't save rules: ")));
        book.setEnabled(false, book.rules().first().id);
        QCoro::waitFor(book.waitForSaves());
        QCOMPARE(health.rulesSaveIssue(), std::optional(RulesSaveIssue::failed));

        QVERIFY(QFile::remove(blocker));
        // Has to be a real change, as an unchanged list isn't saved. With the blocker gone, the
        // write succeeds and clears the issue that the failed one left.
        book.setEnabled(true, book.rules().first().id);
        QCoro::waitFor(book.waitForSaves());
        QCOMPARE(health.rulesSaveIssue(), std::optional<RulesSaveIssue>());
        QCOMPARE(RulesFile::read(store->file()).content->rules, book.rules());
    }

    void fallbackEndsWithTheFirstSavedEdit()
    {
        Fixture fixture;
        // Content that can't be read puts the book into fallback: it shows the defaults although a
        // file is there.
        QVERIFY(put(fixture.store->file().url, "not JSON"));
        int ended = 0;
        QObject::connect(&fixture.book, &RuleBook::fallbackEnded, [&ended] { ++ended; });
        fixture.launch();
        QVERIFY(fixture.book.isFallback());
        QCOMPARE(fixture.book.rules(), Rule::defaults());
        QSignalSpy fallbackChanged(&fixture.book, &RuleBook::isFallbackChanged);

        fixture.book.setEnabled(false, fixture.book.rules().first().id);
        // Undoes the edit above, so the file ends up with the defaults. Of the two saves just the
        // first ends the fallback, hence a count of one for both signals.
        fixture.book.setEnabled(true, fixture.book.rules().first().id);
        QCoro::waitFor(fixture.book.waitForSaves());
        QVERIFY(!fixture.book.isFallback());
        QCOMPARE(fallbackChanged.count(), 1);
        QCOMPARE(ended, 1);
        QCOMPARE(fixture.fileRules(), Rule::defaults());
    }

    void pendingSavesOutliveTheBook()
    {
        QTemporaryDir folder;
        auto store = std::make_shared<RuleStore>(folder.path());
        DataHealth health;
        auto book = std::make_unique<RuleBook>(store, TidyLocations::make(QStringLiteral("/home/me"), folder.path()),
                                               &health);
        book->apply(RuleStore::Loaded{.rules = fourRules()});
        book->restoreDefaults();
        const QList<Rule> last = book->rules();
        // Destroys the book straight after the edit, without waitForSaves(), so the save can still
        // be under way.
        book.reset();
        // The save runs on; the next store operation comes after it.
        const auto written = [&store] { return RulesFile::read(store->file()).content.value_or(RulesFile::Envelope{}).rules; };
        // Until the file can be read, written() gives the rules of an empty envelope, so this goes
        // on polling. The waiting also runs the event loop, which lets the save finish.
        QTRY_COMPARE_WITH_TIMEOUT(written(), last, 10000);
        QVERIFY(!health.rulesSaveIssue());
    }

    void truncatedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("expected");

        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
        QTest::addRow("32 characters whole") << letters.left(32) << 32 << letters.left(32);
        // The maximum includes the ellipsis: 32 leaves 31 letters, 16 from the front and 15 from
        // the back. Of 33 letters the last 15 start at index 18, so just two are dropped.
        QTest::addRow("33 characters shortened to 32")
            << letters.left(33) << 32 << letters.left(16) + QChar(0x2026) + letters.mid(18, 15);
        QTest::addRow("40 characters: 16, ellipsis, 15")
            << letters << 32 << letters.left(16) + QChar(0x2026) + letters.right(15);
        // One character leaves no room for a letter beside the ellipsis, so the name is returned
        // as it is.
        QTest::addRow("maximum below 2: whole") << letters << 1 << letters;
        // One visible character made of two code points, each two UTF-16 units long. Five of them
        // are 20 units but 5 characters; a maximum of 4 keeps two in front and one behind the
        // ellipsis, without cutting a character apart.
        const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
        QTest::addRow("counts characters, not code units")
            << flag.repeated(5) << 4 << flag.repeated(2) + QChar(0x2026) + flag;
    }

    void truncatedName()
    {
        QFETCH(QString, name);
        QFETCH(int, maximum);
        QFETCH(QString, expected);
        // The leading colons are needed: inside this class the plain name means the test method
        // itself.
        QCOMPARE(::truncatedName(Rule{.name = name}, maximum), expected);
    }
};

ZIRU_TEST_MAIN(TestRuleBook)
#include "tst_RuleBook.moc"
