#pragma once

#include "engine/scene/Handle.h"
#include "runtime/coroutines/Coroutines.h"

namespace Korvane::Core::CustomCoroutines {

class YieldRunner;

/// Lets routines yield the engine's waits, and null for the next frame.
class EngineCoroutineAdapter final : public ICoroutineAdapter {
public:
    ~EngineCoroutineAdapter() override;

    WaitPtr Convert(const Yielded& value) override;
    void Dispose() override;

private:
    YieldRunner& Runner();

    Engine::Handle<YieldRunner> _yieldRunner;
};

namespace EngineCoroutines {

std::shared_ptr<ICoroutineAdapter> CreateAdapter();

/// An engine routine that begins the scheduler's routine and lasts as long as it does.
Engine::Routine ToEngine(Coroutines& coroutines, Enumerator rawCoroutine);

}  // namespace EngineCoroutines
}  // namespace Korvane::Core::CustomCoroutines
