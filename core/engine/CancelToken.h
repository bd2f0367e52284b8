#pragma once

#include <atomic>
#include <memory>

// A caller's request to stop a long job. Copies share one flag; the job checks it
// at the points it can stop without leaving anything half done.
class CancelToken
{
public:
    void cancel() const { m_flag->store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool isCancelled() const { return m_flag->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic_bool> m_flag = std::make_shared<std::atomic_bool>(false);
};
