/*
 * Checks Rule from stored JSON to decisions about files: reading and writing, equality and
 * hashing, name and age matching, resolving a destination, choosing a category and splitting typed
 * text. Qt Test pairs a slot with the one of the same name ending in _data, which fills a table;
 * the test slot then runs once per row and fetches the cells by column name. Rules come either
 * from JSON text through parse() and Rule::fromJson(), or directly from makeRule() and designated
 * initializers. Comparisons of whole rules go through Rule's own equality, and toString() supplies
 * the text printed when they fail.
 */
#include "TestEnvironment.h"

#include "fs/TidyLocations.h"
#include "rules/Rule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Table columns pass through Qt's meta-type system. These declarations have to stand outside any
// namespace and before the types are first used as a column.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(RuleAction)
Q_DECLARE_METATYPE(RuleMatch)
Q_DECLARE_METATYPE(std::optional<ScreenCapture>)
Q_DECLARE_METATYPE(std::optional<QString>)

char *toString(const Rule &rule)
{
    // QCOMPARE finds this overload by argument-dependent lookup, since it shares Rule's namespace,
    // and prints its result on a mismatch.
    QJsonObject object = rule.toJson();
    // An unknown action is written under the same "action" key as a known one, so the JSON alone
    // can look the same for two unequal rules. The extra key makes that difference visible in the
    // failure message.
    object.insert(QStringLiteral("(unrecognized)"), rule.hasUnrecognizedValues());
    // Qt Test releases the returned text with delete[], and the byte array is a temporary, so the
    // characters must be copied with qstrdup.
    return qstrdup(QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
}

namespace {

// Turns a JSON fragment of any kind into a value, so tests can hand fromJson() a bare null, number
// or string as well as an object.
QJsonValue parse(const QByteArray &json)
{
    // QJsonDocument accepts only an object or array at the top level; wrapping "3" as "[3]" gets
    // it past the parser.
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]");
    // Malformed text gives a null document and so an empty array, and at(0) then returns an
    // undefined value instead of failing here.
    return document.array().at(0);
}

// Fields not named here keep Rule's defaults. The match defaults to all even when both lists are
// filled, whereas fromJson() chooses any in that case if the key is missing, so rows that need any
// must say so.
Rule makeRule(const QStringList &types, const QStringList &starts, RuleMatch match = RuleMatch::all)
{
    return Rule{.name = QStringLiteral("Test"), .extensions = types, .namePrefixes = starts, .match = match};
}

// The same visible word in two encodings: composed, with é as one code point (6 UTF-16 units), and
// decomposed, with e followed by a combining accent (8 units). A plain comparison of code units
// would call them different.
const QString nfcResume = QStringLiteral("r\u00E9sum\u00E9");
const QString nfdResume = QStringLiteral("re\u0301sume\u0301");

} // namespace

// Holds no member variables, so no test depends on what another one left behind.
class TestRule : public QObject
{
    Q_OBJECT

private slots:
    // These strings are the ones toJson() writes, so changing one would make rules already stored
    // read as unrecognized. Parsing is exact about case: "Trash" gives no value rather than trash.
    void rawValues()
    {
        QCOMPARE(toString(RuleAction::move), QStringLiteral("move"));
        QCOMPARE(toString(RuleAction::trash), QStringLiteral("trash"));
        QVERIFY(enumFromString<RuleAction>(QStringLiteral("trash")) == RuleAction::trash);
        QCOMPARE(enumFromString<RuleAction>(QStringLiteral("Trash")), std::nullopt);
        QCOMPARE(toString(RuleMatch::any), QStringLiteral("any"));
        QVERIFY(enumFromString<RuleMatch>(QStringLiteral("all")) == RuleMatch::all);
        QCOMPARE(enumFromString<RuleMatch>(QStringLiteral("ALL")), std::nullopt);
    }

    // An expected rule names only the fields that differ from the defaults. Designated
    // initializers must follow the order in which Rule declares its fields. The id is left out
    // because fromJson() makes a fresh one when the key is missing; the test fills it in
    // afterwards.
    void fromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Rule>("expected");

