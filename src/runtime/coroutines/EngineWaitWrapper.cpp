#include "runtime/coroutines/EngineWaitWrapper.h"

namespace Korvane::Core::CustomCoroutines {

EngineWaitWrapper::EngineWaitWrapper(Engine::Wait instruction, YieldRunner& runner) {
    CoroutineStarted.Raise(*this);
    _routine = SitOut(std::move(instruction)).Start(runner);
}

EngineWaitWrapper::~EngineWaitWrapper() {
    Cancel();
}

void EngineWaitWrapper::NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase&) {
    _callback = std::move(callback);
}

void EngineWaitWrapper::FinishNow() {
    Cancel();
    _done = true;
    Notify();
}

Engine::Routine EngineWaitWrapper::SitOut(Engine::Wait instruction) {
    co_await instruction;
    _done = true;
    CoroutineEnded.Raise(*this);
    Notify();
}

void EngineWaitWrapper::Notify() {
    // Taken out first, because the resumed routine lets go of this wait.
    if (const Util::Action callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Korvane::Core::CustomCoroutines
