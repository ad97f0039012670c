#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One of the machine's network interfaces.
struct NetworkInterface {
    struct Address {
        bool IsIPv4 = false;
        bool IsLinkLocal = false;
    };

    /// Throws `Base::IOException` when the system will not say.
    static std::vector<NetworkInterface> List();

    std::string Name;
    bool IsUp = false;
    bool IsLoopback = false;
    bool IsPointToPoint = false;  ///< As tunnels are.
    bool IsVirtual = false;       ///< A second name for another interface.
    bool IsEthernet = false;
    std::vector<Address> Addresses;
};

}  // namespace Engine
