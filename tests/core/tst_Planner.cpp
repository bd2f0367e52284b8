/*
 * Checks that Planner turns listed folders, rules and a fixed time into the right moves, counts
 * and wake-up dates, without touching the disk. Small builders make files, rules and planners, and
 * data slots feed rows to the test of the same name. For larger inputs the tests build the
 * expected plan from single calls to decide, which share one set of claimed paths, and compare it
 * whole with what plan returns. The last tests take DestinationClaims and SharedTexts alone,
 * against a plain set of paths and plain concatenation, and then check that plans stay readable
 * while others are made.
 */
#include "plan/DestinationClaims.h"
#include "plan/Planner.h"
#include "plan/SharedTexts.h"

#include "TestEnvironment.h"

#include "text/Text.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <ctime>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using RuleChange = std::function<void(Rule &)>;
// A test table can only hold types known to Qt's meta-type system, so the function types and enums
// used as columns are declared here. The macro specialises a Qt template and therefore has to
// stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(RuleChange)
using SetupChange = std::function<void(Planner &, QStringList &)>;
// Takes the folder list as well as the planner, because some rows change which folders are watched
// and leave the settings alone.
Q_DECLARE_METATYPE(SetupChange)
Q_DECLARE_METATYPE(RuleAction)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// The paths are plain text and need not exist. Destinations that begin with ~/ are expected below
// this home, so ~/Notes becomes /home/tester/Notes.
const QString home = u"/home/tester"_s;
const QString desktop = home + u"/Desktop"_s;
const QString downloads = home + u"/Downloads"_s;
// A watched folder outside the home folder, so that the tests do not depend on all folders sharing
// one parent.
const QString elsewhere = u"/srv/inbox"_s;

// Noon UTC, mid-month: the same month in every time zone.
const QDateTime now(QDate(2026, 11, 20), QTime(12, 0), Qt::UTC);
// Month folders follow this date and not the modification date: byDate expects 2026-11 even for a
// file modified 60 days before now, which falls in September.
const QDateTime created(QDate(2026, 11, 3), QTime(12, 0), Qt::UTC);

// In seconds, because file() and addSecs count in seconds. Ages in days are written as a product
// such as 30 * day.
constexpr qint64 day = 86400;

// Builds equal locations on each call, so a test can ask for trashFolder here and compare it with
// what a planner made by planner() used.
TidyLocations locations()
{
    return TidyLocations::make(home, home + u"/.local/share/app.larkspan.ziru"_s);
}

// The age is counted back from the fixed now, and with no added date the modification time alone
// decides how old the file is. The identity is hashed from folder and name, so files of one name
// in two folders differ. A folder ending in a slash would give a doubled slash in the path.
ScannedFile file(const QString &folder, const QString &name, qint64 secondsOld = day,
                 std::optional<ScreenCapture> screenCapture = std::nullopt)
{
    return ScannedFile{
        .url = folder + u'/' + name,
        .size = 1000,
        .modified = now.addSecs(-secondsOld),
        .added = std::nullopt,
        .created = created,
        .identity = FileIdentity{.fileID = qHash(folder + name), .size = 1000},
        .screenCapture = screenCapture,
    };
}

// Gives a folder that could be read. Tests of denied or missing folders build the FolderInventory
// themselves.
FolderInventory inventory(const QString &folder, const QList<ScannedFile> &files)
{
    return FolderInventory{.folder = folder, .access = FolderAccess::ok(), .files = files};
}

// Rules get a fresh id on each call, so two rules made from the same arguments still differ. Tests
// pass either a folder name, which lands beside the listed files, or a destination path with an
// empty folder name. Name prefixes have no parameter and are set afterwards by the test that needs
// them.
Rule rule(const QString &name, const QStringList &extensions, const QString &folder,
          RuleAction action = RuleAction::move, int minAgeDays = 0, const QString &destination = {})
{
    return Rule{
        .id = QUuid::createUuid(),
        .name = name,
        .extensions = extensions,
        .namePrefixes = {},
        .folder = folder,
        .enabled = true,
        .destination = destination,
        .minAgeDays = minAgeDays,
        .action = action,
        .unrecognizedAction = std::nullopt,
        .match = RuleMatch::all,
        .unrecognizedMatch = std::nullopt,
    };
}

// Everything except the rules keeps its factory value, including the folder for unmatched files,
// which the tests expect to be Other. A test that needs another mode or folder changes the
// returned copy.
Planner planner(const QList<Rule> &rules)
{
    TidySettings settings = TidySettings::factory(locations());
    settings.rules = rules;
    return Planner{.settings = settings, .locations = locations()};
}

// With the default rules a PDF is expected in Documents and a disk image that is not yet due for
// the Trash in Installers.
Planner defaultPlanner()
{
    return planner(Rule::defaults());
}

// Keeps the order of the moves, so comparing two of these lists also checks the order in which
// files were planned. A failed list comparison names the first differing entry, which is why tests
// compare it before the whole plan.
QStringList destinations(const PlanResult &result)
{
    QStringList paths;
    for (const PlannedMove &move : result.moves)
        paths.append(move.destination);
    return paths;
}

// Tells which files were planned when the destination does not matter. Names lose their folder, so
// files of one name in two folders look alike here.
QStringList sourceNames(const PlanResult &result)
{
    QStringList names;
    for (const PlannedMove &move : result.moves)
        names.append(Text::lastPathComponent(move.source));
    return names;
}

