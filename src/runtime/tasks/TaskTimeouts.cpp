/*
 * Lets a task race a delay and a token, and turns whichever arrives first into one call of an
 * action. The contenders share a referee, whose atomic flag drops the later arrivals. The task is
 * subscribed before the token and the delay, so a task that has already ended wins even against a
 * canceled token.
 */
#include "runtime/tasks/TaskTimeouts.h"

#include <atomic>

#include "runtime/tasks/TaskUtil.h"

namespace Korvane::Core::Tasks::KTaskExtensions {
namespace {

/// It does not hold the task, which holds it: a race that is never decided must still be freed.
class Referee {
public:
    explicit Referee(Detail::TimeoutAction decide) : _decide(std::move(decide)) {}

    const Base::CancellationToken& DelayToken() const { return _stopDelay.Token(); }

    void Finish(const Base::Task<>& task, bool timedOut) {
        if (_decided.exchange(true)) return;
        // Ends the delay early. If the task had ended before the race, the token is already
        // canceled when the delay is asked for, and no timer starts.
        if (!timedOut) _stopDelay.Cancel();
        std::exchange(_decide, nullptr)(task, timedOut);
    }

private:
    Detail::TimeoutAction _decide;
    const Base::CancellationSource _stopDelay;
    std::atomic<bool> _decided = false;
};

}  // namespace

void Detail::Race(const Base::Task<>& task, Base::TimeSpan limit, Util::ThreadDispatcherBase* threadDispatcher,
                  const Base::CancellationToken& forceTimeout, TimeoutAction decide) {
    const auto referee = std::make_shared<Referee>(std::move(decide));
    task.OnComplete([referee](const Base::Task<>& finished) { referee->Finish(finished, false); });

    const auto timeOut = [referee, task] { referee->Finish(task, true); };
    const auto forced = std::make_shared<Base::Subscription>(forceTimeout.Register(timeOut));
    const Base::Task<> delay = TaskUtil::Delay(limit, referee->DelayToken(), threadDispatcher);
    delay.OnComplete([timeOut, forced](const Base::Task<>&) { timeOut(); });
}

Base::Task<> Detail::CallbackWithTimeout(const Base::Task<>& task, TimeoutAction action, Base::TimeSpan timeout,
                                         Util::ThreadDispatcherBase* threadDispatcher,
                                         const Base::CancellationToken& forceTimeout) {
    // This path does not mirror the task: if it failed and the action returns normally, the
    // returned task succeeds.
    if (timeout <= Base::TimeSpan::Zero()) {
        return Callback(task, [action = std::move(action)](const Base::Task<>& finished) { action(finished, false); });
    }
    const SourceFor<void> proxy;
    const auto decide = [proxy, action = std::move(action)](const Base::Task<>& watched, bool timedOut) {
        // Returns a task so that `CompleteFrom` follows it: a time-out cancels the proxy,
        // otherwise the proxy ends as the watched task did.
        auto report = [&] {
            action(watched, timedOut);
            return timedOut ? Base::CanceledTask() : watched;
        };
        CompleteFrom(proxy, report);
    };
    Race(task, timeout, threadDispatcher, forceTimeout, decide);
    return proxy.GetTask();
}

}  // namespace Korvane::Core::Tasks::KTaskExtensions
