#include "TickStream.h"

#include <QList>
#include <QTimer>

#include <coroutine>

struct TickStream::State
{
    bool pending = false;
    bool finished = false;
    bool wakeScheduled = false;
    QList<std::coroutine_handle<>> waiters;
};

namespace {

using State = TickStream::State;

// Wakes the waiters from the event loop: resuming them inside yield() would run the
// consumer's code inside the producer (for example a stop() from within a tick).
void scheduleWake(const std::shared_ptr<State> &state)
{
    if (state->waiters.isEmpty() || state->wakeScheduled)
        return;
    state->wakeScheduled = true;
    QTimer::singleShot(0, [state] {
        state->wakeScheduled = false;
        const auto waiters = std::exchange(state->waiters, {});
        for (const auto waiter : waiters)
            waiter.resume();
    });
}

// Holds a plain pointer: the awaiting frame owns the state. g++ 12 mis-destroys an
// awaiter temporary with a non-trivial member, dropping a reference it never took.
struct Change
{
    State *state = nullptr;

    bool await_ready() const noexcept { return state->pending || state->finished; }
    void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.append(waiter); }
    void await_resume() const noexcept {}
};

// A free coroutine holding the state, not the stream, so it survives the stream.
QCoro::Task<bool> nextTick(std::shared_ptr<State> state)
{
    for (;;) {
        if (state->finished)
            co_return false;
        if (state->pending) {
            state->pending = false;
            co_return true;
        }
        co_await Change{state.get()};
    }
}

} // namespace

TickStream::TickStream() : m_state(std::make_shared<State>()) {}

QCoro::Task<bool> TickStream::next() const
{
    return nextTick(m_state);
}

void TickStream::yield() const
{
    if (m_state->finished)
        return;
    m_state->pending = true;
    scheduleWake(m_state);
}

void TickStream::finish() const
{
    if (m_state->finished)
        return;
    m_state->finished = true;
    m_state->pending = false;
    scheduleWake(m_state);
}

bool TickStream::hasPending() const
{
    return m_state->pending;
}

bool TickStream::isFinished() const
{
    return m_state->finished;
}
