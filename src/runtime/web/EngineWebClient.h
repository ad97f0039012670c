#pragma once

#include "base/Owner.h"
#include "runtime/net/NetSettings.h"
#include "runtime/threading/ThreadDispatcherBase.h"
#include "runtime/web/IEngineWebRequestProxy.h"
#include "runtime/web/WebClientBase.h"

namespace Korvane::Core::Net {

/// The web client over the engine's HTTP. Requests start at once, and everything happens on the main thread.
class EngineWebClient final : public WebClientBase, private Base::Owner {
public:
    EngineWebClient(NetSettings settings, Util::ThreadDispatcherBase& threadDispatcher);

    using WebClientBase::CreateRequest;
    WebRequestPtr CreateRequest(WebMethod method, std::string url, std::optional<std::string> payload = {}) override;
    void Dispose() override;

    /// Empty for real transfers.
    EngineWebRequestImplementation::ProxyFactory CreateEngineWebRequestProxy;

private:
    const NetSettings _settings;
    const Util::DispatcherHandle _threadDispatcher;
    bool _disposed = false;
};

}  // namespace Korvane::Core::Net
