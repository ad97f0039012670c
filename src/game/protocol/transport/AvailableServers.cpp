/*
 * Walks a list of servers in a ring, counting tries apart from the position, so a new round goes
 * on from the current server.
 */
#include "game/protocol/transport/AvailableServers.h"

#include <utility>

namespace Skerrow::Network::Socket {

void AvailableServers::Add(std::string host, int port, std::string scheme) {
    _availableServers.push_back({std::move(scheme), std::move(host), port});
}

std::optional<ServerUri> AvailableServers::Next() {
    if (!HasData()) return std::nullopt;
    ++_currentIndex;
    ++_tryCount;
    return Current();
}

std::optional<ServerUri> AvailableServers::Current() {
    if (!HasData()) return std::nullopt;
    // Wraps for Next too: with three servers, index 3 becomes 0, as does the initial -1.
    if (_currentIndex < 0 || _currentIndex >= std::ssize(_availableServers)) _currentIndex = 0;
    return _availableServers[_currentIndex];
}

}  // namespace Skerrow::Network::Socket
