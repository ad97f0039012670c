#pragma once

#include "engine/host/Host.h"
#include "runtime/net/NetStatusCommon.h"

namespace Korvane::Core::Net {

/// A status that takes the system's word for whether a network can be reached.
class ReachabilityNetStatus final : public NetStatusCommon {
public:
    ReachabilityNetStatus(std::function<Engine::Reachability()> internetReachabilityFunc, NetSettings settings,
                          Util::ThreadDispatcherBase& threadDispatcher);

    Engine::Reachability Reachability() const;
    void SetReachability(Engine::Reachability reachability);

    /// Asks the system first, unless the periodic check is running.
    bool GetLatestOnlineStatus();

    Base::Event<> LostReachability;
    Base::Event<> GainedCarrierDataNet;
    Base::Event<> GainedLocalAreaNet;

private:
    Base::Task<> ActiveCheck() override;

    const std::function<Engine::Reachability()> _internetReachabilityFunc;
    Engine::Reachability _reachability = Engine::Reachability::NotReachable;
};

}  // namespace Korvane::Core::Net
