/*
 * Holds RuleMatcher, which is built once from a whole rule list, to the answers Rule::matches
 * gives for one rule at a time. A test builds the matcher, wraps a file name and an optional
 * capture kind in a RuleMatcher::Name, and passes that object to matches() and nextMatch(), which
 * work with positions in the list. Expected values are mostly computed on the spot by
 * Rule::matches, Text or QString; the table for the default rules spells its answers out. The
 * PackedText tests follow the same idea: keys must be equal exactly when the texts are.
 */
#include "TestEnvironment.h"

#include "rules/PackedText.h"
#include "rules/RuleMatcher.h"
#include "text/Text.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<ScreenCapture>)

using namespace Qt::StringLiterals;

namespace {

Rule makeRule(const QStringList &types, const QStringList &starts, RuleMatch match = RuleMatch::all)
{
    return Rule{.name = u"Test"_s, .extensions = types, .namePrefixes = starts, .match = match};
}

// The same word in two spellings that Unicode treats as equal: six UTF-16 units with U+00E9 here,
// eight below with e followed by U+0301. As QStrings they differ until they are normalised.
const QString nfcResume = u"r\u00E9sum\u00E9"_s;
const QString nfdResume = u"re\u0301sume\u0301"_s;

// Rules whose tests the matcher reads ahead of time: stored types in odd forms,
// ASCII and other starts, capture starts, both kinds of match, and rules that
// take nothing.
QList<Rule> variedRules()
{
    QList<Rule> rules = Rule::defaults();
    Rule copying = makeRule({u"pdf"_s}, {});
    copying.unrecognizedAction = u"copy"_s;
    Rule sometimes = makeRule({u"pdf"_s}, {u"invoice"_s});
    sometimes.unrecognizedMatch = u"sometimes"_s;
    rules += {
        makeRule({u"pdf"_s}, {}),
        makeRule({u"PDF"_s}, {}),
        makeRule({u".pdf"_s}, {}),
        makeRule({QString(), u"pdf"_s}, {}),
        makeRule({QString()}, {QString()}),
        makeRule({}, {}),
        makeRule({u"gz"_s, u"tar.gz"_s}, {}),
        makeRule({u"\u00E4bc"_s}, {}),
        makeRule({u"\u00C4BC"_s}, {}),
        makeRule({u"i\u0307"_s}, {}),
        makeRule({u"\u00DF"_s, u"\u03C3\u03B1"_s}, {}),
        makeRule({u"crdownload"_s, u"numbers"_s, u"jpeg"_s, u"x"_s}, {}),
        makeRule({}, {u"invoice"_s}),
        makeRule({}, {u"INVOICE"_s}),
        makeRule({}, {u"Receipt"_s, u"Invoice"_s}),
        makeRule({}, {nfcResume}),
        makeRule({}, {nfdResume}),
        makeRule({}, {u"RE\u0301SUME\u0301"_s}),
        makeRule({}, {u"re"_s}),
        makeRule({}, {u"in\u00ADvoice"_s}),
        makeRule({}, {u"Capture d\u2019\u00E9cran"_s}),
        makeRule({}, {u"Kelvin"_s}),
        makeRule({}, {u"\U0001F4C4"_s}),
        makeRule({}, {u"Screenshot"_s}),
        makeRule({}, {u"screen recording"_s}),
        makeRule({}, {u"Screenshots"_s}),
        makeRule({}, {u"Screen Shot"_s, u"Screen Recording"_s}),
        makeRule({u"pdf"_s}, {u"invoice"_s}, RuleMatch::all),
        makeRule({u"pdf"_s}, {u"invoice"_s}, RuleMatch::any),
        makeRule({u"png"_s}, {u"Screenshot"_s}, RuleMatch::all),
        makeRule({u"png"_s}, {u"Screenshot"_s}, RuleMatch::any),
        makeRule({u"mov"_s}, {u"Screen Recording"_s}, RuleMatch::any),
        copying,
        sometimes,
    };
    return rules;
}

} // namespace

// Qt Test runs a slot ending in _data first, to fill the table of the slot named before that
// ending, which then runs once per row. The two slots without such a partner run once.
class TestRuleMatcher : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithRuleMatches_data();
    void agreesWithRuleMatches();
    void lowerExtension_data();
    void lowerExtension();
    void defaultRules_data();
    void defaultRules();
    void nextMatchAcrossManyRules();
    void asciiStartShortcut();
    void packedTextAgreesWithTexts_data();
    void packedTextAgreesWithTexts();
};

