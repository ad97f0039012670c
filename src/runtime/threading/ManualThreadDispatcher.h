#pragma once

#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Util {

/// Keeps actions until its owner calls `ProcessQueue`.
class ManualThreadDispatcher final : public ThreadDispatcherBase {
public:
    /// With `invokeOnThisThread`, what the constructing thread invokes runs at once.
    explicit ManualThreadDispatcher(bool invokeOnThisThread);

    bool HasQueuedActions() const;

    /// Also runs the actions that arrive meanwhile.
    void ProcessQueue();

    /// Runs only what had arrived before the call, as a frame of the game does.
    void ProcessFrame();
};

}  // namespace Korvane::Core::Util
