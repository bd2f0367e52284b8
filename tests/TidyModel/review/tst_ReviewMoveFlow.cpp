/*
 * Takes moves from the selection through the Trash question to the engine, and checks what the
 * model shows afterwards. Without Trash files a move tidies at once; with them it first leaves a
 * confirmation, and confirmTrash then starts the tidy with the wishes of the move that asked. When
 * a result arrives, moved files leave the pending list, failed ones stay, toast and failure are
 * updated, `tidied` is emitted and a new scan follows. The fake engine records its calls and
 * answers tidies through a hook; with the hook cleared a tidy stays open, which holds the model
 * busy until the test releases it.
 */
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "ScanScheduler.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace ReviewFixtures;
using Reason = FailureReason;

namespace {

// A model showing two documents and one file bound for the Trash. The engine's tidy
// moves everything it is given unless a file is named in `failures`.
struct Fixture : TestedReviewModel
{
    QList<PlannedMove> docs = documents(2);
    PlannedMove old = trashMove(downloads, u"old.zip"_qs);
    // Keyed by source path and read when the engine answers, so a test can add or clear failures
    // between two moves.
    QHash<QString, Reason> failures;
    // One entry for each `tidied` signal, in order of arrival.
    QList<std::pair<TidyResult, HistoryKind>> tidied;

    // Without the Trash file a move needs no confirmation, which suits tests about the tidy
    // itself.
    explicit Fixture(bool withTrash = true)
    {
        engine.answerTidy = [this](const FakeEngine::TidyArguments &arguments) {
            return std::optional(result(arguments.moves, failures, arguments.kind));
        };
        QObject::connect(&model, &ReviewModel::tidied, [this](const TidyResult &result, HistoryKind kind) { tidied.append({result, kind}); });
        model.setScanRequest(ScanRequest{});
        ScanOutcome scanned = outcome(withTrash ? docs + QList{old} : docs);
        // Due dates let a test see that a moved file loses its date while a failed one keeps it.
        // Five minutes ahead is far enough not to be reached during a test.
        for (const PlannedMove &move : scanned.pending)
            scanned.automaticDue.insert(move.source, QDateTime::currentDateTimeUtc().addSecs(300));
        QVERIFY(scanAndAnswer(model, engine, scanned));
    }

    [[nodiscard]] QList<PlannedMove> all() const { return docs + QList{old}; }
};

} // namespace