// Names where a shortcut of the matcher (a view for the extension, ASCII
// comparisons, one look-up for all types, a capture kind worked out once) could
// part from Rule::matches.
void TestRuleMatcher::agreesWithRuleMatches_data()
{
    QTest::addColumn<QString>("name");

    // Several rows are near misses. The type pdf plus U+0000 equals pdf padded with a zero unit
    // and differs just in length; jpe and jpegs lie one letter either side of jpeg; U+0130 grows
    // from one unit to two in lower case, so a lowered type may be longer than the original.
    // lowerExtension() runs on these rows too.
    const QList<std::pair<const char *, QString>> names{
        {"lower-case type", u"report.pdf"_s},
        {"upper-case type", u"Report.PDF"_s},
        {"mixed-case type", u"REPORT.Pdf"_s},
        {"two extensions", u"site.tar.gz"_s},
        {"two upper-case extensions", u"site.TAR.GZ"_s},
        {"no extension", u"Makefile"_s},
        {"dot file", u".pdf"_s},
        {"other dot file", u".profile"_s},
        {"trailing dot", u"notes."_s},
        {"double dot", u"a..pdf"_s},
        {"empty", QString()},
        {"path", u"dir/a.pdf"_s},
        {"dot in a folder", u"a.b/c"_s},
        {"dot file in a folder", u"x/.pdf"_s},
        {"trailing slash", u"a/b.PDF/"_s},
        {"root", u"/"_s},
        {"non-ASCII upper-case type", u"x.\u00C4BC"_s},
        {"non-ASCII lower-case type", u"x.\u00E4bc"_s},
        {"type lower-cased into two units", u"x.\u0130"_s},
        {"sharp s", u"x.\u00DF"_s},
        {"Greek upper-case type", u"x.\u03A3\u0391"_s},
        {"long type", u"movie.mkv.crdownload"_s},
        {"long upper-case type", u"sheet.NUMBERS"_s},
        {"four letters", u"photo.JPEG"_s},
        {"a type's first three letters", u"photo.jpe"_s},
        {"a type and one letter more", u"photo.jpegs"_s},
        {"type ending in U+0000", u"x.pdf"_s + QChar(u'\0')},
        {"one letter", u"a.X"_s},
        {"start", u"Invoice 3.pdf"_s},
        {"upper-case start", u"INVOICE-2024.txt"_s},
        {"longer word", u"invoices.txt"_s},
        {"start not at the beginning", u"my invoice.pdf"_s},
        {"ASCII start, non-ASCII name", u"Invoice M\u00E4rz.pdf"_s},
        {"dotted capital I", u"\u0130nvoice.pdf"_s},
        {"Kelvin sign", u"\u212Aelvin.txt"_s},
        {"composed", nfcResume + u".pdf"_s},
        {"decomposed", nfdResume + u".pdf"_s},
        {"upper-case decomposed", u"RE\u0301SUME\u0301.pdf"_s},
        {"plain", u"resume.pdf"_s},
        {"soft hyphen", u"in\u00ADvoice.pdf"_s},
        {"emoji", u"\U0001F4C4 notes.txt"_s},
        {"screenshot", u"Screenshot 2024-05-01 at 10.00.00.png"_s},
        {"lower-case screenshot", u"screenshot 1.PNG"_s},
        {"screen shot", u"Screen Shot 2020-01-01 at 9.00.00.png"_s},
        {"screen recording", u"Screen Recording 2024-05-01 at 10.00.00.mov"_s},
        {"capture name without a number", u"Screenshot.png"_s},
        {"capture name with a suffix", u"Screenshots 1.png"_s},
        {"capture name on a text file", u"Screenshot 1.txt"_s},
        {"German screenshot", u"Bildschirmfoto 2024-05-01 um 10.00.00.png"_s},
        {"German recording", u"Bildschirmaufnahme 2024-05-01 um 10.00.00.mov"_s},
        {"U+2019 in a capture name", u"Capture d\u2019\u00E9cran 2024-05-01 \u00E0 10.00.00.png"_s},
        {"apostrophe in a capture name", u"Capture d'\u00E9cran 2024-05-01.png"_s},
        {"soft hyphen in a capture name", u"Screen\u00ADshot 2024.png"_s},
        {"Arabic digits",
         u"\u0644\u0642\u0637\u0629 \u0627\u0644\u0634\u0627\u0634\u0629 \u0662\u0660\u0662\u0664.png"_s},
        {"full-width digits", u"\u30B9\u30AF\u30EA\u30FC\u30F3\u30B7\u30E7\u30C3\u30C8 \uFF12\uFF10\uFF12\uFF14.png"_s},
        {"ASCII start, Arabic digits", u"Screenshot \u0662\u0660\u0662\u0664.png"_s},
        {"lock file", u"~$Budget.xlsx"_s},
        {"backup", u"notes.txt~"_s},
    };
    for (const auto &[tag, name] : names)
        QTest::addRow("%s", tag) << name;
}

