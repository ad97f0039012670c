#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "base/Cancellation.h"
#include "runtime/threading/ITimer.h"

namespace Korvane::Core::Util {

/// A timer that starts at once and runs its action on a pool thread, where what it throws is dropped.
class ThreadedTimer final : public ITimer {
public:
    ThreadedTimer(Base::TimeSpan delay, std::function<void()> action);

    using ITimer::RestartWithTime;
    void Cancel() override;
    void RestartWithTime(Base::TimeSpan newTime) override;
    void Dispose();

private:
    /// Drops the pending firing, and gives the token for the next one.
    Base::CancellationToken Reset();

    const std::function<void()> _action;
    std::mutex _mutex;
    Base::CancellationSource _pending;
    std::atomic<bool> _disposed = false;
};

}  // namespace Korvane::Core::Util
