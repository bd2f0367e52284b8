/*
 * Checks how a planned move is turned into a move to the Trash, and how it is grouped, shown and
 * told apart from others. Each test starts from the sample that intoDocuments() returns and
 * changes only the fields it is about. The expected values are plain path strings under a fixed
 * home, and the tests create no files.
 */
#include "plan/PlannedMove.h"

#include "TestEnvironment.h"

#include "fs/TidyLocations.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

TidyLocations locations()
{
    // Fixed paths keep the expected strings independent of the account that runs the test.
    return TidyLocations::make(u"/home/tester"_s, u"/home/tester/.local/share/app.larkspan.ziru"_s);
}

PlannedMove intoDocuments()
{
    // Every call builds an equal value, which identity() relies on for its set and hash checks.
    return PlannedMove{
        .source = u"/home/tester/Downloads/a.pdf"_s,
        .destination = u"/home/tester/Documents/a.pdf"_s,
        .group = u"Documents"_s,
        .reason = u"Documents"_s,
        .action = RuleAction::move,
        .groupDirectory = u"/home/tester/Documents"_s,
        .category = FileCategory::documents,
        .sourceIdentity = FileIdentity{.fileID = 42, .size = 1200},
        .size = 1200,
        .ageDays = 0,
    };
}

} // namespace

class tst_PlannedMove : public QObject
{
    Q_OBJECT

private slots:
    void trashing();
    void groupKey_data();
    void groupKey();
    void destinationDisplay_data();
    void destinationDisplay();
    void identity();
};

void tst_PlannedMove::trashing()
{
    const TidyLocations here = locations();
    PlannedMove planned = intoDocuments();
    planned.ageDays = 3; // whatever it was, a file sent to the Trash by hand carries no rule age

    const PlannedMove trashed = planned.trashing(here);
    // The file name is kept and only the folder changes.
    QCOMPARE(trashed.destination, here.trashFolder + u"/a.pdf"_s);
    QCOMPARE(trashed.group, u"Trash"_s);
    // Compared as text, so a failure shows readable actions.
    QCOMPARE(toString(trashed.action), toString(RuleAction::trash));
    QCOMPARE(trashed.groupDirectory, here.trashFolder);
    QCOMPARE(trashed.ageDays, 0);
    QCOMPARE(trashed.source, planned.source);
    QCOMPARE(trashed.reason, planned.reason);
    QCOMPARE(trashed.category, planned.category);
    QCOMPARE(trashed.sourceIdentity, planned.sourceIdentity);
    QCOMPARE(trashed.size, planned.size);
    // The key is a fixed word here, not the path of the Trash folder.
    QCOMPARE(trashed.groupKey(), u"trash"_s);
    QCOMPARE(trashed.destinationDisplay(here), u"Trash"_s);
    QCOMPARE(trashed.id(), planned.id());
}

void tst_PlannedMove::groupKey_data()
{
    QTest::addColumn<QString>("groupDirectory");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain") << u"/home/tester/Desktop/Other"_s << u"/home/tester/Desktop/Other"_s;
    // Were the slash kept, one folder would appear as two groups.
    QTest::addRow("trailing slash") << u"/home/tester/Desktop/Other/"_s << u"/home/tester/Desktop/Other"_s;
    // "." drops out and "x/.." cancels itself, which leaves Desktop/Other.
    QTest::addRow("dot segments") << u"/home/tester/Desktop/./x/../Other"_s << u"/home/tester/Desktop/Other"_s;
    // A real folder with this name keeps its full path as key, so it cannot merge with the group
    // of the Trash.
    QTest::addRow("the word trash is not the Trash") << u"/srv/trash"_s << u"/srv/trash"_s;
}

void tst_PlannedMove::groupKey()
{
    QFETCH(QString, groupDirectory);
    QFETCH(QString, expected);
    PlannedMove planned = intoDocuments();
    planned.groupDirectory = groupDirectory;
    QCOMPARE(planned.groupKey(), expected);
}

void tst_PlannedMove::destinationDisplay_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("expected");

    // The file name is dropped and the home folder becomes "~".
    QTest::addRow("inside home") << u"/home/tester/Documents/PDF/a.pdf"_s << u"~/Documents/PDF"_s;
    QTest::addRow("home itself") << u"/home/tester/a.pdf"_s << u"~"_s;
    // "/home/tester2" begins with the text "/home/tester", so a bare prefix test would wrongly
    // show "~2".
    QTest::addRow("a sibling of home is not inside it") << u"/home/tester2/a.pdf"_s << u"/home/tester2"_s;
    QTest::addRow("outside home") << u"/mnt/disk/a.pdf"_s << u"/mnt/disk"_s;
}

void tst_PlannedMove::destinationDisplay()
{
    QFETCH(QString, destination);
    QFETCH(QString, expected);
    PlannedMove planned = intoDocuments();
    planned.destination = destination;
    QCOMPARE(planned.destinationDisplay(locations()), expected);
}

void tst_PlannedMove::identity()
{
    const PlannedMove first = intoDocuments();
    PlannedMove second = first;
    second.destination = u"/home/tester/Desktop/Other/a.pdf"_s;

    QCOMPARE(first.id(), u"/home/tester/Downloads/a.pdf"_s);
    // The id follows the source alone, so it survives a change of destination, while equality
    // below does take the destination into account.
    QCOMPARE(second.id(), first.id());
    QVERIFY(first != second);
    // Only the last folder of the source path, not the whole path.
    QCOMPARE(first.sourceFolderName(), u"Downloads"_s);

    // An absent identity differs from a present one, even one of zeros.
    PlannedMove unknown = first;
    unknown.sourceIdentity = std::nullopt;
    PlannedMove zero = first;
    zero.sourceIdentity = FileIdentity{};
    QVERIFY(unknown != zero);

    const QSet<PlannedMove> moves{first, second, unknown, zero, intoDocuments()};
    // Five values go in, but `first` and the fresh intoDocuments() are equal and count once, which
    // leaves 4.
    QCOMPARE(moves.size(), 4);
    // Equal values must hash alike under the same seed, or QSet would keep duplicates.
    QCOMPARE(qHash(first, 7), qHash(intoDocuments(), 7));
}

ZIRU_TEST_MAIN(tst_PlannedMove)
#include "tst_PlannedMove.moc"
