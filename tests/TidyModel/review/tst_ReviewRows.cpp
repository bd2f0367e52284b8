/*
 * Checks the two steps from groups of planned moves to the list on screen. ReviewRows::build
 * flattens the groups into a header, the files and, above five files, a closing row that expands
 * or collapses the group. ReviewRowModel::setRows then compares that list with the rows it holds
 * and announces only the difference. Both steps rest on the row ids, "h:" and "m:" with the group
 * id and "f:" with the source path, which stay the same from one build to the next. The model
 * tests attach a QAbstractItemModelTester, which fails the test if the announced changes and the
 * model's contents disagree.
 */
#include "ReviewFixtures.h"
#include "ReviewRowModel.h"
#include "ReviewRows.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace ReviewFixtures;
using RowKind = ReviewRow::Content::Kind;

namespace {

// Gives the first group, so callers pass moves that share one destination. No moves make no group,
// and then an empty one is built by hand to let `build` be tried with zero files.
MoveGroup group(const QList<PlannedMove> &moves)
{
    const QList<MoveGroup> groups = MoveGroup::groups(moves, locations());
    return groups.isEmpty() ? MoveGroup{.id = u"/home/ada/Downloads/Empty"_qs, .name = u"Empty"_qs} : groups.first();
}

QStringList ids(const QList<ReviewRow> &rows)
{
    QStringList ids;
    for (const ReviewRow &row : rows)
        ids.append(row.id);
    return ids;
}

// Reads the ids through the model's role. Comparing them with the ids of the built list shows that
// the announced steps ended in the right rows and order.
QStringList ids(const ReviewRowModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), ReviewRowModel::RowIdRole).toString());
    return ids;
}

} // namespace

