/*
 * Checks how a list model turns an ordered book of rules into rows, and how a filter, a change to
 * the book or a changed preference shows up in them. Each test builds a ListFixture, which fills a
 * RuleBook, hands it to a RuleListModel and keeps Qt's model tester attached. Results are read
 * back through roles, rows() or the model's getters, while changes go in through the book, the
 * filter or the preferences. Tests with a _data slot run once per row of that table. Expected
 * texts are English, so the locale and the translations are set before the first test.
 */
#include "TestEnvironment.h"

#include "NoRuleSaving.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "RuleBook.h"
#include "RuleListModel.h"
#include "TidyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A fixed home folder makes the shortened texts predictable: with /home/me as home, the watched
// folder /home/me/Desktop is shown as Desktop.
TidyLocations locations()
{
    return TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru"));
}

// The name doubles as the folder, so two rules with different names also differ in their target.
// The default type pdf matters to moveTargets, where the filter "pdf" has to catch the rules that
// give no types of their own.
Rule rule(const QString &name, const QStringList &types = {QStringLiteral("pdf")})
{
    return {.name = name, .extensions = types, .folder = name};
}

struct ListFixture
{
    // The members exist before this body runs, so the tester is already watching when setBook
    // fills the model. The book gets its rules first, so the model meets a complete list.
    explicit ListFixture(const QList<Rule> &rules)
        : book(std::make_shared<NoRuleSaving>(), locations(), nullptr)
    {
        book.apply({.rules = rules});
        model.setBook(&book);
    }

    // Rows count among those shown, so under a filter row 0 can be a rule from further down the
    // book.
    [[nodiscard]] QVariant role(int row, RuleListModel::Role role) const { return model.data(model.index(row), role); }

    [[nodiscard]] QStringList titles() const
    {
        QStringList list;
        for (const RuleListRow &row : model.rows())
            list.append(row.title);
        return list;
    }

    // Declaration order matters here: members are destroyed in reverse, so the tester goes before
    // the model it watches, and the model before the book it was given.
    RuleBook book;
    RuleListModel model;
    // In QtTest mode a broken model rule, such as a wrong row count after an insert, fails the
    // running test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class TestRuleListModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot before the other tests. The application object already exists by then,
    // because QTEST_GUILESS_MAIN creates it ahead of the test object.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TidyModel::installTranslations(*QCoreApplication::instance());
    }

private:
    TestEnvironment m_environment;