class tst_ReviewMoveFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moveWithoutTrashTidiesAtOnce()
    {
        Fixture f(false);
        QSignalSpy activity(&f.model, &ReviewModel::activityChanged);
        // The fixture has already scanned, so the rescan is counted from here.
        const qsizetype scansBefore = f.engine.scans.size();

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));

        QCOMPARE(f.engine.tidies.size(), 1);
        QCOMPARE(f.engine.tidies.first()->arguments().moves, f.docs);
        QVERIFY(f.engine.tidies.first()->arguments().kind == HistoryKind::reviewed);
        // One change into the move and one back to idle.
        QCOMPARE(activity.size(), 2);
        QVERIFY(f.model.activity() == ReviewActivity::idle);
        QVERIFY(f.model.pending().isEmpty());
        // The optional still holds a value, an empty map; it does not turn into nullopt when the
        // last file goes.
        QCOMPARE(f.model.automaticDue(), std::optional(AutomaticDueDates{}));
        QVERIFY(f.model.toast());
        // The toast carries the id of the history entry, which ties it to the tidy it reports.
        QCOMPARE(f.model.toast()->id, f.tidied.first().first.entry.id);
        QCOMPARE(f.model.toast()->moved, 2);
        QCOMPARE(f.model.toast()->failed, 0);
        QCOMPARE(f.model.failure(), std::nullopt);
        QCOMPARE(f.tidied.size(), 1);
        QVERIFY(f.tidied.first().second == HistoryKind::reviewed);
        // The rescan may start only after the move has finished, so it is waited for.
        QTRY_COMPARE(f.engine.scans.size(), scansBefore + 1); // and scans again
    }

    void trashAsksOnceConfirmed()
    {
        Fixture f;
        // The call ends once the question is up. Its two arguments, no toast and onboarding, have
        // to be kept until the answer.
        QCoro::waitFor(f.model.move(false, HistoryKind::onboarding));

        QVERIFY(f.engine.tidies.isEmpty());
        QVERIFY(f.model.confirmation());
        // The question holds the whole selection, documents included, while trashCount counts just
        // the one file bound for the Trash.
        QCOMPARE(f.model.confirmation()->moves, f.model.selectedMoves());
        QCOMPARE(f.model.confirmation()->trashCount(), 1);
        // Asking is not enough; the acknowledgement is set by the answer.
        QVERIFY(!f.model.trashAcknowledged());

        QCoro::waitFor(f.model.confirmTrash(*f.model.confirmation()));
        QCOMPARE(f.model.confirmation(), std::nullopt);
        QVERIFY(f.model.trashAcknowledged());
        QCOMPARE(f.engine.tidies.size(), 1);
        QCOMPARE(f.engine.tidies.first()->arguments().moves.size(), 3);
        // The kind and the toast wish of the Move that asked.
        QVERIFY(f.engine.tidies.first()->arguments().kind == HistoryKind::onboarding);
        QCOMPARE(f.model.toast(), std::nullopt);

        // Later Trash files go without a question.
        const PlannedMove another = trashMove(downloads, u"older.zip"_qs);
        // The new scan replaces the list with a Trash file that no question has ever shown. The
        // acknowledgement outlives the scan, so it is moved unasked.
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome({another})));
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QCOMPARE(f.engine.tidies.size(), 2);
        QCOMPARE(f.engine.tidies.last()->arguments().moves, QList{another});
    }

    void declinedTrashAsksAgain()
    {
        Fixture f;
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        // Cancelling drops the question without acknowledging anything, so the same move must ask
        // again.
        f.model.cancelConfirmation();
        QCOMPARE(f.model.confirmation(), std::nullopt);
        QVERIFY(f.engine.tidies.isEmpty());

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QVERIFY(f.model.confirmation());
        QVERIFY(f.engine.tidies.isEmpty());
    }

    void nothingSelectedDoesNothing()
    {
        Fixture f;
        f.model.selectNone();
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QCOMPARE(f.model.confirmation(), std::nullopt);
        QVERIFY(f.engine.tidies.isEmpty());
    }

    void noScanRequestDoesNothingAtAll()
    {
        Fixture f(false);
        // The scan was answered while the request was still set. Taking it away afterwards must
        // stop the tidy as well as the rescan that would follow it.
        f.model.setScanRequest(std::nullopt);
        const qsizetype scans = f.engine.scans.size();
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        // A rescan it asked for would have started by now.
        QTRY_VERIFY(!f.model.scheduler().isWaiting());
        QVERIFY(f.engine.tidies.isEmpty());
        QCOMPARE(f.engine.scans.size(), scans);
    }

    void moveRefusedWhileBusy()
    {
        Fixture f(false);
        f.engine.answerTidy = nullptr; // the first tidy waits for the test
        // The task runs up to its first wait and is kept, so that it can be finished further down.
        auto first = f.model.move(true, HistoryKind::reviewed);
        QTRY_COMPARE(f.engine.tidies.size(), 1);
        QVERIFY(f.model.isMoving());

        // None of these calls may queue behind the open tidy: that one is released only later, so
        // waiting for a queued call would never end here.
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QCoro::waitFor(f.model.tidy(f.docs, true, HistoryKind::reviewed));
        f.model.askToTrashGroup(f.model.groups().first().id);
        QCOMPARE(f.engine.tidies.size(), 1);
        QCOMPARE(f.model.confirmation(), std::nullopt);

        // The answer to the first tidy ends the busy state, and its files leave the list.
        f.engine.tidies.first()->release(result(f.docs));
        QCoro::waitFor(first);
        QVERIFY(!f.model.isMoving());
        QVERIFY(f.model.pending().isEmpty());
    }

    void confirmationAnsweredWhileBusyIsUsedUp()
    {
        Fixture f;
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        // A copy, since the model gives up its own question when it is answered.
        const MoveConfirmation question = *f.model.confirmation();
        f.engine.answerTidy = nullptr;
        // tidy takes its files from the caller instead of the selection, so it can run while the
        // Trash question is still open.
        auto running = f.model.tidy(f.docs, true, HistoryKind::reviewed);
        QTRY_VERIFY(f.model.isMoving());

        // The answer counts even though it cannot be carried out: the question goes and the Trash
        // is acknowledged, but no second tidy starts or waits for its turn.
        QCoro::waitFor(f.model.confirmTrash(question));
        QCOMPARE(f.model.confirmation(), std::nullopt);
        QVERIFY(f.model.trashAcknowledged());
        QCOMPARE(f.engine.tidies.size(), 1);

        f.engine.tidies.first()->release(result(f.docs));
        QCoro::waitFor(running);
    }

    void failedFilesStayListed()
    {
        Fixture f(false);
        // The second document fails and the first moves, so each part of the result has something
        // to show.
        f.failures.insert(f.docs.at(1).source, Reason::of(Reason::Kind::fileBusy));

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));

        QCOMPARE(f.model.pending(), QList{f.docs.at(1)});
        // Due dates follow the pending list: the moved file's date is gone, the failed file's date
        // remains.
        QCOMPARE(f.model.automaticDue()->keys(), QList{f.docs.at(1).source});
        // With exactly one failure the summary names the file; with two, as in the next test, the
        // name is left out.
        QCOMPARE(f.model.failure(), (std::optional(FailureSummary{.count = 1,
                                                                   .reason = Reason::of(Reason::Kind::fileBusy),
                                                                   .fileName = u"Report 2.pdf"_qs})));
        QCOMPARE(f.model.toast()->moved, 1);
        QCOMPARE(f.model.toast()->failed, 1);
        QCOMPARE(f.model.notices().size(), 1);
        QCOMPARE(f.model.notices().first().id(), u"failed"_qs);
    }

    void everyFileFailedShowsNoToast()
    {
        Fixture f(false);
        for (const PlannedMove &move : f.docs)
            f.failures.insert(move.source, Reason::of(Reason::Kind::noPermission));

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));

        // A toast needs at least one moved file; here the failure summary alone reports the
        // outcome.
        QCOMPARE(f.model.toast(), std::nullopt);
        QCOMPARE(f.model.failure()->count, 2);
        QCOMPARE(f.model.failure()->fileName, std::nullopt);
        QCOMPARE(f.model.pending(), f.docs);
        QCOMPARE(f.tidied.size(), 1); // still reported: the history holds the attempt

        // A clean tidy afterwards clears the notice.
        f.failures.clear();
        // The failed files are still pending and selected, so the same move can simply be
        // repeated.
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QCOMPARE(f.model.failure(), std::nullopt);
    }

    void popoverMoveClearsTheToast()
    {
        Fixture f(false);
        // Leaves the second document out of the first move, so that a file remains for the second
        // one.
        f.model.toggleFile(f.docs.at(1).source);
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QVERIFY(f.model.toast());

        f.model.toggleFile(f.docs.at(1).source);
        // A move that wants no toast still removes the one left by the move before it, which would
        // otherwise describe the wrong tidy.
        QCoro::waitFor(f.model.move(false, HistoryKind::reviewed));
        QCOMPARE(f.engine.tidies.size(), 2);
        QCOMPARE(f.model.toast(), std::nullopt);
    }

    void dismissToastOnlyByItsOwnId()
    {
        Fixture f(false);
        f.model.toggleFile(f.docs.at(1).source);
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        // Noted before the second move, whose toast replaces this one under a new id.
        const QUuid earlier = f.model.toast()->id;
        f.model.toggleFile(f.docs.at(1).source);
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        const QUuid current = f.model.toast()->id;

        // A late dismissal meant for the first toast must not close the second, and neither may
        // one without an id.
        f.model.dismissToast(earlier);
        QCOMPARE(f.model.toast()->id, current);
        f.model.dismissToast(std::nullopt);
        QVERIFY(f.model.toast());
        f.model.dismissToast(current);
        QCOMPARE(f.model.toast(), std::nullopt);
    }

    void engineWithoutResult()
    {
        Fixture f(false);
        // One file fails first, so the model has a failure, a toast and a pending file when the
        // engine later gives no result.
        f.failures.insert(f.docs.at(0).source, Reason::of(Reason::Kind::fileBusy));
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        const auto failure = f.model.failure();
        const auto toast = f.model.toast();
        // An empty optional means no result at all, unlike a result in which every file failed.
        f.engine.answerTidy = [](const FakeEngine::TidyArguments &) { return std::optional<TidyResult>(); };
        const qsizetype scans = f.engine.scans.size();

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));

        QVERIFY(!f.model.isMoving());
        // Without a result nothing is known to have moved: the file stays pending, the earlier
        // failure stands and `tidied` is not emitted again. The rescan still follows.
        QCOMPARE(f.model.pending(), QList{f.docs.at(0)});
        QCOMPARE(f.model.failure(), failure);
        QCOMPARE(f.model.toast(), std::nullopt); // the tidy's start cleared it
        QVERIFY(toast);
        QCOMPARE(f.tidied.size(), 1);
        QTRY_COMPARE(f.engine.scans.size(), scans + 1);
    }

    void trashGroupSendsTheSelectedFilesToTheTrash()
    {
        Fixture f;
        const MoveGroup docsGroup = f.model.groups().first();
        // Only the second document stays selected, so the question must hold that file and not the
        // whole group.
        f.model.toggleFile(f.docs.at(0).source);

        f.model.askToTrashGroup(docsGroup.id);

        QVERIFY(f.model.confirmation());
        // The question keeps the move as planned, into its folder; trashCount still gives 1
        // because the whole question is about the Trash. The destination is changed on confirming,
        // as the tidied move shows below.
        QCOMPARE(f.model.confirmation(),
                 std::optional(MoveConfirmation::trashGroup(docsGroup.id, docsGroup.name, {f.docs.at(1)})));
        QCOMPARE(f.model.confirmation()->trashCount(), 1);

        QCoro::waitFor(f.model.confirmTrash(*f.model.confirmation()));
        QCOMPARE(f.engine.tidies.size(), 1);
        QCOMPARE(f.engine.tidies.first()->arguments().moves, QList{f.docs.at(1).trashing(locations())});
        // Agreeing for one group is not the general acknowledgement, so a later move with Trash
        // files still has to ask.
        QVERIFY(!f.model.trashAcknowledged());
        QVERIFY(f.model.toast());
    }

    void trashGroupWithNothingSelected()
    {
        Fixture f;
        const QString docsGroup = f.model.groups().first().id;
        // Toggling a fully selected group deselects it, which leaves nothing to ask about. An
        // unknown group id is passed over in the same way.
        f.model.toggleGroup(docsGroup);
        f.model.askToTrashGroup(docsGroup);
        f.model.askToTrashGroup(u"no such group"_qs);
        QCOMPARE(f.model.confirmation(), std::nullopt);
    }

    void confirmingAfterARescanTidiesOnlyWhatIsLeft()
    {
        Fixture f;
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        const MoveConfirmation question = *f.model.confirmation();

        // The first document is gone, the second's plan changed; the Trash file stays.
        PlannedMove replanned = f.docs.at(1);
        // Same source path, other destination: the user agreed to a plan that no longer exists.
        replanned.destination += u".renamed"_qs;
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome({replanned, f.old})));
        QCoro::waitFor(f.model.confirmTrash(question));

        QCOMPARE(f.engine.tidies.size(), 1);
        // A confirmed move runs only if the new scan still lists it unchanged. Comparing source
        // paths alone would let the second document through.
        QCOMPARE(f.engine.tidies.first()->arguments().moves, QList{f.old});
    }

    void confirmingWhenNothingIsLeftRunsNothing()
    {
        Fixture f;
        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        const MoveConfirmation question = *f.model.confirmation();
        QVERIFY(scanAndAnswer(f.model, f.engine, outcome({})));
        // Counted after the empty scan, so that any further scan would come from the answer.
        const qsizetype scans = f.engine.scans.size();

        QCoro::waitFor(f.model.confirmTrash(question));
        // Waits until the scheduler has nothing left to start; before that, an unchanged scan
        // count would prove little.
        QTRY_VERIFY(!f.model.scheduler().isWaiting());

        QVERIFY(f.engine.tidies.isEmpty());
        QCOMPARE(f.engine.scans.size(), scans);
    }

    void moveCancelsTheRunningScan()
    {
        Fixture f(false);
        f.model.rescan();
        // The scan must have reached the engine and still be unanswered, or there would be nothing
        // to cancel.
        QTRY_COMPARE(waitingScans(f.engine), 1);
        // Held here because the move asks for a scan of its own, after which last() may be another
        // one.
        const auto running = f.engine.scans.last();

        QCoro::waitFor(f.model.move(true, HistoryKind::reviewed));
        QVERIFY(running->arguments().cancel.isCancelled());

        // Its outcome arrives stale and brings nothing back.
        running->release(outcome(f.docs));
        QTRY_VERIFY(running->isAnswered());
        QVERIFY(f.model.pending().isEmpty());
    }
};

ZIRU_TEST_MAIN(tst_ReviewMoveFlow)
#include "tst_ReviewMoveFlow.moc"