// What deciding file after file gives for `inventories`, as one plan.
PlanResult decidedOneByOne(const Planner &planner, const QList<FolderInventory> &inventories)
{
    PlanResult expected;
    QSet<QString> watchedPaths;
    // Filled completely before the first decision, because a file in the first folder must already
    // know that a later folder is watched. Standardising makes different spellings of one folder
    // compare equal.
    for (const FolderInventory &inventory : inventories)
        watchedPaths.insert(Text::standardized(inventory.folder));
    // Lives across all folders, so a name taken by a file from Desktop is also taken for one from
    // Downloads. Nothing in the loops below adds to it: decide itself has to record the
    // destinations it gives out.
    QSet<QString> claimed;
    for (const FolderInventory &inventory : inventories) {
        // Keyed by the folder as written, not as standardised. Inserting again under the same key
        // replaces the value, so a folder listed twice keeps its later access.
        expected.access.insert(inventory.folder, inventory.access);
        // Starts empty for each listing, so a .part file holds back only its neighbour in the same
        // folder.
        QSet<QString> partialNames;
        for (const ScannedFile &scanned : inventory.files) {
            // The match is case-sensitive, and chopping five characters removes exactly .part:
            // report.pdf.part yields report.pdf, while report.pdf.PART yields nothing.
            if (scanned.url.endsWith(u".part"_s))
                partialNames.insert(scanned.name().chopped(5));
        }
        int count = 0;
        for (const ScannedFile &scanned : inventory.files) {
            // The false says that the file was not put back by an undo, so the minimum age applies
            // to it.
            const Planner::FileDecision decision =
                planner.decide(scanned, inventory.folder, watchedPaths, now, false, claimed, partialNames);
            if (decision.kind == Planner::FileDecision::Kind::move) {
                expected.moves.append(*decision.move);
                ++count;
            }
            // Checked for moved files too, since a file can be moved now and still become due for
            // the Trash later. Keeping the smaller date makes the result independent of the order
            // of the files.
            if (decision.date && (!expected.nextEligibleDate || *decision.date < *expected.nextEligibleDate))
                expected.nextEligibleDate = decision.date;
        }
        // Written even when nothing moved, so a folder without moves has an entry of 0 instead of
        // none.
        expected.countsByFolder.insert(inventory.folder, count);
    }
    return expected;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Before a test it calls the slot
// of the same name with _data added, then runs the test once for each row. A new test therefore
// needs its declaration here, and its data slot must keep the matching name.
class tst_Planner : public QObject
{
    Q_OBJECT

private slots:
    void minimumAge_data();
    void minimumAge();
    void skipped_data();
    void skipped();
    void byDate();
    void trashRuleAge_data();
    void trashRuleAge();
    void trashRuleWithoutAge_data();
    void trashRuleWithoutAge();
    void passedOver_data();
    void passedOver();
    void unusableRuleFolder_data();
    void unusableRuleFolder();
    void destinationIsAnotherWatchedFolder();
    void otherFolder_data();
    void otherFolder();
    void namesClaimedWithinOnePlan();
    void trashKeepsSameNames();
    void countsAndAccess();
    void nextEligibleDateIsTheEarliest();
    void monthFolderName_data();
    void monthFolderName();
    void monthFolderUsesLocalTime();
    void uniqueURL_data();
    void uniqueURL();
    void namesFromAnyPath_data();
    void namesFromAnyPath();
    void minimumAgeInAnyTimeSpec_data();
    void minimumAgeInAnyTimeSpec();
    void planMatchesDecisionsOneByOne();
    void planMatchesDecisionsInOddFolders_data();
    void planMatchesDecisionsInOddFolders();
    void claimsMatchASetOfPaths_data();
    void claimsMatchASetOfPaths();
    void planFollowsChangedSettings_data();
    void planFollowsChangedSettings();
    void sharedTexts_data();
    void sharedTexts();
    void sharedTextsChangeAlone();
    void plansKeepTheirPaths_data();
    void plansKeepTheirPaths();
};

// The rows stand around the limit of 10 seconds, which is inclusive: a file exactly 10 seconds old
// is planned. The exemption lifts the limit altogether, even at age 0.
void tst_Planner::minimumAge_data()
{
    QTest::addColumn<qint64>("secondsOld");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<bool>("planned");

    QTest::addRow("3 s old waits") << qint64(3) << false << false;
    QTest::addRow("9.999 s old still waits") << qint64(9) << false << false;
    QTest::addRow("exactly 10 s old is planned") << qint64(10) << false << true;
    QTest::addRow("put back by an undo just now is planned at once") << qint64(0) << true << true;
}

// A planned file leaves no date behind, while a waiting one must report when to look again. For
// the file 3 seconds old that is 10 seconds after it was first seen, so 7 seconds after now.
void tst_Planner::minimumAge()
{
    QFETCH(qint64, secondsOld);
    QFETCH(bool, exempt);
    QFETCH(bool, planned);

    const ScannedFile report = file(desktop, u"report.pdf"_s, secondsOld);
    // Exemption goes by the full path of the file, so the set has to hold the same text as the url
    // in the listing.
    const QSet<QString> exemptPaths = exempt ? QSet<QString>{report.url} : QSet<QString>{};
    const PlanResult result = defaultPlanner().plan({inventory(desktop, {report})}, now, exemptPaths);

    if (planned) {
        QCOMPARE(destinations(result), QStringList{desktop + u"/Documents/report.pdf"_s});
        QCOMPARE(result.nextEligibleDate, std::nullopt);
        QCOMPARE(result.countsByFolder.value(desktop), 1);
    } else {
        QVERIFY(result.moves.isEmpty());
        QCOMPARE(result.nextEligibleDate, report.firstSeen().addSecs(10));
        QCOMPARE(result.countsByFolder.value(desktop), 0);
    }
}

// Two folders are filled so that a row can put a .part file either beside the finished name or
// apart from it. The last column lists the names that still get a move, in listing order.
void tst_Planner::skipped_data()
{
    QTest::addColumn<QStringList>("desktopNames");
    QTest::addColumn<QStringList>("downloadsNames");
    QTest::addColumn<QStringList>("planned");

    QTest::addRow("partial download") << QStringList{u"movie.mkv.crdownload"_s} << QStringList{} << QStringList{};
    QTest::addRow("upper-case extension") << QStringList{u"setup.PART"_s} << QStringList{} << QStringList{};
    QTest::addRow("the other partial extensions")
        << QStringList{u"a.download"_s, u"b.partial"_s, u"c.tmp"_s, u"d.opdownload"_s, u"e.filepart"_s}
        << QStringList{} << QStringList{};
    QTest::addRow("office lock file") << QStringList{u"~$Budget.xlsx"_s} << QStringList{} << QStringList{};
    QTest::addRow("editor backup") << QStringList{u"notes.txt~"_s} << QStringList{} << QStringList{};
    // Only a leading ~$ or a trailing tilde marks a temporary file. In a~b.txt the tilde is in the
    // middle, and in ~notes.txt no dollar sign follows it.
    QTest::addRow("a tilde elsewhere in the name is fine")
        << QStringList{u"a~b.txt"_s, u"~notes.txt"_s} << QStringList{} << QStringList{u"a~b.txt"_s, u"~notes.txt"_s};
    QTest::addRow("Firefox placeholder beside its .part")
        << QStringList{u"report.pdf"_s, u"report.pdf.part"_s} << QStringList{} << QStringList{};
    // The three partial files are held back for their own extension, but none holds back a PDF.
    // summary.part stands for the name summary and not summary.pdf, and the other two do not end
    // in exactly .part.
    QTest::addRow("placeholder test wants exactly the name plus .part")
        << QStringList{u"report.pdf"_s, u"report.pdf.crdownload"_s, u"report.pdf.PART"_s, u"summary.pdf"_s,
                       u"summary.part"_s}
        << QStringList{} << QStringList{u"report.pdf"_s, u"summary.pdf"_s};
    QTest::addRow("mixed-case partial extensions")
        << QStringList{u"a.CrDownload"_s, u"b.TMP"_s, u"c.Part"_s} << QStringList{} << QStringList{};
    // The extension has to match as a whole, so tmp2 and part~x are ordinary ones. The names part
    // and .part have nothing before the extension that would make them partial downloads, and both
    // are planned.
    QTest::addRow("extensions only like the partial ones")
        << QStringList{u"a.p\u00E4rt"_s, u"b.tmp2"_s, u"c.part~x"_s, u"part"_s, u".part"_s} << QStringList{}
        << QStringList{u"a.p\u00E4rt"_s, u"b.tmp2"_s, u"c.part~x"_s, u"part"_s, u".part"_s};
    QTest::addRow("a .part in another folder does not hold the file")
        << QStringList{u"report.pdf"_s} << QStringList{u"report.pdf.part"_s} << QStringList{u"report.pdf"_s};
}

void tst_Planner::skipped()
{
    QFETCH(QStringList, desktopNames);
    QFETCH(QStringList, downloadsNames);
    QFETCH(QStringList, planned);

    // A week old: old enough for every rule, so only the skip tests hold files back.
    QList<ScannedFile> desktopFiles;
    for (const QString &name : desktopNames)
        desktopFiles.append(file(desktop, name, 7 * day));
    QList<ScannedFile> downloadsFiles;
    for (const QString &name : downloadsNames)
        downloadsFiles.append(file(downloads, name, 7 * day));

    // Both listings go into one call, since only then could a .part file in Downloads wrongly hold
    // back a file on Desktop.
    const PlanResult result =
        defaultPlanner().plan({inventory(desktop, desktopFiles), inventory(downloads, downloadsFiles)}, now);
    QCOMPARE(sourceNames(result), planned);
    // A file held back by its name gets no date: time alone will not make it movable, so there is
    // nothing to wake up for.
    QCOMPARE(result.nextEligibleDate, std::nullopt);
}

// By date the rules decide nothing: a screenshot, an unknown type and an old installer all go to
// the same month folder. The group and the reason are then the month as well, while the category
// is still worked out for each file.
void tst_Planner::byDate()
{
    Planner byMonth = defaultPlanner();
    byMonth.settings.mode = OrganizeMode::byDate;
    byMonth.settings.otherFolder.clear(); // plays no part by month

    // The installer is 60 days old, past the 30 days used for Trash rules elsewhere in these
    // tests, yet it must be moved into the month folder like the others and leave no date.
    const PlanResult result = byMonth.plan(
        {inventory(desktop, {file(desktop, u"Screenshot 2026-11-03 at 10.00.00.png"_s, day, ScreenCapture::screenshot),
                             file(desktop, u"notes.zzz"_s), file(desktop, u"setup.dmg"_s, 60 * day)})},
        now);

    QCOMPARE(result.moves.size(), 3);
    const QString month = desktop + u"/2026-11"_s;
    for (const PlannedMove &move : result.moves) {
        QCOMPARE(move.destination, month + u'/' + Text::lastPathComponent(move.source));
        QCOMPARE(move.groupDirectory, month);
        QCOMPARE(move.group, u"2026-11"_s);
        QCOMPARE(move.reason, u"2026-11"_s);
        QCOMPARE(toString(move.action), toString(RuleAction::move));
        QCOMPARE(move.ageDays, 0);
    }
    QCOMPARE(result.moves.at(0).category, FileCategory::screenshots);
    QCOMPARE(result.moves.at(1).category, FileCategory::other);
    QCOMPARE(result.moves.at(2).category, FileCategory::installers);
    QCOMPARE(result.nextEligibleDate, std::nullopt);
}

// Shows one rule pair on both sides of the 30 days. At 2 days the file goes to Installers and the
// plan asks to wake 28 days from now. At 31 days it goes to the Trash and no date is left.
void tst_Planner::trashRuleAge_data()
{
    QTest::addColumn<qint64>("daysOld");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<RuleAction>("action");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("wakes");

    QTest::addRow("2 days old: to Installers, waking at 30 days")
        << qint64(2) << desktop + u"/Installers/setup.dmg"_s << RuleAction::move << u"Installers"_s
        << u"Installers"_s << 0 << true;
    // The last number is the minimum age of the rule, not the age of the file: a file 31 days old
    // still reports 30. The reason names the rule, while the group is Trash.
    QTest::addRow("31 days old: to the Trash")
        << qint64(31) << locations().trashFolder + u"/setup.dmg"_s << RuleAction::trash << u"Trash"_s
        << u"Old installers"_s << 30 << false;
}

void tst_Planner::trashRuleAge()
{
    QFETCH(qint64, daysOld);
    QFETCH(QString, destination);
    QFETCH(RuleAction, action);
    QFETCH(QString, group);
    QFETCH(QString, reason);
    QFETCH(int, ageDays);
    QFETCH(bool, wakes);

    // The Trash rule has to come first. While it waits, the file falls through to the rule behind
    // it, but the date on which the first rule would apply is kept. Its folder name Installers
    // plays no part in the destination.
    const Planner twoRules = planner({rule(u"Old installers"_s, {u"dmg"_s}, u"Installers"_s, RuleAction::trash, 30),
                                      rule(u"Installers"_s, {u"dmg"_s}, u"Installers"_s)});
    const ScannedFile setup = file(desktop, u"setup.dmg"_s, daysOld * day);
    const PlanResult result = twoRules.plan({inventory(desktop, {setup})}, now);

    QCOMPARE(result.moves.size(), 1);
    const PlannedMove &move = result.moves.first();
    QCOMPARE(move.destination, destination);
    QCOMPARE(toString(move.action), toString(action));
    QCOMPARE(move.group, group);
    QCOMPARE(move.reason, reason);
    QCOMPARE(move.ageDays, ageDays);
    // Without month folders the group directory is simply the parent of the destination, for the
    // Trash as well as for Installers.
    QCOMPARE(move.groupDirectory, Text::parentPath(destination));
    QCOMPARE(move.category, FileCategory::installers);
    QCOMPARE(move.sourceIdentity, setup.identity);
    QCOMPARE(move.size, setup.size);
    // Counted from when the file was first seen, not from now, so planning again later gives the
    // same date.
    const std::optional<QDateTime> wake =
        wakes ? std::optional<QDateTime>(setup.firstSeen().addSecs(30 * day)) : std::nullopt;
    QCOMPARE(result.nextEligibleDate, wake);
}

// Both rows use the same old file and differ only in what stands behind the Trash rule, a matching
// rule or nothing.
void tst_Planner::trashRuleWithoutAge_data()
{
    QTest::addColumn<bool>("withInstallersRule");
    QTest::addColumn<QString>("destination");

    QTest::addRow("the next rule decides") << true << desktop + u"/Installers/setup.dmg"_s;
    QTest::addRow("the unmatched folder decides") << false << desktop + u"/Other/setup.dmg"_s;
}

// A Trash rule with a minimum age of 0 does not apply at all, even to a file 400 days old. It
// leaves no date either, because waiting would not change that.
void tst_Planner::trashRuleWithoutAge()
{
    QFETCH(bool, withInstallersRule);
    QFETCH(QString, destination);

    QList<Rule> rules{rule(u"Bin"_s, {u"dmg"_s}, u"Bin"_s, RuleAction::trash, 0)};
    if (withInstallersRule)
        rules.append(rule(u"Installers"_s, {u"dmg"_s}, u"Installers"_s));
    const PlanResult result = planner(rules).plan({inventory(desktop, {file(desktop, u"setup.dmg"_s, 400 * day)})}, now);
    QCOMPARE(destinations(result), QStringList{destination});
    QCOMPARE(result.nextEligibleDate, std::nullopt);
}

// The first row leaves the rule as it is and shows that First would win. Without it the other rows
// could pass even if the second rule were always preferred.
void tst_Planner::passedOver_data()
{
    QTest::addColumn<RuleChange>("change");
    QTest::addColumn<QString>("group");

    QTest::addRow("an ordinary first rule takes the file") << RuleChange([](Rule &) {}) << u"First"_s;
    QTest::addRow("disabled") << RuleChange([](Rule &r) { r.enabled = false; }) << u"Second"_s;
    QTest::addRow("unrecognised action") << RuleChange([](Rule &r) { r.unrecognizedAction = u"archive"_s; })
                                         << u"Second"_s;
    QTest::addRow("unrecognised match") << RuleChange([](Rule &r) { r.unrecognizedMatch = u"none"_s; })
                                        << u"Second"_s;
}

// A rule that is disabled, or whose action or match could not be recognised, is treated as if it
// were not in the list, so the next matching rule gets the file.
void tst_Planner::passedOver()
{
    QFETCH(RuleChange, change);
    QFETCH(QString, group);

    Rule first = rule(u"First"_s, {u"pdf"_s}, u"First"_s);
    // Works on a copy made for this row, so no row sees the change of another.
    change(first);
    const PlanResult result = planner({first, rule(u"Second"_s, {u"pdf"_s}, u"Second"_s)})
                                  .plan({inventory(desktop, {file(desktop, u"a.pdf"_s)})}, now);
    QCOMPARE(result.moves.size(), 1);
    QCOMPARE(result.moves.first().group, group);
    QCOMPARE(result.moves.first().destination, desktop + u'/' + group + u"/a.pdf"_s);
}

// None of these can serve as the name of one folder beside the files: they hold a slash, are
// blank, or point to the parent folder.
void tst_Planner::unusableRuleFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addRow("a path") << u"a/b"_s;
    QTest::addRow("empty") << QString();
    QTest::addRow("only spaces") << u"   "_s;
    QTest::addRow("parent folder") << u".."_s;
    QTest::addRow("tilde") << u"~/Documents"_s;
}

