/*
 * Checks how planned moves become the groups shown for review: which moves belong together, how
 * groups and their files are ordered, and how a group's destination and source are described.
 * Small builders make moves below a made-up home folder, and described() turns the resulting
 * groups into short lines that are easy to compare. Groups can be built from a list of moves or
 * from positions in a larger plan, and both ways must give equal results. Per-name counts are
 * checked separately because they follow other ordering rules than the groups.
 */
#include "TestEnvironment.h"

#include "MoveGroup.h"

#include "text/Text.h"

#include <QLocale>
#include <QtTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Only used to build path text; the tests compare paths and do not create files there.
const QString home = u"/home/u"_s;

TidyLocations locations()
{
    return TidyLocations::make(home, home + u"/.local/share/app.larkspan.ziru"_s);
}

// A move of `source` (relative to home) into `folder` (relative to home, or absolute).
PlannedMove move(const QString &source, const QString &folder, const QString &group,
                 FileCategory category = FileCategory::images)
{
    // A leading slash marks an absolute folder, as in /mnt/disk/Images. Anything else is placed
    // below home, so "Pictures" becomes /home/u/Pictures.
    const QString folderPath = folder.startsWith(u'/') ? folder : home + u'/' + folder;
    // The group directory equals the destination's folder here, which is right for plain moves;
    // monthly() has to correct it afterwards.
    return PlannedMove{.source = home + u'/' + source,
                       .destination = folderPath + u'/' + Text::lastPathComponent(source),
                       .group = group,
                       .reason = {},
                       .action = RuleAction::move,
                       .groupDirectory = folderPath,
                       .category = category,
                       .sourceIdentity = {},
                       .size = 0,
                       .ageDays = 0};
}

// A move into a month folder below the group folder `folder`.
PlannedMove monthly(const QString &source, const QString &folder, const QString &month)
{
    // For Images and 2024-05 the file goes to /home/u/Images/2024-05, but the group directory is
    // set back to /home/u/Images. That keeps files of different months in one group.
    PlannedMove made = move(source, folder + u'/' + month, u"Images"_s);
    made.groupDirectory = home + u'/' + folder;
    return made;
}

// Starts as an ordinary move and then changes the action to trash. The group name stays a
// parameter so that rows can imitate several rules with different names.
PlannedMove trashed(const QString &source, int ageDays, const QString &group = u"Trash"_s)
{
    PlannedMove made = move(source, u".local/share/Trash/files"_s, group, FileCategory::other);
    made.action = RuleAction::trash;
    made.ageDays = ageDays;
    return made;
}

// "name: Folder/file, Folder/file" per group, the files by their last two components.
QStringList described(const QList<MoveGroup> &groups)
{
    QStringList lines;
    for (const MoveGroup &group : groups) {
        QStringList files;
        // The parent folder is included because files from different folders can share a name;
        // a.png from Desktop and from Downloads must stay distinguishable.
        for (const PlannedMove &planned : group.moves)
            files.append(Text::lastPathComponent(Text::parentPath(planned.source)) + u'/' +
                         Text::lastPathComponent(planned.source));
        lines.append(group.name + u": "_s + files.join(u", "_s));
    }
    return lines;
}

} // namespace

class TestMoveGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Name order follows the locale; the expectations are English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void groups_data()
    {
        QTest::addColumn<QList<PlannedMove>>("moves");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("no moves, no groups") << QList<PlannedMove>() << QStringList();
        // The name comes from b.png, the first in the input, although a.png is listed first in the
        // group. Naming follows input order, while the files are sorted.
        QTest::addRow("one folder is one group, named by the first listed file")
            << QList{move(u"Desktop/b.png"_s, u"Pictures"_s, u"Images"_s),
                     move(u"Desktop/a.png"_s, u"Pictures"_s, u"Pictures"_s)}
            << QStringList{u"Images: Desktop/a.png, Desktop/b.png"_s};
        // Case is ignored and digits count as numbers. Plain text order would give File2, file1,
        // file10.
        QTest::addRow("files in file-browser order")
            << QList{move(u"Desktop/file10.txt"_s, u"Docs"_s, u"Docs"_s),
                     move(u"Desktop/File2.txt"_s, u"Docs"_s, u"Docs"_s),
                     move(u"Desktop/file1.txt"_s, u"Docs"_s, u"Docs"_s)}
            << QStringList{u"Docs: Desktop/file1.txt, Desktop/File2.txt, Desktop/file10.txt"_s};
        // Equal names must not be reordered, so Downloads stays ahead of Desktop as in the input.
        QTest::addRow("same file names keep the scan's order")
            << QList{move(u"Downloads/a.png"_s, u"Pictures"_s, u"Images"_s),
                     move(u"Desktop/a.png"_s, u"Pictures"_s, u"Images"_s)}
            << QStringList{u"Images: Downloads/a.png, Desktop/a.png"_s};
        // The two rules call their group Trash and Bin, yet one group results, since Trash moves
        // are not split by rule name.
        QTest::addRow("every Trash move in one group, whatever its rule")
            << QList{trashed(u"Desktop/old.dmg"_s, 30, u"Trash"_s), trashed(u"Downloads/x.zip"_s, 0, u"Bin"_s)}
            << QStringList{u"Trash: Desktop/old.dmg, Downloads/x.zip"_s};
        QTest::addRow("more files first")
            << QList{move(u"Desktop/a.pdf"_s, u"Docs"_s, u"Docs"_s), move(u"Desktop/b.png"_s, u"Pictures"_s, u"Images"_s),
                     move(u"Desktop/c.png"_s, u"Pictures"_s, u"Images"_s)}
            << QStringList{u"Images: Desktop/b.png, Desktop/c.png"_s, u"Docs: Desktop/a.pdf"_s};
        // Two Trash files against one image: the rank of the group is compared before its size.
        QTest::addRow("the Trash last even when it holds most")
            << QList{trashed(u"Desktop/a.zip"_s, 0), trashed(u"Desktop/b.zip"_s, 0),
                     move(u"Desktop/c.png"_s, u"Pictures"_s, u"Images"_s)}
            << QStringList{u"Images: Desktop/c.png"_s, u"Trash: Desktop/a.zip, Desktop/b.zip"_s};
        // The same holds for the category other, whose two files still come after a single image.
        QTest::addRow("a group whose first file is other after the folder groups")
            << QList{move(u"Desktop/a.xyz"_s, u"Other"_s, u"Other"_s, FileCategory::other),
                     move(u"Desktop/b.xyz"_s, u"Other"_s, u"Other"_s, FileCategory::other),
                     move(u"Desktop/c.png"_s, u"Pictures"_s, u"Images"_s)}
            << QStringList{u"Images: Desktop/c.png"_s, u"Other: Desktop/a.xyz, Desktop/b.xyz"_s};
        QTest::addRow("equal counts by name, digits by value")
            << QList{move(u"Desktop/a"_s, u"B10"_s, u"Batch 10"_s), move(u"Desktop/b"_s, u"B2"_s, u"Batch 2"_s)}
            << QStringList{u"Batch 2: Desktop/b"_s, u"Batch 10: Desktop/a"_s};
        // In plain text order Banana would come first, because capital letters sort before small
        // ones.
        QTest::addRow("equal counts by name, case ignored")
            << QList{move(u"Desktop/a"_s, u"B"_s, u"Banana"_s), move(u"Desktop/b"_s, u"A"_s, u"apple"_s)}
            << QStringList{u"apple: Desktop/b"_s, u"Banana: Desktop/a"_s};
        // The names differ only in case and compare as equal, so the folder paths decide:
        // /home/u/B/Images comes before /home/u/b/images, as capital B sorts before small b.
        QTest::addRow("names that compare the same by folder in plain order")
            << QList{move(u"Desktop/a"_s, u"b/images"_s, u"images"_s), move(u"Desktop/b"_s, u"B/Images"_s, u"Images"_s)}
            << QStringList{u"Images: Desktop/b"_s, u"images: Desktop/a"_s};
    }

    void groups()
    {
        QFETCH(QList<PlannedMove>, moves);
        QFETCH(QStringList, expected);
        const QList<MoveGroup> made = MoveGroup::groups(moves, locations());
        QCOMPARE(described(made), expected);
        // Neighbours must be ordered in one direction only. If precedes() held both ways or
        // neither way, their order would not be settled and could change between runs of the sort.
        for (qsizetype i = 1; i < made.size(); ++i)
            QVERIFY(MoveGroup::precedes(made[i - 1], made[i]) && !MoveGroup::precedes(made[i], made[i - 1]));
    }

    // Groups made of positions in a plan read the same moves as groups made of a list
    // of their own: the plain way, which copies the moves.
    void groupsOfPositionsInAPlan_data()
    {
        QTest::addColumn<QList<PlannedMove>>("plan");
        QTest::addColumn<QList<int>>("positions");

        // Mixes the cases in which the two ways of grouping could drift apart: accented letters in
        // composed and decomposed form, other scripts, two months below one folder, and Trash
        // moves from two rules.
        const QList<PlannedMove> plan{
            move(u"Desktop/zebra.png"_s, u"Pictures"_s, u"Images"_s),
            move(u"Downloads/Ärger.pdf"_s, u"Docs"_s, u"Docs"_s, FileCategory::documents),
            move(u"Downloads/a\u0308rger 2.pdf"_s, u"Docs"_s, u"Docs"_s, FileCategory::documents),
            trashed(u"Downloads/old.zip"_s, 30),
            move(u"Desktop/写真.png"_s, u"Pictures"_s, u"Images"_s),
            move(u"Downloads/apple.png"_s, u"Pictures"_s, u"Images"_s),
            monthly(u"Desktop/shot 1.png"_s, u"Shots"_s, u"2024-05"_s),
            monthly(u"Desktop/shot 2.png"_s, u"Shots"_s, u"2024-06"_s),
            trashed(u"Desktop/older.dmg"_s, 0, u"Bin"_s),
        };
        QList<int> all(plan.size());
        // Fills the list with 0 to 8, the positions of the nine moves.
        std::iota(all.begin(), all.end(), 0);

        QTest::addRow("none of the plan") << plan << QList<int>();
        QTest::addRow("the whole plan") << plan << all;
        // Positions also carry an order, which takes the part of the scan order for naming groups
        // and for breaking ties.
        QTest::addRow("the whole plan, backwards") << plan << QList<int>(all.crbegin(), all.crend());
        QTest::addRow("every other move") << plan << QList<int>{0, 2, 4, 6, 8};
        QTest::addRow("one move of a group") << plan << QList<int>{1};
        QTest::addRow("the Trash moves alone") << plan << QList<int>{3, 8};
        QTest::addRow("an empty plan") << QList<PlannedMove>() << QList<int>();
    }

    void groupsOfPositionsInAPlan()
    {
        QFETCH(QList<PlannedMove>, plan);
        QFETCH(QList<int>, positions);
        QList<PlannedMove> copied;
        // Copies the chosen moves in the order of the positions, so both calls see the same
        // sequence.
        for (const int position : positions)
            copied.append(plan.at(position));

        const QList<MoveGroup> made = MoveGroup::groups(plan, positions, locations());
        const QList<MoveGroup> plain = MoveGroup::groups(copied, locations());

        // Compared before the full groups because a difference in these short lines is easier to
        // read in the output.
        QCOMPARE(described(made), described(plain));
        QCOMPARE(made, plain);
        // Indexing plain with i is fine because the comparison above leaves the function when the
        // lists differ, including in length.
        for (qsizetype i = 0; i < made.size(); ++i) {
            QCOMPARE(made[i].destination, plain[i].destination);
            // Turns the group's moves into a list of its own, then checks it entry by entry
            // against direct access with at().
            const QList<PlannedMove> own = made[i].moves;
            QCOMPARE(own.size(), made[i].moves.size());
            for (qsizetype j = 0; j < own.size(); ++j)
                QCOMPARE(own[j], plain[i].moves.at(j));
        }
    }

    void moveListsAreEqualByTheirMoves()
    {
        const QList<PlannedMove> plan{move(u"Desktop/a.png"_s, u"Pictures"_s, u"Images"_s),
                                      move(u"Desktop/b.png"_s, u"Pictures"_s, u"Images"_s),
                                      move(u"Desktop/c.png"_s, u"Pictures"_s, u"Images"_s)};
        // Holds c.png and then a.png, so positions 1 and 0 read a.png and c.png, the same moves as
        // positions 0 and 2 of the plan.
        const QList<PlannedMove> other{plan[2], plan[0]};

        // The same moves read from another plan, at other positions.
        QCOMPARE(MoveList(plan, {0, 2}), MoveList(other, {1, 0}));
        QCOMPARE(MoveList(plan, {0, 2}), (QList<PlannedMove>{plan[0], plan[2]}));
        // The next three lines each break equality in one way: another order, fewer moves, and a
        // different second move.
        QVERIFY(MoveList(plan, {0, 2}) != MoveList(plan, {2, 0}));
        QVERIFY(MoveList(plan, {0, 2}) != MoveList(plan, {0}));
        QVERIFY(MoveList(plan, {0, 2}) != (QList<PlannedMove>{plan[0], plan[1]}));
        // A list that was never given a plan equals one that selects nothing from a plan.
        QCOMPARE(MoveList(), MoveList(plan, {}));
        QCOMPARE(MoveList(plan, {1, 2}).toList(), (QList<PlannedMove>{plan[1], plan[2]}));
    }

    // A folder group is identified by its cleaned path, so "Pictures/./Shots" and "Pictures/Shots"
    // give one id. The Trash group has the fixed id "trash" instead of a path.
    void groupIds()
    {
        const QList<MoveGroup> made = MoveGroup::groups(
            {move(u"Desktop/a.png"_s, u"Pictures/./Shots"_s, u"Images"_s), trashed(u"Desktop/b.zip"_s, 0)}, locations());
        QCOMPARE(made.size(), 2);
        QCOMPARE(made[0].id, home + u"/Pictures/Shots"_s);
        QCOMPARE(made[1].id, u"trash"_s);
        QVERIFY(made[1].isTrash());
        // Rank 2 puts the Trash behind groups of category other, which have rank 1.
        QCOMPARE(made[1].sortRank(), 2);
    }

    // A group without moves has no first file to ask, so its properties need defaults: not Trash,
    // category other, and a folder destination with an empty path.
    void emptyGroupProperties()
    {
        const MoveGroup empty;
        QVERIFY(!empty.isTrash());
        QCOMPARE(empty.category(), FileCategory::other);
        QCOMPARE(empty.sortRank(), 1);
        QCOMPARE(GroupDestination::forMoves({}, locations()), GroupDestination::folder({}, false));
    }

    void destination_data()
    {
        QTest::addColumn<QList<PlannedMove>>("moves");
        QTest::addColumn<GroupDestination>("expected");

        QTest::addRow("Trash with the rule's age")
            << QList{trashed(u"Desktop/a.dmg"_s, 30)} << GroupDestination::trash(30);
        // After sorting, a.dmg is the first file, although b.dmg was listed first. Its age of 0
        // means no age is given, so the 30 days of b.dmg are not used.
        QTest::addRow("Trash age from the first file by name, absent at 0")
            << QList{trashed(u"Desktop/b.dmg"_s, 30), trashed(u"Desktop/a.dmg"_s, 0)}
            << GroupDestination::trash(std::nullopt);
        QTest::addRow("one folder")
            << QList{move(u"Desktop/a.png"_s, u"Downloads/Images"_s, u"Images"_s)}
            << GroupDestination::folder({u"Downloads"_s, u"Images"_s}, false);
        // Both files go to the same month folder, so the path can name it exactly and byMonth
        // stays false.
        QTest::addRow("one month folder is that folder")
            << QList{monthly(u"Desktop/a.png"_s, u"Images"_s, u"2024-05"_s),
                     monthly(u"Desktop/b.png"_s, u"Images"_s, u"2024-05"_s)}
            << GroupDestination::folder({u"Images"_s, u"2024-05"_s}, false);
        // With two months no single folder is right for both files, so the path stops at Images
        // and byMonth is set.
        QTest::addRow("two month folders are the group folder by month")
            << QList{monthly(u"Desktop/a.png"_s, u"Images"_s, u"2024-05"_s),
                     monthly(u"Desktop/b.png"_s, u"Images"_s, u"2024-06"_s)}
            << GroupDestination::folder({u"Images"_s}, true);
        // "Images" and "Images/." are the same place and must be compared after cleaning, or the
        // group would look as if it had two destinations.
        QTest::addRow("dot segments do not make a second folder")
            << QList{move(u"Desktop/a.png"_s, u"Images"_s, u"Images"_s),
                     move(u"Desktop/b.png"_s, u"Images/."_s, u"Images"_s)}
            << GroupDestination::folder({u"Images"_s}, false);
        // Outside home there is nothing to shorten, so the path is kept from the root down.
        QTest::addRow("a folder on another volume keeps its components")
            << QList{move(u"Desktop/a.png"_s, u"/mnt/disk/Images"_s, u"Images"_s)}
            << GroupDestination::folder({u"mnt"_s, u"disk"_s, u"Images"_s}, false);
    }

    void destination()
    {
        QFETCH(QList<PlannedMove>, moves);
        QFETCH(GroupDestination, expected);
        const QList<MoveGroup> made = MoveGroup::groups(moves, locations());
        // Each row describes a single group, which makes the access to made[0] below valid.
        QCOMPARE(made.size(), 1);
        // The fields are compared one at a time before the whole, so that a failure shows which of
        // them differs.
        QCOMPARE(made[0].destination.kind, expected.kind);
        QCOMPARE(made[0].destination.path, expected.path);
        QCOMPARE(made[0].destination.byMonth, expected.byMonth);
        QCOMPARE(made[0].destination.olderThanDays, expected.olderThanDays);
        QCOMPARE(made[0].destination, expected);
    }

    void pathComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("inside home") << home + u"/Downloads/Images"_s << QStringList{u"Downloads"_s, u"Images"_s};
        // Nothing is left once home is removed, so the list is empty.
        QTest::addRow("home itself") << home << QStringList();
        QTest::addRow("another volume") << u"/mnt/disk/Stuff"_s << QStringList{u"mnt"_s, u"disk"_s, u"Stuff"_s};
        // A plain check for the text "/home/u" at the start would match /home/uu as well. The
        // match has to end at a folder boundary.
        QTest::addRow("a name that only starts like home")
            << u"/home/uu/Docs"_s << QStringList{u"home"_s, u"uu"_s, u"Docs"_s};
        // The ~ is removed as a path component wherever it stands, so Docs alone remains.
        QTest::addRow("a literal ~ dropped inside home") << home + u"/~/Docs"_s << QStringList{u"Docs"_s};
        QTest::addRow("a literal ~ dropped elsewhere") << u"/srv/~/Docs"_s << QStringList{u"srv"_s, u"Docs"_s};
    }

    void pathComponents()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        QCOMPARE(GroupDestination::pathComponents(path, locations()), expected);
    }

    void sourceTags_data()
    {
        QTest::addColumn<QList<PlannedMove>>("moves");
        QTest::addColumn<QStringList>("expected"); // "name=tag", sorted

        QTest::addRow("nothing to tag") << QList<PlannedMove>() << QStringList();
        // Images and images count as the same name for this purpose, although they are two groups.
        // The tag tells them apart by the folder their files come from.
        QTest::addRow("look-alike names tagged with their source folders")
            << QList{move(u"Desktop/a.png"_s, u"Desktop/Images"_s, u"Images"_s),
                     move(u"Downloads/b.png"_s, u"Downloads/images"_s, u"images"_s)}
            << QStringList{u"Images=Desktop"_s, u"images=Downloads"_s};
        QTest::addRow("a unique name is not tagged")
            << QList{move(u"Desktop/a.png"_s, u"Desktop/Images"_s, u"Images"_s),
                     move(u"Downloads/b.pdf"_s, u"Downloads/Docs"_s, u"Docs"_s)}
            << QStringList();
        // The second group takes files from Downloads and from Desktop, so no single folder
        // describes it. The first group keeps its tag all the same.
        QTest::addRow("a look-alike from two folders is not tagged")
            << QList{move(u"Desktop/a.png"_s, u"Desktop/Images"_s, u"Images"_s),
                     move(u"Downloads/b.png"_s, u"Downloads/Images"_s, u"Images"_s),
                     move(u"Desktop/c.png"_s, u"Downloads/Images"_s, u"Images"_s)}
            << QStringList{u"Images=Desktop"_s};
    }

    void sourceTags()
    {
        QFETCH(QList<PlannedMove>, moves);
        QFETCH(QStringList, expected);
        const QList<MoveGroup> made = MoveGroup::groups(moves, locations());
        const QHash<QString, QString> tags = MoveGroup::sourceTags(made);
        QStringList found;
        for (const MoveGroup &group : made) {
            // Tags are looked up by group id, since the names are the very thing that can clash.
            if (tags.contains(group.id))
                found.append(group.name + u'=' + tags.value(group.id));
        }
        // Both sides are sorted because the order of the groups is not what matters here.
        found.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(found, sortedExpected);
        // Catches tags stored under an id that belongs to none of the groups, which the loop above
        // would not notice.
        QCOMPARE(tags.size(), expected.size());
    }

    void counts_data()
    {
        QTest::addColumn<QList<PlannedMove>>("moves");
        QTest::addColumn<QList<GroupCount>>("expected");

        QTest::addRow("no moves, no counts") << QList<PlannedMove>() << QList<GroupCount>();
        // The Trash comes first with 3 files, whereas in the group list it would come last. Docs
        // and Images tie at 1 and follow by name.
        QTest::addRow("the most files first")
            << QList{move(u"Desktop/a.pdf"_s, u"Docs"_s, u"Docs"_s, FileCategory::documents),
                     move(u"Desktop/b.png"_s, u"Pictures"_s, u"Images"_s), trashed(u"Desktop/c.zip"_s, 0),
                     trashed(u"Desktop/d.zip"_s, 0), trashed(u"Desktop/e.zip"_s, 0)}
            << QList{GroupCount{u"Trash"_s, 3, FileCategory::other, true},
                     GroupCount{u"Docs"_s, 1, FileCategory::documents, false},
                     GroupCount{u"Images"_s, 1, FileCategory::images, false}};
        // Counting goes by name and not by destination folder, so the two Media folders add up to
        // 2. The category is videos because the .mov file comes first.
        QTest::addRow("one name in two watched folders counted together, first move's kind")
            << QList{move(u"Desktop/a.mov"_s, u"Desktop/Media"_s, u"Media"_s, FileCategory::videos),
                     move(u"Downloads/b.png"_s, u"Downloads/Media"_s, u"Media"_s, FileCategory::images)}
            << QList{GroupCount{u"Media"_s, 2, FileCategory::videos, false}};
        // Here capital Z sorts before small a, so Zip leads. The group list ignores case and would
        // put apple first.
        QTest::addRow("equal counts in plain text order")
            << QList{move(u"Desktop/a"_s, u"a"_s, u"apple"_s, FileCategory::other),
                     move(u"Desktop/b"_s, u"Z"_s, u"Zip"_s, FileCategory::archives)}
            << QList{GroupCount{u"Zip"_s, 1, FileCategory::archives, false},
                     GroupCount{u"apple"_s, 1, FileCategory::other, false}};
    }

    void counts()
    {
        QFETCH(QList<PlannedMove>, moves);
        QFETCH(QList<GroupCount>, expected);
        const QList<GroupCount> found = GroupCount::counts(moves);
        // The names are compared first, so a wrong order or a missing entry shows up as readable
        // text before the full counts are compared.
        QStringList foundNames;
        for (const GroupCount &count : found)
            foundNames.append(count.name);
        QStringList expectedNames;
        for (const GroupCount &count : expected)
            expectedNames.append(count.name);
        QCOMPARE(foundNames, expectedNames);
        QCOMPARE(found, expected);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
ZIRU_TEST_MAIN(TestMoveGroup)
#include "tst_MoveGroup.moc"
