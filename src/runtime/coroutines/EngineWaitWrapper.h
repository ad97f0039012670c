#pragma once

#include "engine/scene/Component.h"
#include "runtime/coroutines/ICoroutineWait.h"

namespace Korvane::Core::CustomCoroutines {

/// The component on which the engine sits out the scheduler's waits.
class YieldRunner final : public Engine::Component {};

/// One of the engine's waits, as a wait of the scheduler.
class EngineWaitWrapper final : public ICoroutineWait {
public:
    EngineWaitWrapper(Engine::Wait instruction, YieldRunner& runner);
    ~EngineWaitWrapper() override;

    bool IsDone() const override { return _done; }
    void Cancel() override { _routine.Stop(); }
    void NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase&) override;
    void FinishNow();

    static inline Base::Event<const EngineWaitWrapper&> CoroutineStarted;
    static inline Base::Event<const EngineWaitWrapper&> CoroutineEnded;

private:
    Engine::Routine SitOut(Engine::Wait instruction);
    void Notify();

    Engine::RoutineHandle _routine;
    Util::Action _callback;
    bool _done = false;
};

}  // namespace Korvane::Core::CustomCoroutines
