#pragma once

#include "runtime/services/ServiceClient.h"

namespace Korvane::Core::Net {
class NetPackageBase;
}

namespace Korvane::Kdk::Services::Common {

/// The way to the shared service client and its settings.
class ServicesCommonPackageBase {
public:
    virtual ~ServicesCommonPackageBase() = default;

    virtual const ServicesSettings& Settings() const = 0;
    virtual ServiceClientBase& Client() = 0;
    virtual void Dispose() = 0;
};

/// Owns the service client. After `Dispose` its getters fail a precondition, and the client refuses all requests.
class ServicesCommonPackage final : public ServicesCommonPackageBase {
public:
    ServicesCommonPackage(Core::Net::NetPackageBase& net, ServicesSettings settings);

    const ServicesSettings& Settings() const override;
    ServiceClientBase& Client() override;
    void Dispose() override { _client.Dispose(); }

private:
    ServiceClient _client;
};

}  // namespace Korvane::Kdk::Services::Common
