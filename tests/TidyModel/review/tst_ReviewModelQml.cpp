// The Review model as QML reads it: optionals as undefined, ids as texts, the Trash
// answer bound to the question that was shown, and the rows' own roles.

#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "ScanScheduler.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

using namespace ReviewFixtures;

namespace {

// A model whose first scan has already been answered with two documents and one Trash file. Files
// start out selected, so a test that wants fewer has to toggle some off.
struct Fixture : TestedReviewModel
{
    QList<PlannedMove> docs = documents(2);
    PlannedMove old = trashMove(desktop, u"old.zip"_qs);

    Fixture()
    {
        // Answers a tidy at once and without failures: what the model asks to move counts as
        // moved.
        engine.answerTidy = [](const FakeEngine::TidyArguments &arguments) {
            return std::optional(result(arguments.moves));
        };
        model.setScanRequest(ScanRequest{});
        QList<PlannedMove> all = docs;
        all.append(old);
        // Only the copy in the list gets the size, which the row test reads back as 4200. `old`
        // itself is used for its source path.
        all.last().size = 4200;
        // A failed QVERIFY returns from the constructor only, so the test function that builds the
        // fixture still runs on.
        QVERIFY(scanAndAnswer(model, engine, outcome(all, {downloads, desktop})));
    }
};

} // namespace

class tst_ReviewModelQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionalsAreUndefinedWhenAbsent()
    {
        Fixture f;
        // An invalid QVariant is what QML sees as undefined, so an empty optional must not arrive
        // as a null object or an empty text.
        QVERIFY(!f.model.property("toast").isValid());
        QVERIFY(!f.model.property("confirmation").isValid());
        QVERIFY(!f.model.property("folderFilter").isValid());
        QVERIFY(!f.model.property("menuBarTip").isValid());
        f.model.setShowsMenuBarTip(true);
        QCOMPARE(f.model.property("menuBarTip").toString(), u"filesWaiting"_qs);
        QCOMPARE(toString(f.model.property("phase").value<ReviewPhase>().kind), u"files"_qs);
    }

    void folderFilterRoundTrips()
    {
        Fixture f;
        QSignalSpy changed(&f.model, &ReviewModel::folderFilterChanged);
        QVERIFY(f.model.setProperty("folderFilter", desktop));
        QCOMPARE(f.model.folderFilter(), std::optional(desktop));
        QCOMPARE(f.model.property("folderFilter").toString(), desktop);
        // An invalid QVariant is the way back to no filter. Setting and clearing each announce one
        // change, hence the two signals.
        QVERIFY(f.model.setProperty("folderFilter", QVariant()));
        QCOMPARE(f.model.folderFilter(), std::nullopt);
        QCOMPARE(changed.size(), 2);
    }

    void trashAnswerMovesOnlyWhatTheQuestionShowed()
    {
        Fixture f;
        f.model.askToTrashGroup(u"trash"_qs);
        // The QVariant keeps its own copy of the question, so it can still be answered after the
        // model has dropped its own.
        const QVariant shown = f.model.property("confirmation");
        QVERIFY(shown.isValid());
        QCOMPARE(shown.value<MoveConfirmation>().trashCount(), 1);
        // The question goes (answered elsewhere, or cancelled) before the answer runs.
        f.model.cancelConfirmation();
        f.model.confirmTrash(shown);
        // This confirmTrash is not awaited, so the tidy has to be waited for. One move means the
        // two selected documents stayed out of it.
        QVERIFY(QTest::qWaitFor([&] { return f.engine.tidies.size() == 1; }, 5000));
        QCOMPARE(f.engine.tidies.first()->arguments().moves.size(), 1);
        QCOMPARE(f.engine.tidies.first()->arguments().moves.first().source, f.old.source);
    }

    void anAnswerWithoutAQuestionMovesNothing()
    {
        Fixture f;
        f.model.confirmTrash(QVariant(u"not a question"_qs));
        f.model.confirmTrash(QVariant());
        // There is no signal for something not happening, so a wrongly started tidy gets 50 ms of
        // event loop to show up.
        QTest::qWait(50);
        QCOMPARE(f.engine.tidies.size(), 0);
    }

    void toastGoesOnlyForItsOwnId()
    {
        Fixture f;
        // Deselecting the Trash file leaves the two documents. The move then needs no confirmation
        // and the toast counts 2.
        f.model.toggleFile(f.old.source);
        f.model.moveSelection();
        QVERIFY(QTest::qWaitFor([&] { return f.model.toast().has_value(); }, 5000));
        const MoveToast toast = f.model.property("toast").value<MoveToast>();
        QCOMPARE(toast.moved, 2);
        QCOMPARE(toast.idText(), f.model.toast()->id.toString(QUuid::WithoutBraces));
        // First a well-formed id that belongs to no toast, then a text that is no id at all;
        // neither may close the toast.
        f.model.dismissToast(QUuid::createUuid().toString(QUuid::WithoutBraces));
        f.model.dismissToast(u"not an id"_qs);
        QVERIFY(f.model.toast().has_value());
        f.model.dismissToast(toast.idText());
        QVERIFY(!f.model.toast().has_value());
    }

    void unreadableFoldersAsAMap()
    {
        TestedReviewModel t;
        t.model.setScanRequest(ScanRequest{});
        ScanOutcome scanned = outcome({}, {downloads});
        // The denied folder is the one entry expected in the map, under its path and with the
        // access as text.
        scanned.plan.access.insert(desktop, FolderAccess::denied());
        QVERIFY(scanAndAnswer(t.model, t.engine, scanned));
        const QVariantMap map = t.model.property("unreadableFolders").toMap();
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(desktop).toString(), u"denied"_qs);
    }

    void rowsGiveSizeFolderAndIndex()
    {
        Fixture f;
        ReviewRowModel &rows = *f.model.rowModel();
        // File rows are found by "f:" plus the source path. The folder name is that of the folder
        // the file lies in, not of its destination.
        const int index = rows.indexOf(u"f:"_qs + f.old.source);
        QVERIFY(index >= 0);
        const QModelIndex at = rows.index(index);
        QCOMPARE(rows.data(at, ReviewRowModel::SizeRole).toLongLong(), 4200);
        QCOMPARE(rows.data(at, ReviewRowModel::FolderNameRole).toString(), u"Desktop"_qs);
        QCOMPARE(rows.indexOf(u"f:/nowhere"_qs), -1);
        QVERIFY(!rows.data(rows.index(0), ReviewRowModel::SizeRole).isValid()); // a header
    }
};

ZIRU_TEST_MAIN(tst_ReviewModelQml)

#include "tst_ReviewModelQml.moc"
