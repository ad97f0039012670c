/*
 * Lists the network interfaces by folding the records of `getifaddrs` into one entry for each
 * name. The system gives a record for each address, so the same interface can turn up several
 * times, and each record adds what it knows to the entry.
 */
#include "engine/host/NetworkInterface.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include "base/Exception.h"

namespace Engine {
namespace {

constexpr std::uint32_t IPv4LinkLocalPrefix = 0xA9FE;  // 169.254

// The flags come from the first record of a name. The reference holds only until the next new
// entry, which may move the vector's contents.
NetworkInterface& EntryFor(std::vector<NetworkInterface>& interfaces, const ifaddrs& record) {
    const std::string name = record.ifa_name;
    const auto known = std::ranges::find(interfaces, name, &NetworkInterface::Name);
    if (known != interfaces.end()) return *known;
    return interfaces.emplace_back(NetworkInterface{
        .Name = name,
        .IsUp = (record.ifa_flags & IFF_RUNNING) != 0,
        .IsLoopback = (record.ifa_flags & IFF_LOOPBACK) != 0,
        .IsPointToPoint = (record.ifa_flags & IFF_POINTOPOINT) != 0,
        .IsVirtual = name.find(':') != std::string::npos,
    });
}

void AddAddress(NetworkInterface& entry, const sockaddr& address) {
    if (address.sa_family == AF_PACKET) {
        // A packet record carries the hardware type and adds no address to the list.
        entry.IsEthernet = reinterpret_cast<const sockaddr_ll&>(address).sll_hatype == ARPHRD_ETHER;
    } else if (address.sa_family == AF_INET) {
        const std::uint32_t number = ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
        entry.Addresses.push_back({.IsIPv4 = true, .IsLinkLocal = number >> 16 == IPv4LinkLocalPrefix});
    } else if (address.sa_family == AF_INET6) {
        const in6_addr& number = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        // Compares the first ten bits with fe80::/10, so febf:: still matches and fec0:: does not.
        entry.Addresses.push_back({.IsLinkLocal = number.s6_addr[0] == 0xFE && (number.s6_addr[1] & 0xC0) == 0x80});
    }
}

}  // namespace

std::vector<NetworkInterface> NetworkInterface::List() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) throw Base::IOException("Cannot list the network interfaces", errno);
    // Frees the list on every way out, also when building an entry throws.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* record = first; record; record = record->ifa_next) {
        NetworkInterface& entry = EntryFor(interfaces, *record);
        // A record may come without an address; its interface is listed all the same.
        if (record->ifa_addr) AddAddress(entry, *record->ifa_addr);
    }
    return interfaces;
}

}  // namespace Engine
