#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThread>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

// One worker thread that runs jobs one at a time, in the order they were submitted.
// Callers await a job's result without blocking: the awaiting coroutine resumes on
// its own thread, through that thread's event loop.
class SerialExecutor
{
public:
    explicit SerialExecutor(const QString &name);
    // Runs every job already submitted, then stops the thread.
    ~SerialExecutor();

    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    template<typename Job, typename T = std::invoke_result_t<Job &>>
    [[nodiscard]] QFuture<T> submit(Job job)
    {
        // std::function needs a copyable callable; QPromise is move-only.
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        enqueue([promise, job = std::move(job)]() mutable {
            if constexpr (std::is_void_v<T>)
                job();
            else
                promise->addResult(job());
            promise->finish();
        });
        return future;
    }

    // The job's result, awaited.
    template<typename Job, typename T = std::invoke_result_t<Job &>>
    [[nodiscard]] QCoro::Task<T> run(Job job)
    {
        return await(submit(std::move(job)));
    }

private:
    template<typename T>
    static QCoro::Task<T> await(QFuture<T> future)
    {
        co_return co_await future;
    }

    void enqueue(std::function<void()> job);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;
};
