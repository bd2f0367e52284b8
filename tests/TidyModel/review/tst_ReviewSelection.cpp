/*
 * Tests which planned moves stay selected in a ReviewModel while files and groups are toggled,
 * filters are set and groups are expanded. Each test builds a Fixture, whose constructor runs one
 * answered scan, so it starts with two groups of seven reports and two images: nine files, none
 * excluded. The tests then compare several views of the same state: the excluded paths, the
 * selected counts and the rows with their headers. Signal spies check that calls without effect
 * stay silent.
 */
#include "ReviewFixtures.h"
#include "ReviewModel.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace ReviewFixtures;

namespace {

struct Fixture : TestedReviewModel
{
    QList<PlannedMove> reports = documents(7);
    QList<PlannedMove> images{folderMove(desktop, u"cat.png"_qs, u"Images"_qs, FileCategory::images),
                              folderMove(desktop, u"dog.png"_qs, u"Images"_qs, FileCategory::images)};

    Fixture()
    {
        model.setScanRequest(ScanRequest{});
        QVERIFY(scanAndAnswer(model, engine, outcome(reports + images, {downloads, desktop})));
    }

    // Both ids are looked up by position, so they need the reports and the images to be listed, in
    // that order.
    [[nodiscard]] QString reportsID() const { return model.groups().at(0).id; }
    [[nodiscard]] QString imagesID() const { return model.groups().at(1).id; }
    [[nodiscard]] const GroupHeader &header(const QString &groupID) const
    {
        for (const ReviewRow &row : model.rows()) {
            if (row.id == u"h:"_qs + groupID)
                return row.content.header;
        }
        // Ends the process, since there is no header to return a reference to.
        qFatal("no header");
    }
};

} // namespace

class tst_ReviewSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggleFileBeyondTheShownFive()
    {
        Fixture f;
        QSignalSpy selected(&f.model, &ReviewModel::selectedCountChanged);
        // Index 6 is the seventh report, which has no row while its group is collapsed. Toggling
        // it must count all the same: 9 selected files become 8, and the header's 7 become 6,
        // which is neither all nor nothing.
        f.model.toggleFile(f.reports.at(6).source);

        QCOMPARE(f.model.selectedCount(), 8);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(f.header(f.reportsID()).selectedCount, 6);
        QCOMPARE(toString(f.header(f.reportsID()).selectionState()), u"mixed"_qs);

        f.model.toggleFile(f.reports.at(6).source);
        QVERIFY(f.model.excluded().isEmpty());
        QCOMPARE(toString(f.header(f.reportsID()).selectionState()), u"all"_qs);
    }

    void toggleGroup()
    {
        Fixture f;
        f.model.toggleFile(f.images.at(1).source);

        // A partly selected group is completed first; the next toggle, from fully selected,
        // excludes both images and leaves the 7 reports.
        f.model.toggleGroup(f.imagesID());
        QVERIFY(f.model.excluded().isEmpty());
        QCOMPARE(toString(f.header(f.imagesID()).selectionState()), u"all"_qs);

        f.model.toggleGroup(f.imagesID());
        QCOMPARE(f.model.excluded(), (PathSet{f.images.at(0).source, f.images.at(1).source}));
        QCOMPARE(toString(f.header(f.imagesID()).selectionState()), u"nothing"_qs);
        QCOMPARE(f.model.selectedCount(), 7);
    }

    void toggleGroupThatIsNotListed()
    {
        Fixture f;
        // Read before the filter is set: the images come from the desktop folder, so their group
        // is not listed under downloads.
        const QString images = f.imagesID();
        f.model.applyFolderFilter(downloads);
        QSignalSpy excluded(&f.model, &ReviewModel::excludedChanged);

        f.model.toggleGroup(images);
        f.model.toggleGroup(u"no such group"_qs);

        QCOMPARE(excluded.size(), 0);
        QVERIFY(f.model.excluded().isEmpty());
    }

    void selectNoneKeepsFilteredOutFilesSelected_data()
    {
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<std::optional<QString>>("folderFilter");

        QTest::addRow("filter text") << u"png"_qs << std::optional<QString>();
        QTest::addRow("folder filter") << QString() << std::optional(desktop);
    }

    void selectNoneKeepsFilteredOutFilesSelected()
    {
        QFETCH(QString, filterText);
        QFETCH(std::optional<QString>, folderFilter);

        Fixture f;
        f.model.setFilterText(filterText);
        f.model.applyFolderFilter(folderFilter);
        // Either filter leaves just the two images listed, and those are all that selectNone()
        // excludes. The count is 0 while the filter hides the reports and 7 once it is lifted.
        f.model.selectNone();
        QCOMPARE(f.model.selectedCount(), 0);
        QVERIFY(f.model.selectedMoves().isEmpty());

        f.model.setFilterText({});
        f.model.applyFolderFilter(std::nullopt);
        QCOMPARE(f.model.selectedCount(), 7);
        QCOMPARE(f.model.selectedMoves(), f.model.groups().at(0).moves);

        f.model.selectAll();
        QCOMPARE(f.model.selectedCount(), 9);
    }

    void selectAllWhenAllSelectedNotifiesNobody()
    {
        Fixture f;
        const QList<ReviewRow> rows = f.model.rows();
        QSignalSpy excluded(&f.model, &ReviewModel::excludedChanged);
        QSignalSpy rowsChanged(&f.model, &ReviewModel::rowsChanged);
        QSignalSpy selected(&f.model, &ReviewModel::selectedCountChanged);
        QSignalSpy rowData(f.model.rowModel(), &QAbstractItemModel::dataChanged);

        f.model.selectAll();

        QCOMPARE(excluded.size(), 0);
        QCOMPARE(rowsChanged.size(), 0);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(rowData.size(), 0);
        QCOMPARE(f.model.rows(), rows);
    }

    void toggleExpandedTwice()
    {
        Fixture f;
        f.model.toggleFile(f.reports.at(0).source);
        const QList<ReviewRow> collapsed = f.model.rows();
        QSignalSpy expanded(&f.model, &ReviewModel::expandedGroupsChanged);
        QSignalSpy selected(&f.model, &ReviewModel::selectedCountChanged);

        // Five of the seven reports have rows while collapsed, so expanding inserts 7 - 5 = 2 and
        // alters one existing row. The file excluded beforehand must stay excluded through both
        // toggles, hence 8 selected at the end.
        f.model.toggleExpanded(f.reportsID());
        QCOMPARE(f.model.rows().size(), collapsed.size() + 2);
        QCOMPARE(f.model.rowModel()->lastDiff(), (ReviewRowModel::Diff{.inserted = 2, .changed = 1}));
        f.model.toggleExpanded(f.reportsID());

        QCOMPARE(f.model.rows(), collapsed);
        QCOMPARE(expanded.size(), 2);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(f.model.selectedCount(), 8);
    }

    void selectionChangeTouchesOnlyItsRows()
    {
        Fixture f;
        QSignalSpy rowData(f.model.rowModel(), &QAbstractItemModel::dataChanged);
        f.model.toggleFile(f.images.at(0).source);
        // The images header and the cat row.
        QCOMPARE(f.model.rowModel()->lastDiff(), (ReviewRowModel::Diff{.changed = 2}));
        // One dataChanged for each of the two rows; a full refresh would make views redraw rows
        // that stayed the same.
        QCOMPARE(rowData.size(), 2);
    }
};

ZIRU_TEST_MAIN(tst_ReviewSelection)
#include "tst_ReviewSelection.moc"
