#include "runtime/threading/DispatcherHandle.h"

namespace Korvane::Core::Util {

void ActionSink::RunSafely(const Action& action) {
    try {
        action();
    } catch (...) {
        // Whoever posted the action is no longer there to be told.
    }
}

void DispatcherHandle::Invoke(Action action) const {
    const auto sink = _sink.lock();
    if (sink && !sink->Disposed) sink->Post(std::move(action));
}

DispatcherHandle::operator bool() const {
    const auto sink = _sink.lock();
    return sink && !sink->Disposed;
}

}  // namespace Korvane::Core::Util
