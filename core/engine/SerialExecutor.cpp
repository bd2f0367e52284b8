#include "engine/SerialExecutor.h"

// Temporaries in a co_await operand, with g++ 12 (checked with 12.2 and QCoro 0.8):
// a temporary that is aggregate-initialised inside the awaited expression and has a
// member with a non-trivial destructor is destroyed twice. That is a lambda with
// captures (`co_await run([files] { … })`) or a braced aggregate
// (`co_await f(Holder{text})`, `co_await Awaiter{state}`). So such a lambda or
// aggregate is named before the co_await, or holds only trivially destructible members
// (an awaiter holding plain pointers is safe). Everything else may be a temporary there:
// a task (`co_await undo(id)`, also in a loop condition), an object made by a
// constructor, an aggregate copied or moved from a named one, a lambda without captures.

SerialExecutor::SerialExecutor(const QString &name)
{
    m_thread.reset(QThread::create([this] { work(); }));
    // Qt gives the name to the system thread as it starts (cut to 15 bytes there).
    m_thread->setObjectName(name);
    m_thread->start();
}

SerialExecutor::~SerialExecutor()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread->wait();
}

void SerialExecutor::enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialExecutor::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}
