#include "base/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "base/Clock.h"

namespace Base::ThreadPool {
namespace {

constexpr int ThreadCount = 4;

/// Delays are kept here by the replaceable clock; one real timer only says when to look at them again.
class Pool {
public:
    Pool() {
        for (int i = 0; i < ThreadCount; ++i) _threads.emplace_back([this] { Serve(); });
    }

    asio::io_context& Context() { return _context; }

    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        PostLocked(std::move(work));
    }

    Task<> Delay(TimeSpan delay, const CancellationToken& token) {
        const TaskCompletionSource<> source;
        const DelayKey key{Clock::Steady() + delay, _nextDelayId++};
        Subscription cancellation = token.Register([this, source, key] {
            source.TrySetCanceled();
            Forget(key);
        });
        {
            std::lock_guard lock(_mutex);
            if (!source.GetTask().IsCompleted()) _delays.emplace(key, WaitingDelay{source, std::move(cancellation)});
        }
        CheckDelays();
        return source.GetTask();
    }

    void CheckDelays() {
        std::lock_guard lock(_mutex);
        const TimeSpan now = Clock::Steady();
        while (!_delays.empty() && _delays.begin()->first.first <= now) {
            PostLocked([source = _delays.begin()->second.Source] { source.TrySetResult(); });
            _delays.erase(_delays.begin());
        }
        if (_delays.empty()) return;
        const TimeSpan wait = std::min(_delays.begin()->first.first - now, TimeSpan::FromHours(1));
        const auto wakeAt = std::chrono::steady_clock::now() + std::chrono::nanoseconds(wait.Ticks() * 100);
        _timer.expires_at(wakeAt);
        _timer.async_wait([this](const asio::error_code& error) {
            if (!error) CheckDelays();
        });
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0 || _context.stopped(); });
    }

    void Stop() {
        WaitUntilIdle();
        _context.stop();
        for (std::thread& thread : std::exchange(_threads, {})) thread.join();
    }

private:
    using DelayKey = std::pair<TimeSpan, std::uint64_t>;

    struct WaitingDelay {
        TaskCompletionSource<> Source;
        Subscription Cancellation;
    };

    void Serve() {
        while (!_context.stopped()) {
            try {
                _context.run();
            } catch (...) {
                // One failed piece of work must not cost the pool a thread.
            }
        }
    }

    void PostLocked(std::function<void()> work) {
        ++_unfinished;
        asio::post(_context, [this, work = std::move(work)]() mutable {
            try {
                std::exchange(work, nullptr)();  // What it holds is freed before it counts as done.
            } catch (...) {
                Finish();
                throw;
            }
            Finish();
        });
    }

    void Finish() {
        std::lock_guard lock(_mutex);
        if (--_unfinished == 0) _idle.notify_all();
    }

    void Forget(const DelayKey& key) {
        std::unique_lock lock(_mutex);
        const auto forgotten = _delays.extract(key);
        lock.unlock();
    }

    asio::io_context _context;
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_context.get_executor()};
    std::atomic<std::uint64_t> _nextDelayId = 0;
    std::mutex _mutex;
    std::condition_variable _idle;
    int _unfinished = 0;
    std::map<DelayKey, WaitingDelay> _delays;
    asio::steady_timer _timer{_context};
    std::vector<std::thread> _threads;
};

std::atomic<Pool*> started = nullptr;

Pool& Instance() {
    // Stopped at exit but never destroyed, so that a late destructor may still post to it or close a socket.
    static Pool* const pool = [] {
        started = new Pool();
        std::atexit(Stop);
        return started.load();
    }();
    return *pool;
}

}  // namespace

void Post(std::function<void()> work) {
    Instance().Post(std::move(work));
}

Task<> Delay(TimeSpan delay, const CancellationToken& token) {
    return Instance().Delay(delay, token);
}

void CheckDelays() {
    if (Pool* pool = started) pool->CheckDelays();
}

void WaitUntilIdle() {
    if (Pool* pool = started) pool->WaitUntilIdle();
}

asio::io_context& Context() {
    return Instance().Context();
}

void Stop() {
    if (Pool* pool = started) pool->Stop();
}

}  // namespace Base::ThreadPool
