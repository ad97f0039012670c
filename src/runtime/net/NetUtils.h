#pragma once

#include <string>
#include <vector>

#include "engine/host/NetworkInterface.h"
#include "runtime/tcp/Dns.h"

/// Helpers for choosing an address family.
namespace Korvane::Core::Net::NetUtils {

using Interfaces = std::vector<Engine::NetworkInterface>;

bool IsIPv4Address(const std::string& text);

/// Some interface has a usable IPv4 address, and no Ethernet interface is on a network without IPv4.
bool IsIPv4Available(const Interfaces& interfaces = Engine::NetworkInterface::List());

/// Some interface has an IPv4 address, and none has IPv6 alone.
bool IsIPv4AvailableForAndroid(const Interfaces& interfaces);

/// The same for this machine; true when the system will not say.
bool IsIPv4AvailableForAndroid();

AddressFamily GetAddressFamilyFromHost(const std::string& host);

}  // namespace Korvane::Core::Net::NetUtils
