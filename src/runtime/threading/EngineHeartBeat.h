#pragma once

#include "base/Owner.h"
#include "core/jobs/IHeartBeat.h"
#include "runtime/threading/MainThreadRoutine.h"

namespace Korvane::Core::EngineUtil {

/// A heartbeat with a routine of its own, which beats every frame until a handler throws.
/// It is destroyed on the main thread.
class EngineHeartBeat final : public Util::IHeartBeat, private Base::Owner {
public:
    explicit EngineHeartBeat(const EngineThreadDispatcher& dispatcher);

    const Base::Event<>& HeartBeat() const override { return _heartBeat; }
    void Dispose() override { _routine.Stop(); }

private:
    Base::Event<> _heartBeat;
    const MainThreadRoutine _routine;
};

}  // namespace Korvane::Core::EngineUtil
