#include "runtime/threading/ManualThreadDispatcher.h"

#include "runtime/threading/ActionQueue.h"

namespace Korvane::Core::Util {

ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread)
    : ThreadDispatcherBase(
          std::make_shared<ActionQueue>(invokeOnThisThread ? std::this_thread::get_id() : std::thread::id())) {}

bool ManualThreadDispatcher::HasQueuedActions() const {
    return !SinkAs<ActionQueue>()->IsEmpty();
}

void ManualThreadDispatcher::ProcessQueue() {
    if (!CheckNotDisposed()) return;
    while (HasQueuedActions()) SinkAs<ActionQueue>()->RunPosted();
}

void ManualThreadDispatcher::ProcessFrame() {
    if (CheckNotDisposed()) SinkAs<ActionQueue>()->RunPosted();
}

}  // namespace Korvane::Core::Util
