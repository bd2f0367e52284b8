/*
 * Checks the value types behind a rule's row text. RuleTarget::of decides where a rule sends
 * files, RuleMatchSummary::of condenses what it matches into a shown and a spoken text, and
 * RuleFilter decides whether a typed filter finds it. Expected values are compared as whole
 * objects or whole strings, so a stray comma or a lost age fails the test. Lists joined with "or"
 * depend on the default locale, which is set to US English before the tests and has to be put back
 * by the one that changes it.
 */
#include "TestEnvironment.h"

#include "RuleRowTexts.h"

#include <QLocale>
#include <QtTest>

namespace {

// Paths are shortened against this home: /home/me/Archive becomes ~/Archive, while /srv/archive
// stays whole.
TidyLocations locations()
{
    return TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru"));
}

// A folder is passed in even when a destination is set, so a rejected destination shows up as a
// fall back to that folder.
Rule moveRule(const QString &folder, const QString &destination, int minAgeDays)
{
    return Rule{.name = QStringLiteral("Rule"), .extensions = {QStringLiteral("pdf")}, .folder = folder,
                .destination = destination, .minAgeDays = minAgeDays};
}

Rule trashRule(int minAgeDays)
{
    return Rule{.name = QStringLiteral("Old installers"), .extensions = {QStringLiteral("dmg")},
                .minAgeDays = minAgeDays, .action = RuleAction::trash};
}

Rule matching(const QStringList &prefixes, const QStringList &extensions, RuleMatch match)
{
    return Rule{.name = QStringLiteral("Rule"), .extensions = extensions, .namePrefixes = prefixes,
                .folder = QStringLiteral("Folder"), .match = match};
}

// The single character U+2026, not three dots. Expected texts put it after each name start to mark
// that more may follow.
const QString ellipsis = QString(QChar(0x2026));

} // namespace

class TestRuleRowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void target_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<RuleTarget>("expected");

        QTest::addRow("sub-folder without age") << moveRule(QStringLiteral("Documents"), QString(), 0)
                                                << RuleTarget::folder(QStringLiteral("Documents"), std::nullopt);
        QTest::addRow("sub-folder with age") << moveRule(QStringLiteral("Documents"), QString(), 14)
                                             << RuleTarget::folder(QStringLiteral("Documents"), 14);
        // For a moving rule, ages of 0 and below both become "no age", so an unusual stored value
        // such as -3 does not reach the text.
        QTest::addRow("negative age counts as none") << moveRule(QStringLiteral("Documents"), QString(), -3)
                                                     << RuleTarget::folder(QStringLiteral("Documents"), std::nullopt);
        QTest::addRow("destination in home shown with ~")
            << moveRule(QStringLiteral("Documents"), QStringLiteral("~/Archive"), 0)
            << RuleTarget::path(QStringLiteral("~/Archive"), std::nullopt);
        // The path is tidied before it is compared with home: Work/.. cancels out and the trailing
        // slash goes, giving /home/me/Archive and then ~/Archive.
        QTest::addRow("absolute destination in home, standardised")
            << moveRule(QStringLiteral("Documents"), QStringLiteral("/home/me/Work/../Archive/"), 7)
            << RuleTarget::path(QStringLiteral("~/Archive"), 7);
        QTest::addRow("the home folder itself is ~")
            << moveRule(QStringLiteral("Documents"), QStringLiteral("~"), 0)
            << RuleTarget::path(QStringLiteral("~"), std::nullopt);
        QTest::addRow("destination outside home stays whole")
            << moveRule(QStringLiteral("Documents"), QStringLiteral("/srv/archive"), 0)
            << RuleTarget::path(QStringLiteral("/srv/archive"), std::nullopt);
        // A destination that cannot be used, here the root or a relative path, is ignored and the
        // rule falls back to its sub-folder.
        QTest::addRow("root is no destination") << moveRule(QStringLiteral("Documents"), QStringLiteral("/"), 0)
                                                << RuleTarget::folder(QStringLiteral("Documents"), std::nullopt);
        QTest::addRow("relative destination is none") << moveRule(QStringLiteral("Documents"), QStringLiteral("Archive"), 0)
                                                      << RuleTarget::folder(QStringLiteral("Documents"), std::nullopt);
        QTest::addRow("trash after 30 days") << trashRule(30) << RuleTarget::trash(30);
        // The Trash keeps an age of 0 as a number, unlike a moving rule, where 0 turns into none.
        QTest::addRow("stored trash rule with age 0") << trashRule(0) << RuleTarget::trash(0);

        // The action is decided before the destination is looked at, so a leftover destination
        // changes nothing.
        Rule trashWithDestination = trashRule(5);
        trashWithDestination.destination = QStringLiteral("~/Archive");
        QTest::addRow("trash wins over a destination") << trashWithDestination << RuleTarget::trash(5);
    }

    void target()
    {
        QFETCH(Rule, rule);
        QFETCH(RuleTarget, expected);
        QCOMPARE(RuleTarget::of(rule, locations()), expected);
    }

    void summary_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");

        // The match mode joins the two groups, with "or" for any. In the shown text the entries
        // inside a group are parted by commas; in the spoken one they are joined with "or".
        QTest::addRow("starts and types, any")
            << matching({"Screenshot", "Screen Recording"}, {"png", "mov"}, RuleMatch::any)
            << "Screenshot" + ellipsis + ", Screen Recording" + ellipsis + " or png, mov"
            << "name starts with Screenshot or Screen Recording, or file type is png or mov";
        // With all, the groups are joined by "and", but the types are still read as "heic or jpg",
        // as one file has one type.
        QTest::addRow("starts and types, all") << matching({"IMG_"}, {"heic", "jpg"}, RuleMatch::all)
                                               << "IMG_" + ellipsis + " and heic, jpg"
                                               << "name starts with IMG_, and file type is heic or jpg";
        // With a single group there is nothing to join, so the match mode leaves no trace and the
        // spoken text drops the lead "name starts with".
        QTest::addRow("one name start alone") << matching({"Screenshot"}, {}, RuleMatch::all)
                                              << "Screenshot" + ellipsis << "Screenshot";
        QTest::addRow("three types: an or list of three") << matching({}, {"jpg", "png", "heic"}, RuleMatch::any)
                                                           << "jpg, png, heic" << "jpg, png, or heic";
        QTest::addRow("three starts, all") << matching({"a", "b", "c"}, {}, RuleMatch::all)
                                           << "a" + ellipsis + ", b" + ellipsis + ", c" + ellipsis << "a, b, or c";
        // Empty entries are removed before the texts are built. Otherwise a lone ellipsis or a
        // doubled comma would appear.
        QTest::addRow("empty entries are left out") << matching({"", "Scan"}, {"", "pdf", ""}, RuleMatch::any)
                                                    << "Scan" + ellipsis + " or pdf"
                                                    << "name starts with Scan, or file type is pdf";
        QTest::addRow("neither list") << matching({}, {}, RuleMatch::any) << QString() << QString();
        // Lists holding nothing but empty entries end up like having no lists: both texts are
        // empty.
        QTest::addRow("only empty entries") << matching({""}, {""}, RuleMatch::all) << QString() << QString();
    }

    void summary()
    {
        QFETCH(Rule, rule);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        const RuleMatchSummary summary = RuleMatchSummary::of(rule);
        QCOMPARE(summary.text(), text);
        QCOMPARE(summary.accessibilityText(), spoken);
    }

    void summaryOfRuleKeepsItsLists()
    {
        // Checks the stored fields instead of the texts: the empty entries are gone, and the
        // remaining entries and the match mode are kept.
        const Rule rule = matching({"", "IMG_"}, {"jpg", ""}, RuleMatch::any);
        QCOMPARE(RuleMatchSummary::of(rule),
                 (RuleMatchSummary{.prefixes = {"IMG_"}, .extensions = {"jpg"}, .match = RuleMatch::any}));
    }

    void orListFollowsTheLocale()
    {
        // The list is built under German and the locale put back before the first comparison. A
        // failing QCOMPARE returns from the slot at once, so comparing earlier could leave German
        // set for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = disjunctionList({"a", "b", "c"});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(german, QStringLiteral("a, b oder c"));
        QCOMPARE(disjunctionList({"a", "b"}), QStringLiteral("a or b"));
        QCOMPARE(disjunctionList({}), QString());
    }

    void filter_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("passes");

        // The accents and the typographic apostrophe are deliberate input: the filter must find
        // this rule by "ecran" and by a name start typed in capitals.
        Rule screen = matching({"Capture d’écran"}, {"png"}, RuleMatch::any);
        screen.name = QStringLiteral("Écran");
        // The name Bills differs from the folder Invoices, so a hit on "voic" can come from the
        // folder alone and a hit on "bílls" from the name alone.
        Rule invoices = moveRule(QStringLiteral("Invoices"), QString(), 0);
        invoices.name = QStringLiteral("Bills");
        const Rule archive = moveRule(QStringLiteral("Docs"), QStringLiteral("/home/me/Archive"), 0);

        QTest::addRow("empty filter lets everything through") << trashRule(0) << QString() << true;
        QTest::addRow("white space and line breaks only") << trashRule(0) << QStringLiteral(" \n\t ") << true;
        // The filter is trimmed and its case ignored, then compared with the word for the target
        // as well, which is how a rule without "trash" in its name is found.
        QTest::addRow("TRASH, padded, finds a trash rule") << trashRule(30) << QStringLiteral("  TRASH ") << true;
        QTest::addRow("trash word does not find a move rule") << invoices << QStringLiteral("trash") << false;
        QTest::addRow("file type although the name differs") << invoices << QStringLiteral("pdf") << true;
        QTest::addRow("name ignoring diacritics and case") << screen << QStringLiteral("ecran") << true;
        QTest::addRow("name start ignoring diacritics") << screen << QStringLiteral("CAPTURE D’ECR") << true;
        // Folding applies to both sides: the accent is in the filter here and in the rule above.
        QTest::addRow("accented filter finds plain text") << invoices << QStringLiteral("bílls") << true;
        QTest::addRow("sub-folder name") << invoices << QStringLiteral("voic") << true;
        // The path is searched as it is displayed, so "~/arch" finds /home/me/Archive but
        // "/home/me" does not.
        QTest::addRow("display path with ~") << archive << QStringLiteral("~/arch") << true;
        QTest::addRow("not the absolute path") << archive << QStringLiteral("/home/me") << false;
        QTest::addRow("age is not searched") << moveRule(QStringLiteral("Docs"), QString(), 30)
                                             << QStringLiteral("30") << false;
        QTest::addRow("no match anywhere") << screen << QStringLiteral("invoice") << false;
        // An empty entry must not act as a wildcard that lets every filter through.
        QTest::addRow("empty stored entries are searched as stored") << matching({""}, {""}, RuleMatch::any)
                                                                     << QStringLiteral("zzz") << false;
    }

    void filter()
    {
        QFETCH(Rule, rule);
        QFETCH(QString, filter);
        QFETCH(bool, passes);
        QCOMPARE(RuleFilter::matches(rule, filter, locations()), passes);
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::addRow("composed accent") << QStringLiteral("Écran") << QStringLiteral("ecran");
        // E followed by the combining accent U+0301 looks like the composed letter but is two
        // characters. Both spellings have to fold to the same text, or a name would be found or
        // missed depending on how it was typed.
        QTest::addRow("decomposed accent") << QStringLiteral("E\u0301cran") << QStringLiteral("ecran");
        // Folding can lengthen a text, here from six characters to seven, so positions in the
        // folded text do not carry over to the original.
        QTest::addRow("sharp s folds to ss") << QStringLiteral("Straße") << QStringLiteral("strasse");
        QTest::addRow("dotted capital I") << QStringLiteral("\u0130stanbul") << QStringLiteral("istanbul");
    }

    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RuleFilter::folded(text), expected);
    }
};

ZIRU_TEST_MAIN(TestRuleRowTexts)
#include "tst_RuleRowTexts.moc"
