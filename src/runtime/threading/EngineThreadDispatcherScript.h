#pragma once

#include <memory>

#include "core/jobs/ManualHeartBeat.h"
#include "engine/scene/Component.h"
#include "runtime/threading/ActionQueue.h"

namespace Korvane::Core::EngineUtil {

/// The main-thread dispatcher's place in the frame, and the owner of its timers' routines.
class EngineThreadDispatcherScript final : public Engine::Component {
public:
    EngineThreadDispatcherScript(std::shared_ptr<Util::ActionQueue> queue,
                                 std::shared_ptr<Util::ManualHeartBeat> heartBeat)
        : _queue(std::move(queue)), _heartBeat(std::move(heartBeat)) {}

private:
    void OnUpdate() override {
        _queue->RunPosted();
        if (!_queue->Disposed) _heartBeat->Pump();
    }

    const std::shared_ptr<Util::ActionQueue> _queue;
    const std::shared_ptr<Util::ManualHeartBeat> _heartBeat;
};

}  // namespace Korvane::Core::EngineUtil
