#pragma once

#include <memory>

#include "runtime/net/NetSettings.h"
#include "runtime/net/NetStatusBase.h"
#include "runtime/tcp/TransportFactory.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Net {

class WebClientBase;

/// What the services need of the network.
class NetPackageBase {
public:
    virtual ~NetPackageBase() = default;

    virtual WebClientBase& WebClient() = 0;
    virtual const NetSettings& Settings() const = 0;
    virtual NetStatusBase& NetStatus() = 0;
    virtual TransportFactoryBase& TransportFactory() = 0;
    virtual void Dispose() = 0;
};

/// Bundles a web client, which it borrows, with a status, which it owns.
class NetPackage final : public NetPackageBase {
public:
    /// Without a status it makes one that probes over TCP.
    NetPackage(WebClientBase& webClient, Util::ThreadDispatcherBase& threadDispatcher, NetSettings settings,
               std::unique_ptr<NetStatusBase> netStatus = nullptr);

    WebClientBase& WebClient() override { return _webClient; }
    const NetSettings& Settings() const override { return _settings; }
    NetStatusBase& NetStatus() override { return *_netStatus; }
    TransportFactoryBase& TransportFactory() override { return _transportFactory; }
    void Dispose() override { _netStatus->Dispose(); }

private:
    WebClientBase& _webClient;
    const NetSettings _settings;
    std::unique_ptr<NetStatusBase> _netStatus;
    TcpTransportFactory _transportFactory;
};

}  // namespace Korvane::Core::Net
