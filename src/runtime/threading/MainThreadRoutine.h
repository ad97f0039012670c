#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "runtime/threading/EngineThreadDispatcher.h"

namespace Korvane::Core::EngineUtil {

/// One routine at a time on the dispatcher's script, started and stopped from any thread.
/// Dropping it stops nothing; disposing the dispatcher does.
class MainThreadRoutine {
public:
    explicit MainThreadRoutine(const EngineThreadDispatcher& dispatcher);

    /// Stops the routine before it.
    void Start(std::function<Engine::Routine()> makeRoutine) const;
    void Stop() const;

private:
    const Util::DispatcherHandle _dispatcher;
    const Engine::Handle<EngineThreadDispatcherScript> _script;
    const std::shared_ptr<Engine::RoutineHandle> _routine = std::make_shared<Engine::RoutineHandle>();
};

}  // namespace Korvane::Core::EngineUtil
