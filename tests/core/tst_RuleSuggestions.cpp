/*
 * Tests how planned moves become suggestions for new rules. RuleSuggestions::suggest() takes the
 * moves, the present rules and a limit, and proposes a rule either for a file type or for a
 * cluster of files that share a leading word and an extension. The helpers build moves and rules
 * from bare names, so a row can say what matters and leave the rest fixed. Later tests take the
 * parts on their own: NameStem for words and prefixes, RuleSuggestion for ids, names, coverage and
 * the previous folder, and CarriedSuggestion for keeping one over time.
 */
#include "TestEnvironment.h"

#include "plan/PlannedMove.h"
#include "rules/Rule.h"
#include "suggest/RuleSuggestion.h"
#include "suggest/RuleSuggestions.h"

#include <QtTest>

#include <limits>

using Kind = RuleSuggestion::Kind;
using Suggestions = QList<RuleSuggestion>;

namespace {

const QString downloads = QStringLiteral("/home/u/Downloads");
const QString desktop = QStringLiteral("/home/u/Desktop");
// A limit so high that it cuts nothing off.
constexpr qsizetype everything = std::numeric_limits<qsizetype>::max();

// Fills in paths as plain text, without creating files. The category is whatever the caller passes
// and is not worked out from the name, so a file called Screenshot still has the category other
// unless a test says otherwise.
PlannedMove moveOf(const QString &name, RuleAction action = RuleAction::move,
                   FileCategory category = FileCategory::other, const QString &folder = downloads)
{
    PlannedMove move;
    move.source = folder + QLatin1Char('/') + name;
    move.destination = folder + QStringLiteral("/Other/") + name;
    move.groupDirectory = folder + QStringLiteral("/Other");
    move.group = QStringLiteral("Other");
    move.reason = QStringLiteral("Other");
    move.action = action;
    move.category = category;
    return move;
}

QList<PlannedMove> movesOf(const QStringList &names)
{
    QList<PlannedMove> moves;
    for (const QString &name : names)
        moves.append(moveOf(name));
    return moves;
}

Rule ruleFor(const QStringList &extensions, const QStringList &prefixes = {}, RuleMatch match = RuleMatch::all,
             bool enabled = true)
{
    Rule rule;
    rule.name = QStringLiteral("Test");
    rule.extensions = extensions;
    rule.namePrefixes = prefixes;
    rule.folder = QStringLiteral("Sorted");
    rule.match = match;
    rule.enabled = enabled;
    return rule;
}

// A rule that takes every document type, so only name clusters remain for them.
Rule documentsRule()
{
    // Lists several types on purpose of the cluster tests: isCovered() counts a rule with one
    // single type as covering a cluster of that type, but not a rule like this one.
    return ruleFor({QStringLiteral("pdf"), QStringLiteral("docx"), QStringLiteral("txt")});
}

// The previous folder stays empty, and it takes part in equality, so comparing with suggest() also
// checks that suggest() leaves it unset.
RuleSuggestion fileType(const QString &extension, qint64 count, const QStringList &examples)
{
    return {.kind = Kind::fileType, .fileExtension = extension, .word = {}, .fileCount = count,
            .examples = examples, .previousFolder = std::nullopt};
}

RuleSuggestion cluster(const QString &word, const QString &extension, qint64 count, const QStringList &examples)
{
    return {.kind = Kind::nameCluster, .fileExtension = extension, .word = word, .fileCount = count,
            .examples = examples, .previousFolder = std::nullopt};
}

QStringList ids(const Suggestions &suggestions)
{
    QStringList result;
    for (const RuleSuggestion &suggestion : suggestions)
        result.append(suggestion.id());
    return result;
}

} // namespace

