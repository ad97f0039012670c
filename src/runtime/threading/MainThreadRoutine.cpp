#include "runtime/threading/MainThreadRoutine.h"

#include "runtime/threading/EngineThreadDispatcherScript.h"

namespace Korvane::Core::EngineUtil {

MainThreadRoutine::MainThreadRoutine(const EngineThreadDispatcher& dispatcher)
    : _dispatcher(dispatcher.Handle()), _script(dispatcher.Script()) {}

void MainThreadRoutine::Start(std::function<Engine::Routine()> makeRoutine) const {
    _dispatcher.Invoke([script = _script, routine = _routine, makeRoutine = std::move(makeRoutine)] {
        routine->Stop();
        if (script) *routine = makeRoutine().Start(*script);
    });
}

void MainThreadRoutine::Stop() const {
    _dispatcher.Invoke([routine = _routine] { routine->Stop(); });
}

}  // namespace Korvane::Core::EngineUtil
