#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace Korvane::Core::Util {

using Action = std::function<void()>;

/// The half of a dispatcher that other threads touch, and that may therefore outlive it.
class ActionSink {
public:
    virtual ~ActionSink() = default;

    virtual void Post(Action action) = 0;

    std::atomic<bool> Disposed = false;

protected:
    /// What the action throws is dropped, so that it cannot stop those behind it.
    static void RunSafely(const Action& action);
};

/// Reaches a dispatcher from work that may outlive it, such as a socket's completion. It is safe from any thread.
class DispatcherHandle {
public:
    DispatcherHandle() = default;
    explicit DispatcherHandle(std::weak_ptr<ActionSink> sink) : _sink(std::move(sink)) {}

    /// Drops the action once the dispatcher is disposed or gone.
    void Invoke(Action action) const;

    /// False once the dispatcher is disposed or gone.
    explicit operator bool() const;

private:
    std::weak_ptr<ActionSink> _sink;
};

}  // namespace Korvane::Core::Util
