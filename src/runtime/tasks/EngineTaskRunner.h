#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Core::Tasks {

/// Starts routines on the engine.
class EngineTaskRunner {
public:
    virtual ~EngineTaskRunner() = default;

    virtual Engine::RoutineHandle RunCoroutine(Engine::Routine routine) = 0;
};

/// The runner whose object outlives every scene. Main thread only.
class EngineTaskRunnerComponent final : public Engine::Component, public EngineTaskRunner {
public:
    static EngineTaskRunnerComponent& GetOrCreateInstance();

    /// Destroys the object, which stops its routines.
    static void Cleanup();

    Engine::RoutineHandle RunCoroutine(Engine::Routine routine) override { return std::move(routine).Start(*this); }
};

/// Hides which runner is in use.
namespace EngineTaskRunnerProvider {

EngineTaskRunner& GetOrCreateInstance();
void Cleanup();

}  // namespace EngineTaskRunnerProvider
}  // namespace Korvane::Core::Tasks