void TestRuleMatcher::agreesWithRuleMatches()
{
    QFETCH(QString, name);
    const QList<Rule> rules = variedRules();
    const RuleMatcher matcher(rules);
    // A capture kind can make a rule take a file whose name says nothing about captures, so the
    // name is tried without a kind and with both kinds.
    for (const std::optional<ScreenCapture> capture :
         {std::optional<ScreenCapture>(), std::optional(ScreenCapture::screenshot),
          std::optional(ScreenCapture::recording)}) {
        // One Name serves the whole list, for matches() and nextMatch() in turn, so whatever it
        // keeps from one question must leave later answers unchanged.
        RuleMatcher::Name tested(matcher, name, capture);
        // Holds the position nextMatch gives as the coming hit. If rules 2 and 5 take the file, it
        // starts at 2, becomes 5 once the loop reaches 2, and rules.size() once it reaches 5. A
        // skipped or invented hit makes it differ from the index at the following real match.
        qsizetype next = matcher.nextMatch(0, tested);
        for (qsizetype index = 0; index < rules.size(); ++index) {
            const bool expected = rules.at(index).matches(name, capture);
            // Kept in a variable because QVERIFY2 gets a bare pointer into its buffer. A capture
            // of -1 stands for none.
            const QByteArray where =
                "rule " + QByteArray::number(index) + ", capture " + QByteArray::number(capture ? int(*capture) : -1);
            QVERIFY2(matcher.matches(index, tested) == expected, where.constData());
            // nextMatch steps through exactly the rules that take the file.
            if (expected) {
                QVERIFY2(next == index, where.constData());
                // When the last rule matches, this asks from rules.size(), so nextMatch has to
                // accept a start one past the end.
                next = matcher.nextMatch(index + 1, tested);
            }
        }
        // Catches a false hit after the last real match, which no later step of the loop would
        // notice.
        QCOMPARE(next, rules.size());
        QCOMPARE(tested.hasSlash(), name.contains(u'/'));
    }
}

void TestRuleMatcher::lowerExtension_data()
{
    agreesWithRuleMatches_data();
}

void TestRuleMatcher::lowerExtension()
{
    QFETCH(QString, name);
    const RuleMatcher matcher(Rule::defaults());
    const RuleMatcher::Name tested(matcher, name, std::nullopt);
    QCOMPARE(tested.lowerExtension().toString(), Text::lowercased(Text::pathExtension(name)));
}

// The first default rule that takes a file: what the planner goes by.
void TestRuleMatcher::defaultRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<ScreenCapture>>("capture");
    QTest::addColumn<QString>("rule");

    // A typed empty optional, because a row value must have exactly the type of its column, and
    // std::nullopt does not.
    const std::optional<ScreenCapture> none;
    QTest::addRow("screenshot by name") << u"Screenshot 2024-05-01 at 10.00.00.png"_s << none << u"Screenshots"_s;
    // By its name alone this file would go to Images, as the image row below does; the capture
    // kind is what brings it to Screenshots.
    QTest::addRow("screenshot by kind") << u"IMG_0001.png"_s << std::optional(ScreenCapture::screenshot)
                                        << u"Screenshots"_s;
    QTest::addRow("recording by kind") << u"clip.mov"_s << std::optional(ScreenCapture::recording)
                                       << u"Screenshots"_s;
    QTest::addRow("image") << u"IMG_0001.PNG"_s << none << u"Images"_s;
    QTest::addRow("capture name on a document") << u"Screenshot 1.pdf"_s << none << u"Screenshots"_s;
    QTest::addRow("video") << u"clip.MOV"_s << none << u"Videos"_s;
    QTest::addRow("document") << u"letter.docx"_s << none << u"Documents"_s;
    // A disabled rule fits this file before the expected one does, so the row depends on the
    // skipping loop in defaultRules().
    QTest::addRow("installer skips the disabled Trash rule") << u"setup.dmg"_s << none << u"Installers"_s;
    QTest::addRow("code") << u"data.json"_s << none << u"Code & Data"_s;
    QTest::addRow("unknown type") << u"thing.xyz"_s << none << QString();
    QTest::addRow("no extension") << u"README"_s << none << QString();
}

