#include "runtime/threading/ThreadedTimer.h"

#include <utility>

#include "base/ThreadPool.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::Util {

ThreadedTimer::ThreadedTimer(Base::TimeSpan delay, std::function<void()> action) : _action(std::move(action)) {
    RestartWithTime(delay);
}

void ThreadedTimer::Cancel() {
    if (ErrorHandling::Preconditions::NotDisposed(_disposed)) Reset();
}

void ThreadedTimer::RestartWithTime(Base::TimeSpan newTime) {
    if (!ErrorHandling::Preconditions::NotDisposed(_disposed)) return;
    const Base::CancellationToken token = Reset();
    // Posted, because a short delay can be over before the continuation is attached, which would run it right here.
    Base::ThreadPool::Delay(newTime, token).OnComplete([action = _action, token](const Base::Task<>& delay) {
        if (delay.IsCanceled()) return;
        Base::ThreadPool::Post([action, token] {
            if (!token.IsCancellationRequested()) action();
        });
    });
}

void ThreadedTimer::Dispose() {
    if (!_disposed.exchange(true)) Reset();
}

Base::CancellationToken ThreadedTimer::Reset() {
    const Base::CancellationSource next;
    std::unique_lock lock(_mutex);
    const Base::CancellationSource previous = std::exchange(_pending, next);
    lock.unlock();
    previous.Cancel();
    return next.Token();
}

}  // namespace Korvane::Core::Util
