#pragma once

#include "runtime/threading/MainThreadRoutine.h"

namespace Korvane::Core::EngineUtil {

/// A timer that counts game time and runs its action on the main thread.
class EngineTimer final : public Util::ITimer {
public:
    EngineTimer(Base::TimeSpan delay, Util::Action action, const EngineThreadDispatcher& dispatcher);

    using ITimer::RestartWithTime;
    void Cancel() override { _routine.Stop(); }
    void RestartWithTime(Base::TimeSpan newTime) override;

private:
    const MainThreadRoutine _routine;
    const Util::Action _action;
};

}  // namespace Korvane::Core::EngineUtil