private slots:

    // The enum values are stored as int because the role is read back with toInt. A single row is
    // neither first nor last but has a value of its own.
    void positions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("expected");
        QTest::addRow("one rule") << 1 << QList<int>{int(RowPosition::only)};
        QTest::addRow("two rules") << 2 << QList<int>{int(RowPosition::first), int(RowPosition::last)};
        QTest::addRow("three rules") << 3
                                     << QList<int>{int(RowPosition::first), int(RowPosition::middle), int(RowPosition::last)};
    }

    void positions()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, expected);
        QList<Rule> rules;
        for (int i = 0; i < count; ++i)
            rules.append(rule(QStringLiteral("R%1").arg(i)));
        // The rules differ in name alone (R0, R1, R2), so the position can follow from nothing but
        // the row's place and the number of rows.
        ListFixture f(rules);
        QList<int> positions;
        for (int row = 0; row < f.model.rowCount(); ++row)
            positions.append(f.role(row, RuleListModel::PositionRole).toInt());
        QCOMPARE(positions, expected);
    }

    void rowRoles()
    {
        // An empty name separates the two roles below: the title falls back to "Untitled", while
        // the name role keeps the stored empty text.
        Rule off = rule(QString());
        off.enabled = false;
        Rule newer = rule(QStringLiteral("Newer"));
        // A non-empty unrecognizedMatch is what makes the row ask for a newer version.
        newer.unrecognizedMatch = QStringLiteral("some");
        Rule trash{.name = QStringLiteral("Old"), .extensions = {QStringLiteral("dmg")}, .minAgeDays = 30,
                   .action = RuleAction::trash};
        ListFixture f({off, newer, trash});

        QCOMPARE(f.role(0, RuleListModel::TitleRole).toString(), QStringLiteral("Untitled"));
        QCOMPARE(f.role(0, RuleListModel::NameRole).toString(), QString());
        QCOMPARE(f.role(0, RuleListModel::IsInactiveRole).toBool(), true);
        QCOMPARE(f.role(0, RuleListModel::IsFirstRuleRole).toBool(), true);
        QCOMPARE(f.role(1, RuleListModel::NeedsNewerVersionRole).toBool(), true);
        // Inactive is wider than switched off: this rule is still enabled, yet it counts as
        // inactive because part of it was not recognized.
        QCOMPARE(f.role(1, RuleListModel::IsInactiveRole).toBool(), true);
        QCOMPARE(f.role(1, RuleListModel::IsEnabledRole).toBool(), true);
        QCOMPARE(f.role(2, RuleListModel::IsTrashRole).toBool(), true);
        QCOMPARE(f.role(2, RuleListModel::CategoryRole).toString(), QStringLiteral("trash"));
        QCOMPARE(f.role(2, RuleListModel::DestinationTextRole).toString(), QStringLiteral("Trash · older than 30 days"));
        QCOMPARE(f.role(2, RuleListModel::SummaryRole).toString(), QStringLiteral("dmg"));
        QCOMPARE(f.role(2, RuleListModel::BookIndexRole).toInt(), 2);
        // Ids leave the model as text without braces, and moveTargets has to write a rule's id in
        // that same form. The id must also survive the trip through the book unchanged.
        QCOMPARE(f.role(0, RuleListModel::RuleIdRole).toString(), off.id.toString(QUuid::WithoutBraces));
    }

    void filterCountsAndSubhead_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("subhead");
        const QString normal = QStringLiteral("The first rule that matches a file wins. Drag to reorder.");
        QTest::addRow("no filter") << QString() << QStringList{"Invoices", "Photos", "Archives"} << normal;
        // White space alone counts as no filter, so the normal hint stays in place of a count.
        QTest::addRow("only spaces is no filter") << QStringLiteral("   ") << QStringList{"Invoices", "Photos", "Archives"}
                                                  << normal;
        QTest::addRow("by name, ignoring case") << QStringLiteral("PHO") << QStringList{"Photos"}
                                                << QStringLiteral("3 rules. Showing 1 that match “PHO”.");
        QTest::addRow("by file type") << QStringLiteral("zip") << QStringList{"Archives"}
                                      << QStringLiteral("3 rules. Showing 1 that match “zip”.");
        // The subhead quotes the filter exactly as typed, spaces included. An empty result still
        // gets the counting sentence, with 0 shown of 3.
        QTest::addRow("nothing matches, filter as typed")
            << QStringLiteral(" xyz ") << QStringList{} << QStringLiteral("3 rules. Showing 0 that match “ xyz ”.");
    }

    void filterCountsAndSubhead()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        QFETCH(QString, subhead);
        ListFixture f({rule("Invoices"), rule("Photos", {"jpg"}), rule("Archives", {"zip"})});
        f.model.setFilter(filter);
        QCOMPARE(f.titles(), shown);
        QCOMPARE(f.model.shownCount(), shown.size());
        // The total ignores the filter: it stays 3 even when no row is shown.
        QCOMPARE(f.model.totalCount(), 3);
        QCOMPARE(f.model.subhead(), subhead);
    }

    // Filtering for "zip" leaves Archives alone in row 0. Its position is worked out among the
    // shown rows, hence "only", but its book index stays 2 and it is not the first rule, since
    // those two describe the whole book.
    void filteredRowsKeepTheirPlaceInTheBook()
    {
        ListFixture f({rule("Invoices"), rule("Photos", {"jpg"}), rule("Archives", {"zip"})});
        f.model.setFilter(QStringLiteral("zip"));
        QCOMPARE(f.role(0, RuleListModel::BookIndexRole).toInt(), 2);
        QCOMPARE(f.role(0, RuleListModel::PositionRole).toInt(), int(RowPosition::only));
        QCOMPARE(f.role(0, RuleListModel::IsFirstRuleRole).toBool(), false);
    }

    void bookChangesArriveAsKeyedChanges()
    {
        ListFixture f({rule("A"), rule("B"), rule("C")});
        // The spies are made after the fixture, so signals from the initial fill are not counted.
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        QSignalSpy shownIds(&f.model, &RuleListModel::shownIdsChanged);
        f.book.moveToTop(f.book.rules().at(2).id);
        QCOMPARE(f.titles(), (QStringList{"C", "A", "B"}));
        // Moving C turns A, B, C into C, A, B without a reset. A reset would make attached views
        // drop their selection and current item.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(shownIds.size(), 1);
        // This spy starts after the move, so the single dataChanged counted below belongs to
        // setEnabled.
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        f.book.setEnabled(false, f.book.rules().at(1).id);
        QCOMPARE(changed.size(), 1);
        // Still 1 from the move: switching a rule off alters a row's content but not which ids are
        // shown or their order.
        QCOMPARE(shownIds.size(), 1);
    }

    void selectionSteps_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        // With nothing selected the direction picks the end to start from, and at either end a
        // step stays put instead of wrapping round.
        QTest::addRow("up with nothing selected: the last") << QString() << QString() << -1 << QStringLiteral("C");
        QTest::addRow("down with nothing selected: the first") << QString() << QString() << 1 << QStringLiteral("A");
        QTest::addRow("down from the middle") << QString() << QStringLiteral("B") << 1 << QStringLiteral("C");
        QTest::addRow("up at the first stays") << QString() << QStringLiteral("A") << -1 << QStringLiteral("A");
        QTest::addRow("down at the last stays") << QString() << QStringLiteral("C") << 1 << QStringLiteral("C");
        QTest::addRow("nothing shown: none") << QStringLiteral("nomatch") << QString() << 1 << QString();
    }

    void selectionSteps()
    {
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        ListFixture f({rule("A"), rule("B"), rule("C")});
        f.model.setFilter(filter);
        // Looks up names among the shown rows. No hit gives an empty id, which serves both as
        // "nothing selected" going in and as "none" coming out.
        const auto idOf = [&f](const QString &name) {
            for (const RuleListRow &row : f.model.rows()) {
                if (row.name == name)
                    return row.id;
            }
            return QString();
        };
        QCOMPARE(f.model.step(idOf(selected), offset), idOf(expected));
    }

    // Moving one row among those shown: the place in the whole list the rule takes,
    // past any hidden rule between; none past the ends.
    void moveTargets_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        QTest::addRow("down, nothing hidden") << QString() << QStringLiteral("A") << 1 << 1;
        QTest::addRow("up, nothing hidden") << QString() << QStringLiteral("D") << -1 << 2;
        QTest::addRow("up from the first: none") << QString() << QStringLiteral("A") << -1 << -1;
        QTest::addRow("down from the last: none") << QString() << QStringLiteral("D") << 1 << -1;
        // The filter "pdf" hides B at index 1 and leaves A, C and D at 0, 2 and 3. One step down
        // takes A to C's place, 2, not to 1, which would leave the shown order as it was.
        QTest::addRow("down over a hidden rule") << QStringLiteral("pdf") << QStringLiteral("A") << 1 << 2;
        // The same gap upwards: C at 2 steps to A's place, 0.
        QTest::addRow("up over a hidden rule") << QStringLiteral("pdf") << QStringLiteral("C") << -1 << 0;
        QTest::addRow("down from the last shown: none") << QStringLiteral("pdf") << QStringLiteral("D") << 1 << -1;
        QTest::addRow("a rule not shown: none") << QStringLiteral("pdf") << QStringLiteral("B") << 1 << -1;
        QTest::addRow("no move: none") << QString() << QStringLiteral("B") << 0 << -1;
    }

    void moveTargets()
    {
        QFETCH(QString, filter);
        QFETCH(QString, rule);
        QFETCH(int, offset);
        QFETCH(int, expected);
        // The leading :: is needed because the fetched column named rule hides the helper function
        // inside this slot.
        ListFixture f({::rule("A"), ::rule("B", {"png"}), ::rule("C"), ::rule("D")});
        f.model.setFilter(filter);
        QString id;
        // The id comes from the book and not from the model's rows, since B has no row while the
        // filter hides it.
        for (const Rule &found : f.book.rules()) {
            if (found.name == rule)
                id = found.id.toString(QUuid::WithoutBraces);
        }
        QCOMPARE(f.model.moveTarget(id, offset), expected);
    }

    void aFilteredOutSelectionResolvesToNone()
    {
        ListFixture f({rule("A"), rule("B")});
        // Copied before the filter changes, because the rows are different afterwards.
        const QString a = f.model.rows().at(0).id;
        QCOMPARE(f.model.resolve(a), a);
        f.model.setFilter(QStringLiteral("B"));
        // The rule is still in the book, but an id that is not shown resolves to empty.
        QCOMPARE(f.model.resolve(a), QString());
    }

    void followsThePreferences()
    {
        // The directory comes first so that it outlives the preferences stored in it, and the
        // fixture comes last so that the model goes before the preferences it points to.
        QTemporaryDir dir;
        Preferences preferences(ReviewFixtures::preferencesStore(dir));
        preferences.load();
        ListFixture f({rule("Screenshots")});
        // Connected before the values change, so the texts below are right only if the model takes
        // up later changes.
        f.model.setPreferences(&preferences);
        preferences.setWatchedFolders({QStringLiteral("/home/me/Desktop")});
        preferences.setGroupByMonth(true);
        QCOMPARE(f.role(0, RuleListModel::DestinationTextRole).toString(), QStringLiteral("Desktop › Screenshots · by month"));
        // Made after setGroupByMonth, so the one signal counted is the one caused by the change of
        // mode.
        QSignalSpy paused(&f.model, &RuleListModel::monthFoldersChanged);
        preferences.setMode(OrganizeMode::byDate);
        QCOMPARE(paused.size(), 1);
        QVERIFY(f.model.monthFolders());
        preferences.setUnmatchedFolder(QStringLiteral("Other"));
        QCOMPARE(f.model.unmatchedFolder(), QStringLiteral("Other"));
    }
};

QTEST_GUILESS_MAIN(TestRuleListModel)
#include "tst_RuleListModel.moc"