class tst_RuleSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void nothingToSuggest()
    {
        // Three files are enough for a suggestion, so the empty results for the limits 0 and -1
        // come from the limit. The last check shows that the same moves do give one.
        const auto pdfs = movesOf({QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")});
        QVERIFY(RuleSuggestions::suggest({}, {}, everything).isEmpty());
        QVERIFY(RuleSuggestions::suggest(pdfs, {}, 0).isEmpty());
        QVERIFY(RuleSuggestions::suggest(pdfs, {}, -1).isEmpty());
        QCOMPARE(RuleSuggestions::suggest(pdfs, {}, 1).size(), 1);
    }

    void fileTypeThreshold_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Suggestions>("expected");

        QTest::addRow("two files: nothing") << QStringList{"b.pdf", "a.pdf"} << Suggestions{};
        // Plain order compares character codes, so the capital Z sorts before the small a. The
        // extension PDF counts together with pdf.
        QTest::addRow("three files: one suggestion, examples in plain order")
            << QStringList{"b.pdf", "Zebra.pdf", "apple.PDF"}
            << Suggestions{fileType("pdf", 3, {"Zebra.pdf", "apple.PDF"})};
        // "Scan 1.pdf" comes before "Scan 10.pdf" because the dot sorts before the digit 0, and
        // "Scan 10.pdf" comes before "Scan 2.pdf" because digits are compared as characters.
        QTest::addRow("ten files: still two examples")
            << QStringList{"Scan 9.pdf", "Scan 8.pdf", "Scan 7.pdf", "Scan 6.pdf", "Scan 5.pdf",
                           "Scan 4.pdf", "Scan 3.pdf", "Scan 2.pdf", "Scan 10.pdf", "Scan 1.pdf"}
            << Suggestions{fileType("pdf", 10, {"Scan 1.pdf", "Scan 10.pdf"})};
        // "Résumé b" stored decomposed (as some file systems and archives give names).
        QTest::addRow("composed and decomposed names sort together")
            << QStringList{QStringLiteral("Re\u0301sume\u0301 b.pdf"), QStringLiteral("R\u00e9sum\u00e9 a.pdf"),
                           "Zoo.pdf"}
            << Suggestions{fileType("pdf", 3, {QStringLiteral("R\u00e9sum\u00e9 a.pdf"),
                                                QStringLiteral("Re\u0301sume\u0301 b.pdf")})};
        QTest::addRow("same name in two folders counts twice")
            << QStringList{"a.pdf", "a.pdf", "c.pdf"} << Suggestions{fileType("pdf", 3, {"a.pdf", "a.pdf"})};
    }

    void fileTypeThreshold()
    {
        QFETCH(QStringList, names);
        QFETCH(Suggestions, expected);

        const Suggestions got = RuleSuggestions::suggest(movesOf(names), {}, everything);
        QCOMPARE(got, expected);
        // At least three files are behind a suggestion here and two are shown as examples, so
        // there is always a remainder.
        for (const RuleSuggestion &suggestion : got)
            QVERIFY(suggestion.hasMoreFiles());
    }

    void filesThatNeverCount_data()
    {
        QTest::addColumn<QList<PlannedMove>>("moves");

        // Ordinary names that would give a pdf suggestion, so an empty result is owed to the
        // action or the category set below.
        const QStringList pdfs{"a.pdf", "b.pdf", "c.pdf"};
        QList<PlannedMove> trash, screenshots;
        for (const QString &name : pdfs) {
            trash.append(moveOf(name, RuleAction::trash));
            screenshots.append(moveOf(name, RuleAction::move, FileCategory::screenshots));
        }
        QTest::addRow("sent to the Trash") << trash;
        QTest::addRow("category screenshots") << screenshots;
        // A name that ends in its dot has no extension either.
        QTest::addRow("no extension") << movesOf({"Makefile", "README", "notes."});
        QTest::addRow("partial downloads")
            << movesOf({"report.crdownload", "movie.mkv.crdownload", "setup.crdownload"});
        QTest::addRow("partial downloads, upper case") << movesOf({"a.PART", "b.part", "c.Part"});
        // These moves have the category other, so it is the names that mark them as captures. png
        // is a type a capture can have, and the German name counts as well.
        QTest::addRow("capture names")
            << movesOf({"Screenshot 2024-05-01.png", "Screenshot 2024-05-02.png", "Bildschirmfoto 2024-05-03.png"});
    }

    void filesThatNeverCount()
    {
        QFETCH(QList<PlannedMove>, moves);
        QCOMPARE(RuleSuggestions::suggest(moves, {}, everything), Suggestions{});
    }

    void captureWordFormsNoCluster()
    {
        // txt cannot carry a capture, so the files count; but "screenshot" is a
        // built-in capture name and makes no cluster.
        const auto notes = movesOf({"screenshot-notes.txt", "Screenshot notes 2.txt", "screenshot-todo.txt"});
        // The capital S sorts before the small s, which puts "Screenshot notes 2.txt" first
        // although it comes second in the input.
        QCOMPARE(RuleSuggestions::suggest(notes, {}, everything),
                 Suggestions{fileType("txt", 3, {"Screenshot notes 2.txt", "screenshot-notes.txt"})});
        // With txt covered by a rule there is no type left to suggest, and without a cluster
        // nothing remains.
        QCOMPARE(RuleSuggestions::suggest(notes, {documentsRule()}, everything), Suggestions{});
    }

    void mixedCaseCluster()
    {
        // Three spellings of one word count together and just reach the three files needed. In
        // plain order "INVOICE 3.pdf" comes first, since a capital N sorts before a small n.
        const auto invoices = movesOf({"Invoice 1.pdf", "invoice 2.pdf", "INVOICE 3.pdf"});

        // Uncovered: the type suggestion wins and the cluster is dropped.
        QCOMPARE(RuleSuggestions::suggest(invoices, {}, everything),
                 Suggestions{fileType("pdf", 3, {"INVOICE 3.pdf", "Invoice 1.pdf"})});

        const Suggestions covered = RuleSuggestions::suggest(invoices, {documentsRule()}, everything);
        // The suggestion shows the word as the first example spells it. The id lower-cases it, so
        // another spelling of the same word leads to the same id.
        QCOMPARE(covered, Suggestions{cluster("INVOICE", "pdf", 3, {"INVOICE 3.pdf", "Invoice 1.pdf"})});
        QCOMPARE(covered.first().id(), QStringLiteral("name:invoice|pdf"));
        QCOMPARE(covered.first().ruleName(), QStringLiteral("INVOICE documents"));
    }

    void rulesAndClusters_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<QStringList>("expectedIds");

        const QStringList invoices{"Invoice 1.pdf", "Invoice 2.pdf", "Invoice 3.pdf"};
        QTest::addRow("disabled type rule covers nothing")
            << invoices << QList<Rule>{ruleFor({"pdf"}, {}, RuleMatch::all, false)} << QStringList{"type:pdf"};
        // The lambda is called on the spot, so that the rule can be given its unknown action
        // inside the row.
        QTest::addRow("rule with an unrecognised action covers nothing")
            << invoices
            << [] {
                   Rule rule = ruleFor({"pdf"});
                   rule.unrecognizedAction = QStringLiteral("archive");
                   return QList<Rule>{rule};
               }()
            << QStringList{"type:pdf"};
        // Under all, this rule wants both the type and the start. None of the three names begins
        // with "inv", so the files stay uncovered and the type is suggested.
        QTest::addRow("prefix rule under all still leaves the type uncovered")
            << QStringList{"a.pdf", "b.pdf", "c.pdf"} << QList<Rule>{ruleFor({"pdf"}, {"inv"})}
            << QStringList{"type:pdf"};
        QTest::addRow("prefix-only rule covers by name")
            << invoices << QList<Rule>{ruleFor({}, {"invoice"})} << QStringList{};
        // A disabled rule does not cover files, yet its prefix still rules out a cluster whose
        // word begins with it, so nothing is suggested.
        QTest::addRow("disabled prefix rule still blocks the cluster")
            << invoices << QList<Rule>{documentsRule(), ruleFor({}, {"inv"}, RuleMatch::all, false)}
            << QStringList{};
        // A prefix blocks a word that begins with it, not the other way round, and "invoice" is
        // shorter than this prefix.
        QTest::addRow("longer prefix does not block")
            << invoices << QList<Rule>{documentsRule(), ruleFor({}, {"Invoice 2024"})}
            << QStringList{"name:invoice|pdf"};
        QTest::addRow("two-letter words are no words")
            << QStringList{"ab1.pdf", "ab2.pdf", "ab3.pdf"} << QList<Rule>{documentsRule()} << QStringList{};
        // Files are grouped by word and extension together, which leaves three groups of one file
        // each, below the three needed.
        QTest::addRow("same word, different extensions")
            << QStringList{"Scan.pdf", "Scan.jpg", "Scan.png"}
            << QList<Rule>{ruleFor({"pdf", "jpg", "png"})} << QStringList{};
        // "Report 1.zip" counts towards the zip type and not towards the pdf cluster, so each
        // suggestion stands on three files.
        QTest::addRow("cluster counts covered files; type suggestion for the rest")
            << QStringList{"Report 1.pdf", "Report 2.pdf", "Report 3.pdf", "Report 1.zip", "b.zip", "c.zip"}
            << QList<Rule>{documentsRule()} << QStringList{"type:zip", "name:report|pdf"};
        // For zip the type suggestion replaces the cluster of the same files. For pdf the files
        // are already covered, and the report cluster is still offered; a rule with a single type
        // counts against a cluster in isCovered(), not here.
        QTest::addRow("a type suggestion blocks clusters of its extension only")
            << QStringList{"Report 1.zip", "Report 2.zip", "Report 3.zip", "Report 1.pdf", "Report 2.pdf",
                           "Report 3.pdf"}
            << QList<Rule>{ruleFor({"pdf"})} << QStringList{"type:zip", "name:report|pdf"};
    }

    void rulesAndClusters()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<Rule>, rules);
        QFETCH(QStringList, expectedIds);
        QCOMPARE(ids(RuleSuggestions::suggest(movesOf(names), rules, everything)), expectedIds);
    }

    void ordering()
    {
        QStringList names;
        // Adds numbered names such as "Zebra 1.pdf" to "Zebra 3.pdf", straight into the list
        // above.
        auto add = [&names](const QString &stem, const QString &extension, int count) {
            for (int i = 1; i <= count; ++i)
                names.append(QStringLiteral("%1 %2.%3").arg(stem).arg(i).arg(extension));
        };
        add(QStringLiteral("Zebra"), QStringLiteral("pdf"), 3);
        add(QStringLiteral("apple"), QStringLiteral("pdf"), 3);
        add(QStringLiteral("Invoice"), QStringLiteral("pdf"), 3);
        add(QStringLiteral("Invoice"), QStringLiteral("docx"), 3);
        // A stem of one letter is too short to be a word, so these files, like the csv ones below,
        // can appear just as a type.
        add(QStringLiteral("x"), QStringLiteral("zip"), 3);
        add(QStringLiteral("Bills"), QStringLiteral("pdf"), 4);
        add(QStringLiteral("y"), QStringLiteral("csv"), 5);

        // Both Invoice clusters have the rule name "Invoice documents" and three files, so the ids
        // decide, and docx sorts before pdf. If case counted in rule names, "Invoice" and "Zebra"
        // would come before "apple".
        const QStringList expected{
            "type:csv",           // the largest count
            "name:bills|pdf",     // then 4
            "type:zip",           // equal counts: the type first
            "name:apple|pdf",     // then rule names ignoring case: "apple documents" before "Invoice …"
            "name:invoice|docx",  // equal rule names: by id
            "name:invoice|pdf",
            "name:zebra|pdf",
        };
        QCOMPARE(ids(RuleSuggestions::suggest(movesOf(names), {documentsRule()}, everything)), expected);
        // The order of the moves plays no part.
        std::reverse(names.begin(), names.end());
        QCOMPARE(ids(RuleSuggestions::suggest(movesOf(names), {documentsRule()}, everything)), expected);
        // The limit is applied after sorting, so it keeps the best three and not the first three
        // found.
        QCOMPARE(ids(RuleSuggestions::suggest(movesOf(names), {documentsRule()}, 3)), expected.mid(0, 3));
    }

    void leadingWord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("word");

        using W = std::optional<QString>;
        // The word comes back in the case of the name. W gives the values the exact type of the
        // column, and W() further down means that there is no word.
        QTest::addRow("hyphen ends the word") << "Invoice-2024-03.pdf" << W("Invoice");
        // Three letters, the shortest word that counts.
        QTest::addRow("underscore ends the word") << "IMG_0042.jpg" << W("IMG");
        QTest::addRow("precomposed accents") << "résumé final.pdf" << W("résumé");
        // Comparison ignores how accents are stored, but the word itself is returned in the form
        // the name has.
        QTest::addRow("decomposed accents stay in the word")
            << QStringLiteral("re\u0301sume\u0301 final.pdf") << W(QStringLiteral("re\u0301sume\u0301"));
        QTest::addRow("the dot ends the word") << "Scan.pdf" << W("Scan");
        QTest::addRow("no extension") << "Readme" << W("Readme");
        QTest::addRow("two letters then a digit") << "ab12.txt" << W();
        QTest::addRow("starts with a digit") << "2024 report.pdf" << W();
        // a, b and U+0301 are three code points but two characters, so the word is one letter
        // short.
        QTest::addRow("letters counted by characters, not code points")
            << QStringLiteral("ab\u0301 1.pdf") << W();
        // Three letters that take two UTF-16 units each. They have to be read as pairs, since half
        // a pair is not a letter.
        QTest::addRow("letters above U+FFFF")
            << QStringLiteral("\U0001D400\U0001D401\U0001D402 1.pdf") << W(QStringLiteral("\U0001D400\U0001D401\U0001D402"));
        QTest::addRow("ideographs are letters") << "報告書.pdf" << W("報告書");
        QTest::addRow("emoji are not") << "😀😀😀.png" << W();
        QTest::addRow("empty") << "" << W();
    }

    void leadingWord()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, word);
        QCOMPARE(NameStem::leadingWord(name), word);
    }

    void startsWithRulePrefix_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<bool>("covered");

        // The prefix has to begin the word with case ignored: "inv" begins "invoice".
        QTest::addRow("shorter prefix, other case") << "invoice" << QList<Rule>{ruleFor({}, {"Inv"})} << true;
        QTest::addRow("longer prefix") << "invoice" << QList<Rule>{ruleFor({}, {"Invoice 2024"})} << false;
        QTest::addRow("disabled rule counts")
            << "INVOICE" << QList<Rule>{ruleFor({}, {"inv"}, RuleMatch::all, false)} << true;
        // Any word begins with an empty text, so an empty prefix that counted would block each
        // cluster there is.
        QTest::addRow("empty prefixes are ignored") << "invoice" << QList<Rule>{ruleFor({"pdf"}, {""})} << false;
        QTest::addRow("any rule of the list") << "bills" << QList<Rule>{ruleFor({}, {"inv"}), ruleFor({}, {"bil"})}
                                              << true;
        QTest::addRow("no rules") << "invoice" << QList<Rule>{} << false;
    }

    void startsWithRulePrefix()
    {
        QFETCH(QString, word);
        QFETCH(QList<Rule>, rules);
        QFETCH(bool, covered);
        QCOMPARE(NameStem::startsWithRulePrefix(word, rules), covered);
    }

    void isCovered_data()
    {
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<bool>("covered");

        const RuleSuggestion pdf = fileType("pdf", 3, {});
        QTest::addRow("type: rule lists it") << pdf << QList<Rule>{ruleFor({"pdf"})} << true;
        QTest::addRow("type: disabled rule") << pdf << QList<Rule>{ruleFor({"pdf"}, {}, RuleMatch::all, false)}
                                             << false;
        // Under any, the type alone is enough and the prefix takes nothing away; under all, in the
        // row below, pdf files with other names are left over.
        QTest::addRow("type: prefixes under any") << pdf << QList<Rule>{ruleFor({"pdf"}, {"inv"}, RuleMatch::any)}
                                                  << true;
        QTest::addRow("type: prefixes under all") << pdf << QList<Rule>{ruleFor({"pdf"}, {"inv"})} << false;
        // A file's extension is compared in lower case with the type as stored, so PDF in a rule
        // fits no file.
        QTest::addRow("type: stored upper case matches nothing") << pdf << QList<Rule>{ruleFor({"PDF"})} << false;

        const RuleSuggestion invoice = cluster("Invoice", "pdf", 3, {});
        QTest::addRow("cluster: disabled prefix rule")
            << invoice << QList<Rule>{ruleFor({}, {"inv"}, RuleMatch::all, false)} << true;
        QTest::addRow("cluster: single-type rule") << invoice << QList<Rule>{ruleFor({"pdf"})} << true;
        // For a cluster the stored type is cleaned of its dots and capitals first, so .PDF. counts
        // as pdf, unlike in the type check above.
        QTest::addRow("cluster: single stored type with dots and capitals")
            << invoice << QList<Rule>{ruleFor({".PDF."})} << true;
        QTest::addRow("cluster: several types") << invoice << QList<Rule>{documentsRule()} << false;
        QTest::addRow("cluster: single type with another prefix")
            << invoice << QList<Rule>{ruleFor({"pdf"}, {"bill"})} << false;
        QTest::addRow("cluster: single type, disabled")
            << invoice << QList<Rule>{ruleFor({"pdf"}, {}, RuleMatch::all, false)} << false;
        // The empty entry counts as a second one, so the rule no longer has a single type.
        QTest::addRow("cluster: single type, an empty second entry")
            << invoice << QList<Rule>{ruleFor({"pdf", ""})} << false;
    }

    void isCovered()
    {
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(QList<Rule>, rules);
        QFETCH(bool, covered);
        QCOMPARE(suggestion.isCovered(rules), covered);
    }

    void derivedValues_data()
    {
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("ruleName");
        QTest::addColumn<FileCategory>("category");

        // A type suggestion is named after its extension in capitals, while a cluster is named
        // after its word plus a noun that depends on the category.
        QTest::addRow("type") << fileType("pdf", 3, {}) << "type:pdf" << "PDF" << FileCategory::documents;
        QTest::addRow("documents") << cluster("Invoice", "pdf", 3, {}) << "name:invoice|pdf" << "Invoice documents"
                                   << FileCategory::documents;
        QTest::addRow("photos") << cluster("IMG", "jpg", 3, {}) << "name:img|jpg" << "IMG photos"
                                << FileCategory::images;
        QTest::addRow("videos") << cluster("Clip", "mkv", 3, {}) << "name:clip|mkv" << "Clip videos"
                                << FileCategory::videos;
        QTest::addRow("audio") << cluster("Voice", "m4a", 3, {}) << "name:voice|m4a" << "Voice audio"
                               << FileCategory::audio;
        QTest::addRow("archives") << cluster("Backup", "zip", 3, {}) << "name:backup|zip" << "Backup archives"
                                  << FileCategory::archives;
        QTest::addRow("installers") << cluster("Setup", "dmg", 3, {}) << "name:setup|dmg" << "Setup installers"
                                    << FileCategory::installers;
        // Code and data has no noun of its own and shares "files" with unknown types, so the
        // category tells the two apart, not the rule name.
        QTest::addRow("code and data") << cluster("Export", "json", 3, {}) << "name:export|json" << "Export files"
                                       << FileCategory::codeAndData;
        QTest::addRow("unknown type") << cluster("Thing", "xyz", 3, {}) << "name:thing|xyz" << "Thing files"
                                      << FileCategory::other;
    }

    void derivedValues()
    {
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(QString, id);
        QFETCH(QString, ruleName);
        QFETCH(FileCategory, category);
        QCOMPARE(suggestion.id(), id);
        QCOMPARE(suggestion.ruleName(), ruleName);
        QCOMPARE(suggestion.category(), category);
    }

    void firstNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QStringList>("expected");
        const QStringList names = {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};
        QTest::addRow("the first two in order") << names << qsizetype(2) << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::addRow("more asked than there are") << names << qsizetype(5)
                                                   << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::addRow("none asked") << names << qsizetype(0) << QStringList{};
        QTest::addRow("fewer than none asked") << names << qsizetype(-1) << QStringList{};
        QTest::addRow("none given") << QStringList{} << qsizetype(2) << QStringList{};
        // Order goes by code points, not by UTF-16 units. The first name, U+10000, is stored as
        // D800 DC00 and by units would come before D800 E000. As a code point it is larger than a
        // lone D800, which counts as 0xD800, so it sorts last and is cut off.
        QTest::addRow("lone surrogates sort as themselves")
            << QStringList{QStringLiteral("\U00010000"), QString(QChar(0xD800)) + QChar(0xE000), QString(QChar(0xD800))}
            << qsizetype(2) << QStringList{QString(QChar(0xD800)), QString(QChar(0xD800)) + QChar(0xE000)};
    }

    void firstNames()
    {
        QFETCH(QStringList, names);
        QFETCH(qsizetype, count);
        QFETCH(QStringList, expected);
        QCOMPARE(RuleSuggestions::firstNames(names, count), expected);
    }

    void kindsAndEquality()
    {
        // The numbers are fixed by this test: reordering the kinds would change them, and a number
        // outside the range gives no kind.
        QCOMPARE(RuleSuggestion::kindFromRawValue(0), std::optional(Kind::fileType));
        QCOMPARE(RuleSuggestion::kindFromRawValue(1), std::optional(Kind::nameCluster));
        QCOMPARE(RuleSuggestion::kindFromRawValue(2), std::nullopt);
        QCOMPARE(RuleSuggestion::kindFromRawValue(-1), std::nullopt);

        const RuleSuggestion a = cluster("Invoice", "pdf", 3, {"a.pdf", "b.pdf"});
        RuleSuggestion b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // The same examples in another order make a different suggestion.
        b.examples = {"b.pdf", "a.pdf"};
        QVERIFY(a != b);
        b = a;
        b.previousFolder = QStringLiteral("Documents");
        QVERIFY(a != b);
        // Two files and two examples: nothing is left that is not shown.
        QVERIFY(!cluster("Invoice", "pdf", 2, {"a.pdf", "b.pdf"}).hasMoreFiles());
    }

    void previousFolderPath()
    {
        // For the Invoice cluster of pdf files the first four moves count: two from Downloads and
        // two from Desktop, including the one to the Trash and the one with the category
        // screenshots, which suggest() would leave out. The Bill has another word and the txt file
        // another type.
        QList<PlannedMove> moves{
            moveOf("Invoice 1.pdf", RuleAction::move, FileCategory::documents, downloads),
            moveOf("invoice 2.PDF", RuleAction::trash, FileCategory::documents, downloads),
            moveOf("Invoice 3.pdf", RuleAction::move, FileCategory::documents, desktop),
            moveOf("Invoice 4.pdf", RuleAction::move, FileCategory::screenshots, desktop),
            moveOf("Bill 1.pdf", RuleAction::move, FileCategory::documents, QStringLiteral("/home/u/Bills")),
            moveOf("Invoice 5.txt", RuleAction::move, FileCategory::documents, QStringLiteral("/home/u/Texts")),
        };
        const RuleSuggestion invoice = cluster("INVOICE", "pdf", 4, {});
        // Two against two: the path first in plain order.
        QCOMPARE(invoice.previousFolderPath(moves), std::optional(desktop));
        QCOMPARE(invoice.previousFolderName(moves), std::optional(QStringLiteral("Desktop")));

        // A third file from Downloads breaks the tie, three against two.
        moves.append(moveOf("Invoice 6.pdf", RuleAction::move, FileCategory::documents, downloads));
        QCOMPARE(invoice.previousFolderPath(moves), std::optional(downloads));

        // A type takes every file of its extension, whatever the name.
        moves.append(moveOf("Bill 2.pdf", RuleAction::move, FileCategory::documents, QStringLiteral("/home/u/Bills")));
        // Counting pdf files of any name gives Downloads three, Desktop two and Bills two.
        QCOMPARE(fileType("pdf", 3, {}).previousFolderPath(moves), std::optional(downloads));
        QCOMPARE(cluster("Bill", "pdf", 3, {}).previousFolderPath(moves), std::optional(QStringLiteral("/home/u/Bills")));

        // With no matching move there is no folder, and so no folder name either.
        QCOMPARE(cluster("Receipt", "pdf", 3, {}).previousFolderPath(moves), std::nullopt);
        QCOMPARE(cluster("Receipt", "pdf", 3, {}).previousFolderName(moves), std::nullopt);
    }

    void carriedSuggestion()
    {
        const QDateTime carried(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        RuleSuggestion original = cluster("Invoice", "pdf", 4, {"a.pdf", "b.pdf"});
        original.previousFolder = QStringLiteral("Documents");

        const CarriedSuggestion kept = CarriedSuggestion::carrying(original, carried);
        QCOMPARE(kept.date, carried);
        // Word, type, kind and count survive the carrying. The examples and the previous folder
        // set above do not, so the result equals a cluster without them.
        QCOMPARE(kept.suggestion(), cluster("Invoice", "pdf", 4, {}));
        QCOMPARE(qHash(kept), qHash(CarriedSuggestion::carrying(original, carried)));

        constexpr qint64 thirtyDays = 30 * 86400;
        QVERIFY(!kept.isExpired(carried));
        QVERIFY(!kept.isExpired(carried.addSecs(thirtyDays - 3600)));
        // Distance in time counts in both directions, so a date before the carried one, as after a
        // clock was set back, does not keep the suggestion for ever.
        QVERIFY(!kept.isExpired(carried.addSecs(-(thirtyDays - 3600))));
        // The limit itself is already too late: it expires at exactly thirty days, but not an hour
        // short of them.
        QVERIFY(kept.isExpired(carried.addSecs(thirtyDays)));
        QVERIFY(kept.isExpired(carried.addSecs(-thirtyDays)));
    }
};

ZIRU_TEST_MAIN(tst_RuleSuggestions)
#include "tst_RuleSuggestions.moc"