// A matching rule with an unusable folder ends the search and the file stays where it is. This
// differs from a disabled rule, which lets the next one decide.
void tst_Planner::unusableRuleFolder()
{
    QFETCH(QString, folder);
    // Neither the later rule nor the unmatched folder gets the file.
    const PlanResult result = planner({rule(u"Broken"_s, {u"pdf"_s}, folder), rule(u"PDF"_s, {u"pdf"_s}, u"PDF"_s)})
                                  .plan({inventory(desktop, {file(desktop, u"a.pdf"_s)})}, now);
    // The default of -1 tells a folder that is missing from the map from one that is listed with a
    // count of 0.
    QVERIFY(result.moves.isEmpty());
    QCOMPARE(result.countsByFolder.value(desktop, -1), 0);
    QCOMPARE(result.nextEligibleDate, std::nullopt);
}

// Moving a file from one watched folder into another would make it turn up there as a new file to
// plan, so such a move is not made. The four plans below change the waiting rule, the month
// setting and the listed folders in turn.
void tst_Planner::destinationIsAnotherWatchedFolder()
{
    // The order matters as in trashRuleAge: the Trash rule sees the PDFs first and lets them
    // through to the second rule while they are younger than 30 days.
    const QList<Rule> rules{rule(u"Old PDFs"_s, {u"pdf"_s}, u"Bin"_s, RuleAction::trash, 30),
                            rule(u"Keep"_s, {u"pdf"_s}, QString(), RuleAction::move, 0, u"~/Downloads"_s)};
    const QList<FolderInventory> inventories{inventory(desktop, {file(desktop, u"a.pdf"_s)}),
                                             inventory(downloads, {file(downloads, u"b.pdf"_s)})};

    // Desktop's file is never moved into Downloads; Downloads' own file is already there,
    // and only waits for the Trash rule.
    Planner watching = planner(rules);
    PlanResult result = watching.plan(inventories, now);
    QVERIFY(result.moves.isEmpty());
    // The file is one day old, so the date lies 29 days after now.
    QCOMPARE(result.nextEligibleDate, inventories.at(1).files.first().firstSeen().addSecs(30 * day));

    // Without the waiting rule the file in Downloads is simply left alone.
    result = planner({rules.at(1)}).plan(inventories, now);
    QVERIFY(result.moves.isEmpty());
    QCOMPARE(result.nextEligibleDate, std::nullopt);

    // A month sub-folder makes Downloads' own file movable; Desktop's still stays.
    watching.settings.subfoldersByMonth = true;
    result = watching.plan(inventories, now);
    QCOMPARE(destinations(result), QStringList{downloads + u"/2026-11/b.pdf"_s});
    // The group directory stops above the month, so files of different months still belong to one
    // group named after Downloads.
    QCOMPARE(result.moves.first().groupDirectory, downloads);
    QCOMPARE(result.moves.first().group, u"Downloads"_s);

    // The same destination is fine when Downloads is not watched.
    result = planner(rules).plan({inventories.first()}, now);
    // Which folders are watched follows from the listings passed to plan, not from the settings.
    // Leaving Downloads out of the call is enough to allow the move.
    QCOMPARE(destinations(result), QStringList{downloads + u"/a.pdf"_s});
}

// An empty destination column means that the file must stay. The group directory is given apart
// from the destination because the two differ once a month folder lies between them.
void tst_Planner::otherFolder_data()
{
    QTest::addColumn<QString>("otherFolder");
    QTest::addColumn<bool>("byMonth");
    QTest::addColumn<QString>("destination"); // empty: skipped
    QTest::addColumn<QString>("groupDirectory");
    QTest::addColumn<QString>("group");

    QTest::addRow("Other") << u"Other"_s << false << desktop + u"/Other/notes.rtf"_s << desktop + u"/Other"_s
                           << u"Other"_s;
    // Surrounding spaces are dropped before the name is used, in the path as well as in the group.
    QTest::addRow("trimmed name") << u" Misc "_s << false << desktop + u"/Misc/notes.rtf"_s << desktop + u"/Misc"_s
                                  << u"Misc"_s;
    // The file lands in Unsorted/2026-11, while the group and its directory stay at Unsorted.
    QTest::addRow("Unsorted by month") << u"Unsorted"_s << true << desktop + u"/Unsorted/2026-11/notes.rtf"_s
                                       << desktop + u"/Unsorted"_s << u"Unsorted"_s;
    QTest::addRow("empty: stays") << QString() << false << QString() << QString() << QString();
    QTest::addRow("unusable: stays") << u"a/b"_s << false << QString() << QString() << QString();
}

