#include "runtime/coroutines/Coroutines.h"

#include "core/results/Preconditions.h"
#include "runtime/coroutines/Waits.h"

namespace Korvane::Core::CustomCoroutines {

Coroutines::Coroutines(Util::ThreadDispatcherBase& threadDispatcher, AdapterList coroutineAdapters)
    : _threadDispatcher(threadDispatcher), _coroutineAdapters(std::move(coroutineAdapters)) {}

Coroutines::~Coroutines() {
    Dispose();
}

CoroutinePtr Coroutines::Begin(Enumerator coroutine) {
    return Begin(CustomCoroutine::Wrap(std::move(coroutine)));
}

CoroutinePtr Coroutines::Begin(CoroutinePtr coroutine) {
    if (!ErrorHandling::Preconditions::NotDisposed(_disposed)) return nullptr;
    if (coroutine->Started()) return coroutine;
    _roots.insert(coroutine);
    Follow(coroutine->FinishCallback, [this, &root = *coroutine] { _roots.erase(root.shared_from_this()); });
    OnCoroutineStarted(*coroutine);
    coroutine->Start();
    return coroutine;
}

Enumerator Coroutines::Exclusive() {
    // Not held: the caller owns this routine.
    CustomCoroutine* const caller = !_disposed && _runningCoroutine ? _runningCoroutine->Parent().get() : nullptr;
    if (!caller) co_return;
    const std::string type = caller->ToString();
    const auto [mark, taken] = _exclusiveCoroutines.try_emplace(type, caller->shared_from_this());
    if (taken) {
        Follow(caller->FinishCallback, [this, type] { _exclusiveCoroutines.erase(type); });
    } else if (mark->second.get() != caller) {
        const auto released = std::make_shared<WaitForNotify>();
        mark->second->Finally([released] { released->Notify(); });
        co_yield WaitPtr(released);
    }
}

void Coroutines::Dispose() {
    if (std::exchange(_disposed, true)) return;
    for (const auto& adapter : _coroutineAdapters) adapter->Dispose();
    _threadDispatcher.Dispose();
}

void Coroutines::OnCoroutineStarted(CustomCoroutine& coroutine) {
    coroutine.Prepare(_threadDispatcher, _coroutineAdapters);
    coroutine.UnhandledException.Clear();
    Follow(coroutine.UnhandledException, [this, &coroutine](const UnhandledCoroutineExceptionEventArgs& args) {
        UnhandledException.Raise(coroutine, args);
    });
    Follow(coroutine.OnRunStart, [this, &coroutine] { _runningCoroutine = &coroutine; });
    Follow(coroutine.OnRunEnd, [this] { _runningCoroutine = nullptr; });
    Follow(coroutine.ChildStarted, [this](CustomCoroutine& child) { OnCoroutineStarted(child); });
}

}  // namespace Korvane::Core::CustomCoroutines
