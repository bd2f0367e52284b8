#pragma once

#include <QCoro/QCoroTask>

#include <memory>

// A stream of empty values with newest-only buffering of one: a tick that has not
// been taken stays pending, and further ticks leave just that one. Copies share
// the same stream, so a consumer's copy outlives the producer safely.
// Used on one thread: the one that yields, finishes and awaits.
class TickStream
{
public:
    TickStream();

    // Resumes with true on the next tick (at once when one is pending), or with
    // false once the stream has finished. Resumption goes through the event loop,
    // never from inside yield() or finish().
    [[nodiscard]] QCoro::Task<bool> next() const;

    void yield() const;
    // Ends the stream; a pending tick is dropped, so a consumer's loop ends at once.
    // Finishing twice does nothing.
    void finish() const;

    [[nodiscard]] bool hasPending() const;
    [[nodiscard]] bool isFinished() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
