/*
 * Tests RulePlacement, which compares rules with one another instead of with files. clauses()
 * breaks a rule into the sets of types and starts it takes; catchesAll() tells whether an earlier
 * rule leaves nothing for a later one; insertionIndex() and shadowedRules() answer the same
 * question across a list, for placing a new rule and for finding rules that can't be reached. The
 * tables build small rules with the helpers and state the answers by hand, and byIndex() turns the
 * ids of shadowed rules back into list positions.
 */
#include "TestEnvironment.h"

#include "rules/RulePlacement.h"

#include <QtTest>

using RulePlacement::Clause;

Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(std::optional<QList<Clause>>)

namespace {

using IndexMap = QHash<int, int>;

Rule makeRule(const QStringList &types, const QStringList &starts, RuleMatch match = RuleMatch::all,
              int minAgeDays = 0, RuleAction action = RuleAction::move)
{
    return Rule{.extensions = types,
                .namePrefixes = starts,
                .minAgeDays = minAgeDays,
                .action = action,
                .match = match};
}

// Gives a fresh rule per call. The shadowing rows call it again for a second pdf rule instead of
// repeating a copy, because a copy shares its id and byIndex() would then find the first of the
// two.
Rule pdf(int minAgeDays = 0)
{
    return makeRule({QStringLiteral("pdf")}, {}, RuleMatch::all, minAgeDays);
}

Rule starting(const QString &start)
{
    return makeRule({}, {start});
}

Rule withUnknownAction(Rule rule)
{
    rule.unrecognizedAction = QStringLiteral("archive");
    return rule;
}

// Shadowing by positions, so a table can say which rule covers which.
QHash<int, int> byIndex(const QList<Rule> &rules, const QHash<QUuid, QUuid> &shadowed)
{
    // An id that is not in the list becomes -1. The expected tables hold no such position, so a
    // stray id makes the row fail instead of going unnoticed.
    const auto indexOf = [&](const QUuid &id) {
        for (int i = 0; i < rules.size(); ++i) {
            if (rules.at(i).id == id)
                return i;
        }
        return -1;
    };
    QHash<int, int> result;
    for (auto it = shadowed.cbegin(); it != shadowed.cend(); ++it)
        result.insert(indexOf(it.key()), indexOf(it.value()));
    return result;
}

} // namespace

class TestRulePlacement : public QObject
{
    Q_OBJECT

private slots:
    void clauses_data()
    {
        QTest::addColumn<Rule>("rule");
        // Two different kinds of nothing: an absent list for a rule that cannot be judged, such as
        // one with an unknown action or a Trash rule without an age, and an empty list for a
        // readable rule that takes no file.
        QTest::addColumn<std::optional<QList<Clause>>>("expected");

        // pdf and PDF stay apart in the set because types are kept as stored. Starts are
        // lower-cased and keep their order, and empty entries drop out of both.
        const QSet<QString> types{QStringLiteral("pdf"), QStringLiteral("PDF")};
        const QStringList starts{QStringLiteral("invoice"), QStringLiteral("r\u00E9sum\u00E9")};
        const QStringList storedTypes{QStringLiteral("pdf"), QString(), QStringLiteral("PDF")};
        const QStringList storedStarts{QString(), QStringLiteral("Invoice"), QStringLiteral("R\u00C9SUM\u00C9")};

        QTest::addRow("unknown action: none") << withUnknownAction(pdf()) << std::optional<QList<Clause>>();
        QTest::addRow("unknown match: none")
            << Rule{.extensions = {QStringLiteral("pdf")}, .unrecognizedMatch = QStringLiteral("none")}
            << std::optional<QList<Clause>>();
        QTest::addRow("trash without an age: none")
            << makeRule({QStringLiteral("dmg")}, {}, RuleMatch::all, 0, RuleAction::trash)
            << std::optional<QList<Clause>>();
        // One day is the smallest whole age above the 0 of the row before, and it is enough for
        // the rule to have a clause.
        QTest::addRow("trash with an age")
            << makeRule({QStringLiteral("dmg")}, {}, RuleMatch::all, 1, RuleAction::trash)
            << std::optional(QList<Clause>{{.types = QSet<QString>{QStringLiteral("dmg")}, .starts = {}}});
        QTest::addRow("nothing: empty list") << makeRule({QString()}, {QString()})
                                             << std::optional(QList<Clause>{});
        QTest::addRow("types as stored, starts lower-cased")
            << makeRule(storedTypes, storedStarts)
            << std::optional(QList<Clause>{{.types = types, .starts = starts}});
        QTest::addRow("only starts") << makeRule({}, storedStarts)
                                     << std::optional(QList<Clause>{{.types = {}, .starts = starts}});
        QTest::addRow("only types") << makeRule(storedTypes, {})
                                    << std::optional(QList<Clause>{{.types = types, .starts = {}}});
        // Under any, a file may satisfy either list, so the lists become separate clauses, with
        // the other side left empty to mean no condition. The lists are compared in order, so
        // types have to come first.
        QTest::addRow("any: two clauses, types first")
            << makeRule(storedTypes, storedStarts, RuleMatch::any)
            << std::optional(QList<Clause>{{.types = types, .starts = {}}, {.types = {}, .starts = starts}});
        Rule disabled = pdf();
        disabled.enabled = false;
        QTest::addRow("disabled still has clauses")
            << disabled
            << std::optional(QList<Clause>{{.types = QSet<QString>{QStringLiteral("pdf")}, .starts = {}}});
    }

