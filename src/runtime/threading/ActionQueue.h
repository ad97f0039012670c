#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "runtime/threading/DispatcherHandle.h"

namespace Korvane::Core::Util {

/// Runs what its owner's thread posts at once, and keeps what other threads post until it is asked to run that.
class ActionQueue final : public ActionSink {
public:
    /// With the default id there is no owner, and everything waits.
    explicit ActionQueue(std::thread::id owner) : _owner(owner) {}

    void Post(Action action) override;

    bool IsEmpty() const;

    /// Runs what has been posted so far; what arrives meanwhile waits for the next call.
    void RunPosted();

private:
    const std::thread::id _owner;
    mutable std::mutex _mutex;
    std::vector<Action> _writeQueue;
};

}  // namespace Korvane::Core::Util
