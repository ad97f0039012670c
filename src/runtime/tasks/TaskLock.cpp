#include "runtime/tasks/TaskLock.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Korvane::Core::Tasks {

class TaskLock::Queue : public std::enable_shared_from_this<Queue> {
public:
    void Add(Starter starter) {
        {
            std::lock_guard lock(_mutex);
            _waiting.push_back(std::move(starter));
            if (std::exchange(_held, true)) return;
        }
        Pump();
    }

private:
    /// A loop, so that a long run of jobs that end at once does not deepen the stack.
    void Pump() {
        while (const Starter starter = TakeNext()) {
            // The job's end and this loop race; whichever comes second goes on with the queue.
            const auto oneArrived = std::make_shared<std::atomic<bool>>(false);
            starter().OnComplete([self = shared_from_this(), oneArrived](const Base::Task<>&) {
                if (oneArrived->exchange(true)) self->Pump();
            });
            if (!oneArrived->exchange(true)) return;
        }
    }

    /// Frees the lock when nobody is waiting.
    Starter TakeNext() {
        std::lock_guard lock(_mutex);
        _held = !_waiting.empty();
        if (!_held) return nullptr;
        Starter next = std::move(_waiting.front());
        _waiting.pop_front();
        return next;
    }

    std::mutex _mutex;
    std::deque<Starter> _waiting;
    bool _held = false;
};

TaskLock::TaskLock() : _queuedTasks(std::make_shared<Queue>()) {}

void TaskLock::Enqueue(Starter starter) {
    const auto queue = _queuedTasks;  // A job may destroy the lock.
    queue->Add(std::move(starter));
}

}  // namespace Korvane::Core::Tasks
