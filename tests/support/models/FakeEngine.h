#pragma once

#include "engine/EngineInterfaces.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One call made to the fake engine: what the caller passed, and the answer the test
// gives it. The caller resumes on the next event-loop turn after the answer, never
// inside release(), as with the real engine.
template<typename Arguments, typename Answer>
class FakeCall
{
public:
    explicit FakeCall(Arguments arguments) : m_arguments(std::move(arguments)) {}

    [[nodiscard]] const Arguments &arguments() const { return m_arguments; }
    [[nodiscard]] bool isReleased() const { return m_answer.has_value(); }
    // The caller has been given the answer and has gone on.
    [[nodiscard]] bool isAnswered() const { return m_answered; }

    // A second release of the same call does nothing.
    void release(Answer answer)
    {
        if (m_answer)
            return;
        m_answer = std::move(answer);
        resumeLater();
    }

    // The awaitable the fake's operation waits on.
    struct Wait
    {
        FakeCall *call;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            call->m_waiter = waiter;
            if (call->m_answer)
                call->resumeLater();
        }
        void await_resume() const noexcept {}
    };

    static QCoro::Task<Answer> answer(std::shared_ptr<FakeCall> call)
    {
        co_await Wait{call.get()};
        call->m_answered = true;
        co_return *call->m_answer;
    }

private:
    void resumeLater()
    {
        if (!m_waiter)
            return;
        const auto waiter = std::exchange(m_waiter, {});
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    Arguments m_arguments;
    std::optional<Answer> m_answer;
    std::coroutine_handle<> m_waiter;
    bool m_answered = false;
};

// The engine for model tests. Every call is recorded with its arguments. A call whose
// operation has an answering function set is released at once with that function's
// answer; otherwise it waits until the test releases it (`scans.last()->release(...)`).
// Scans wait by default; the other operations answer at once with empty values.
// Main thread only. A call never released keeps its caller waiting.
class FakeEngine : public TidyPerforming
{
public:
    struct ScanArguments
    {
        ScanRequest request;
        CancelToken cancel;
    };
    struct TidyArguments
    {
        QList<PlannedMove> moves;
        HistoryKind kind = HistoryKind::reviewed;
    };
    struct NoArguments
    {
    };

    using ScanCall = FakeCall<ScanArguments, std::optional<ScanOutcome>>;
    using HistoryCall = FakeCall<NoArguments, HistorySnapshot>;
    using TidyCall = FakeCall<TidyArguments, std::optional<TidyResult>>;
    using UndoCall = FakeCall<QUuid, std::optional<UndoOutcome>>;
    using UndoTargetCall = FakeCall<NoArguments, std::optional<UndoTarget>>;
    using AvailabilityCall = FakeCall<QList<QUuid>, QHash<QUuid, UndoAvailability>>;

    // Set one to answer that operation's calls at once; clear it to hold them.
    std::function<std::optional<ScanOutcome>(const ScanArguments &)> answerScan;
    std::function<HistorySnapshot()> answerHistory = [] { return HistorySnapshot{}; };
    std::function<std::optional<TidyResult>(const TidyArguments &)> answerTidy =
        [](const TidyArguments &) { return std::optional<TidyResult>(); };
    std::function<std::optional<UndoOutcome>(const QUuid &)> answerUndo =
        [](const QUuid &) { return std::optional<UndoOutcome>(); };
    std::function<std::optional<UndoTarget>()> answerLatestUndoTarget = [] { return std::optional<UndoTarget>(); };
    std::function<QHash<QUuid, UndoAvailability>(const QList<QUuid> &)> answerUndoAvailability =
        [](const QList<QUuid> &) { return QHash<QUuid, UndoAvailability>(); };

    // Every call so far, oldest first.
    QList<std::shared_ptr<ScanCall>> scans;
    QList<std::shared_ptr<HistoryCall>> historyCalls;
    QList<std::shared_ptr<TidyCall>> tidies;
    QList<std::shared_ptr<UndoCall>> undos;
    QList<std::shared_ptr<UndoTargetCall>> undoTargetCalls;
    QList<std::shared_ptr<AvailabilityCall>> availabilityCalls;

    // Releases the newest scan; false when there is none or it was released already.
    bool releaseLastScan(std::optional<ScanOutcome> outcome);
    // The scans not yet released, oldest first.
    [[nodiscard]] QList<std::shared_ptr<ScanCall>> waitingScans() const;

    QCoro::Task<std::optional<ScanOutcome>> scan(ScanRequest request, CancelToken cancel) override;
    QCoro::Task<HistorySnapshot> history() override;
    QCoro::Task<std::optional<TidyResult>> tidy(QList<PlannedMove> moves, HistoryKind kind) override;
    QCoro::Task<std::optional<UndoOutcome>> undo(QUuid id) override;
    QCoro::Task<std::optional<UndoTarget>> latestUndoTarget() override;
    QCoro::Task<QHash<QUuid, UndoAvailability>> undoAvailability(QList<QUuid> ids) override;
};
