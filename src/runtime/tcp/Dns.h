#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"

namespace Korvane::Core::Net {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

/// An IPv4 or IPv6 address in its usual notation.
struct IPAddress {
    /// None unless the text is an address.
    static std::optional<IPAddress> Parse(const std::string& text);

    std::string Text;
    AddressFamily Family = AddressFamily::InterNetwork;
};

using IPAddresses = std::vector<IPAddress>;

bool SystemSupportsIPv6();

namespace Dns {

/// Completes on a pool thread, and fails with a `SocketException` for an unknown host. A literal resolves to itself.
/// Throws `ArgumentException` for a text that cannot be a host name.
Base::Task<IPAddresses> GetHostAddresses(const std::string& host);

}  // namespace Dns
}  // namespace Korvane::Core::Net
