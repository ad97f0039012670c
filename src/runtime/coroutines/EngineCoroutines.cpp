#include "runtime/coroutines/EngineCoroutines.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "runtime/coroutines/EngineWaitWrapper.h"

namespace Korvane::Core::CustomCoroutines {

EngineCoroutineAdapter::~EngineCoroutineAdapter() {
    Dispose();
}

WaitPtr EngineCoroutineAdapter::Convert(const Yielded& value) {
    if (const auto* wait = std::get_if<Engine::Wait>(&value))
        return std::make_shared<EngineWaitWrapper>(*wait, Runner());
    if (!std::holds_alternative<std::nullptr_t>(value)) return nullptr;
    return std::make_shared<EngineWaitWrapper>(Engine::NextFrame(), Runner());
}

void EngineCoroutineAdapter::Dispose() {
    if (const auto runner = std::exchange(_yieldRunner, nullptr)) runner->Object().Destroy();
}

YieldRunner& EngineCoroutineAdapter::Runner() {
    if (!_yieldRunner) {
        Engine::GameObject& object = Engine::World::Current().PersistentScene().AddObject("Engine Coroutine Runner");
        _yieldRunner = object.AddComponent<YieldRunner>();
    }
    return *_yieldRunner;
}

std::shared_ptr<ICoroutineAdapter> EngineCoroutines::CreateAdapter() {
    return std::make_shared<EngineCoroutineAdapter>();
}

Engine::Routine EngineCoroutines::ToEngine(Coroutines& coroutines, Enumerator rawCoroutine) {
    const CoroutinePtr coroutine = coroutines.Begin(std::move(rawCoroutine));
    while (coroutine && !coroutine->Executed()) co_await Engine::NextFrame();
}

}  // namespace Korvane::Core::CustomCoroutines
