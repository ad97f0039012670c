/*
 * Opens a TCP port on the loopback address and plays the server there for one client at a time.
 * Accept puts a new client in the place of the old, Send and Received work on the current one, and
 * the received bytes pile up across clients.
 */
#include "game/protocol/LoopbackPeer.h"

#include <array>
#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Exception.h"

namespace Testing {

LoopbackPeer::LoopbackPeer(bool listens) : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port is left at zero, so the system picks a free one and getsockname writes it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_listener, name, size) != 0 || getsockname(_listener, name, &size) != 0 ||
        (listens && listen(_listener, 4) != 0)) {
        throw Base::IOException("Opening a loopback port", errno);
    }
    _port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    Close();
    close(_listener);
}

bool LoopbackPeer::Accept() {
    const int client = accept(_listener, nullptr, nullptr);
    if (client < 0) return false;
    // Not before accept has succeeded: when nobody waits, the present client stays.
    Close();
    _client = client;
    const int on = 1;
    setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return true;
}

void LoopbackPeer::Send(std::span<const std::uint8_t> bytes) const {
    // A partial send throws too. MSG_NOSIGNAL turns a closed peer into an error instead of a
    // signal.
    if (send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        throw Base::IOException("Sending to the client", errno);
    }
}

const std::vector<std::uint8_t>& LoopbackPeer::Received() {
    std::array<std::uint8_t, 4096> chunk;
    for (ssize_t count; (count = recv(_client, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;) {
        _received.insert(_received.end(), chunk.begin(), chunk.begin() + count);
    }
    return _received;
}

void LoopbackPeer::Close() {
    if (_client >= 0) close(_client);
    _client = -1;
}

}  // namespace Testing