void tst_Planner::otherFolder()
{
    QFETCH(QString, otherFolder);
    QFETCH(bool, byMonth);
    QFETCH(QString, destination);
    QFETCH(QString, groupDirectory);
    QFETCH(QString, group);

    // The Trash rule matches but still waits, so a file left in place gets no date.
    Planner unmatched = planner({rule(u"Old notes"_s, {u"rtf"_s}, u"Bin"_s, RuleAction::trash, 30),
                                 rule(u"PDF"_s, {u"pdf"_s}, u"PDF"_s)});
    unmatched.settings.otherFolder = otherFolder;
    unmatched.settings.subfoldersByMonth = byMonth;
    const ScannedFile notes = file(desktop, u"notes.rtf"_s);
    const PlanResult result = unmatched.plan({inventory(desktop, {notes})}, now);

    // An unmatched file without a usable folder stays, and the date of the waiting Trash rule is
    // dropped with it.
    if (destination.isEmpty()) {
        QVERIFY(result.moves.isEmpty());
        QCOMPARE(result.nextEligibleDate, std::nullopt);
        return;
    }
    QCOMPARE(destinations(result), QStringList{destination});
    const PlannedMove &move = result.moves.first();
    QCOMPARE(move.groupDirectory, groupDirectory);
    QCOMPARE(move.group, group);
    // The reason is the fixed word Other, whatever the folder is called: the rows with Misc and
    // Unsorted expect it too.
    QCOMPARE(move.reason, u"Other"_s);
    QCOMPARE(move.category, FileCategory::other);
    QCOMPARE(toString(move.action), toString(RuleAction::move));
    // A moved file does keep the date of the waiting rule. It is one day old, so that is 29 days
    // after now.
    QCOMPARE(result.nextEligibleDate, notes.firstSeen().addSecs(30 * day));
}

// Three folders send files of the same names to shared places in one plan. The first to come keeps
// its name and later ones get a number, so the result depends on the order of folders and files.
void tst_Planner::namesClaimedWithinOnePlan()
{
    Rule pdf = rule(u"PDF"_s, {u"pdf"_s}, QString(), RuleAction::move, 0, u"~/Documents/PDF"_s);
    Rule readme = rule(u"Read me"_s, {}, QString(), RuleAction::move, 0, u"~/Notes"_s);
    // This rule has no extensions and matches by the beginning of the name, which gives a
    // collision between files without an extension.
    readme.namePrefixes = {u"README"_s};
    Rule archives = rule(u"Archives"_s, {u"gz"_s}, QString(), RuleAction::move, 0, u"~/Archives"_s);

    const PlanResult result = planner({pdf, readme, archives})
                                  .plan({inventory(desktop, {file(desktop, u"a.pdf"_s), file(desktop, u"README"_s),
                                                             file(desktop, u"archive.tar.gz"_s)}),
                                         inventory(downloads, {file(downloads, u"a.pdf"_s), file(downloads, u"README"_s),
                                                               file(downloads, u"archive.tar.gz"_s)}),
                                         inventory(elsewhere, {file(elsewhere, u"a 2.pdf"_s),
                                                               file(elsewhere, u"a.pdf"_s)})},
                                        now);

    const QString pdfs = home + u"/Documents/PDF/"_s;
    // The number goes before the last dot, or to the end when there is none. When the files from
    // the third folder arrive, a.pdf and a 2.pdf are both taken. The first of them becomes a 2
    // 2.pdf, and the last tries a.pdf and a 2.pdf before it finds a 3.pdf free.
    QCOMPARE(destinations(result), (QStringList{
                                       pdfs + u"a.pdf"_s,
                                       home + u"/Notes/README"_s,
                                       home + u"/Archives/archive.tar.gz"_s,
                                       pdfs + u"a 2.pdf"_s,
                                       home + u"/Notes/README 2"_s,
                                       home + u"/Archives/archive.tar 2.gz"_s,
                                       // Its own name was claimed already, so it takes the next one.
                                       pdfs + u"a 2 2.pdf"_s,
                                       pdfs + u"a 3.pdf"_s,
                                   }));
    QCOMPARE(result.moves.first().group, u"PDF"_s);
    // A file that had to be renamed counts for the folder it came from like any other.
    QCOMPARE(result.countsByFolder,
             (QHash<QString, int>{{desktop, 3}, {downloads, 3}, {elsewhere, 2}}));
}

// In the Trash two files may be planned under one path: the names are not claimed there and no
// number is added. Code that treats the destinations of a plan as unique has to leave out moves to
// the Trash.
void tst_Planner::trashKeepsSameNames()
{
    const PlanResult result = planner({rule(u"Old installers"_s, {u"dmg"_s}, u"x"_s, RuleAction::trash, 30)})
                                  .plan({inventory(desktop, {file(desktop, u"setup.dmg"_s, 40 * day)}),
                                         inventory(downloads, {file(downloads, u"setup.dmg"_s, 40 * day)})},
                                        now);
    const QString inTrash = locations().trashFolder + u"/setup.dmg"_s;
    QCOMPARE(destinations(result), (QStringList{inTrash, inTrash}));
    for (const PlannedMove &move : result.moves) {
        // Moves to the Trash share one group key whichever folder they come from.
        QCOMPARE(move.groupKey(), u"trash"_s);
        QCOMPARE(move.groupDirectory, locations().trashFolder);
    }
}

void tst_Planner::countsAndAccess()
{
    // Names the same folder as desktop in another spelling, so it checks that results are filed
    // under the text the caller passed in.
    const QString desktopWithSlash = desktop + u'/';
    const QList<FolderInventory> inventories{
        inventory(desktop, {file(desktop, u"a.pdf"_s), file(desktop, u"b.pdf"_s)}),
        FolderInventory{.folder = downloads, .access = FolderAccess::denied(), .files = {}},
        FolderInventory{.folder = elsewhere, .access = FolderAccess::missing(), .files = {}},
        // Kept apart from Desktop: the maps use the folder as given.
        inventory(desktopWithSlash, {}),
    };
    const PlanResult result = defaultPlanner().plan(inventories, now);

    // Folders that could not be read are listed with a count of 0, so a caller can look up any
    // folder it passed in.
    QCOMPARE(result.countsByFolder,
             (QHash<QString, int>{{desktop, 2}, {downloads, 0}, {elsewhere, 0}, {desktopWithSlash, 0}}));
    QCOMPARE(result.access, (QHash<QString, FolderAccess>{{desktop, FolderAccess::ok()},
                                                          {downloads, FolderAccess::denied()},
                                                          {elsewhere, FolderAccess::missing()},
                                                          {desktopWithSlash, FolderAccess::ok()}}));

    // A folder listed twice: the later listing's count and access win.
    const PlanResult twice = defaultPlanner().plan(
        {inventories.first(), FolderInventory{.folder = desktop, .access = FolderAccess::denied(), .files = {}}},
        now);
    QCOMPARE(twice.countsByFolder.value(desktop), 0);
    QCOMPARE(twice.access.value(desktop), FolderAccess::denied());
    // The moves of the first listing remain although its count was replaced by 0, so with a folder
    // listed twice the counts do not add up to the number of moves.
    QCOMPARE(twice.moves.size(), 2);
}

// The earliest date has to win over all folders and both kinds of waiting, the Trash rule of 30
// days and the minimum age of 10 seconds.
void tst_Planner::nextEligibleDateIsTheEarliest()
{
    const Planner waiting = planner({rule(u"Old PDFs"_s, {u"pdf"_s}, u"Bin"_s, RuleAction::trash, 30),
                                     rule(u"PDF"_s, {u"pdf"_s}, u"PDF"_s)});
    // a.pdf wakes in 28 days, b.pdf in 20 days, c.pdf waits 7 more seconds.
    const ScannedFile a = file(desktop, u"a.pdf"_s, 2 * day);
    const ScannedFile b = file(downloads, u"b.pdf"_s, 10 * day);
    const ScannedFile c = file(downloads, u"c.pdf"_s, 3);

    // Both files are moved to PDF now and still leave a date for the Trash. The file from the
    // second folder has the earlier one, so taking the first date found would fail here.
    PlanResult result = waiting.plan({inventory(desktop, {a}), inventory(downloads, {b})}, now);
    QCOMPARE(result.moves.size(), 2);
    QCOMPARE(result.nextEligibleDate, b.firstSeen().addSecs(30 * day));

    // The third file is too young to move, so the number of moves stays at 2, but its date comes
    // before the others.
    result = waiting.plan({inventory(desktop, {a}), inventory(downloads, {b, c})}, now);
    QCOMPARE(result.moves.size(), 2);
    QCOMPARE(result.nextEligibleDate, c.firstSeen().addSecs(10));
}

// The dates are in local time and at noon in the middle of their month's days, so no change of
// zone can shift them into a neighbouring month.
void tst_Planner::monthFolderName_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("expected");

    QTest::addRow("January") << QDateTime(QDate(2027, 1, 5), QTime(12, 0)) << u"2027-01"_s;
    QTest::addRow("December") << QDateTime(QDate(2026, 12, 15), QTime(12, 0)) << u"2026-12"_s;
    QTest::addRow("year below 1000 has four digits") << QDateTime(QDate(987, 6, 15), QTime(12, 0)) << u"0987-06"_s;
    // An invalid date still gives a name of the usual form, so the path never gets an empty
    // component.
    QTest::addRow("no date") << QDateTime() << u"0000-00"_s;
}

