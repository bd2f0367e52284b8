/*
 * Answers engine calls from the test's side. Each operation wraps its arguments in a shared call
 * object, appends it to that operation's list and returns a task awaiting its answer. The list and
 * the task share ownership, so the call outlives either one.
 */
#include "FakeEngine.h"

namespace {

// Records the call, releases it at once when the test gave an answering function,
// and waits for its answer.
template<typename Call, typename Arguments, typename Answering>
auto call(QList<std::shared_ptr<Call>> &calls, Arguments arguments, const Answering &answering)
{
    auto made = std::make_shared<Call>(std::move(arguments));
    calls.append(made);
    // Releasing before anyone waits only stores the answer; the wait below then finds it and
    // queues the resumption, so even an immediate answer arrives on a later event-loop turn.
    if (answering)
        made->release(answering(made->arguments()));
    return Call::answer(made);
}

template<typename Call, typename Answering>
auto callWithoutArguments(QList<std::shared_ptr<Call>> &calls, const Answering &answering)
{
    auto made = std::make_shared<Call>(FakeEngine::NoArguments{});
    calls.append(made);
    if (answering)
        made->release(answering());
    return Call::answer(made);
}

} // namespace

bool FakeEngine::releaseLastScan(std::optional<ScanOutcome> outcome)
{
    // Looks at the newest scan only: with an older one waiting and the newest released, this
    // returns false and the older one stays waiting.
    if (scans.isEmpty() || scans.last()->isReleased())
        return false;
    scans.last()->release(std::move(outcome));
    return true;
}

QList<std::shared_ptr<FakeEngine::ScanCall>> FakeEngine::waitingScans() const
{
    QList<std::shared_ptr<ScanCall>> waiting;
    for (const auto &scan : scans) {
        if (!scan->isReleased())
            waiting.append(scan);
    }
    return waiting;
}

QCoro::Task<std::optional<ScanOutcome>> FakeEngine::scan(ScanRequest request, CancelToken cancel)
{
    // The token is only recorded, so cancelling it does not end the wait.
    return call(scans, ScanArguments{.request = std::move(request), .cancel = std::move(cancel)}, answerScan);
}

QCoro::Task<HistorySnapshot> FakeEngine::history()
{
    return callWithoutArguments(historyCalls, answerHistory);
}

QCoro::Task<std::optional<TidyResult>> FakeEngine::tidy(QList<PlannedMove> moves, HistoryKind kind)
{
    return call(tidies, TidyArguments{.moves = std::move(moves), .kind = kind}, answerTidy);
}

QCoro::Task<std::optional<UndoOutcome>> FakeEngine::undo(QUuid id)
{
    return call(undos, std::move(id), answerUndo);
}

QCoro::Task<std::optional<UndoTarget>> FakeEngine::latestUndoTarget()
{
    return callWithoutArguments(undoTargetCalls, answerLatestUndoTarget);
}

QCoro::Task<QHash<QUuid, UndoAvailability>> FakeEngine::undoAvailability(QList<QUuid> ids)
{
    return call(availabilityCalls, std::move(ids), answerUndoAvailability);
}
