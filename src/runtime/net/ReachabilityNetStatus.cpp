#include "runtime/net/ReachabilityNetStatus.h"

namespace Korvane::Core::Net {

using enum Engine::Reachability;

ReachabilityNetStatus::ReachabilityNetStatus(std::function<Engine::Reachability()> internetReachabilityFunc,
                                             NetSettings settings, Util::ThreadDispatcherBase& threadDispatcher)
    : NetStatusCommon(std::move(settings), threadDispatcher),
      _internetReachabilityFunc(std::move(internetReachabilityFunc)) {}

Engine::Reachability ReachabilityNetStatus::Reachability() const {
    return CheckNotDisposed() ? _reachability : NotReachable;
}

void ReachabilityNetStatus::SetReachability(Engine::Reachability reachability) {
    if (!CheckNotDisposed()) return;
    const bool changed = std::exchange(_reachability, reachability) != reachability;
    SetIsOnline(reachability != NotReachable);
    if (!changed) return;
    switch (reachability) {
        case NotReachable: return LostReachability.Raise();
        case ViaCarrierNetwork: return GainedCarrierDataNet.Raise();
        case ViaLocalNetwork: return GainedLocalAreaNet.Raise();
    }
}

bool ReachabilityNetStatus::GetLatestOnlineStatus() {
    if (!CheckNotDisposed()) return false;
    if (!IsPeriodicCheckRunning()) SetIsOnline(_internetReachabilityFunc() != NotReachable);
    return IsOnline();
}

Base::Task<> ReachabilityNetStatus::ActiveCheck() {
    SetReachability(_internetReachabilityFunc());
    return Base::CompletedTask();
}

}  // namespace Korvane::Core::Net