void tst_Planner::monthFolderName()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, expected);
    QCOMPARE(Planner::monthFolderName(date), expected);
}

// The month is that of the user's clock. One instant is read in two zones set through the
// environment, and the two must give different months.
void tst_Planner::monthFolderUsesLocalTime()
{
    // Reading the variable gives an empty value both when it is empty and when it is not set, so
    // whether it was set is remembered apart from its value.
    const QByteArray savedZone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // A failed comparison and a skip both return from the function, and the guard restores the
    // zone on those paths too. Otherwise later tests that use local time would run in the wrong
    // zone.
    const auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", savedZone);
        else
            qunsetenv("TZ");
        // Changing the variable is not enough: the C library has to be told to read it again, here
        // and after each change below.
        tzset();
    });

    // 31 October, 22:30 UTC is already November two hours east of UTC, still October west of it.
    const QDateTime lateOctober(QDate(2026, 10, 31), QTime(22, 30), Qt::UTC);
    // In this notation the sign is reversed: -2 means two hours east of UTC. 22:30 UTC then reads
    // 00:30 on 1 November.
    qputenv("TZ", "EET-2");
    tzset();
    // Where Qt takes the zone from elsewhere the offset stays as it was, and the checks below
    // would say nothing about the planner.
    if (QDateTime(QDate(2026, 1, 1), QTime(0, 0)).offsetFromUtc() != 2 * 3600)
        QSKIP("The local time zone cannot be set through TZ here");
    QCOMPARE(Planner::monthFolderName(lateOctober), u"2026-11"_s);

    // Five hours west of UTC the same instant reads 17:30 on 31 October.
    qputenv("TZ", "XST+5");
    tzset();
    QCOMPARE(Planner::monthFolderName(lateOctober), u"2026-10"_s);
}

// The numbers start at 2 and go before the last extension only, so archive.tar.gz becomes
// archive.tar 2.gz. Whole paths are compared, which is why the same name in another folder does
// not count.
void tst_Planner::uniqueURL_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");

    QTest::addRow("free") << u"/d/Report.pdf"_s << QStringList{} << u"/d/Report.pdf"_s;
    QTest::addRow("taken once") << u"/d/Report.pdf"_s << QStringList{u"/d/Report.pdf"_s} << u"/d/Report 2.pdf"_s;
    QTest::addRow("taken twice") << u"/d/Report.pdf"_s << QStringList{u"/d/Report.pdf"_s, u"/d/Report 2.pdf"_s}
                                 << u"/d/Report 3.pdf"_s;
    QTest::addRow("no extension") << u"/d/README"_s << QStringList{u"/d/README"_s} << u"/d/README 2"_s;
    QTest::addRow("double extension") << u"/d/archive.tar.gz"_s << QStringList{u"/d/archive.tar.gz"_s}
                                      << u"/d/archive.tar 2.gz"_s;
    QTest::addRow("the same name elsewhere is no clash") << u"/d/Report.pdf"_s << QStringList{u"/e/Report.pdf"_s}
                                                         << u"/d/Report.pdf"_s;
}

void tst_Planner::uniqueURL()
{
    QFETCH(QString, path);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    // What is taken is answered by the function passed in, so these rows need no files on disk.
    const QSet<QString> claimed(taken.cbegin(), taken.cend());
    QCOMPARE(Planner::uniqueURL(path, [&](const QString &p) { return claimed.contains(p); }), expected);
}


// A plan takes a file's name from the end of its path, whatever the folder it
// was listed under looks like.
void tst_Planner::namesFromAnyPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("destination");

    // In most rows the destination stays below Desktop, because it follows the folder the file is
    // listed under and not the folder in its path.
    const QString documents = desktop + u"/Documents/"_s;
    QTest::addRow("folder, slash, name") << desktop << desktop + u"/report.pdf"_s << documents + u"report.pdf"_s;
    QTest::addRow("folder given with a slash") << desktop + u'/' << desktop + u"/report.pdf"_s
                                               << documents + u"report.pdf"_s;
    QTest::addRow("doubled slash") << desktop << desktop + u"//report.pdf"_s << documents + u"report.pdf"_s;
    QTest::addRow("path ending in a slash") << desktop << desktop + u"/report.pdf/"_s << documents + u"report.pdf"_s;
    // The file is listed under the home folder, so it goes to Documents there although its path
    // runs through Desktop.
    QTest::addRow("path below a sub-folder") << home << desktop + u"/report.pdf"_s
                                             << home + u"/Documents/report.pdf"_s;
    QTest::addRow("path elsewhere") << desktop << u"/srv/inbox/report.pdf"_s << documents + u"report.pdf"_s;
    // With the next row this guards against cutting the name out by the length of the folder. Here
    // the whole path is shorter than the folder, and in the next row no slash stands where the
    // folder ends, so the name reaches back to the slash before it.
    QTest::addRow("path shorter than the folder") << desktop << u"/r.pdf"_s << documents + u"r.pdf"_s;
    QTest::addRow("no slash after the folder") << desktop << desktop + u"report.pdf"_s
                                               << documents + u"Desktopreport.pdf"_s;
    QTest::addRow("non-ASCII name") << desktop << desktop + u"/Caf\u00E9 men\u00FC.PDF"_s
                                    << documents + u"Caf\u00E9 men\u00FC.PDF"_s;
    // The name keeps its code units: the e and its separate accent are not joined into one
    // character on the way to the destination.
    QTest::addRow("decomposed name") << desktop << desktop + u"/Cafe\u0301.pdf"_s
                                     << documents + u"Cafe\u0301.pdf"_s;
}

void tst_Planner::namesFromAnyPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, url);
    QFETCH(QString, destination);

    // Only the path changes from row to row. Size, dates and identity are those of an ordinary
    // file one day old, so age never holds it back.
    ScannedFile scanned = file(desktop, u"x"_s);
    scanned.url = url;
    const PlanResult result = defaultPlanner().plan({inventory(folder, {scanned})}, now);
    QCOMPARE(destinations(result), QStringList{destination});
    // The source stays exactly as given, doubled or trailing slashes included, since only the
    // destination is built anew.
    QCOMPARE(result.moves.first().source, url);
    QCOMPARE(result.moves.first().group, u"Documents"_s);
}

// The minimum age counts from the later of the modification and added dates,
// whatever time spec they and the plan's time are given in.
void tst_Planner::minimumAgeInAnyTimeSpec_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<std::optional<QDateTime>>("added");
    QTest::addColumn<bool>("planned");

    // Has the full column type, because a bare nullopt streamed into a row would not match the
    // declared column.
    const std::optional<QDateTime> none;
    const auto ago = [](qint64 seconds) { return now.addSecs(-seconds); };
    // Five hours are far more than the 10 seconds at stake, so comparing clock readings instead of
    // instants would give a wrong answer in the rows with an offset.
    const int east = 5 * 3600;
    QTest::addRow("UTC, 9 s") << now << ago(9) << none << false;
    QTest::addRow("UTC, 10 s") << now << ago(10) << none << true;
    // 9999 milliseconds must still wait, so the age may not be rounded to whole seconds first.
    QTest::addRow("UTC, 1 ms short") << now << now.addMSecs(-9999) << none << false;
    QTest::addRow("UTC, 1 ms over") << now << now.addMSecs(-10001) << none << true;
    QTest::addRow("offset, 1 ms short") << now << now.addMSecs(-9999).toOffsetFromUtc(east) << none << false;
    QTest::addRow("offset, 9 s") << now << ago(9).toOffsetFromUtc(east) << none << false;
    QTest::addRow("offset, 10 s") << now << ago(10).toOffsetFromUtc(east) << none << true;
    QTest::addRow("local time, 9 s") << now << ago(9).toLocalTime() << none << false;
    QTest::addRow("local time, 10 s") << now << ago(10).toLocalTime() << none << true;
    QTest::addRow("plan time with an offset, 9 s") << now.toOffsetFromUtc(-east) << ago(9) << none << false;
    QTest::addRow("plan time in local time, 10 s") << now.toLocalTime() << ago(10) << none << true;
    // The later date counts. A file modified a day ago but added 5 seconds ago waits, and so does
    // one added a day ago and modified 5 seconds ago.
    QTest::addRow("added later") << now << ago(day) << std::optional(ago(5)) << false;
    QTest::addRow("added earlier") << now << ago(5) << std::optional(ago(day)) << false;
    QTest::addRow("both old") << now << ago(day) << std::optional(ago(2 * day)) << true;
    QTest::addRow("added later, with an offset") << now << ago(day) << std::optional(ago(5).toOffsetFromUtc(east))
                                                 << false;
    QTest::addRow("added 10 s ago in local time") << now << ago(day) << std::optional(ago(10).toLocalTime()) << true;
    // A date in the future gives a negative age, which waits like any other age below the limit.
    QTest::addRow("in the future") << now << now.addSecs(60) << none << false;
    // Lies so far from now that the distance in seconds does not fit 32 bits. This row and the
    // next check that the comparison keeps its direction at such distances.
    QTest::addRow("far in the future") << now << QDateTime(QDate(200000, 1, 1), QTime(0, 0), Qt::UTC) << none
                                       << false;
    QTest::addRow("far in the past") << now << QDateTime(QDate(-200000, 1, 1), QTime(0, 0), Qt::UTC) << none
                                     << true;
}

