/*
 * Waits in a coroutine and then runs an action once; constructing the timer already starts the
 * wait.
 */
#include "runtime/threading/EngineTimer.h"

namespace Korvane::Core::EngineUtil {
namespace {

Engine::Routine TimerCoroutine(Base::TimeSpan delay, Util::Action action) {
    co_await Engine::WaitSeconds(static_cast<float>(delay.TotalSeconds()));
    action();
}

}  // namespace

EngineTimer::EngineTimer(Base::TimeSpan delay, Util::Action action, const EngineThreadDispatcher& dispatcher)
    : _routine(dispatcher), _action(std::move(action)) {
    RestartWithTime(delay);
}

void EngineTimer::RestartWithTime(Base::TimeSpan newTime) {
    // The routine gets its own copies of the delay and the action, so it needs nothing from a
    // timer that has been dropped.
    _routine.Start([newTime, action = _action] { return TimerCoroutine(newTime, action); });
}

}  // namespace Korvane::Core::EngineUtil
