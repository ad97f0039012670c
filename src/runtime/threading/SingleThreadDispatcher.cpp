#include "runtime/threading/SingleThreadDispatcher.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "base/Exception.h"
#include "base/ThreadPool.h"

namespace Korvane::Core::Util {

class SingleThreadDispatcher::Chain final : public ActionSink, public std::enable_shared_from_this<Chain> {
public:
    explicit Chain(int capacity) : _capacity(capacity) {
        if (capacity <= 0) throw Base::ArgumentOutOfRangeException("maxCapacity");
    }

    void Post(Action action) override {
        std::unique_lock lock(_mutex);
        if (_threadRunning == std::this_thread::get_id()) {
            lock.unlock();
            return action();
        }
        _progress.wait(lock, [this] { return _given - _finished < _capacity; });
        _waiting.push_back(std::move(action));
        const bool wasIdle = _given++ == _finished;
        lock.unlock();
        if (wasIdle) ScheduleNext();
    }

    void WaitToFinish() {
        std::unique_lock lock(_mutex);
        // An action that lets go of the dispatcher's owner gets here, and would wait for itself.
        if (_threadRunning == std::this_thread::get_id()) return;
        _progress.wait(lock, [this, given = _given] { return _finished >= given; });
    }

    bool IsBusy() const {
        std::lock_guard lock(_mutex);
        return _finished < _given;
    }

private:
    /// One pool job for each action, so that a long backlog shares the pool with others.
    void ScheduleNext() {
        Base::ThreadPool::Post([self = shared_from_this()] {
            RunSafely(self->BeginAction());
            if (self->EndAction()) self->ScheduleNext();
        });
    }

    Action BeginAction() {
        std::lock_guard lock(_mutex);
        _threadRunning = std::this_thread::get_id();
        Action next = std::move(_waiting.front());
        _waiting.pop_front();
        return next;
    }

    /// True if more are waiting.
    bool EndAction() {
        std::lock_guard lock(_mutex);
        _threadRunning = {};
        ++_finished;
        _progress.notify_all();
        return !_waiting.empty();
    }

    const int _capacity;
    mutable std::mutex _mutex;
    std::condition_variable _progress;
    std::deque<Action> _waiting;
    std::int64_t _given = 0;
    std::int64_t _finished = 0;
    std::thread::id _threadRunning;
};

SingleThreadDispatcher::SingleThreadDispatcher(int maxCapacity)
    : ThreadDispatcherBase(std::make_shared<Chain>(maxCapacity)) {}

SingleThreadDispatcher::~SingleThreadDispatcher() {
    Dispose();
}

void SingleThreadDispatcher::WaitToFinish() {
    SinkAs<Chain>()->WaitToFinish();
}

int SingleThreadDispatcher::Count() const {
    return SinkAs<Chain>()->IsBusy() ? 1 : 0;
}

void SingleThreadDispatcher::Dispose() {
    WaitToFinish();
    ThreadDispatcherBase::Dispose();
}

}  // namespace Korvane::Core::Util