void tst_Planner::minimumAgeInAnyTimeSpec()
{
    QFETCH(QDateTime, at);
    QFETCH(QDateTime, modified);
    QFETCH(std::optional<QDateTime>, added);
    QFETCH(bool, planned);

    ScannedFile report = file(desktop, u"report.pdf"_s);
    report.modified = modified;
    report.added = added;
    const PlanResult result = defaultPlanner().plan({inventory(desktop, {report})}, at);

    QCOMPARE(result.moves.size(), planned ? 1 : 0);
    // The expected date comes from firstSeen, so it follows the later of the two dates. For a file
    // dated a minute ahead it is 70 seconds after now.
    QCOMPARE(result.nextEligibleDate,
             planned ? std::nullopt : std::optional<QDateTime>(report.firstSeen().addSecs(10)));
    // An undo's file is planned at once.
    QCOMPARE(defaultPlanner().plan({inventory(desktop, {report})}, at, {report.url}).moves.size(), 1);
}

// A plan of many files in several folders gives what deciding file after file
// gives: same moves in the same order, same names taken, same dates.
void tst_Planner::planMatchesDecisionsOneByOne()
{
    // The index in the next line counts within the default rules, so it has to be used before
    // another rule is put in front and shifts them all by one.
    QList<Rule> rules = Rule::defaults();
    rules[7].enabled = true; // old installers go to the Trash
    // Documents from every folder meet in one place, so that names collide.
    rules.prepend(rule(u"Collected"_s, {u"pdf"_s, u"txt"_s}, QString(), RuleAction::move, 0, u"~/Collected"_s));
    const Planner many = planner(rules);

    // Mixes names that match different rules, partial downloads, an office lock file, a hidden
    // file and names without a number that repeat in every folder. download.zip has its .part file
    // beside it and must be held back.
    const QStringList patterns{
        u"report.pdf"_s,         u"report 2.pdf"_s,        u"notes %1.txt"_s,  u"photo.jpg"_s,
        u"IMG_%1.PNG"_s,         u"setup.dmg"_s,           u"clip %1.mov"_s,   u"README"_s,
        u"movie %1.crdownload"_s, u"download.zip"_s,       u"download.zip.part"_s, u"~$Budget %1.xlsx"_s,
        u"Screenshot 2024-05-01 at 10.00.%1.png"_s, u"Caf\u00E9 %1.PDF"_s, u".hidden"_s, u"data %1.json"_s,
    };
    QList<FolderInventory> inventories;
    QSet<QString> exempt;
    for (const QString &folder : {desktop, downloads, elsewhere}) {
        QList<ScannedFile> files;
        for (int i = 0; i < 64; ++i) {
            const QString &pattern = patterns.at(i % patterns.size());
            // The 16 patterns are gone through four times. Names with a placeholder get the
            // running index and stay unique, while fixed names are taken in the first pass only,
            // which leaves 40 files per folder.
            const bool numbered = pattern.contains(u"%1"_s);
            if (!numbered && i >= patterns.size())
                continue; // one file of each name
            const QString name = numbered ? pattern.arg(i) : pattern;
            // Some are still young; some of those were put back by an undo; installers are old.
            const qint64 age = name.endsWith(u".dmg"_s) ? 40 * day : i % 5 == 0 ? 3 : day;
            ScannedFile scanned = file(folder, name, age);
            // Of the indexes divisible by 5 only those divisible by 10 are exempt, so some young
            // files wait and others move at once.
            if (i % 10 == 0)
                exempt.insert(scanned.url);
            files.append(scanned);
        }
        inventories.append(inventory(folder, files));
    }

    PlanResult expected;
    // The same steps as in decidedOneByOne, except that here some files are exempt from the
    // minimum age.
    QSet<QString> watchedPaths;
    for (const FolderInventory &inventory : inventories)
        watchedPaths.insert(Text::standardized(inventory.folder));
    QSet<QString> claimed;
    for (const FolderInventory &inventory : inventories) {
        expected.access.insert(inventory.folder, inventory.access);
        QSet<QString> partialNames;
        for (const ScannedFile &scanned : inventory.files) {
            if (scanned.url.endsWith(u".part"_s))
                partialNames.insert(scanned.name().chopped(5));
        }
        int count = 0;
        for (const ScannedFile &scanned : inventory.files) {
            // The exemption is looked up by path for each file, as plan does with the set it is
            // given.
            const Planner::FileDecision decision = many.decide(scanned, inventory.folder, watchedPaths, now,
                                                               exempt.contains(scanned.url), claimed, partialNames);
            if (decision.kind == Planner::FileDecision::Kind::move) {
                expected.moves.append(*decision.move);
                ++count;
            }
            if (decision.date && (!expected.nextEligibleDate || *decision.date < *expected.nextEligibleDate))
                expected.nextEligibleDate = decision.date;
        }
        expected.countsByFolder.insert(inventory.folder, count);
    }

    const PlanResult result = many.plan(inventories, now, exempt);
    QCOMPARE(destinations(result), destinations(expected));
    // Covers what the list of destinations leaves out, such as groups, reasons, dates, counts and
    // access.
    QVERIFY(result == expected);
    // The collisions and every kind of decision were met.
    QVERIFY(destinations(result).contains(home + u"/Collected/report 2 2.pdf"_s));
    // The installer is 40 days old and shows that the rule enabled above took part. The name
    // report 2 2.pdf checked before it arises in the second folder, where report 2.pdf is already
    // taken by the first.
    QVERIFY(destinations(result).contains(locations().trashFolder + u"/setup.dmg"_s));
    QVERIFY(!sourceNames(result).contains(u"download.zip"_s));
    QVERIFY(expected.nextEligibleDate.has_value());
}

// The plan names each destination folder by a number and each destination by that
// number and the name: folders written in other ways, month folders, names of the
// collision rule already taken and downloads in progress give what deciding file after
// file with a set of paths gives.
void tst_Planner::planMatchesDecisionsInOddFolders_data()
{
    // The folders go into the listings exactly as written here, so plan has to see through the
    // spellings itself.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<OrganizeMode>("mode");
    QTest::addColumn<bool>("byMonth");

    const QStringList plain{desktop, downloads, elsewhere};
    // Desktop appears with and without a trailing slash and /srv//inbox twice in the same
    // spelling. Files of one name then arrive repeatedly for the same destination, which must be
    // recognised as taken however the folder was written.
    const QStringList odd{desktop + u"/"_s, home + u"/./Downloads"_s, u"/srv//inbox"_s, desktop, u"/srv//inbox"_s};
    QTest::addRow("plain folders") << plain << OrganizeMode::byType << false;
    QTest::addRow("folders written otherwise, one twice") << odd << OrganizeMode::byType << false;
    QTest::addRow("month sub-folders") << odd << OrganizeMode::byType << true;
    QTest::addRow("by date") << odd << OrganizeMode::byDate << false;
}

void tst_Planner::planMatchesDecisionsInOddFolders()
{
    QFETCH(QStringList, folders);
    QFETCH(OrganizeMode, mode);
    QFETCH(bool, byMonth);

    QList<Rule> rules = Rule::defaults();
    // As in planMatchesDecisionsOneByOne, this index is only right before the rules below are put
    // in front.
    rules[7].enabled = true;
    // The destination has a needless dot component and a trailing slash, so that folders named by
    // rules are also met in an unusual spelling.
    rules.prepend(rule(u"Collected"_s, {u"pdf"_s, u"txt"_s, u""_s}, QString(), RuleAction::move, 0,
                       u"~/./Collected/"_s));
    rules.prepend(rule(u"Kept"_s, {u"md"_s}, u"Notes"_s));
    Planner odd = planner(rules);
    odd.settings.mode = mode;
    odd.settings.subfoldersByMonth = byMonth;

    // Some names equal what the collision rule would produce, such as a 2.pdf after a.pdf, so the
    // numbers have to skip past names already claimed. Others end in a bare dot, or look alike but
    // differ in composed and decomposed form.
    const QStringList names{
        u"a.pdf"_s,      u"a 2.pdf"_s,   u"a 3.pdf"_s,       u"b."_s,         u"b 2"_s,
        u"README"_s,     u"README 2"_s,  u"x.tar.gz"_s,      u"x.tar 2.gz"_s, u"notes.txt"_s,
        u"notes.md"_s,   u"setup.dmg"_s, u"m\u00E4rz.pdf"_s, u"ma\u0308rz.pdf"_s, u"clip.mov"_s,
        u"long name of a file.pdf"_s, u"long name of a file.pdf.part"_s, u"ab.txt"_s, u"ab.txt.part"_s,
    };
    QList<FolderInventory> inventories;
    for (const QString &folder : folders) {
        QList<ScannedFile> files;
        for (const QString &name : names) {
            // Builds the file first for its age and identity and then replaces the path, because
            // file() would add a second slash after a folder that ends with one.
            ScannedFile scanned = file(folder, name, name.endsWith(u".dmg"_s) ? 40 * day : day);
            // A path as given: the folder, a slash unless it ends with one, the name.
            scanned.url = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
            files.append(scanned);
        }
        inventories.append(inventory(folder, files));
    }

    const PlanResult result = odd.plan(inventories, now);
    const PlanResult expected = decidedOneByOne(odd, inventories);
    QCOMPARE(destinations(result), destinations(expected));
    QVERIFY(result == expected);
    // Two empty plans would be equal as well, so this makes sure that the comparison had something
    // to compare.
    QVERIFY(!result.moves.isEmpty());
}

