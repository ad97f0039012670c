/*
 * Registers the engine's operations under class and method names, so that the task utilities can
 * look them up without depending on the engine's headers. `Find` calls `Register` before each
 * lookup, so no start-up step is needed.
 */
#include "runtime/tasks/EngineClasses.h"

#include <mutex>

#include "engine/scene/World.h"
#include "runtime/tasks/EngineTaskUtil.h"
#include "runtime/threading/EngineThreadDispatcher.h"

namespace Korvane::Core::Tasks::EngineClasses {
namespace {

// The signature is deduced from the function. Default arguments are no part of it, so a lookup of
// "ToEngineCoroutine" must name both parameters and its caller must pass both.
template <class Signature>
void Offer(std::string_view className, std::string_view methodName, Signature* method) {
    Util::ReflectionHelper::RegisterStaticMethod<Signature>(className, methodName, method);
}

}  // namespace

void Register() {
    static std::once_flag registered;
    // Threads that arrive during the first call wait for it, so none looks up a half-filled table.
    std::call_once(registered, [] {
        Offer(DispatcherName, "Existing", EngineUtil::EngineThreadDispatcher::Existing);
        Offer(TaskUtilName, "ToEngineCoroutine", EngineTaskUtil::ToEngineCoroutine);
        Offer(TaskUtilName, "ToEngineCoroutineInternal", EngineTaskUtil::ToEngineCoroutineInternal);
        Offer(TaskUtilName, "PumpEngineCoroutines", EngineTaskUtil::PumpEngineCoroutines);
        Offer(TaskUtilName, "RunEngineCoroutine", EngineTaskUtil::RunEngineCoroutine);
        Offer(TaskUtilName, "Cleanup", EngineTaskUtil::Cleanup);
    });
}

bool IsEngineRunning() {
    return Engine::World::Find() != nullptr;
}

}  // namespace Korvane::Core::Tasks::EngineClasses