    void clauses()
    {
        QFETCH(Rule, rule);
        QFETCH(std::optional<QList<Clause>>, expected);
        QVERIFY(RulePlacement::clauses(rule) == expected);
    }

    void catchesAll_data()
    {
        QTest::addColumn<Rule>("earlier");
        QTest::addColumn<Rule>("later");
        QTest::addColumn<bool>("expected");

        const Rule pdfTxt = makeRule({QStringLiteral("pdf"), QStringLiteral("txt")}, {});
        QTest::addRow("same types") << pdf() << pdf() << true;
        QTest::addRow("more types cover fewer") << pdfTxt << pdf() << true;
        QTest::addRow("fewer types do not cover more") << pdf() << pdfTxt << false;
        // A start added to the later rule can only narrow it, so an earlier rule for the type
        // alone still takes what it takes.
        QTest::addRow("types cover types with a start")
            << pdf() << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}) << true;
        QTest::addRow("types do not cover a start alone") << pdf() << starting(QStringLiteral("invoice")) << false;
        QTest::addRow("a start does not cover types alone") << starting(QStringLiteral("invoice")) << pdf() << false;
        QTest::addRow("shorter start covers longer") << starting(QStringLiteral("Inv"))
                                                     << starting(QStringLiteral("invoice 2024")) << true;
        QTest::addRow("longer start does not cover shorter") << starting(QStringLiteral("invoice"))
                                                             << starting(QStringLiteral("inv")) << false;
        QTest::addRow("decomposed start covers composed")
            << starting(QStringLiteral("re\u0301sume\u0301")) << starting(QStringLiteral("R\u00C9SUM\u00C9 2"))
            << true;
        QTest::addRow("start ending inside a character covers nothing")
            << starting(QStringLiteral("re")) << starting(QStringLiteral("r\u00E9sum\u00E9")) << false;
        QTest::addRow("every later start must be covered")
            << starting(QStringLiteral("a")) << makeRule({}, {QStringLiteral("ab"), QStringLiteral("b")}) << false;
        // As text, "scr" begins "Screenshot". But a capture start also takes files by their
        // capture kind, whatever they are called, and a screenshot named IMG_0001.png does not
        // begin with "scr".
        QTest::addRow("capture start needs a start of its kind")
            << starting(QStringLiteral("scr")) << starting(QStringLiteral("Screenshot")) << false;
        QTest::addRow("capture start covered by a start of its kind")
            << starting(QStringLiteral("Screenshot")) << starting(QStringLiteral("SCREENSHOT")) << true;
        // It takes two starts to cover this one: "Screen" covers its text and "Screenshot" covers
        // its kind. In the next row the text is still covered, but no start stands for recordings.
        QTest::addRow("screenshot starts cover each other's kind")
            << makeRule({}, {QStringLiteral("Screen"), QStringLiteral("Screenshot")})
            << starting(QStringLiteral("Screen Shot")) << true;
        QTest::addRow("recording start not covered by screenshot kind")
            << makeRule({}, {QStringLiteral("Screen"), QStringLiteral("Screenshot")})
            << starting(QStringLiteral("Screen Recording")) << false;
        QTest::addRow("any: both clauses covered")
            << makeRule({QStringLiteral("pdf")}, {QStringLiteral("inv")}, RuleMatch::any)
            << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::any) << true;
        // The later rule also takes invoice.txt through its start, and a rule for pdf alone misses
        // that file.
        QTest::addRow("any: start clause not covered by types")
            << pdf() << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::any) << false;
        // The type clause for txt is of no help here, but the start clause of the earlier rule
        // takes any name beginning with "invoice", pdf files included.
        QTest::addRow("all is covered by the any form")
            << makeRule({QStringLiteral("txt")}, {QStringLiteral("invoice")}, RuleMatch::any)
            << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::all) << true;
        // A file 10 days old passes the later rule and not the earlier one, so the earlier rule
        // does not catch everything.
        QTest::addRow("later younger than earlier") << pdf(30) << pdf(0) << false;
        QTest::addRow("later older than earlier") << pdf(0) << pdf(30) << true;
        QTest::addRow("earlier takes nothing") << makeRule({}, {}) << pdf() << false;
        // A rule without clauses could be called covered by anything; the answer has to be false
        // all the same.
        QTest::addRow("later takes nothing") << pdf() << makeRule({}, {}) << false;
        QTest::addRow("unknown earlier") << withUnknownAction(pdf()) << pdf() << false;
        QTest::addRow("unknown later") << pdf() << withUnknownAction(pdf()) << false;
        QTest::addRow("action plays no part")
            << makeRule({QStringLiteral("pdf")}, {}, RuleMatch::all, 3, RuleAction::trash) << pdf(3) << true;
    }

    void catchesAll()
    {
        QFETCH(Rule, earlier);
        QFETCH(Rule, later);
        QFETCH(bool, expected);
        QCOMPARE(RulePlacement::catchesAll(earlier, later), expected);
    }

    void insertionIndexWithDefaults_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<qsizetype>("expected");

        // Expected numbers are positions in Rule::defaults(), and 11 means after the last of them.
        // Adding, removing or moving a default rule changes these rows.
        QTest::addRow("pdf goes above Documents") << pdf() << qsizetype(4);
        QTest::addRow("pdf invoice all above Documents")
            << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::all) << qsizetype(4);
        // Under any, this rule also takes invoices of other types, which no single default rule
        // covers, so there is no rule it must go above. Under all, in the row before, Documents
        // covers it.
        QTest::addRow("pdf invoice any at the end")
            << makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::any) << qsizetype(11);
        QTest::addRow("invoice start at the end") << starting(QStringLiteral("invoice")) << qsizetype(11);
        QTest::addRow("screen recording start above Screenshots")
            << starting(QStringLiteral("Screen Recording")) << qsizetype(0);
        QTest::addRow("screen start at the end") << starting(QStringLiteral("screen")) << qsizetype(11);
        QTest::addRow("old dmg to the Trash above Installers")
            << makeRule({QStringLiteral("dmg")}, {}, RuleMatch::all, 14, RuleAction::trash) << qsizetype(8);
        QTest::addRow("dmg to the Trash without an age at the end")
            << makeRule({QStringLiteral("dmg")}, {}, RuleMatch::all, 0, RuleAction::trash) << qsizetype(11);
        QTest::addRow("unknown action at the end") << withUnknownAction(pdf()) << qsizetype(11);
    }

    void insertionIndexWithDefaults()
    {
        QFETCH(Rule, rule);
        QFETCH(qsizetype, expected);
        QCOMPARE(RulePlacement::insertionIndex(rule, Rule::defaults()), expected);
    }

    void insertionIndexEdges()
    {
        QCOMPARE(RulePlacement::insertionIndex(pdf(), {}), qsizetype(0));
        Rule disabled = pdf();
        disabled.enabled = false;
        // The disabled rule has the same conditions but blocks nothing, so the new rule goes to
        // the end, at 1.
        QCOMPARE(RulePlacement::insertionIndex(pdf(), {disabled}), qsizetype(1));
        // Position 0 takes other files and position 1 is disabled, so the enabled pdf rule at 2 is
        // the first that would shadow the new one.
        QCOMPARE(RulePlacement::insertionIndex(pdf(), {starting(QStringLiteral("a")), disabled, pdf()}),
                 qsizetype(2));
    }

    void shadowedRules_data()
    {
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<IndexMap>("expected");

        const Rule pdfInvoice = makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")});
        // In the expected map the key is the shadowed rule and the value the rule that covers it:
        // rule 1 is hidden by rule 0.
        QTest::addRow("types shadow types with a start") << QList<Rule>{pdf(), pdfInvoice} << QHash<int, int>{{1, 0}};
        QTest::addRow("older rule first shadows nothing") << QList<Rule>{pdf(30), pdf(0)} << QHash<int, int>{};
        QTest::addRow("younger rule first shadows") << QList<Rule>{pdf(0), pdf(30)} << QHash<int, int>{{1, 0}};
        QTest::addRow("capture kind not covered")
            << QList<Rule>{starting(QStringLiteral("scr")), starting(QStringLiteral("Screenshot"))}
            << QHash<int, int>{};
        // Rule 3 is covered by rules 1 and 2 alike, and the earlier of them is the one reported.
        QTest::addRow("first covering rule is named")
            << QList<Rule>{starting(QStringLiteral("x")), pdf(), pdf(), pdfInvoice}
            << QHash<int, int>{{2, 1}, {3, 1}};
        QTest::addRow("unknown action never shadowed")
            << QList<Rule>{pdf(), withUnknownAction(pdf())} << QHash<int, int>{};
        QTest::addRow("unknown action never shadows")
            << QList<Rule>{withUnknownAction(pdf()), pdf()} << QHash<int, int>{};
        Rule disabled = pdf();
        disabled.enabled = false;
        QTest::addRow("disabled never shadows") << QList<Rule>{disabled, pdf()} << QHash<int, int>{};
        QTest::addRow("disabled never shadowed") << QList<Rule>{pdf(), disabled} << QHash<int, int>{};
        QTest::addRow("disabled skipped for a later enabled rule")
            << QList<Rule>{disabled, pdf(), pdfInvoice} << QHash<int, int>{{2, 1}};
        QTest::addRow("rules that take nothing") << QList<Rule>{makeRule({}, {}), makeRule({}, {})}
                                                 << QHash<int, int>{};

        QTest::addRow("defaults: nothing shadowed") << Rule::defaults() << QHash<int, int>{};
        QList<Rule> oldInstallersOn = Rule::defaults();
        // A position in Rule::defaults() again, so it has to follow if the default rules are
        // reordered.
        oldInstallersOn[7].enabled = true;
        QTest::addRow("defaults with old installers on") << oldInstallersOn << QHash<int, int>{};
    }

    void shadowedRules()
    {
        QFETCH(QList<Rule>, rules);
        // QFETCH is a macro and would split QHash<int, int> at its comma, hence the alias without
        // one.
        QFETCH(IndexMap, expected);
        QCOMPARE(byIndex(rules, RulePlacement::shadowedRules(rules)), expected);
    }
};

ZIRU_TEST_MAIN(TestRulePlacement)
#include "tst_RulePlacement.moc"
