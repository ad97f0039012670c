#pragma once

#include "runtime/coroutines/Enumerator.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::CustomCoroutines {

/// Something a routine can wait for.
class ICoroutineWait {
public:
    virtual ~ICoroutineWait() = default;

    virtual bool IsDone() const = 0;
    virtual void Cancel() = 0;
    virtual void NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase& threadDispatcher) = 0;
};

/// A wait that is given the waiting routine, and resumes it itself.
class ICoroutineWaitWithCRObject : public ICoroutineWait {
public:
    virtual void SetCoroutineObject(CustomCoroutine& customCR) = 0;
};

/// Teaches the scheduler to wait for values that it does not know.
class ICoroutineAdapter {
public:
    virtual ~ICoroutineAdapter() = default;

    /// Null for a value that this adapter does not handle.
    virtual WaitPtr Convert(const Yielded& value) = 0;
    virtual void Dispose() = 0;
};

using AdapterList = std::vector<std::shared_ptr<ICoroutineAdapter>>;

}  // namespace Korvane::Core::CustomCoroutines