// The plan's claims answer as a set of destination paths would, for folders written
// in other ways, names that differ only in form or case, and a table grown far past
// the number of destinations it was made for.
void tst_Planner::claimsMatchASetOfPaths_data()
{
    // The number of destinations the table is made for. The rows go from ample room to none at
    // all, to reach the growing of the table.
    QTest::addColumn<qsizetype>("expected");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("names");

    // The first two name one folder, so a claim under one must be seen under the other. The root
    // is the case where joining must not double the slash.
    const QStringList folders{home + u"/Documents"_s, home + u"/Documents/"_s, home + u"/Pictures"_s,
                              u"/srv/inbox/\u00E9t\u00E9"_s, u"/"_s};
    // report.pdf stands twice to meet a taken name within one folder. Report.pdf and the two
    // spellings of the accented name are different paths, since neither case nor form is folded.
    QStringList names{u"report.pdf"_s,
                      u"report.pdf"_s,
                      u"Report.pdf"_s,
                      u"report 2.pdf"_s,
                      u"Caf\u00E9.txt"_s,
                      u"Cafe\u0301.txt"_s,
                      u"\u6587\u66F8.docx"_s,
                      u"\U0001F600"_s,
                      u".hidden"_s,
                      u"archive.tar.gz"_s,
                      u"archive.tar 2.gz"_s};
    QTest::addRow("as many as expected") << qsizetype(200) << folders << names;
    QTest::addRow("grown from nothing") << qsizetype(0) << folders << names;
    QStringList many = names;
    // Dividing by 8 while stepping by 4 makes each image name come up twice: indexes 0 and 4 both
    // give IMG_0.png. The other names are unique, so growth and collisions mix.
    for (int i = 0; i < 300; ++i)
        many.append(i % 4 == 0 ? u"IMG_%1.png"_s.arg(i / 8) : u"\u0421\u043D\u0438\u043C\u043E\u043A %1.png"_s.arg(i));
    QTest::addRow("many names, grown") << qsizetype(3) << folders << many;
}

void tst_Planner::claimsMatchASetOfPaths()
{
    QFETCH(qsizetype, expected);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, names);

    DestinationClaims claims(expected);
    // The plain model: the same paths go in here as into the claims, and the two must agree after
    // each step.
    QSet<QString> paths;
    // Growing the vector moves the QString objects but not the characters they point to, so views
    // of earlier names stay valid.
    std::vector<QString> kept; // the claims view the names
    // In the second round all the plain paths are taken already, so each name goes through the
    // search for a free one.
    for (int round = 0; round < 2; ++round) {
        for (const QString &folder : folders) {
            // Asked again in each round for folders already known, so the number must still lead
            // to the same claims.
            const int number = claims.folder(folder);
            for (const QString &name : names) {
                kept.push_back(name);
                const QString plain = Text::appendingPathComponent(folder, name);
                QCOMPARE(claims.path(number, kept.back()), plain);
                // Has to be read before the path is inserted, or each name would count as taken.
                const bool isNew = !paths.contains(plain);
                QCOMPARE(claims.claim(number, kept.back(), claims.hashOf(number, kept.back())), isNew);
                paths.insert(plain);
                if (isNew)
                    continue;
                // What a plan does with a taken destination.
                const std::optional<QString> free =
                    Planner::uniqueURL(plain, [&paths](const QString &path) { return paths.contains(path); });
                const std::optional<DestinationClaims::Free> claimed = claims.claimFreeName(number, kept.back());
                QCOMPARE(claimed.has_value(), free.has_value());
                if (!free)
                    continue;
                QCOMPARE(claims.path(claimed->folder, claimed->name), *free);
                // Keeps the model in step: claimFreeName has taken this name, and the next search
                // must pass over it in both.
                paths.insert(*free);
            }
        }
    }
    // Every path claimed is known as taken.
    for (const QString &folder : folders) {
        const int number = claims.folder(folder);
        // A refused claim adds nothing, so asking again does not disturb the answers that follow.
        for (const QString &name : names)
            QVERIFY(!claims.claim(number, name, claims.hashOf(number, name)));
    }
}

// A plan works out the rules' targets once for its planner and folders, and uses them
// again while both stay the same: after any change, and back again, it gives what
// deciding file after file gives.
void tst_Planner::planFollowsChangedSettings_data()
{
    // The function changes copies of the planner and the folder list. The flag says whether the
    // old and the new planner send files to different places when both get the new folders.
    QTest::addColumn<SetupChange>("change");
    QTest::addColumn<bool>("movesChange"); // for the same folders

    QTest::addRow("nothing changed") << SetupChange([](Planner &, QStringList &) {}) << false;
    // Index 0 is the rule for md files and index 1 the one that collects pdf and txt, because the
    // test puts them in front in that order. Here plan.md goes to Writing instead of Notes.
    QTest::addRow("a rule's folder renamed")
        << SetupChange([](Planner &planner, QStringList &) { planner.settings.rules[0].folder = u"Writing"_s; }) << true;
    QTest::addRow("a rule's destination moved") << SetupChange([](Planner &planner, QStringList &) {
        planner.settings.rules[1].destination = u"~/Filed"_s;
    }) << true;
    // The first rule now takes txt files before the second one sees them, so they go to Notes
    // instead of Collected.
    QTest::addRow("a rule's types changed") << SetupChange([](Planner &planner, QStringList &) {
        planner.settings.rules[0].extensions = {u"md"_s, u"txt"_s};
    }) << true;
    // Behind the default rules the collecting rule no longer gets first choice of the PDFs and
    // texts.
    QTest::addRow("rules in another order") << SetupChange([](Planner &planner, QStringList &) {
        planner.settings.rules.move(1, planner.settings.rules.size() - 1);
    }) << true;
    QTest::addRow("another folder for other files")
        << SetupChange([](Planner &planner, QStringList &) { planner.settings.otherFolder = u"Misc"_s; }) << true;
    QTest::addRow("no folder for other files")
        << SetupChange([](Planner &planner, QStringList &) { planner.settings.otherFolder.clear(); }) << true;
    QTest::addRow("month sub-folders")
        << SetupChange([](Planner &planner, QStringList &) { planner.settings.subfoldersByMonth = true; }) << true;
    // The settings stay equal and only the locations differ, so anything remembered from an
    // earlier plan has to depend on the locations too: ~/Collected now lies under another home.
    QTest::addRow("another home") << SetupChange([](Planner &planner, QStringList &) {
        planner.locations = TidyLocations::make(u"/home/other"_s, u"/home/other/.local/share/app.larkspan.ziru"_s);
    }) << true;
    // The flag is false in this row and the next because the planner is unchanged and the
    // comparison uses the same folders for both. The plan itself still differs, as names are
    // claimed in another order.
    QTest::addRow("folders in another order")
        << SetupChange([](Planner &, QStringList &folders) { std::reverse(folders.begin(), folders.end()); }) << false;
    // Files from other folders may then no longer be moved into Collected, although not one
    // setting has changed.
    QTest::addRow("a rule's destination now watched")
        << SetupChange([](Planner &, QStringList &folders) { folders.append(home + u"/Collected"_s); }) << false;
}

void tst_Planner::planFollowsChangedSettings()
{
    QFETCH(SetupChange, change);
    QFETCH(bool, movesChange);

    // The index is used before the two rules are put in front. Afterwards the md rule is first and
    // the collecting rule second, which the rows rely on.
    QList<Rule> rules = Rule::defaults();
    rules[7].enabled = true; // old installers go to the Trash
    rules.prepend(rule(u"Collected"_s, {u"pdf"_s, u"txt"_s}, QString(), RuleAction::move, 0, u"~/Collected"_s));
    rules.prepend(rule(u"Kept"_s, {u"md"_s}, u"Notes"_s));
    const Planner before = planner(rules);
    const QStringList beforeFolders{desktop, downloads};

    const QStringList names{u"report.pdf"_s,  u"notes.txt"_s, u"plan.md"_s,         u"photo.jpg"_s,
                            u"README"_s,      u"setup.dmg"_s, u"M\u00E4rz.pdf"_s, u"Ma\u0308rz.txt"_s,
                            u".hidden.md"_s,  u"clip.MOV"_s};
    // Built from the folder list alone, so both planners can be given exactly the same files.
    const auto inventoriesOf = [&names](const QStringList &folders) {
        QList<FolderInventory> inventories;
        for (const QString &folder : folders) {
            QList<ScannedFile> files;
            for (const QString &name : names)
                files.append(file(folder, name, name.endsWith(u".dmg"_s) ? 40 * day : day));
            inventories.append(inventory(folder, files));
        }
        return inventories;
    };

    // A full copy, so the change cannot reach the planner that is used again in each round.
    Planner after = before;
    QStringList afterFolders = beforeFolders;
    change(after, afterFolders);
    const QList<FolderInventory> beforeInventories = inventoriesOf(beforeFolders);
    const QList<FolderInventory> afterInventories = inventoriesOf(afterFolders);
    const PlanResult expectedBefore = decidedOneByOne(before, beforeInventories);
    const PlanResult expectedAfter = decidedOneByOne(after, afterInventories);
    // Guards the test itself: a row whose change had no effect would pass even if plan kept using
    // old targets.
    QCOMPARE(destinations(expectedAfter) != destinations(decidedOneByOne(before, afterInventories)), movesChange);

    // Planned one after the other on this thread, as a scan after a change does.
    for (int round = 0; round < 2; ++round) {
        // In the second round this plan follows one made with other settings or folders, which
        // checks the way back as well as the way there.
        const PlanResult resultBefore = before.plan(beforeInventories, now);
        QCOMPARE(destinations(resultBefore), destinations(expectedBefore));
        QVERIFY(resultBefore == expectedBefore);
        const PlanResult resultAfter = after.plan(afterInventories, now);
        QCOMPARE(destinations(resultAfter), destinations(expectedAfter));
        QVERIFY(resultAfter == expectedAfter);
    }
}

