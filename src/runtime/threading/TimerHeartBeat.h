#pragma once

#include <memory>

#include "base/Cancellation.h"
#include "core/jobs/IHeartBeat.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Util {

/// A heartbeat that a pool timer sends through a dispatcher: at once, and then after every delay.
class TimerHeartBeat final : public IHeartBeat {
public:
    static std::shared_ptr<TimerHeartBeat> Start(ThreadDispatcherBase& threadDispatcher, Base::TimeSpan delay);
    ~TimerHeartBeat() override;

    const Base::Event<>& HeartBeat() const override { return _heartBeat; }
    void Dispose() override;

private:
    TimerHeartBeat() = default;

    Base::Event<> _heartBeat;
    Base::CancellationSource _stop;
};

}  // namespace Korvane::Core::Util
