/*
 * Tests how a rule draft is checked, edited and converted, and how a selection moves through a
 * list of rule ids. Most tests come in pairs: a _data slot fills a table, and the slot of the same
 * name runs once for each row and fetches the columns by name. Drafts are followed in both
 * directions, from a stored rule or a suggestion into the editor's form and back to a rule. Checks
 * that depend on folders share one fixed set of paths, and no test leaves state behind for
 * another.
 */
#include "TestEnvironment.h"

#include "RuleDraft.h"
#include "fs/TidyLocations.h"
#include "suggest/RuleSuggestion.h"

#include <QtTest>

namespace {

using Issue = RuleDraft::Issue;
using TokenKind = RuleDraft::TokenKind;
using OptionalId = std::optional<QUuid>;

// Fixed paths instead of the real home folder, so that rows such as "~/Archive" and
// "/home/me/../x" give the same result for whoever runs the tests.
TidyLocations locations()
{
    return TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru"));
}

// Comparing text instead of enum values makes a failed row readable. The list keeps its order, so
// the tests also pin the order in which issues are reported.
QStringList names(const QList<Issue> &issues)
{
    QStringList texts;
    for (const Issue issue : issues)
        texts.append(toString(issue));
    return texts;
}

// A draft that passes every test; each row spoils what it shows.
RuleDraft validMoveDraft()
{
    RuleDraft draft;
    // Goes through setName because that also fills the folder while the folder follows the name.
    // Assigning the name field directly would leave the draft without a valid folder.
    draft.setName(QStringLiteral("Documents"));
    draft.extensions = {QStringLiteral("pdf")};
    return draft;
}

// The ids are new on each call, so tests name them by index and compare against list.at(index),
// not against fixed values.
QList<QUuid> ids(int count)
{
    QList<QUuid> list;
    for (int i = 0; i < count; ++i)
        list.append(QUuid::createUuid());
    return list;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs issues() with issues_data() by
// name alone. Renaming one of a pair without the other breaks the link, and the QFETCH calls then
// find no data.
class TestRuleDraft : public QObject
{
    Q_OBJECT

private slots:
    // The expected lists follow the order of the report: name, then what to match, then age, then
    // folder. The comparison is exact, so a new issue or a changed order must be carried into
    // these rows.
    void issues_data()
    {
        QTest::addColumn<RuleDraft>("draft");
        QTest::addColumn<QStringList>("expected");

        // With no name set, no folder has followed from it either, so the folder is reported along
        // with the two other gaps.
        QTest::addRow("fresh draft: name, nothing to match, folder")
            << RuleDraft() << QStringList{"nameMissing", "nothingToMatch", "folderInvalid"};
        QTest::addRow("valid move draft") << validMoveDraft() << QStringList{};

        RuleDraft blankName = validMoveDraft();
        // Set directly, not with setName, which would rewrite the folder too. The folder stays
        // "Documents", so the name is the only thing wrong.
        blankName.name = QStringLiteral(" \n\t ");
        QTest::addRow("name of white space and a line break") << blankName << QStringList{"nameMissing"};

        RuleDraft onlyPrefix = validMoveDraft();
        // Either list alone gives the rule something to match. The issue appears only once both
        // are empty, as in the row after this one.
        onlyPrefix.extensions.clear();
        onlyPrefix.namePrefixes = {QStringLiteral("Invoice")};
        QTest::addRow("a name start alone is enough") << onlyPrefix << QStringList{};

        RuleDraft nothing = validMoveDraft();
        nothing.extensions.clear();
        QTest::addRow("neither types nor starts") << nothing << QStringList{"nothingToMatch"};

        // Starts from a valid draft, so the age is the only possible cause of an issue in the rows
        // that use it unchanged.
        const auto aged = [](const QString &text) {
            RuleDraft draft = validMoveDraft();
            draft.usesAge = true;
            draft.ageText = text;
            return draft;
        };
        // The range is 1 to 3650 with both ends included. The rows test each end and its neighbour
        // outside, 0 and 3651.
        QTest::addRow("age 1 is in range") << aged(QStringLiteral("1")) << QStringList{};
        QTest::addRow("age 3650 is in range") << aged(QStringLiteral("3650")) << QStringList{};
        QTest::addRow("age 0") << aged(QStringLiteral("0")) << QStringList{"ageOutOfRange"};
        QTest::addRow("age 3651") << aged(QStringLiteral("3651")) << QStringList{"ageOutOfRange"};
        QTest::addRow("age -5") << aged(QStringLiteral("-5")) << QStringList{"ageOutOfRange"};
        // Text that is no whole number gets the same issue as a number out of range; there is no
        // separate issue for bad input.
        QTest::addRow("age text no number") << aged(QStringLiteral("30 days")) << QStringList{"ageOutOfRange"};
        QTest::addRow("age text empty") << aged(QString()) << QStringList{"ageOutOfRange"};

        RuleDraft unusedAge = validMoveDraft();
        // usesAge is still false here, so leftover text in the age field must not block saving.
        unusedAge.ageText = QStringLiteral("soon");
        QTest::addRow("age text ignored while the age is off") << unusedAge << QStringList{};

        RuleDraft trashNoAge = validMoveDraft();
        // Assigning the field skips what setAction does. setAction would turn the age on, and the
        // missing age could not be shown.
        trashNoAge.action = RuleAction::trash;
        QTest::addRow("trash without an age") << trashNoAge << QStringList{"trashNeedsAge"};

        RuleDraft trashBadAgeBadFolder = validMoveDraft();
        trashBadAgeBadFolder.action = RuleAction::trash;
        // With the age on, the complaint is about its value and no longer about its absence:
        // ageOutOfRange takes the place of trashNeedsAge.
        trashBadAgeBadFolder.usesAge = true;
        trashBadAgeBadFolder.ageText = QStringLiteral("0");
        trashBadAgeBadFolder.setFolder(QStringLiteral("a/b"));
        QTest::addRow("trash: bad age reported, folder never tested")
            << trashBadAgeBadFolder << QStringList{"ageOutOfRange"};

        RuleDraft trashBadFolder = validMoveDraft();
        // setAction also turns the age on, and the default text "14" is within range. What remains
        // is the bad folder, which does not count because trash has no target folder.
        trashBadFolder.setAction(RuleAction::trash);
        trashBadFolder.setFolder(QStringLiteral("a/b"));
        QTest::addRow("trash with an age and a bad folder") << trashBadFolder << QStringList{};

        // A bad age does not end the check. For a move, the folder is still tested and reported
        // after it.
        RuleDraft agedBadFolder = aged(QStringLiteral("x"));
        agedBadFolder.setFolder(QStringLiteral("a/b"));
        QTest::addRow("move: bad age, then bad folder")
            << agedBadFolder << QStringList{"ageOutOfRange", "folderInvalid"};

        RuleDraft slash = validMoveDraft();
        // setFolder keeps the text as typed and leaves the complaint to the check. Only folderName
        // cleans a text, and would make "a-b" of this one.
        slash.setFolder(QStringLiteral("a/b"));
        QTest::addRow("folder with a slash") << slash << QStringList{"folderInvalid"};

        RuleDraft colon = validMoveDraft();
        colon.setFolder(QStringLiteral("a:b"));
        QTest::addRow("folder with a colon") << colon << QStringList{"folderInvalid"};

        RuleDraft tilde = validMoveDraft();
        tilde.setFolder(QStringLiteral("~stuff"));
        QTest::addRow("folder starting with a tilde") << tilde << QStringList{"folderInvalid"};

        // Copied from the draft with folder "a/b", so the row can pass only if a set destination
        // keeps the sub-folder from being tested.
        RuleDraft chosenFolder = slash;
        chosenFolder.destination = QStringLiteral("~/Archive");
        QTest::addRow("a chosen folder replaces the sub-folder") << chosenFolder << QStringList{};

        RuleDraft badChosenFolder = validMoveDraft();
        // The reverse case: the sub-folder "Documents" is valid, but it does not make up for a
        // destination that is neither absolute nor under "~/".
        badChosenFolder.destination = QStringLiteral("Archive");
        QTest::addRow("a relative chosen folder") << badChosenFolder << QStringList{"folderInvalid"};

        // The folder is unset as well, yet folderInvalid is not expected, because the action is
        // trash. Setting only the action leaves the age off, hence trashNeedsAge.
        QTest::addRow("everything wrong on a trash draft")
            << RuleDraft{.action = RuleAction::trash} << QStringList{"nameMissing", "nothingToMatch", "trashNeedsAge"};
    }

    void issues()
    {
        QFETCH(RuleDraft, draft);
        QFETCH(QStringList, expected);
        QCOMPARE(names(draft.issues(locations())), expected);
        // isValid must agree with the issue list in every row, so a caller may use either one.
        QCOMPARE(draft.isValid(locations()), expected.isEmpty());
    }

    void choosingTrashTurnsTheAgeOn()
    {
        RuleDraft draft = validMoveDraft();
        // Direct assignment changes the action alone, which leaves a trash draft without an age.
        draft.action = RuleAction::trash;
        QCOMPARE(names(draft.issues(locations())), QStringList{"trashNeedsAge"});
        // The action is already trash at this point, so setAction must turn the age on even when
        // the action itself does not change.
        draft.setAction(RuleAction::trash);
        QVERIFY(draft.usesAge);
        QVERIFY(draft.isValid(locations()));
        draft.setAction(RuleAction::move);
        // Going back to move does not undo the age. The setter turns it on but does not turn it
        // off.
        QVERIFY(draft.usesAge);
    }

    void parsedAgeDays_data()
    {
        QTest::addColumn<QString>("text");
        // An empty optional means that the text is no number. It is kept apart from a number that
        // is merely out of range, such as -5.
        QTest::addColumn<std::optional<qint64>>("expected");

        QTest::addRow("padded") << QStringLiteral(" 30 ") << std::optional<qint64>(30);
        QTest::addRow("line breaks around") << QStringLiteral("\n7\n") << std::optional<qint64>(7);
        QTest::addRow("plus sign") << QStringLiteral("+12") << std::optional<qint64>(12);
        // Parsing accepts negative numbers; refusing them is left to the range check in issues().
        QTest::addRow("negative") << QStringLiteral("-5") << std::optional<qint64>(-5);
        QTest::addRow("with a unit") << QStringLiteral("30 days") << std::optional<qint64>();
        QTest::addRow("fraction") << QStringLiteral("3.5") << std::optional<qint64>();
        QTest::addRow("empty") << QString() << std::optional<qint64>();
        QTest::addRow("sign alone") << QStringLiteral("+") << std::optional<qint64>();
        QTest::addRow("two signs") << QStringLiteral("+-3") << std::optional<qint64>();
        QTest::addRow("inner space") << QStringLiteral("3 0") << std::optional<qint64>();
        // Arabic-Indic digits for 3 and 0. They are not read as 30.
        QTest::addRow("non-ASCII digits") << QStringLiteral("\u0663\u0660") << std::optional<qint64>();
        // The upper bound of qint64. The next row is one higher and must give no value, not a
        // wrapped or clamped one.
        QTest::addRow("largest 64-bit") << QStringLiteral("9223372036854775807")
                                        << std::optional<qint64>(std::numeric_limits<qint64>::max());
        QTest::addRow("overflow") << QStringLiteral("9223372036854775808") << std::optional<qint64>();
    }

    void parsedAgeDays()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, expected);
        RuleDraft draft;
        draft.ageText = text;
        QCOMPARE(draft.parsedAgeDays(), expected);
        // ageDays() folds "no number" into 0, which lies below the valid range. Parsed values pass
        // through unclamped: "-5" gives -5.
        QCOMPARE(draft.ageDays(), expected.value_or(0));
    }

