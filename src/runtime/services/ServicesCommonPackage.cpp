#include "runtime/services/ServicesCommonPackage.h"

#include "runtime/net/NetPackage.h"

namespace Korvane::Kdk::Services::Common {

using namespace Core::ErrorHandling;

ServicesCommonPackage::ServicesCommonPackage(Core::Net::NetPackageBase& net, ServicesSettings settings)
    : _client(net.WebClient(), std::move(settings)) {}

const ServicesSettings& ServicesCommonPackage::Settings() const {
    Preconditions::NotDisposed(_client.IsDisposed());
    return _client.Settings();
}

ServiceClientBase& ServicesCommonPackage::Client() {
    Preconditions::NotDisposed(_client.IsDisposed());
    return _client;
}

}  // namespace Korvane::Kdk::Services::Common
