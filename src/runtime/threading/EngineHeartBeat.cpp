/*
 * Raises an event once per frame from a routine bound to its owner's lifetime.
 */
#include "runtime/threading/EngineHeartBeat.h"

namespace Korvane::Core::EngineUtil {
namespace {

// The pointer is used only after the lifetime check, as the event dies with its owner.
Engine::Routine Beat(Base::Event<>* heartBeat, Base::Lifetime lifetime) {
    while (lifetime.IsAlive()) {
        heartBeat->Raise();
        co_await Engine::NextFrame();
    }
}

}  // namespace

EngineHeartBeat::EngineHeartBeat(const EngineThreadDispatcher& dispatcher) : _routine(dispatcher) {
    _routine.Start([heartBeat = &_heartBeat, lifetime = GetLifetime()] { return Beat(heartBeat, lifetime); });
}

}  // namespace Korvane::Core::EngineUtil