void TestRuleMatcher::defaultRules()
{
    QFETCH(QString, name);
    QFETCH(std::optional<ScreenCapture>, capture);
    QFETCH(QString, rule);

    const QList<Rule> &rules = Rule::defaults();
    const RuleMatcher matcher(rules);
    RuleMatcher::Name tested(matcher, name, capture);
    qsizetype index = matcher.nextMatch(0, tested);
    // nextMatch reports disabled rules as well, so they are stepped over here. The size check
    // comes first because at() must not be called with rules.size().
    while (index < rules.size() && !rules.at(index).enabled)
        index = matcher.nextMatch(index + 1, tested);
    QCOMPARE(index < rules.size() ? rules.at(index).name : QString(), rule);
}

// More rules than one word of bits: a type and a start shared by rules far apart.
void TestRuleMatcher::nextMatchAcrossManyRules()
{
    QList<Rule> rules;
    // Types repeat after 7 rules, starts after 5 and the form of the rule after 3, so 150 rules
    // pass through all 105 combinations. Rule 2 wants t2 and s2 together, while rule 5 is content
    // with t5 or s0.
    for (int i = 0; i < 150; ++i) {
        const QString type = u"t"_s + QString::number(i % 7);
        const QString start = u"s"_s + QString::number(i % 5);
        switch (i % 3) {
        case 0:
            rules.append(makeRule({type}, {}));
            break;
        case 1:
            rules.append(makeRule({}, {start}));
            break;
        default:
            rules.append(makeRule({type}, {start}, i % 2 ? RuleMatch::any : RuleMatch::all));
            break;
        }
    }
    const RuleMatcher matcher(rules);
    // x.t3 can match by type alone and "s2 file" by start alone. S4.T6 also needs case to be
    // ignored; its start fits rule 149, the last one, so the walk below ends by asking from 150.
    // Of the rules under all, it fits just rule 104.
    for (const QString &name : {u"x.t3"_s, u"s2 file"_s, u"S4.T6"_s, u"s0.t0"_s, u"other.txt"_s}) {
        QList<qsizetype> expected;
        for (qsizetype index = 0; index < rules.size(); ++index) {
            if (rules.at(index).matches(name, std::nullopt))
                expected.append(index);
        }
        // Two empty lists would agree without testing anything, so a name other than other.txt has
        // to fit at least one rule.
        QVERIFY2(!expected.isEmpty() || name == u"other.txt"_s, qPrintable(name));
        RuleMatcher::Name tested(matcher, name, std::nullopt);
        QList<qsizetype> found;
        for (qsizetype index = matcher.nextMatch(0, tested); index < rules.size();
             index = matcher.nextMatch(index + 1, tested))
            found.append(index);
        QCOMPARE(found, expected);
        // Starting part-way through a word of bits.
        const qsizetype from = 70;
        // The lambda can read from without capturing it because it is a compile-time constant; a
        // value worked out at run time would need a capture.
        const auto later = std::find_if(expected.begin(), expected.end(), [](qsizetype i) { return i >= from; });
        QCOMPARE(matcher.nextMatch(from, tested), later == expected.end() ? rules.size() : *later);
    }
}

