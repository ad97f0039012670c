#pragma once

#include "runtime/net/NetStatusCommon.h"
#include "runtime/tcp/Dns.h"

namespace Korvane::Core::Net {

class WebClientBase;

/// A status that probes a host over TCP, and learns from the requests of a web client.
class NetStatus final : public NetStatusCommon {
public:
    NetStatus(WebClientBase& webClient, Util::ThreadDispatcherBase& threadDispatcher, NetSettings settings);

    /// Makes every check report offline.
    bool ForceFailPeriodicCheck = false;

private:
    Base::Task<> ActiveCheck() override;
    void Probe(const IPAddresses& addresses, const Base::TaskCompletionSource<>& check);
    void FinishCheck(bool online, const Base::TaskCompletionSource<>& check);
    void OnRequestError(const WebRequestEventArgs& args);
};

}  // namespace Korvane::Core::Net
