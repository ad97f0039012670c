#pragma once

#include <atomic>
#include <string_view>

#include "base/Event.h"
#include "tracking/model/TrackEventArgs.h"

namespace Korvane::Kdk::Services::Track {

/// Lets the parts of the tracking stack observe each other. Handlers run on the thread that raises.
class TrackHooksBase {
public:
    virtual ~TrackHooksBase() = default;

    /// Subscriptions stay, but nothing reaches them any more.
    virtual void Dispose() = 0;

    Base::Event<const AppLoadIdInitializedEventArgs&> AppLoadIdInitialized;
    Base::Event<const AppLoadIdRefreshedEventArgs&> AppLoadIdRefreshed;
    Base::Event<const TrackCallsGeneratedEventArgs&> TrackCallsGenerated;
};

/// The raising side of the hooks. A handler that throws ends the raise, but never reaches the caller.
class TrackHooks final : public TrackHooksBase {
public:
    void RaiseAppLoadIdInitialized(std::int64_t appLoadId);
    void RaiseAppLoadIdRefreshed(std::int64_t appLoadId);
    void RaiseTrackCallsGenerated(std::string_view trackType, int count);

    void Dispose() override { _disposed = true; }

private:
    template <class Args>
    void Raise(Base::Event<const Args&>& event, std::string_view operation, const Args& args);

    std::atomic<bool> _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Track