// Texts made side by side in shared blocks read as the plain concatenation would, end
// with a 0 as QString's own do, and outlive their maker.
void tst_Planner::sharedTexts_data()
{
    // The two lists are read in pairs, so they must have the same length.
    QTest::addColumn<QStringList>("firsts");
    QTest::addColumn<QStringList>("seconds");

    const QString folder = u"/home/tester/Documents/"_s;
    QTest::addRow("one path") << QStringList{folder} << QStringList{u"report.pdf"_s};
    // Covers an empty first part, an empty second part and both at once. The last case asks for a
    // text of length 0.
    QTest::addRow("empty parts") << QStringList{QString(), folder, QString()}
                                 << QStringList{QString(), QString(), u"a"_s};
    QTest::addRow("non-ASCII and decomposed")
        << QStringList{u"/home/t\u00E9ster/\u6587\u66F8/"_s, folder}
        << QStringList{u"Ma\u0308rz \U0001F600.pdf"_s, u"\u0421\u043D\u0438\u043C\u043E\u043A.png"_s};
    // Longer than a quarter block: a text of its own, between shared ones.
    QTest::addRow("long text between short ones")
        << QStringList{folder, folder + QString(700, u'x') + u'/', folder}
        << QStringList{u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s};
    // Enough to fill several blocks.
    QStringList manyFirsts;
    QStringList manySeconds;
    // The first parts vary in length, so texts start and end at different places and do not fill
    // the blocks evenly.
    for (int i = 0; i < 600; ++i) {
        manyFirsts.append(i % 3 == 0 ? folder : u"/srv/inbox/"_s + QString(i % 50, u'd') + u'/');
        manySeconds.append(u"file %1 \u00E9t\u00E9.txt"_s.arg(i));
    }
    QTest::addRow("several blocks") << manyFirsts << manySeconds;
}

void tst_Planner::sharedTexts()
{
    QFETCH(QStringList, firsts);
    QFETCH(QStringList, seconds);

    QStringList made;
    {
        // The inner braces end the life of the maker before anything is read, so the texts have to
        // keep their memory alive by themselves.
        SharedTexts texts;
        for (qsizetype i = 0; i < firsts.size(); ++i)
            made.append(texts.joined(firsts.at(i), seconds.at(i)));
    }
    for (qsizetype i = 0; i < firsts.size(); ++i) {
        const QString plain = firsts.at(i) + seconds.at(i);
        QCOMPARE(made.at(i), plain);
        QCOMPARE(made.at(i).size(), plain.size());
        // Looks one place past the last character, where the first character of the next text
        // would show if the closing 0 were missing.
        QCOMPARE(made.at(i).utf16()[plain.size()], char16_t(0));
        // Equal texts must hash alike, or a path made here would not be found in a set or hash
        // filled with ordinary strings.
        QCOMPARE(qHash(made.at(i)), qHash(plain));
        QCOMPARE(made.at(i).toUtf8(), plain.toUtf8());
    }
}

// Changing one text, in any way, leaves the others that share its block as they were.
void tst_Planner::sharedTextsChangeAlone()
{
    // Held in an optional so that the maker can be destroyed in the middle of the test, before the
    // last text grows.
    std::optional<SharedTexts> texts(std::in_place);
    QStringList made;
    QStringList plain;
    for (int i = 0; i < 8; ++i) {
        made.append(texts->joined(u"/home/tester/Pictures/"_s, u"IMG_%1.png"_s.arg(i)));
        // An ordinary string with its own memory, which still shows the original text after its
        // partner has been changed.
        plain.append(u"/home/tester/Pictures/IMG_%1.png"_s.arg(i));
    }
    // The next text follows in the same block, so appending in place would overwrite its
    // beginning. The string has to move to memory of its own first.
    made[0].append(u" 2"_s);
    // Writes through the pointer without changing the length, the one change here that needs no
    // extra room at all.
    made[1].data()[0] = u'#';
    made[2].replace(u"IMG"_s, u"Picture"_s);
    made[3].prepend(u"/mnt"_s);
    // Shrinking first leaves room that seems free: the text is cut to /ho and then grows again to
    // /hoxyz.
    made[4].resize(3);
    made[4].append(u"xyz"_s);
    made[5].clear();
    made[6].chop(4);
    made[6] += u".jpeg"_s;
    QCOMPARE(made[0], plain[0] + u" 2"_s);
    QCOMPARE(made[1], u'#' + plain[1].sliced(1));
    QCOMPARE(made[2], u"/home/tester/Pictures/Picture_2.png"_s);
    QCOMPARE(made[3], u"/mnt"_s + plain[3]);
    QCOMPARE(made[4], u"/hoxyz"_s);
    QVERIFY(made[5].isEmpty());
    QCOMPARE(made[6], u"/home/tester/Pictures/IMG_6.jpeg"_s);
    // The only text left unchanged, and the one behind all the changed ones, so writing past an
    // end would show here.
    QCOMPARE(made[7], plain[7]);
    QCOMPARE(made[7].utf16()[plain[7].size()], char16_t(0));

    // The last text left of its block may grow in place over the dead ones' room.
    QString last = made[7];
    made.clear();
    texts.reset();
    last.append(QString(100, u'z'));
    QCOMPARE(last, plain[7] + QString(100, u'z'));
}

// Plans made on one thread write their paths into blocks they share: a plan kept while
// later plans are made, on its own thread or after that thread ended, still reads as
// deciding file after file gives.
void tst_Planner::plansKeepTheirPaths_data()
{
    QTest::addColumn<bool>("otherThread");

    QTest::addRow("planned on this thread") << false;
    QTest::addRow("planned on a thread that ended") << true;
}

void tst_Planner::plansKeepTheirPaths()
{
    QFETCH(bool, otherThread);

    // One planner makes the kept plan and all later ones, so anything it reuses between plans is
    // in use throughout.
    const Planner planning = planner(Rule::defaults());
    // Enough paths for several blocks, and different ones in the later plans.
    const auto inventoriesOf = [](const QString &prefix) {
        QList<FolderInventory> inventories;
        for (const QString &folder : {desktop, downloads}) {
            QList<ScannedFile> files;
            for (int i = 0; i < 150; ++i)
                files.append(file(folder, u"%1 %2.%3"_s.arg(prefix).arg(i).arg(i % 2 ? u"pdf"_s : u"jpg"_s)));
            inventories.append(inventory(folder, files));
        }
        return inventories;
    };
    const QList<FolderInventory> firstInventories = inventoriesOf(u"report"_s);
    // Built from separate decide calls before any plan is made, so it does not depend on the plan
    // it is compared with.
    const PlanResult expected = decidedOneByOne(planning, firstInventories);

    PlanResult first;
    if (otherThread) {
        // The thread works through references to the variables of this function, so it must end
        // before they go out of scope.
        const std::unique_ptr<QThread> thread(
            QThread::create([&] { first = planning.plan(firstInventories, now); }));
        thread->start();
        // Waiting makes the result complete before it is read, and it also means that the thread
        // has ended when the later plans are made.
        QVERIFY(thread->wait());
    } else {
        first = planning.plan(firstInventories, now);
    }
    // Several later plans give shared memory a chance to be filled again while the first plan
    // still points into it.
    for (int round = 0; round < 3; ++round) {
        const QList<FolderInventory> laterInventories = inventoriesOf(u"later %1"_s.arg(round));
        const PlanResult later = planning.plan(laterInventories, now);
        QVERIFY(later == decidedOneByOne(planning, laterInventories));
    }
    QCOMPARE(destinations(first), destinations(expected));
    // Compared only after the later plans, since directly after planning a damaged path could not
    // show yet.
    QVERIFY(first == expected);
    // All 300 files are one day old with ordinary names, so none may be held back.
    QCOMPARE(first.moves.size(), 300);
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included at the end, after the class.
ZIRU_TEST_MAIN(tst_Planner)
#include "tst_Planner.moc"
