#pragma once

#include "engine/scene/Handle.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Util {
class ManualHeartBeat;
}

namespace Korvane::Core::EngineUtil {

class EngineThreadDispatcherScript;

/// The main thread's dispatcher, made and disposed there while a world exists. Each frame it runs what other threads
/// have posted, and then beats once. Its timers count game time.
class EngineThreadDispatcher final : public Util::ThreadDispatcherBase {
public:
    EngineThreadDispatcher();
    ~EngineThreadDispatcher() override;

    /// The one made last, from any thread; empty when that is gone.
    static Util::DispatcherHandle Existing();

    std::shared_ptr<Util::ITimer> StartTimer(Base::TimeSpan delay, Util::Action action) override;

    /// Always the same heartbeat.
    std::shared_ptr<Util::IHeartBeat> GenerateHeartBeat() override;

    /// Whether other threads have posted actions that wait for the next frame.
    bool HasQueuedActions() const;

    /// Actions that are still queued never run.
    void Dispose() override;

    const Engine::Handle<EngineThreadDispatcherScript>& Script() const { return _script; }

private:
    const std::shared_ptr<Util::ManualHeartBeat> _heartBeat;
    Engine::Handle<EngineThreadDispatcherScript> _script;
};

}  // namespace Korvane::Core::EngineUtil
