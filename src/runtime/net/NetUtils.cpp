#include "runtime/net/NetUtils.h"

#include <algorithm>

#include "base/Exception.h"
#include "base/Text.h"

namespace Korvane::Core::Net::NetUtils {
namespace {

using Address = Engine::NetworkInterface::Address;

bool LeadsOutside(const Engine::NetworkInterface& network) {
    return network.IsUp && !network.IsLoopback && !network.IsPointToPoint;
}

bool IsRoutableIPv4(const Address& address) {
    return address.IsIPv4 && !address.IsLinkLocal;
}

bool IsRoutableIPv6(const Address& address) {
    return !address.IsIPv4 && !address.IsLinkLocal;
}

}  // namespace

bool IsIPv4Address(const std::string& text) {
    const auto address = IPAddress::Parse(text);
    return address && address->Family == AddressFamily::InterNetwork;
}

bool IsIPv4Available(const Interfaces& interfaces) {
    const auto showsNetwork = [](const Address& address) { return address.IsIPv4 || !address.IsLinkLocal; };
    bool found = false;
    for (const Engine::NetworkInterface& network : interfaces) {
        if (!LeadsOutside(network) || Base::Contains(network.Name, "utun")) continue;
        const bool hasIPv4 = std::ranges::any_of(network.Addresses, IsRoutableIPv4);
        if (network.IsEthernet && !hasIPv4 && std::ranges::any_of(network.Addresses, showsNetwork)) return false;
        found |= hasIPv4;
    }
    return found;
}

bool IsIPv4AvailableForAndroid(const Interfaces& interfaces) {
    bool found = false;
    for (const Engine::NetworkInterface& network : interfaces) {
        if (!LeadsOutside(network) || network.IsVirtual) continue;
        const bool hasIPv4 = std::ranges::any_of(network.Addresses, IsRoutableIPv4);
        if (!hasIPv4 && std::ranges::any_of(network.Addresses, IsRoutableIPv6)) return false;
        found |= hasIPv4;
    }
    return found;
}

bool IsIPv4AvailableForAndroid() {
    try {
        return IsIPv4AvailableForAndroid(Engine::NetworkInterface::List());
    } catch (const Base::IOException&) {
        return true;
    }
}

AddressFamily GetAddressFamilyFromHost(const std::string& host) {
    if (!SystemSupportsIPv6()) return AddressFamily::InterNetwork;
    if (const auto literal = IPAddress::Parse(host)) return literal->Family;
    return IsIPv4AvailableForAndroid() ? AddressFamily::InterNetwork : AddressFamily::InterNetworkV6;
}

}  // namespace Korvane::Core::Net::NetUtils
