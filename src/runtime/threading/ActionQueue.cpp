/*
 * Hands actions from other threads to whichever thread calls RunPosted.
 */
#include "runtime/threading/ActionQueue.h"

namespace Korvane::Core::Util {

void ActionQueue::Post(Action action) {
    if (std::this_thread::get_id() == _owner) return RunSafely(action);
    std::lock_guard lock(_mutex);
    _writeQueue.push_back(std::move(action));
}

bool ActionQueue::IsEmpty() const {
    std::lock_guard lock(_mutex);
    return _writeQueue.empty();
}

void ActionQueue::RunPosted() {
    std::vector<Action> readQueue;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole batch lets the actions run without the lock, so they may post again.
        readQueue.swap(_writeQueue);
    }
    for (const Action& action : readQueue) {
        // Checked before each action, since one of them may dispose the queue.
        if (!Disposed) RunSafely(action);
    }
}

}  // namespace Korvane::Core::Util
