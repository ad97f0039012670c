#pragma once

#include <vector>

#include "runtime/coroutines/ICoroutineWait.h"

namespace Korvane::Core::CustomCoroutines {

/// Waits for a time on the dispatcher's timer. It must be held by a `shared_ptr`.
class Wait final : public ICoroutineWait, public std::enable_shared_from_this<Wait> {
public:
    explicit Wait(float timeInSeconds) : _timeInSeconds(timeInSeconds) {}

    bool IsDone() const override { return _done; }
    void Cancel() override;
    void NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase& threadDispatcher) override;

private:
    const float _timeInSeconds;
    std::shared_ptr<Util::ITimer> _timer;
    std::atomic<bool> _done = false;
};

/// Waits until somebody calls `Notify`.
class WaitForNotify final : public ICoroutineWait {
public:
    void Notify();

    bool IsDone() const override { return _notified; }
    void Cancel() override {}
    void NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase&) override;

private:
    std::vector<Util::Action> _callbacks;
    bool _notified = false;
};

}  // namespace Korvane::Core::CustomCoroutines
