/*
 * Keeps one component in the persistent scene to run routines, made on first use and again after a
 * cleanup. The provider functions pass on to it and show callers only the interface.
 */
#include "runtime/tasks/EngineTaskRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Korvane::Core::Tasks {
namespace {

// `Cleanup` does not reset this handle. The code relies on it testing false once the component is
// destroyed.
Engine::Handle<EngineTaskRunnerComponent> instance;

}  // namespace

EngineTaskRunnerComponent& EngineTaskRunnerComponent::GetOrCreateInstance() {
    if (!instance) {
        Engine::GameObject& object = Engine::World::Current().PersistentScene().AddObject("Engine Task Runner");
        instance = object.AddComponent<EngineTaskRunnerComponent>();
    }
    return *instance;
}

void EngineTaskRunnerComponent::Cleanup() {
    if (instance) instance->Object().DestroyNow();
}

EngineTaskRunner& EngineTaskRunnerProvider::GetOrCreateInstance() {
    return EngineTaskRunnerComponent::GetOrCreateInstance();
}

void EngineTaskRunnerProvider::Cleanup() {
    EngineTaskRunnerComponent::Cleanup();
}

}  // namespace Korvane::Core::Tasks
