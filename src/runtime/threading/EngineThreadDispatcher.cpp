/*
 * Ties an action queue to the engine's frame loop. The constructor makes the current thread the
 * owner of the queue and adds a scene object whose script shares the queue and the heartbeat; the
 * script's update drains the one and then pumps the other.
 */
#include "runtime/threading/EngineThreadDispatcher.h"

#include <mutex>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "runtime/threading/EngineThreadDispatcherScript.h"
#include "runtime/threading/EngineTimer.h"

namespace Korvane::Core::EngineUtil {

using namespace Util;

namespace {

std::mutex existingMutex;
// Holds the sink weakly, so it keeps no dispatcher alive. Each new dispatcher overwrites it, and
// the mutex covers reads from other threads.
DispatcherHandle existing;

}  // namespace

EngineThreadDispatcher::EngineThreadDispatcher()
    : ThreadDispatcherBase(std::make_shared<ActionQueue>(std::this_thread::get_id())),
      _heartBeat(std::make_shared<ManualHeartBeat>()) {
    Engine::GameObject& hostObject = Engine::World::Current().PersistentScene().AddObject("Engine Thread Dispatcher");
    _script = hostObject.AddComponent<EngineThreadDispatcherScript>(SinkAs<ActionQueue>(), _heartBeat);
    std::lock_guard lock(existingMutex);
    existing = Handle();
}

DispatcherHandle EngineThreadDispatcher::Existing() {
    std::lock_guard lock(existingMutex);
    return existing;
}

EngineThreadDispatcher::~EngineThreadDispatcher() {
    Dispose();
}

std::shared_ptr<ITimer> EngineThreadDispatcher::StartTimer(Base::TimeSpan delay, Action action) {
    if (!CheckNotDisposed()) return nullptr;
    return std::make_shared<EngineTimer>(delay, std::move(action), *this);
}

std::shared_ptr<IHeartBeat> EngineThreadDispatcher::GenerateHeartBeat() {
    if (!CheckNotDisposed()) return nullptr;
    return _heartBeat;
}

bool EngineThreadDispatcher::HasQueuedActions() const {
    return !SinkAs<ActionQueue>()->IsEmpty();
}

void EngineThreadDispatcher::Dispose() {
    // Comes first, so that the dispatcher is disposed before its script is torn down. The
    // destructor runs all this again after an explicit call.
    ThreadDispatcherBase::Dispose();
    if (!_script) return;
    _script->StopRoutines();
    _script->Object().DestroyNow();
}

}  // namespace Korvane::Core::EngineUtil