class tst_ReviewRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsPerGroup_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("rowCount");
        // Counted in rows with the header as row 0, so with five files the last one is row 5.
        QTest::addColumn<int>("lastFileRow"); // -1: no file row is last in its group

        QTest::addRow("empty group, collapsed") << 0 << false << 1 << -1;
        QTest::addRow("empty group, expanded") << 0 << true << 1 << -1;
        QTest::addRow("one file") << 1 << false << 2 << 1;
        QTest::addRow("one file, expanded") << 1 << true << 2 << 1;
        QTest::addRow("five files: all shown, fifth is last") << 5 << false << 6 << 5;
        QTest::addRow("five files, expanded") << 5 << true << 6 << 5;
        // Header, five files and the expand row make 7. Expanded, all six files show and the
        // closing row stays, which makes 8. That row is then the last of the group, so no file is.
        QTest::addRow("six files: expand row") << 6 << false << 7 << -1;
        QTest::addRow("six files, expanded") << 6 << true << 8 << -1;
        QTest::addRow("forty files") << 40 << false << 7 << -1;
        QTest::addRow("forty files, expanded") << 40 << true << 42 << -1;
    }

    void rowsPerGroup()
    {
        QFETCH(int, files);
        QFETCH(bool, expanded);
        QFETCH(int, rowCount);
        QFETCH(int, lastFileRow);

        const MoveGroup g = group(documents(files));
        // The arguments are the groups, the source tags by group id, the source paths left out of
        // the selection and the ids of the expanded groups.
        const QList<ReviewRow> rows = ReviewRows::build({g}, {}, {}, expanded ? QSet{g.id} : QSet<QString>{});

        QCOMPARE(rows.size(), rowCount);
        QCOMPARE(rows.first().id, u"h:"_qs + g.id);
        QCOMPARE(toString(rows.first().content.kind), toString(RowKind::header));
        QCOMPARE(rows.first().content.header.fileCount, files);
        QVERIFY(!rows.first().isLastInGroup);
        // Starts after the header, which has been checked above.
        for (qsizetype index = 1; index < rows.size(); ++index) {
            const ReviewRow &row = rows.at(index);
            QCOMPARE(row.groupID, g.id);
            if (row.content.kind == RowKind::file) {
                QCOMPARE(row.id, u"f:"_qs + row.content.file.move.source);
                // With -1 no index matches, so every file row must then deny being last.
                QCOMPARE(row.isLastInGroup, index == lastFileRow);
            }
        }
        if (files > 5) {
            const ReviewRow &more = rows.last();
            QCOMPARE(more.id, u"m:"_qs + g.id);
            QCOMPARE(toString(more.content.kind), toString(RowKind::more));
            // The number beyond the first five, whether or not they are shown: six files give 1 in
            // both states.
            QCOMPARE(more.content.hidden, files - 5);
            QCOMPARE(more.content.isExpanded, expanded);
            QVERIFY(more.isLastInGroup);
        }
    }

    void filesFollowTheGroupOrder()
    {
        const MoveGroup g = group(documents(12));
        // Expanded, since a collapsed group would show only five of the twelve files.
        const QList<ReviewRow> rows = ReviewRows::build({g}, {}, {}, {g.id});
        for (int index = 0; index < 12; ++index)
            QCOMPARE(rows.at(index + 1).content.file.move, g.moves.at(index));
    }

    void selectionState_data()
    {
        QTest::addColumn<QList<int>>("deselected"); // file numbers, 1-based
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<SelectionState>("state");

        QTest::addRow("all selected") << QList<int>{} << 6 << SelectionState::all;
        QTest::addRow("all deselected") << QList<int>{1, 2, 3, 4, 5, 6} << 0 << SelectionState::nothing;
        // File 6 has no row while the group is collapsed, yet the header must give 5 of 6 and
        // mixed. It therefore counts the group's files and not the rows.
        QTest::addRow("one deselected beyond the shown five") << QList<int>{6} << 5 << SelectionState::mixed;
    }

    void selectionState()
    {
        QFETCH(QList<int>, deselected);
        QFETCH(int, selectedCount);
        QFETCH(SelectionState, state);

        const QList<PlannedMove> moves = documents(6);
        QSet<QString> excluded;
        for (const int number : deselected)
            excluded.insert(moves.at(number - 1).source);
        const QList<ReviewRow> rows = ReviewRows::build({group(moves)}, {}, excluded, {});

        const GroupHeader &header = rows.first().content.header;
        QCOMPARE(header.selectedCount, selectedCount);
        QCOMPARE(toString(header.selectionState()), toString(state));
        // Covers the rows that are shown; a deselected sixth file is visible only in the header's
        // count.
        for (const ReviewRow &row : rows) {
            if (row.content.kind == RowKind::file)
                QCOMPARE(row.content.file.isIncluded, !excluded.contains(row.content.file.move.source));
        }
    }

    void headerWithoutFilesIsNothing()
    {
        // With zero of zero selected, "all" would fit the numbers too; an empty group must come
        // out as nothing.
        QCOMPARE(toString(GroupHeader{.fileCount = 0, .selectedCount = 0}.selectionState()), toString(SelectionState::nothing));
    }

    void headerCarriesTheGroup()
    {
        const MoveGroup trash = group({trashMove(downloads, u"old.zip"_qs, 30), trashMove(downloads, u"older.zip"_qs, 30)});
        const MoveGroup docs = group(documents(2));
        // Only the documents group gets a source tag, so the Trash header must come out without
        // one.
        const QList<ReviewRow> rows = ReviewRows::build({docs, trash}, {{docs.id, u"Downloads"_qs}}, {}, {});

        const GroupHeader &docsHeader = rows.at(0).content.header;
        QCOMPARE(docsHeader.name, u"Documents"_qs);
        QVERIFY(docsHeader.category == FileCategory::documents);
        QVERIFY(!docsHeader.isTrash);
        QCOMPARE(docsHeader.destination, docs.destination);
        QCOMPARE(docsHeader.sourceTag, std::optional(u"Downloads"_qs));

        // Row 3 follows the documents header and its two files.
        const GroupHeader &trashHeader = rows.at(3).content.header;
        QCOMPARE(trashHeader.id, u"trash"_qs);
        QVERIFY(trashHeader.isTrash);
        QCOMPARE(trashHeader.destination.olderThanDays, std::optional(30));
        QCOMPARE(trashHeader.sourceTag, std::nullopt);
    }

    void noGroupsNoRows()
    {
        QVERIFY(ReviewRows::build({}, {}, {}, {}).isEmpty());
    }

    // The list model: what a rebuild announces to the view.

    void firstRowsAreInserted()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<ReviewRow> rows = ReviewRows::build({group(documents(3))}, {}, {}, {});

        model.setRows(rows);

        QCOMPARE(ids(model), ids(rows));
        // Four rows, the header and three files; the fields of Diff not named here are zero.
        QCOMPARE(model.lastDiff(), (ReviewRowModel::Diff{.inserted = 4}));
        // The roles give enums as plain numbers, so they are turned back before their texts are
        // compared.
        QCOMPARE(toString(RowKind(model.data(model.index(0), ReviewRowModel::KindRole).toInt())), u"header"_qs);
        QCOMPARE(toString(SelectionState(model.data(model.index(0), ReviewRowModel::SelectionStateRole).toInt())), u"all"_qs);
        QCOMPARE(model.data(model.index(1), ReviewRowModel::FileNameRole), QVariant(u"Report 1.pdf"_qs));
        // The name belongs to headers. A role that does not fit the row's kind gives an invalid
        // QVariant instead of an empty text.
        QCOMPARE(model.data(model.index(1), ReviewRowModel::NameRole), QVariant());
        QVERIFY(model.roleNames().value(ReviewRowModel::SelectionStateRole) == "selectionState");
        QVERIFY(model.roleNames().value(ReviewRowModel::RowIdRole) == "rowId");
    }

    void anEqualListAnnouncesNothing()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<ReviewRow> rows = ReviewRows::build({group(documents(8))}, {}, {}, {});
        model.setRows(rows);
        // The spies start after the first fill, so its insertions are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.setRows(rows);

        QCOMPARE(model.lastDiff().total(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(inserted.size(), 0);
    }

    void deselectingNamesOnlyTheChangedRoles()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const MoveGroup g = group(documents(3));
        model.setRows(ReviewRows::build({g}, {}, {}, {}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // The same group with its second file deselected; no row comes or goes.
        model.setRows(ReviewRows::build({g}, {}, {g.moves.at(1).source}, {}));

        // The header changes from 3 to 2 selected and from all to mixed, and the file loses its
        // mark. The other two files must not be announced.
        QCOMPARE(model.lastDiff(), (ReviewRowModel::Diff{.changed = 2}));
        QCOMPARE(changed.size(), 2);
        // The header: its count and tri-state; the file: its checkbox.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        // The third argument of dataChanged lists the roles, so a view re-reads these two and
        // leaves the rest of the header alone.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
                 (QList<int>{ReviewRowModel::SelectedCountRole, ReviewRowModel::SelectionStateRole}));
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>{ReviewRowModel::IsIncludedRole});
    }

    void rowsThatStayKeepTheirIndexes()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<PlannedMove> moves = documents(4);
        model.setRows(ReviewRows::build({group(moves)}, {}, {}, {}));
        // A persistent index survives insertions and removals but not a reset, so it shows whether
        // the row was really kept.
        const QPersistentModelIndex third = model.index(3); // "Report 3.pdf"

        // A rescan: file 1 gone, a new file sorting first, and one more into another group.
        moves.removeFirst();
        moves.append(folderMove(downloads, u"A first.pdf"_qs, u"Documents"_qs));
        const QList<PlannedMove> images{folderMove(downloads, u"cat.png"_qs, u"Images"_qs, FileCategory::images)};
        const QList<ReviewRow> rows = ReviewRows::build({group(moves), group(images)}, {}, {}, {});
        model.setRows(rows);

        QCOMPARE(ids(model), ids(rows));
        QVERIFY(third.isValid());
        QCOMPARE(third.data(ReviewRowModel::FileNameRole), QVariant(u"Report 3.pdf"_qs));
        // Inserted are the new document, the images header and its one file; removed is Report 1.
        // The documents header is unchanged because one file left and one came, which keeps its
        // count at 4.
        QCOMPARE(model.lastDiff(), (ReviewRowModel::Diff{.inserted = 3, .removed = 1, .changed = 0}));
    }

    void reorderedGroupsAreMoved()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const MoveGroup docs = group(documents(2));
        const MoveGroup images = group({folderMove(downloads, u"cat.png"_qs, u"Images"_qs, FileCategory::images)});
        model.setRows(ReviewRows::build({docs, images}, {}, {}, {}));
        // Row 4 is the cat file, after the documents header, two documents and the images header.
        // With the groups swapped it comes right after the first header, at row 1.
        const QPersistentModelIndex catRow = model.index(4);

        const QList<ReviewRow> rows = ReviewRows::build({images, docs}, {}, {}, {});
        model.setRows(rows);

        QCOMPARE(ids(model), ids(rows));
        QCOMPARE(catRow.row(), 1);
        QCOMPARE(model.lastDiff().inserted + model.lastDiff().removed, 0);
        // The number of moves is left open, since shifting either group past the other gives the
        // same order.
        QVERIFY(model.lastDiff().moved > 0);
    }

    void repeatedIdsResetTheModel()
    {
        ReviewRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<ReviewRow> rows = ReviewRows::build({group(documents(2))}, {}, {}, {});
        // Two rows now share an id, so old and new rows can no longer be matched one to one. The
        // model falls back to a reset and still keeps both rows.
        rows.append(rows.last());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setRows(rows);

        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), rows.size());
    }

    void kindTexts()
    {
        // Each kind and state must survive the way into text and back.
        for (const auto kind : {RowKind::header, RowKind::file, RowKind::more})
            QVERIFY(enumFromString<ReviewRow::Content::Kind>(toString(kind)) == kind);
        for (const auto state : {SelectionState::all, SelectionState::nothing, SelectionState::mixed})
            QVERIFY(enumFromString<SelectionState>(toString(state)) == state);
        // Matching is case-sensitive: "all" is the known text, and anything unknown gives nullopt
        // instead of a default value.
        QCOMPARE(enumFromString<SelectionState>(u"All"_qs), std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_ReviewRows)
#include "tst_ReviewRows.moc"