    void setAgeDaysWritesTheText()
    {
        RuleDraft draft;
        // The draft holds the age as text, so the setter writes "30" and ageDays() parses it back
        // from there.
        draft.setAgeDays(30);
        QCOMPARE(draft.ageText, QStringLiteral("30"));
        QCOMPARE(draft.ageDays(), 30);
    }

    // A destination must be absolute or start with "~/", have no "." or ".." component, and be
    // neither the root, a mount folder nor a volume itself. A folder inside a volume is fine.
    void destination_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("valid");

        QTest::addRow("in the home folder by tilde") << QStringLiteral("~/Archive") << true;
        // Outer spaces are ignored by the check, which fits rule(), where they are trimmed from
        // the stored value.
        QTest::addRow("absolute, padded") << QStringLiteral("  /srv/archive ") << true;
        QTest::addRow("relative") << QStringLiteral("Archive") << false;
        QTest::addRow("root") << QStringLiteral("/") << false;
        QTest::addRow("only slashes") << QStringLiteral("///") << false;
        // Paths with "." or ".." are refused outright, even when they would resolve to an ordinary
        // folder such as /home/x.
        QTest::addRow("parent component") << QStringLiteral("/home/me/../x") << false;
        QTest::addRow("dot component") << QStringLiteral("/home/./x") << false;
        QTest::addRow("the mount folder") << QStringLiteral("/media") << false;
        QTest::addRow("the user's mount folder") << QStringLiteral("/media/me") << false;
        // Under /media the volume is the third component, after the user name, so /media/me/Backup
        // is refused and /media/me/Backup/Old is the first level allowed.
        QTest::addRow("a volume itself") << QStringLiteral("/media/me/Backup") << false;
        QTest::addRow("a folder on a volume") << QStringLiteral("/media/me/Backup/Old") << true;
        // One level deeper than /media: the volume is the fourth component, and a folder needs a
        // fifth.
        QTest::addRow("a volume under /run/media") << QStringLiteral("/run/media/me/Stick") << false;
        QTest::addRow("a folder on a /run/media volume") << QStringLiteral("/run/media/me/Stick/Photos") << true;
        // /mnt has no level for the user, so the volume is already the second component.
        QTest::addRow("a volume under /mnt") << QStringLiteral("/mnt/Backup") << false;
        QTest::addRow("a folder on a /mnt volume") << QStringLiteral("/mnt/Backup/Old") << true;
    }

    void destination()
    {
        QFETCH(QString, destination);
        QFETCH(bool, valid);
        // The sub-folder "Documents" is valid, so the destination alone decides each row.
        RuleDraft draft = validMoveDraft();
        draft.destination = destination;
        QCOMPARE(draft.isFolderValid(locations()), valid);
    }

    void tokens_data()
    {
        QTest::addColumn<TokenKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // Types are lower-cased, lose their outer dots, and empty pieces are dropped. ".PNG;jpg, ,
        // .Jpeg" splits at semicolon, commas and spaces into three tokens that count.
        QTest::addRow("file types normalised") << TokenKind::fileType << QStringLiteral(".PNG;jpg, ,  .Jpeg")
                                               << QStringList{"png", "jpg", "jpeg"};
        QTest::addRow("file types: inner dots stay") << TokenKind::fileType << QStringLiteral(".tar.gz\tjpg.")
                                                     << QStringList{"tar.gz", "jpg"};
        // A space does not separate name starts, so "Screenshot 2024 " loses only its outer space.
        // The leading dot of ".env" is part of the name and stays.
        QTest::addRow("name starts keep case and dots") << TokenKind::namePrefix
                                                        << QStringLiteral("Screenshot 2024 ,.env\n  ,")
                                                        << QStringList{"Screenshot 2024", ".env"};
        QTest::addRow("name starts: semicolon is no separator")
            << TokenKind::namePrefix << QStringLiteral("a;b") << QStringList{"a;b"};
    }

    void tokens()
    {
        QFETCH(TokenKind, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(RuleDraft::tokens(text, kind), expected);
    }

    void separators()
    {
        // The lists differ because a name start may hold spaces and semicolons, which would
        // otherwise be cut into several tokens.
        QCOMPARE(RuleDraft::separators(TokenKind::fileType), QStringLiteral(",; \n\t"));
        QCOMPARE(RuleDraft::separators(TokenKind::namePrefix), QStringLiteral(",\n"));
    }

    void addingTokensReturnsDuplicates()
    {
        RuleDraft draft;
        QCOMPARE(draft.addFileTypes(QStringLiteral(".PNG;jpg, ,  .Jpeg")), QStringList{});
        QCOMPARE(draft.extensions, (QStringList{"png", "jpg", "jpeg"}));
        // The return value holds the tokens that were not added because they were already there.
        // The size check that follows shows that the list did not grow.
        QCOMPARE(draft.addTokens(QStringLiteral("jpg"), TokenKind::fileType), QStringList{"jpg"});
        QCOMPARE(draft.extensions.size(), 3);

        RuleDraft same;
        // Duplicates inside one input count too: "png" is added first, then "PNG" is normalised to
        // "png" and returned.
        QCOMPARE(same.addFileTypes(QStringLiteral("png, PNG")), QStringList{"png"});
        QCOMPARE(same.extensions, QStringList{"png"});

        // Name starts are compared without regard to case. The first spelling stays in the list,
        // and the later one comes back as it was typed.
        QCOMPARE(draft.addNamePrefixes(QStringLiteral("IMG_,img_")), QStringList{"img_"});
        QCOMPARE(draft.namePrefixes, QStringList{"IMG_"});
        // Ignoring case must also work beyond ASCII: the two words differ only in which letters,
        // accented ones included, are capitals.
        QCOMPARE(draft.addTokens(QStringLiteral("\u00C9t\u00E9, \u00E9T\u00C9"), TokenKind::namePrefix),
                 QStringList{QStringLiteral("\u00E9T\u00C9")});
        QCOMPARE(draft.namePrefixes, (QStringList{"IMG_", QStringLiteral("\u00C9t\u00E9")}));
    }

    void folderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // The outer spaces go first, then the leading tilde, leaving "/Old:stuff". Slash and colon
        // each become a hyphen, which gives "-Old-stuff".
        QTest::addRow("slashes, colons and tildes") << QStringLiteral(" ~/Old:stuff ") << QStringLiteral("-Old-stuff");
        // The space survives because trimming comes before the tildes are removed. In the other
        // order the result would be "a".
        QTest::addRow("several tildes, inner space kept") << QStringLiteral("~~ a") << QStringLiteral(" a");
        QTest::addRow("plain") << QStringLiteral("Screenshots") << QStringLiteral("Screenshots");
        QTest::addRow("100 characters kept") << QString(100, QLatin1Char('a')) << QString(100, QLatin1Char('a'));
        QTest::addRow("101 characters cut") << QString(101, QLatin1Char('a')) << QString(100, QLatin1Char('a'));
        // Each flag is one character of four UTF-16 code units.
        const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
        // 101 flags are 404 code units. The limit of 100 counts whole characters, so 400 units
        // remain; counting units would leave 25 flags.
        QTest::addRow("characters, not code units") << flag.repeated(101) << flag.repeated(100);
    }

    void folderName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(RuleDraft::folderName(name), expected);
    }

    void folderFollowsNameUntilSet()
    {
        RuleDraft draft;
        draft.setName(QStringLiteral("Screenshots"));
        QCOMPARE(draft.folder, QStringLiteral("Screenshots"));
        // An explicit folder ends the link to the name for good here, so the rename that follows
        // must not overwrite "Shots".
        draft.setFolder(QStringLiteral("Shots"));
        QVERIFY(!draft.folderFollowsName);
        draft.setName(QStringLiteral("Captures"));
        QCOMPARE(draft.folder, QStringLiteral("Shots"));
    }

    // Other tests build on these defaults, for example on "14" being a valid age as soon as the
    // age is turned on.
    void newDraft()
    {
        const RuleDraft draft;
        QVERIFY(!draft.id.isNull());
        QVERIFY(draft.id != RuleDraft().id);
        QCOMPARE(draft.ageText, QStringLiteral("14"));
        QVERIFY(draft.isNew && draft.folderFollowsName && draft.enabled && !draft.usesAge);
        QVERIFY(draft.action == RuleAction::move);
        QVERIFY(draft.match == RuleMatch::all);
        QVERIFY(!draft.placeAboveFolder);
    }

    void fromRule_data()
    {
        QTest::addColumn<int>("minAgeDays");
        QTest::addColumn<bool>("usesAge");
        QTest::addColumn<QString>("ageText");

        QTest::addRow("with an age") << 30 << true << QStringLiteral("30");
        // A rule stores "no age" as 0. The draft turns that into an age that is off, with the
        // default text ready, instead of showing an invalid 0.
        QTest::addRow("without an age") << 0 << false << QStringLiteral("14");
    }

    void fromRule()
    {
        QFETCH(int, minAgeDays);
        QFETCH(bool, usesAge);
        QFETCH(QString, ageText);
        // Enabled and match differ from a new draft's defaults, so a field that fromRule forgets
        // to copy shows up.
        const Rule rule{.name = QStringLiteral("Old installers"),
                        .extensions = {QStringLiteral("dmg")},
                        .namePrefixes = {QStringLiteral("Setup")},
                        .folder = QStringLiteral("Installers"),
                        .enabled = false,
                        .destination = QStringLiteral("~/Archive"),
                        .minAgeDays = minAgeDays,
                        .action = RuleAction::move,
                        .match = RuleMatch::any};
        const RuleDraft draft = RuleDraft::fromRule(rule);
        QCOMPARE(draft.id, rule.id);
        QCOMPARE(draft.name, rule.name);
        QCOMPARE(draft.extensions, rule.extensions);
        QCOMPARE(draft.namePrefixes, rule.namePrefixes);
        QCOMPARE(draft.folder, rule.folder);
        QCOMPARE(draft.destination, rule.destination);
        QVERIFY(draft.match == RuleMatch::any);
        // A stored rule already has its folder, so the link to the name is off and renaming the
        // rule leaves the folder alone.
        QVERIFY(!draft.enabled && !draft.isNew && !draft.folderFollowsName);
        QCOMPARE(draft.usesAge, usesAge);
        QCOMPARE(draft.ageText, ageText);
        // Round trip: an untouched draft builds the same rule.
        QCOMPARE(draft.rule(rule), rule);
        QVERIFY(draft.matchesRule(rule));
    }

    void fromSuggestion_data()
    {
        QTest::addColumn<RuleSuggestion>("suggestion");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("namePrefixes");
        QTest::addColumn<std::optional<QString>>("placeAboveFolder");

        QTest::addRow("file type")
            << RuleSuggestion{.kind = RuleSuggestion::Kind::fileType,
                              .fileExtension = QStringLiteral("pdf"),
                              .word = {},
                              .fileCount = 3,
                              .examples = {},
                              .previousFolder = std::nullopt}
            << QStringLiteral("PDF") << QStringList{} << std::optional<QString>();
        const RuleSuggestion cluster{.kind = RuleSuggestion::Kind::nameCluster,
                                     .fileExtension = QStringLiteral("pdf"),
                                     .word = QStringLiteral("Invoice"),
                                     .fileCount = 2,
                                     .examples = {},
                                     .previousFolder = QStringLiteral("Documents")};
        // The expected name comes from ruleName(), so this row checks that the draft takes it
        // over, not its wording. The previous folder becomes placeAboveFolder.
        QTest::addRow("name cluster from an undone move")
            << cluster << cluster.ruleName() << QStringList{"Invoice"} << std::optional<QString>("Documents");
    }

    void fromSuggestion()
    {
        QFETCH(RuleSuggestion, suggestion);
        QFETCH(QString, name);
        QFETCH(QStringList, namePrefixes);
        QFETCH(std::optional<QString>, placeAboveFolder);
        const RuleDraft draft = RuleDraft::fromSuggestion(suggestion);
        QCOMPARE(draft.name, name);
        // The folder is the cleaned form of the name, because a suggested name may hold characters
        // that a folder may not.
        QCOMPARE(draft.folder, RuleDraft::folderName(name));
        QCOMPARE(draft.extensions, QStringList{"pdf"});
        QCOMPARE(draft.namePrefixes, namePrefixes);
        QCOMPARE(draft.placeAboveFolder, placeAboveFolder);
        QVERIFY(draft.match == RuleMatch::all);
        QVERIFY(draft.isNew && draft.folderFollowsName && !draft.usesAge);
        // A suggestion must be usable without any edit.
        QVERIFY(draft.isValid(locations()));
    }

    void ruleKeepsStoredValues()
    {
        // The two unrecognized values have no counterpart set in the draft. They can survive
        // editing only if rule() starts from the stored rule.
        const Rule stored{.name = QStringLiteral("Odd"),
                          .extensions = {QStringLiteral("pdf")},
                          .folder = QStringLiteral("Odd"),
                          .unrecognizedAction = QStringLiteral("archive"),
                          .unrecognizedMatch = QStringLiteral("none")};
        RuleDraft draft = RuleDraft::fromRule(stored);
        // The draft is filled with padded texts on purpose: rule() has to trim the name, folder,
        // destination and age before they are stored.
        draft.setName(QStringLiteral("  Renamed \n"));
        draft.setFolder(QStringLiteral("  Papers  "));
        draft.destination = QStringLiteral(" ~/Archive ");
        draft.usesAge = true;
        draft.ageText = QStringLiteral(" 30 ");
        const Rule built = draft.rule(stored);
        QCOMPARE(built.id, stored.id);
        QCOMPARE(built.unrecognizedAction, stored.unrecognizedAction);
        QCOMPARE(built.unrecognizedMatch, stored.unrecognizedMatch);
        QCOMPARE(built.name, QStringLiteral("Renamed"));
        QCOMPARE(built.folder, QStringLiteral("Papers"));
        QCOMPARE(built.destination, QStringLiteral("~/Archive"));
        QCOMPARE(built.minAgeDays, 30);

        // Without a stored rule as its base, the result takes the id from the draft and carries no
        // unrecognized values.
        const Rule fresh = RuleDraft(draft).rule();
        QCOMPARE(fresh.id, draft.id);
        QVERIFY(!fresh.hasUnrecognizedValues());
        // The age text still reads " 30 ", but an age that is off must be written as 0.
        draft.usesAge = false;
        QCOMPARE(draft.rule().minAgeDays, 0);
    }

    void matchesRule_data()
    {
        QTest::addColumn<RuleDraft>("draft");
        QTest::addColumn<bool>("matches");

        const Rule stored{.name = QStringLiteral("PDFs"),
                          .extensions = {QStringLiteral("pdf")},
                          .folder = QStringLiteral("PDFs"),
                          .minAgeDays = 7};
        const RuleDraft same = RuleDraft::fromRule(stored);
        QTest::addRow("unchanged") << same << true;
        RuleDraft renamed = same;
        renamed.setName(QStringLiteral("Other"));
        renamed.setFolder(QStringLiteral("Other"));
        renamed.destination = QStringLiteral("/srv");
        renamed.enabled = false;
        // These fields do not affect which files match or what kind of action follows, so changing
        // all four still counts as a match.
        QTest::addRow("name, folder, destination, enabled play no part") << renamed << true;
        RuleDraft moreTypes = same;
        moreTypes.extensions.append(QStringLiteral("txt"));
        QTest::addRow("other types") << moreTypes << false;
        RuleDraft otherAge = same;
        otherAge.ageText = QStringLiteral("8");
        QTest::addRow("other age") << otherAge << false;
        RuleDraft ageOff = same;
        // An age that is off compares as no age, which differs from the stored 7 although the text
        // still says "7".
        ageOff.usesAge = false;
        QTest::addRow("age turned off") << ageOff << false;
        RuleDraft notANumber = same;
        // Unreadable text must not be taken for the stored age, nor for an unchanged field.
        notANumber.ageText = QStringLiteral("seven");
        QTest::addRow("age text no number") << notANumber << false;
        RuleDraft otherMatch = same;
        otherMatch.match = RuleMatch::any;
        QTest::addRow("other match") << otherMatch << false;
        RuleDraft otherAction = same;
        otherAction.action = RuleAction::trash;
        QTest::addRow("other action") << otherAction << false;
    }

    void matchesRule()
    {
        QFETCH(RuleDraft, draft);
        QFETCH(bool, matches);
        // Repeats the rule from matchesRule_data, where the row drafts are made. The two must be
        // changed together, or the "unchanged" row fails.
        const Rule stored{.name = QStringLiteral("PDFs"),
                          .extensions = {QStringLiteral("pdf")},
                          .folder = QStringLiteral("PDFs"),
                          .minAgeDays = 7};
        QCOMPARE(draft.matchesRule(stored), matches);
    }

    void screenshotPrefix()
    {
        RuleDraft draft;
        draft.namePrefixes = {QStringLiteral("Invoice")};
        QVERIFY(!draft.hasScreenshotPrefix());
        // Name starts alone are not enough; this turns true only when a file type is present as
        // well, as the last check shows.
        QVERIFY(!draft.hasTypesAndPrefixes());
        draft.namePrefixes.append(QStringLiteral("Screenshot"));
        QVERIFY(draft.hasScreenshotPrefix());
        draft.extensions = {QStringLiteral("png")};
        QVERIFY(draft.hasTypesAndPrefixes());
    }

    void step_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected"); // index; -1 nothing, -2 an id not shown
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected"); // index; -1 none

        QTest::addRow("no rules") << 0 << -1 << 1 << -1;
        // Without a selection, the direction picks the end to start from: up gives the last rule,
        // down the first.
        QTest::addRow("nothing selected, up: last") << 3 << -1 << -1 << 2;
        QTest::addRow("nothing selected, down: first") << 3 << -1 << 1 << 0;
        // An id that is not in the list behaves like no selection at all.
        QTest::addRow("unknown selection, up: last") << 3 << -2 << -1 << 2;
        QTest::addRow("down from the middle") << 3 << 1 << 1 << 2;
        QTest::addRow("down from the last stays") << 3 << 2 << 1 << 2;
        QTest::addRow("up from the first stays") << 3 << 0 << -1 << 0;
        // The target is 1 - 10 = -9, which is clamped to 0. Stepping never wraps round to the
        // other end.
        QTest::addRow("far jump clamped") << 3 << 1 << -10 << 0;
    }

    void step()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, offset);
        QFETCH(int, expected);
        const QList<QUuid> list = ids(count);
        // Turns the row's code into an id: an index takes it from the list, -2 makes a new one
        // that the list does not hold, and -1 leaves it empty.
        const OptionalId selection = selected >= 0 ? OptionalId(list.at(selected))
                                     : selected == -2 ? OptionalId(QUuid::createUuid())
                                                      : OptionalId();
        QCOMPARE(RuleSelection::step(selection, list, offset), expected >= 0 ? OptionalId(list.at(expected)) : OptionalId());
    }

    void resolve()
    {
        const QList<QUuid> list = ids(2);
        QCOMPARE(RuleSelection::resolve(list.at(1), list), OptionalId(list.at(1)));
        // An id that has left the list resolves to nothing; no neighbour is chosen in its place.
        QCOMPARE(RuleSelection::resolve(QUuid::createUuid(), list), OptionalId());
        QCOMPARE(RuleSelection::resolve(std::nullopt, list), OptionalId());
    }

    void afterRemoval_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected"); // -1 nothing
        QTest::addColumn<int>("removed");  // -1 an id not shown
        QTest::addColumn<int>("expected"); // index in the list before removal; -1 none

        // The rule after the removed one is preferred. Index 2 of three has none after it, so the
        // selection falls back to index 1.
        QTest::addRow("selected last of three: new last") << 3 << 2 << 2 << 1;
        QTest::addRow("selected middle: the next one") << 3 << 1 << 1 << 2;
        QTest::addRow("the only rule: nothing") << 1 << 0 << 0 << -1;
        // Removing a rule that is not selected must not move the selection.
        QTest::addRow("another rule removed: unchanged") << 3 << 0 << 2 << 0;
        QTest::addRow("nothing selected stays nothing") << 3 << -1 << 1 << -1;
    }

    void afterRemoval()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, removed);
        QFETCH(int, expected);
        // The list is passed as it was before the removal, since the place of the removed id is
        // needed to find its neighbour.
        const QList<QUuid> list = ids(count);
        const OptionalId selection = selected >= 0 ? OptionalId(list.at(selected)) : OptionalId();
        QCOMPARE(RuleSelection::afterRemoval(selection, list, list.at(removed)),
                 expected >= 0 ? OptionalId(list.at(expected)) : OptionalId());
    }

    void afterRemovalOfAnIdNotShown()
    {
        const QList<QUuid> list = ids(2);
        const QUuid gone = QUuid::createUuid();
        // The id is both selected and removed, but has no place in the list and so no neighbour.
        // The selection comes back unchanged.
        QCOMPARE(RuleSelection::afterRemoval(gone, list, gone), OptionalId(gone));
    }
};

// The test class is defined in a .cpp file, so its moc output has to be included after it, or the
// meta-object code would be missing at link time.
ZIRU_TEST_MAIN(TestRuleDraft)
#include "tst_RuleDraft.moc"
