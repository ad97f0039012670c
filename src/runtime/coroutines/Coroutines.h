#pragma once

#include <map>
#include <set>

#include "base/Owner.h"
#include "runtime/coroutines/CustomCoroutine.h"

namespace Korvane::Core::CustomCoroutines {

/// The library's own scheduler of routines. It keeps those it has begun until they end, and belongs to its
/// dispatcher's thread.
class Coroutines : private Base::Owner {
public:
    Coroutines(Util::ThreadDispatcherBase& threadDispatcher, AdapterList coroutineAdapters);
    ~Coroutines();

    /// Starts the routine unless it has been started. Null once disposed.
    CoroutinePtr Begin(Enumerator coroutine);
    CoroutinePtr Begin(CoroutinePtr coroutine);

    /// A routine yields this to wait for the call of the same function that yielded it first.
    Enumerator Exclusive();

    /// Also disposes the adapters and the dispatcher.
    void Dispose();

    /// With the root routine that the error has reached.
    Base::Event<CustomCoroutine&, const UnhandledCoroutineExceptionEventArgs&> UnhandledException;

private:
    void OnCoroutineStarted(CustomCoroutine& coroutine);

    Util::ThreadDispatcherBase& _threadDispatcher;
    const AdapterList _coroutineAdapters;
    std::set<CoroutinePtr> _roots;
    std::map<std::string, CoroutinePtr> _exclusiveCoroutines;
    CustomCoroutine* _runningCoroutine = nullptr;
    bool _disposed = false;
};

/// Hands out the scheduler.
class ICoroutinesPackage {
public:
    virtual ~ICoroutinesPackage() = default;

    virtual CustomCoroutines::Coroutines& Coroutines() = 0;
    virtual void Dispose() = 0;
};

/// Owns one scheduler.
class CoroutinesPackage final : public ICoroutinesPackage {
public:
    CoroutinesPackage(Util::ThreadDispatcherBase& threadDispatcher, AdapterList coroutineAdapters)
        : _coroutines(threadDispatcher, std::move(coroutineAdapters)) {}

    CustomCoroutines::Coroutines& Coroutines() override { return _coroutines; }
    void Dispose() override { _coroutines.Dispose(); }

private:
    CustomCoroutines::Coroutines _coroutines;
};

}  // namespace Korvane::Core::CustomCoroutines
