#include "runtime/net/NetPackage.h"

#include "runtime/net/NetStatus.h"

namespace Korvane::Core::Net {

NetPackage::NetPackage(WebClientBase& webClient, Util::ThreadDispatcherBase& threadDispatcher, NetSettings settings,
                       std::unique_ptr<NetStatusBase> netStatus)
    : _webClient(webClient), _settings(std::move(settings)), _netStatus(std::move(netStatus)) {
    if (!_netStatus) _netStatus = std::make_unique<Net::NetStatus>(webClient, threadDispatcher, _settings);
}

}  // namespace Korvane::Core::Net
