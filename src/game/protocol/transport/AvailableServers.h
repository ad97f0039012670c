#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/Forward.h"

namespace Skerrow::Network::Socket {

/// Where a game server listens. TCP uses only the host and the port.
struct ServerUri {
    std::string Scheme;
    std::string Host;
    int Port = 0;

    std::string ToString() const { return Scheme + "://" + Host + ":" + std::to_string(Port) + "/"; }
};

/// The servers that one connect tries in turn.
class AvailableServers {
public:
    void Add(std::string host, int port, std::string scheme = "http");
    void Clear() { _availableServers.clear(); }
    bool HasData() const { return !_availableServers.empty(); }

    /// The server after the current one, wrapping around; it counts as one try. Both give none for an empty list.
    std::optional<ServerUri> Next();
    std::optional<ServerUri> Current();

    bool IsLastTry() const { return _tryCount == std::ssize(_availableServers); }
    void ResetTryCount() { _tryCount = 0; }

private:
    std::vector<ServerUri> _availableServers;
    int _currentIndex = -1;
    int _tryCount = 0;
};

}  // namespace Skerrow::Network::Socket