// A non-ASCII name against ASCII starts is decided without normalising the name: every
// UTF-16 unit in every place of the start, and after it, against Rule::matches.
void TestRuleMatcher::asciiStartShortcut()
{
    // Letters the Kelvin sign lower-cases to, and the two singletons that compose to ASCII.
    const QStringList starts{u"kelvin"_s, u";`k"_s};
    // Rule n is built from starts[n], which the failure message relies on. The signs meant above
    // are U+212A for K, U+037E for the semicolon and U+1FEF for the backtick, so a name may begin
    // with a start after normalising although its units differ.
    QList<Rule> rules;
    for (const QString &start : starts)
        rules.append(makeRule({}, {start}));
    const RuleMatcher matcher(rules);
    int checked = 0;
    // The counter is wider than a UTF-16 unit because a char16_t would wrap from 0xFFFF to 0 and
    // the loop would not end. The range includes lone surrogates, so some names are not valid
    // UTF-16.
    for (char32_t unit = 0x80; unit <= 0xFFFF; ++unit) {
        const QString c{QChar(char16_t(unit))};
        for (const QString &start : starts) {
            QStringList names;
            for (qsizetype at = 0; at < start.size(); ++at)
                names.append(start.first(at) + c + start.sliced(at + 1));
            // A combining mark right after the start joins its last letter and makes another
            // character of it, which a comparison that stops at the end of the start would miss.
            names.append(start + c + u"x"_s);
            names.append(start.first(1) + c + start.sliced(1));
            for (const QString &name : std::as_const(names)) {
                RuleMatcher::Name tested(matcher, name, std::nullopt);
                // Names made from one start are held against the other rule too: 13 names and 26
                // checks for a unit, about 1.7 million in total.
                for (qsizetype index = 0; index < rules.size(); ++index) {
                    if (matcher.matches(index, tested) != rules.at(index).matches(name, std::nullopt)) {
                        const QString code = QString::number(uint(unit), 16).rightJustified(4, u'0');
                        QFAIL(qPrintable(u"U+%1 in \"%2\" against \"%3\""_s.arg(code, name, starts.at(index))));
                    }
                    ++checked;
                }
            }
        }
    }
    QVERIFY(checked > 0);
}

// Texts that differ only where a packed word could lose the difference: the length
// (a trailing U+0000), a unit's high bits, surrogates, the longest packed length.
void TestRuleMatcher::packedTextAgreesWithTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QChar nul(u'\0');
    QTest::addRow("same") << u"pdf"_s << u"pdf"_s;
    QTest::addRow("case") << u"pdf"_s << u"PDF"_s;
    // Packed into a word and filled up with zeros, the two texts have the same bits, so the length
    // has to count as well.
    QTest::addRow("trailing U+0000") << u"a"_s << (u"a"_s + nul);
    QTest::addRow("empty and U+0000") << QString() << QString(nul);
    // A null QString and an empty one compare equal, so their keys must too.
    QTest::addRow("both empty") << QString() << u""_s;
    QTest::addRow("four units") << u"jpeg"_s << u"jpeg"_s;
    QTest::addRow("one unit shorter") << u"jpeg"_s << u"jpe"_s;
    QTest::addRow("composed and decomposed") << u"\u00E4bc"_s << u"a\u0308bc"_s;
    // U+0161 and U+0061 share the low byte 0x61 and would look equal if units were cut to eight
    // bits.
    QTest::addRow("high bits") << u"\u0161"_s << u"\u0061"_s;
    QTest::addRow("surrogate pair") << u"\U0001F4C4"_s << u"\U0001F4C4"_s;
    QTest::addRow("other surrogate pair") << u"\U0001F4C4"_s << u"\U0001F4C5"_s;
    // Four units of 0xFFFF set all 64 bits, which leaves no spare bit among them to mark the
    // length.
    QTest::addRow("highest units") << u"\uFFFF\uFFFF\uFFFF\uFFFF"_s << u"\uFFFF\uFFFF\uFFFF\uFFFF"_s;
    QTest::addRow("highest unit and U+0000") << u"\uFFFF"_s << (u"\uFFFF"_s + nul);
    QTest::addRow("order") << u"ab"_s << u"ba"_s;
}

void TestRuleMatcher::packedTextAgreesWithTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const PackedText::Key a = PackedText::of(first);
    const PackedText::Key b = PackedText::of(second);
    QCOMPARE(a == b, first == second);
    // Different keys may share a hash, so the hash is checked for equal texts alone.
    if (first == second)
        QCOMPARE(PackedText::hash(a), PackedText::hash(b));
}

ZIRU_TEST_MAIN(TestRuleMatcher)

#include "tst_RuleMatcher.moc"
