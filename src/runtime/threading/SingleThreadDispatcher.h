#pragma once

#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Util {

/// Runs actions on the pool, one at a time and in order. `Invoke` blocks while `maxCapacity` of them are unfinished,
/// except from inside an action, where it runs the new one at once.
class SingleThreadDispatcher final : public ThreadDispatcherBase {
public:
    explicit SingleThreadDispatcher(int maxCapacity);
    ~SingleThreadDispatcher() override;

    /// Blocks until every action given so far has run. An action must not call it.
    void WaitToFinish();

    /// 1 while there is unfinished work, else 0.
    int Count() const;

    /// Waits for the work already given.
    void Dispose() override;

private:
    class Chain;
};

}  // namespace Korvane::Core::Util
