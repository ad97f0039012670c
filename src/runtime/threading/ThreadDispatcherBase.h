#pragma once

#include <memory>

#include "runtime/threading/DispatcherHandle.h"
#include "runtime/threading/ITimer.h"

namespace Korvane::Core::Util {

class IHeartBeat;

/// Brings work to the thread it belongs to. Once disposed it refuses all work, and gives null for what it would make.
class ThreadDispatcherBase {
public:
    ThreadDispatcherBase(const ThreadDispatcherBase&) = delete;
    ThreadDispatcherBase& operator=(const ThreadDispatcherBase&) = delete;
    virtual ~ThreadDispatcherBase();

    /// Runs the action on the dispatcher's thread: at once when the caller is already there.
    void Invoke(Action action);

    /// What a callback captures in place of the dispatcher when it runs on another thread.
    DispatcherHandle Handle() const { return DispatcherHandle(_sink); }

    /// Runs the action once after the delay. Unless overridden, a pool timer hands it to `Invoke`.
    virtual std::shared_ptr<ITimer> StartTimer(Base::TimeSpan delay, Action action);

    /// Unless overridden, a new heartbeat that beats through `Invoke` ten times a second.
    virtual std::shared_ptr<IHeartBeat> GenerateHeartBeat();

    virtual void Dispose();

protected:
    explicit ThreadDispatcherBase(std::shared_ptr<ActionSink> sink);

    /// Reports the failed precondition when disposed.
    bool CheckNotDisposed() const;

    /// The sink, as the type that the constructor was given.
    template <class Sink>
    std::shared_ptr<Sink> SinkAs() const {
        return std::static_pointer_cast<Sink>(_sink);
    }

private:
    const std::shared_ptr<ActionSink> _sink;
};

}  // namespace Korvane::Core::Util