        QTest::addRow("only a name: every other key defaulted")
            << QByteArray(R"({"name": "Only"})") << Rule{.name = QStringLiteral("Only")};
        // List entries are stored exactly as written, including the repeated "pdf", the upper-case
        // and dotted forms and the empty string. Empty entries are dropped later, by
        // effectiveExtensions() and effectivePrefixes().
        QTest::addRow("every key")
            << QByteArray(R"({"name": "Bills", "extensions": ["pdf", "PDF", ".pdf", "", "pdf"],
                             "namePrefixes": ["Invoice"], "folder": "Bills", "enabled": false,
                             "destination": "~/Archive", "minAgeDays": 14, "action": "trash", "match": "any"})")
            << Rule{.name = QStringLiteral("Bills"),
                    .extensions = {QStringLiteral("pdf"), QStringLiteral("PDF"), QStringLiteral(".pdf"), QString(),
                                   QStringLiteral("pdf")},
                    .namePrefixes = {QStringLiteral("Invoice")},
                    .folder = QStringLiteral("Bills"),
                    .enabled = false,
                    .destination = QStringLiteral("~/Archive"),
                    .minAgeDays = 14,
                    .action = RuleAction::trash,
                    .match = RuleMatch::any};
        // The unknown text is kept beside the fallback action so it can be written back unchanged.
        // While it is set the rule matches nothing, so the fallback to move doesn't move files.
        QTest::addRow("unknown action kept, action move")
            << QByteArray(R"({"extensions": ["pdf"], "action": "archive"})")
            << Rule{.extensions = {QStringLiteral("pdf")}, .unrecognizedAction = QStringLiteral("archive")};
        QTest::addRow("action compared case-sensitively")
            << QByteArray(R"({"action": "Trash"})") << Rule{.unrecognizedAction = QStringLiteral("Trash")};
        // A match that is present but unknown falls back to all, even though both lists are
        // filled. The next row has filled lists too but no match key, and gets any.
        QTest::addRow("unknown match kept, match all")
            << QByteArray(R"({"extensions": ["pdf"], "namePrefixes": ["a"], "match": "none"})")
            << Rule{.extensions = {QStringLiteral("pdf")},
                    .namePrefixes = {QStringLiteral("a")},
                    .match = RuleMatch::all,
                    .unrecognizedMatch = QStringLiteral("none")};
        QTest::addRow("no match with types and starts: any")
            << QByteArray(R"({"extensions": ["pdf"], "namePrefixes": ["Invoice"]})")
            << Rule{.extensions = {QStringLiteral("pdf")},
                    .namePrefixes = {QStringLiteral("Invoice")},
                    .match = RuleMatch::any};
        // An empty start doesn't count as a filled list when the missing match is derived, so only
        // the types remain and the result is all.
        QTest::addRow("no match with only an empty start: all")
            << QByteArray(R"({"extensions": ["pdf"], "namePrefixes": [""]})")
            << Rule{.extensions = {QStringLiteral("pdf")}, .namePrefixes = {QString()}, .match = RuleMatch::all};
        // A number isn't an unknown word: nothing is kept in unrecognizedMatch, and the value is
        // derived from the two filled lists as if the key were absent.
        QTest::addRow("match of another type: as if missing")
            << QByteArray(R"({"extensions": ["pdf"], "namePrefixes": ["Invoice"], "match": 1})")
            << Rule{.extensions = {QStringLiteral("pdf")},
                    .namePrefixes = {QStringLiteral("Invoice")},
                    .match = RuleMatch::any};
        // One bad value costs only its own key; the rule as a whole is still read.
        QTest::addRow("mistyped keys defaulted one by one")
            << QByteArray(R"({"name": 5, "extensions": "pdf", "namePrefixes": {"a": "b"}, "folder": ["x"],
                             "enabled": "no", "destination": false, "minAgeDays": "3", "action": 1})")
            << Rule{};
        QTest::addRow("nulls defaulted")
            << QByteArray(R"({"name": null, "extensions": null, "enabled": null, "minAgeDays": null,
                             "action": null, "match": null})")
            << Rule{};
        // A list is taken whole or not at all. The 3 discards "pdf" and "txt" too, leaving an
        // empty list instead of a shortened one.
        QTest::addRow("array with a number among strings: empty list")
            << QByteArray(R"({"extensions": ["pdf", 3, "txt"], "namePrefixes": ["a", null]})") << Rule{};
        // A fraction is refused, not rounded: 2.5 gives 0 rather than 2, while 3.0 in the next row
        // is a whole number and gives 3.
        QTest::addRow("age with a fraction: 0") << QByteArray(R"({"minAgeDays": 2.5})") << Rule{};
        QTest::addRow("age written as a whole float") << QByteArray(R"({"minAgeDays": 3.0})") << Rule{.minAgeDays = 3};
        QTest::addRow("negative age kept") << QByteArray(R"({"minAgeDays": -2})") << Rule{.minAgeDays = -2};
        // 1e12 is above the largest 32-bit int, 2147483647, and must become the default instead of
        // a wrapped or clamped age.
        QTest::addRow("age beyond an int: 0") << QByteArray(R"({"minAgeDays": 1e12})") << Rule{};
    }

    void fromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(Rule, expected);

        const std::optional<Rule> rule = Rule::fromJson(parse(json));
        QVERIFY(rule);
        // The id may be random, so it is checked for null on its own and then copied into the
        // expected rule. The comparison below then covers all the other fields.
        QVERIFY(!rule->id.isNull());
        expected.id = rule->id;
        QCOMPARE(*rule, expected);
    }

    // A rule without types or starts takes no file, even one with both the name and the kind of a
    // screenshot. Otherwise a rule read from incomplete JSON could act on every file.
    void onlyNameMatchesNothing()
    {
        const auto rule = Rule::fromJson(parse(R"({"name": "x"})"));
        QVERIFY(rule);
        QVERIFY(!rule->matches(QStringLiteral("a.pdf")));
        QVERIFY(!rule->matches(QStringLiteral("Screenshot 2024-05-01 at 10.00.00.png"), ScreenCapture::screenshot));
    }

    void notAnObjectFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("null") << QByteArray("null");
        QTest::addRow("number") << QByteArray("3");
        QTest::addRow("string") << QByteArray(R"("rule")");
        // parse() removes only the array it added itself, so fromJson() still receives an array
        // here and must not reach into it for the object.
        QTest::addRow("array") << QByteArray(R"([{"name": "x"}])");
    }

    void notAnObjectFails()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(Rule::fromJson(parse(json)), std::nullopt);
    }

    // Only the hyphenated form without braces is kept, in either case. QUuid's own parser also
    // accepts braces, so fromJson() has to be stricter than that parser.
    void id_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("kept");
        QTest::addRow("upper case") << QByteArray(R"({"id": "0F8E2A36-1C7B-4A8E-9D2B-5B7E1C3A9F10"})") << true;
        QTest::addRow("lower case") << QByteArray(R"({"id": "0f8e2a36-1c7b-4a8e-9d2b-5b7e1c3a9f10"})") << true;
        QTest::addRow("braces") << QByteArray(R"({"id": "{0F8E2A36-1C7B-4A8E-9D2B-5B7E1C3A9F10}"})") << false;
        QTest::addRow("no hyphens") << QByteArray(R"({"id": "0F8E2A361C7B4A8E9D2B5B7E1C3A9F10"})") << false;
        QTest::addRow("not hexadecimal") << QByteArray(R"({"id": "ZF8E2A36-1C7B-4A8E-9D2B-5B7E1C3A9F10"})")
                                         << false;
        QTest::addRow("number") << QByteArray(R"({"id": 12})") << false;
        QTest::addRow("missing") << QByteArray("{}") << false;
    }

    void id()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, kept);
        const QUuid stored(QStringLiteral("0F8E2A36-1C7B-4A8E-9D2B-5B7E1C3A9F10"));

        // Reading the same text twice tells a stored id from a generated one: a kept id is equal
        // both times, a generated one differs.
        const auto first = Rule::fromJson(parse(json));
        const auto second = Rule::fromJson(parse(json));
        QVERIFY(first && second);
        QVERIFY(!first->id.isNull());
        // QUuid compares values, not text, so the lower-case row equals the upper-case constant.
        QCOMPARE(first->id == stored, kept);
        // A fresh id each time it is missing, so two such rules never share one.
        QCOMPARE(first->id == second->id, kept);
    }

    // Defaults are written out too, never left off. The exact count means that a key added to
    // toJson() must also be added here.
    void writesAllTenKeys()
    {
        const Rule rule{.id = QUuid(QStringLiteral("0f8e2a36-1c7b-4a8e-9d2b-5b7e1c3a9f10"))};
        const QJsonObject json = rule.toJson();
        QCOMPARE(json.size(), 10);
        // The id goes in as lower case and must come out as upper case without braces, unlike the
        // text QUuid::toString() gives by default.
        QCOMPARE(json.value(QLatin1String("id")).toString(), QStringLiteral("0F8E2A36-1C7B-4A8E-9D2B-5B7E1C3A9F10"));
        QCOMPARE(json.value(QLatin1String("name")), QJsonValue(QString()));
        QCOMPARE(json.value(QLatin1String("extensions")), QJsonValue(QJsonArray()));
        QCOMPARE(json.value(QLatin1String("namePrefixes")), QJsonValue(QJsonArray()));
        QCOMPARE(json.value(QLatin1String("folder")), QJsonValue(QString()));
        QCOMPARE(json.value(QLatin1String("enabled")), QJsonValue(true));
        QCOMPARE(json.value(QLatin1String("destination")), QJsonValue(QString()));
        QCOMPARE(json.value(QLatin1String("minAgeDays")), QJsonValue(0));
        QCOMPARE(json.value(QLatin1String("action")), QJsonValue(QStringLiteral("move")));
        QCOMPARE(json.value(QLatin1String("match")), QJsonValue(QStringLiteral("all")));
    }

    void roundTrip_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addRow("plain") << makeRule({QStringLiteral("pdf")}, {});
        // Quotes, an accent stored as a combining mark and a character outside the 16-bit range
        // all have to survive escaping and parsing, as does the empty entry between two types.
        QTest::addRow("everything set")
            << Rule{.name = QStringLiteral("Résumés & \"CVs\""),
                    .extensions = {QStringLiteral("pdf"), QString(), QStringLiteral("PDF")},
                    .namePrefixes = {nfdResume, QStringLiteral("\U0001F4C4 cv")},
                    .folder = QStringLiteral("Jobs/Applied"),
                    .enabled = false,
                    .destination = QStringLiteral("~/Archive"),
                    .minAgeDays = 30,
                    .action = RuleAction::trash,
                    .match = RuleMatch::any};
        QTest::addRow("unknown action and match written back")
            << Rule{.extensions = {QStringLiteral("pdf")},
                    .namePrefixes = {QStringLiteral("a")},
                    .unrecognizedAction = QStringLiteral("archive"),
                    .unrecognizedMatch = QStringLiteral("none")};
        // With both lists empty a missing match would be read as all, so this rule survives only
        // if toJson() writes "any" explicitly.
        QTest::addRow("any without types or starts") << makeRule({}, {}, RuleMatch::any);
    }

    void roundTrip()
    {
        QFETCH(Rule, rule);
        const QJsonObject json = rule.toJson();
        // The kept unknown text wins over the enum value. With unrecognizedAction "archive" and
        // action move, the key must read "archive".
        QCOMPARE(json.value(QLatin1String("action")).toString(),
                 rule.unrecognizedAction.value_or(toString(rule.action)));
        QCOMPARE(json.value(QLatin1String("match")).toString(), rule.unrecognizedMatch.value_or(toString(rule.match)));

        // Goes through serialized text rather than handing the object straight back, so that
        // escaping and number formatting are covered too.
        const auto back = Rule::fromJson(QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
        QVERIFY(back);
        QCOMPARE(*back, rule);
        // Needed beside the comparison above, because Rule equality treats composed and decomposed
        // text as the same. Comparing the JSON also catches a reader that changed the encoding of
        // a name or start.
        QCOMPARE(back->toJson(), json);
    }

    // Both rules list "pdf" and are given a PDF, so the unrecognized value is the only thing that
    // can stop the match.
    void unrecognizedValuesMatchNothing()
    {
        for (const QByteArray &json : {QByteArray(R"({"extensions": ["pdf"], "action": "archive"})"),
                                      QByteArray(R"({"extensions": ["pdf"], "match": "none"})")}) {
            const auto rule = Rule::fromJson(parse(json));
            QVERIFY(rule);
            QVERIFY(rule->hasUnrecognizedValues());
            QVERIFY(!rule->matches(QStringLiteral("a.pdf")));
            // The file's date is the current time and the minimum age is 0, which an ordinary move
            // rule accepts, so the age check can't be the cause of the refusal.
            QVERIFY(!rule->matchesWithAge(QStringLiteral("a.pdf"), std::nullopt, QDateTime::currentDateTimeUtc(),
                                          QDateTime::currentDateTimeUtc()));
        }
        QVERIFY(!makeRule({QStringLiteral("pdf")}, {}).hasUnrecognizedValues());
    }

    // Only empty entries are removed. Order, case, dots and surrounding spaces stay, so " a "
    // still demands a leading space in the name.
    void effectiveLists()
    {
        const Rule rule = makeRule({QString(), QStringLiteral("PDF"), QString(), QStringLiteral(".pdf")},
                                   {QString(), QStringLiteral(" a ")});
        QCOMPARE(rule.effectiveExtensions(), (QStringList{QStringLiteral("PDF"), QStringLiteral(".pdf")}));
        QCOMPARE(rule.effectivePrefixes(), QStringList{QStringLiteral(" a ")});
    }

    // Name and starts compare by canonical equivalence, so a rule typed on one system equals the
    // same rule with decomposed accents.
    void equality()
    {
        Rule a = makeRule({QStringLiteral("pdf")}, {nfcResume});
        a.name = nfcResume;
        Rule b = a;
        b.name = nfdResume;
        b.namePrefixes = {nfdResume};
        QCOMPARE(a, b);
        // Equal rules must have equal hashes, or a QSet or QHash could hold both or miss one. The
        // hash therefore has to level out the encoding just as equality does.
        QCOMPARE(qHash(a), qHash(b));

        // Each change is applied to a fresh copy of a, so a field that equality forgets can't be
        // hidden by an earlier change.
        const auto differs = [&](auto change) {
            Rule c = a;
            change(c);
            return !(c == a);
        };
        QVERIFY(differs([](Rule &r) { r.id = QUuid::createUuid(); }));
        QVERIFY(differs([](Rule &r) { r.name = QStringLiteral("resume"); }));
        QVERIFY(differs([](Rule &r) { r.extensions.append(QStringLiteral("txt")); }));
        // Types compare with their case, in line with matching, where a stored "PDF" behaves
        // differently from "pdf".
        QVERIFY(differs([](Rule &r) { r.extensions = {QStringLiteral("PDF")}; }));
        QVERIFY(differs([](Rule &r) { r.namePrefixes = {}; }));
        QVERIFY(differs([](Rule &r) { r.folder = QStringLiteral("x"); }));
        QVERIFY(differs([](Rule &r) { r.enabled = false; }));
        QVERIFY(differs([](Rule &r) { r.destination = QStringLiteral("/x"); }));
        QVERIFY(differs([](Rule &r) { r.minAgeDays = 1; }));
        QVERIFY(differs([](Rule &r) { r.action = RuleAction::trash; }));
        // The optional counts as soon as it is set, even though its text is the same as the
        // current action's name.
        QVERIFY(differs([](Rule &r) { r.unrecognizedAction = QStringLiteral("move"); }));
        QVERIFY(differs([](Rule &r) { r.match = RuleMatch::any; }));
        // A set optional differs from an unset one even when the string in it is empty.
        QVERIFY(differs([](Rule &r) { r.unrecognizedMatch = QString(); }));
    }

    void matches_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<ScreenCapture>>("capture");
        QTest::addColumn<bool>("expected");

        // A cell must have exactly the column's type, so a bare std::nullopt wouldn't do. Plain
        // string literals are the exception: Qt Test stores them as QString.
        const std::optional<ScreenCapture> none;
        const Rule pdf = makeRule({QStringLiteral("pdf")}, {});
        QTest::addRow("type ignores the name's case") << pdf << "Report.PDF" << none << true;
        // Only the part after the last dot counts, here "zip".
        QTest::addRow("type is the last extension only") << pdf << "Report.pdf.zip" << none << false;
        QTest::addRow("no extension") << pdf << "pdf" << none << false;
        // A leading dot marks a hidden file and doesn't start an extension.
        QTest::addRow("hidden file has no extension") << pdf << ".pdf" << none << false;
        QTest::addRow("name from a path") << pdf << "/home/u/Downloads/a.PDF" << none << true;
        QTest::addRow("non-ASCII name, upper-case type") << pdf << QStringLiteral("Caf\u00E9 men\u00FC.PDF") << none
                                                         << true;
        QTest::addRow("last of several extensions") << makeRule({QStringLiteral("gz")}, {}) << "site.tar.gz" << none
                                                    << true;
        QTest::addRow("non-ASCII type") << makeRule({QStringLiteral("\u00E4bc")}, {}) << QStringLiteral("x.\u00C4BC")
                                        << none << true;
        // Only the file's extension is lower-cased; the stored type is compared as it is. "PDF" is
        // thus compared with "pdf" and fails, and so does ".pdf" in the next row.
        // parseExtensions() yields types that are lower case and free of outer dots.
        QTest::addRow("stored upper-case type takes nothing")
            << makeRule({QStringLiteral("PDF")}, {}) << "Report.pdf" << none << false;
        QTest::addRow("stored dotted type takes nothing")
            << makeRule({QStringLiteral(".pdf")}, {}) << "Report.pdf" << none << false;
        QTest::addRow("empty type entries ignored")
            << makeRule({QString(), QStringLiteral("pdf")}, {}) << "a.pdf" << none << true;
        // Every name begins with the empty string, so an empty start that wasn't skipped would
        // take every file.
        QTest::addRow("only empty entries take nothing") << makeRule({QString()}, {QString()}) << "a.pdf" << none
                                                         << false;
        QTest::addRow("no type and no start takes nothing") << makeRule({}, {}) << "a.pdf" << none << false;

        const Rule invoice = makeRule({}, {QStringLiteral("invoice")});
        QTest::addRow("start ignores case") << invoice << "INVOICE-2024.pdf" << none << true;
        QTest::addRow("start, any type") << invoice << "Invoice.txt" << none << true;
        QTest::addRow("start must begin the name") << invoice << "my invoice.pdf" << none << false;
        QTest::addRow("upper-case start") << makeRule({}, {QStringLiteral("INVOICE")}) << "invoice.pdf" << none << true;
        QTest::addRow("ASCII start, non-ASCII name") << invoice << QStringLiteral("Invoice M\u00E4rz.pdf") << none
                                                     << true;
        // Accents are significant: levelling the encoding must not go so far as to strip them.
        QTest::addRow("non-ASCII start, ASCII name") << makeRule({}, {nfcResume}) << "resume.pdf" << none << false;
        QTest::addRow("decomposed name, composed start") << makeRule({}, {nfcResume}) << (nfdResume + ".pdf") << none
                                                         << true;
        QTest::addRow("composed name, decomposed start") << makeRule({}, {nfdResume}) << (nfcResume + ".pdf") << none
                                                         << true;
        // Case and encoding have to be levelled together: the start is upper case and decomposed,
        // the name lower case and composed.
        QTest::addRow("upper-case decomposed start")
            << makeRule({}, {QStringLiteral("RE\u0301SUME\u0301")}) << (nfcResume + ".pdf") << none << true;
        // By code units the decomposed name does begin with "re", but the accent that follows
        // belongs to that e. A start may end only at the border of a whole character, so "re"
        // doesn't match "ré".
        QTest::addRow("start ends inside a character") << makeRule({}, {QStringLiteral("re")})
                                                       << (nfdResume + ".pdf") << none << false;
        QTest::addRow("emoji start") << makeRule({}, {QStringLiteral("\U0001F4C4")})
                                     << QStringLiteral("\U0001F4C4 notes.txt") << none << true;

        // A start that is itself a capture name stands for the kind of file, not just for its
        // letters. It takes captures named in other languages and files whose kind is passed in,
        // whatever they are called.
        const Rule screenshot = makeRule({}, {QStringLiteral("Screenshot")});
        QTest::addRow("capture named in another language")
            << screenshot << "Bildschirmfoto 2024-05-01 um 10.00.00.png" << none << true;
        // The localized name alone isn't enough; the extension must suit a capture as well.
        QTest::addRow("capture language name on a text file")
            << screenshot << "Bildschirmfoto 2024-05-01 um 10.00.00.txt" << none << false;
        QTest::addRow("file given the screenshot kind") << screenshot << "IMG_1234.png"
                                                        << std::optional(ScreenCapture::screenshot) << true;
        // The kinds are kept apart, so a start for screenshots leaves recordings alone.
        QTest::addRow("recording is not a screenshot") << screenshot << "clip.mov"
                                                       << std::optional(ScreenCapture::recording) << false;
        QTest::addRow("screen recording start takes recordings")
            << makeRule({}, {QStringLiteral("Screen Recording")}) << "clip.mov"
            << std::optional(ScreenCapture::recording) << true;
        QTest::addRow("screen recording named in another language")
            << makeRule({}, {QStringLiteral("Screen Recording")})
            << QStringLiteral("Bildschirmaufnahme 2024-05-01 um 10.00.00.mov") << none << true;
        QTest::addRow("start that is not a capture start ignores the kind")
            << invoice << "IMG_1234.png" << std::optional(ScreenCapture::screenshot) << false;
        // Only the exact capture name has the special meaning. "Screenshots" is compared letter by
        // letter, and "IMG_1234.png" doesn't begin with it.
        QTest::addRow("capture start with a suffix is a plain start")
            << makeRule({}, {QStringLiteral("Screenshots")}) << "IMG_1234.png"
            << std::optional(ScreenCapture::screenshot) << false;

        // The same lists under both modes: all needs the type and the start to fit, any needs just
        // one of them. "report.pdf" fits by type only, so it fails under all and passes under any.
        const Rule all = makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::all);
        const Rule any = makeRule({QStringLiteral("pdf")}, {QStringLiteral("invoice")}, RuleMatch::any);
        QTest::addRow("all: invoice pdf") << all << "Invoice-3.pdf" << none << true;
        QTest::addRow("all: other pdf") << all << "report.pdf" << none << false;
        QTest::addRow("all: invoice text") << all << "invoice.txt" << none << false;
        QTest::addRow("any: other pdf") << any << "report.pdf" << none << true;
        QTest::addRow("any: invoice text") << any << "invoice.txt" << none << true;
        QTest::addRow("any: neither") << any << "report.txt" << none << false;
    }

    void matches()
    {
        QFETCH(Rule, rule);
        QFETCH(QString, name);
        QFETCH(std::optional<ScreenCapture>, capture);
        QFETCH(bool, expected);
        QCOMPARE(rule.matches(name, capture), expected);
        // Leaving out the capture argument must mean the same as passing an empty optional.
        if (!capture)
            QCOMPARE(rule.matches(name), expected);
    }

    void matchesExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::addRow("lower") << "a.pdf" << true;
        QTest::addRow("upper") << "A.PDF" << true;
        QTest::addRow("other") << "a.txt" << false;
        // The part after the dot is empty, and the list in the test below contains an empty entry.
        // The two must not be taken for a match.
        QTest::addRow("trailing dot") << "notes." << false;
        QTest::addRow("none") << "Makefile" << false;
    }

    void matchesExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(Rule::matchesExtension(name, {QStringLiteral("pdf"), QString()}), expected);
    }

    void matchesWithAge_data()
    {
        QTest::addColumn<RuleAction>("action");
        QTest::addColumn<int>("minAgeDays");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("expected");

        // Typed as qint64 so that the products have the column's exact type; a plain 0 would be an
        // int, hence the cast in the row for a new file.
        const qint64 day = 86400;
        // Trashing demands a positive minimum age. With 0 or less the rule takes nothing, not even
        // a file 1000 days old, so a missing or mistyped age can't send files to the trash.
        QTest::addRow("trash, age 0, old file") << RuleAction::trash << 0 << 1000 * day << false;
        QTest::addRow("trash, negative age") << RuleAction::trash << -3 << 1000 * day << false;
        QTest::addRow("trash 14, 14 days and 1 s") << RuleAction::trash << 14 << 14 * day + 1 << true;
        // The limit is inclusive: 14 days are 1209600 seconds, and a file of exactly that age
        // matches.
        QTest::addRow("trash 14, exactly 14 days") << RuleAction::trash << 14 << 14 * day << true;
        QTest::addRow("trash 14, 13 days") << RuleAction::trash << 14 << 13 * day << false;
        QTest::addRow("move, age 0, new file") << RuleAction::move << 0 << qint64(0) << true;
        // A negative age places the file's date one day after now. Moving with a minimum of 0 or
        // less ignores the date, so it still matches.
        QTest::addRow("move, negative age, future date") << RuleAction::move << -1 << -day << true;
        QTest::addRow("move 1, a second short") << RuleAction::move << 1 << day - 1 << false;
        QTest::addRow("move 1, one day") << RuleAction::move << 1 << day << true;
    }

    void matchesWithAge()
    {
        QFETCH(RuleAction, action);
        QFETCH(int, minAgeDays);
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, expected);

        Rule rule = makeRule({QStringLiteral("dmg")}, {});
        rule.action = action;
        rule.minAgeDays = minAgeDays;
        // A fixed time in UTC keeps the limits exact to the second, free of the clock and of
        // daylight saving changes.
        const QDateTime now(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
        const QDateTime reference = now.addSecs(-ageSeconds);
        QCOMPARE(rule.matchesWithAge(QStringLiteral("Setup.dmg"), std::nullopt, reference, now), expected);
        // However old the file is, a name that doesn't fit the rule is refused, so age only
        // narrows the match.
        QVERIFY(!rule.matchesWithAge(QStringLiteral("Setup.zip"), std::nullopt, reference, now));
    }

    void eligibleDate()
    {
        const QDateTime reference(QDate(2024, 2, 28), QTime(23, 30), Qt::UTC);
        Rule rule = makeRule({QStringLiteral("dmg")}, {});
        // With a minimum of 0 days there is nothing to wait for, so no date is given; a negative
        // minimum is treated alike.
        QCOMPARE(rule.eligibleDate(reference), std::nullopt);
        rule.minAgeDays = -4;
        QCOMPARE(rule.eligibleDate(reference), std::nullopt);
        rule.minAgeDays = 2;
        // 2024 is a leap year: two days after 28 February pass through the 29th to 1 March, with
        // the time of day kept.
        QCOMPARE(rule.eligibleDate(reference), QDateTime(QDate(2024, 3, 1), QTime(23, 30), Qt::UTC));
    }

    void destination_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::addRow("home-relative") << "~/Archive" << std::optional(QStringLiteral("/home/tester/Archive"));
        QTest::addRow("home itself") << "~" << std::optional(QStringLiteral("/home/tester"));
        QTest::addRow("trailing slash removed") << "/Users/Shared/Inbox/"
                                                << std::optional(QStringLiteral("/Users/Shared/Inbox"));
        // The single dot is dropped and "inbox/.." cancels out, which leaves /srv/Inbox.
        QTest::addRow("dot segments removed") << "/srv/./inbox/../Inbox" << std::optional(QStringLiteral("/srv/Inbox"));
        QTest::addRow("surrounding spaces trimmed") << "  /srv/Inbox " << std::optional(QStringLiteral("/srv/Inbox"));
        // No base folder is assumed for a relative path, so it gives no destination.
        QTest::addRow("relative") << "Archive" << none;
        QTest::addRow("empty") << "" << none;
        QTest::addRow("root") << "/" << none;
        // The root is refused after the path is cleaned, so writing it with two slashes doesn't
        // get past the check.
        QTest::addRow("root written twice") << "//" << none;
        // The tilde means the home folder only when alone or followed by a slash; "~other" isn't
        // expanded.
        QTest::addRow("another user's home") << "~other/Archive" << none;
    }

    void destination()
    {
        QFETCH(QString, destination);
        QFETCH(std::optional<QString>, expected);
        Rule rule = makeRule({QStringLiteral("pdf")}, {});
        rule.destination = destination;
        // The home folder is passed in, so the results don't depend on the account that runs the
        // tests.
        const TidyLocations locations =
            TidyLocations::make(QStringLiteral("/home/tester"), QStringLiteral("/home/tester/.local/share/ziru"));
        QCOMPARE(rule.destinationURL(locations), expected);
    }

    void category_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<FileCategory>("expected");
        // Only the first type is looked at: "mov" gives videos and the "pdf" behind it has no say.
        QTest::addRow("first type decides") << QStringList{"mov", "pdf"} << QStringList{} << FileCategory::videos;
        QTest::addRow("types before starts") << QStringList{"pdf"} << QStringList{"Screenshot"}
                                             << FileCategory::documents;
        // An empty first type isn't skipped, so "pdf" is never reached and the result is other.
        // Empty starts are skipped, as the next row shows.
        QTest::addRow("empty first type") << QStringList{"", "pdf"} << QStringList{} << FileCategory::other;
        QTest::addRow("capture start after an empty one")
            << QStringList{} << QStringList{"", "Screen Shot"} << FileCategory::screenshots;
        QTest::addRow("recording start") << QStringList{} << QStringList{"Screen Recording"}
                                         << FileCategory::screenshots;
        // Looser than matching: here the start is judged as if it were a file name, so a trailing
        // " 2" still counts as a recording. In matches() a suffix turns a capture start into a
        // plain one.
        QTest::addRow("start read as a name") << QStringList{} << QStringList{"Screen Recording 2"}
                                              << FileCategory::screenshots;
        QTest::addRow("plain start") << QStringList{} << QStringList{"Invoice"} << FileCategory::other;
        QTest::addRow("nothing") << QStringList{} << QStringList{""} << FileCategory::other;
    }

    void category()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, starts);
        QFETCH(FileCategory, expected);
        QCOMPARE(makeRule(types, starts).category(), expected);
    }

    void parseExtensions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Commas, semicolons and whitespace all separate, runs of them count once, and each piece
        // loses its outer dots and is lower-cased.
        QTest::addRow("dots, case and separators") << ".PDF, .docx;  txt" << QStringList{"pdf", "docx", "txt"};
        QTest::addRow("inner dot stays") << "tar.gz" << QStringList{"tar.gz"};
        QTest::addRow("only separators") << " ,;\n\t " << QStringList{};
        // Pieces made only of dots are empty once stripped and must be dropped, not stored as
        // empty types.
        QTest::addRow("only dots") << ". .. ..." << QStringList{};
        QTest::addRow("trailing dots") << "pdf..\tJPG." << QStringList{"pdf", "jpg"};
        // Nothing is merged: "B" becomes "b" and stays as a second entry in its place.
        QTest::addRow("duplicates and order kept") << "b a B" << QStringList{"b", "a", "b"};
        QTest::addRow("non-ASCII lower-cased") << "ÆØÅ" << QStringList{"æøå"};
    }

    void parseExtensions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(Rule::parseExtensions(text), expected);
    }

    // Only splits and drops empty pieces. Dots and case stay, so ".B" and "c." come back as typed,
    // whereas parseExtensions() would give "b" and "c".
    void splitTypes()
    {
        QCOMPARE(Rule::splitTypes(QStringLiteral(",a;;.B \n\tc.")),
                 (QStringList{QStringLiteral("a"), QStringLiteral(".B"), QStringLiteral("c.")}));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, under a
// name that follows the source file's, so renaming the source means changing the include too.
ZIRU_TEST_MAIN(TestRule)
#include "tst_Rule.moc"
