#include "support/runtime/EchoServer.h"

#include <algorithm>
#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Exception.h"

namespace Testing {
namespace {

int ListenOnFreePort(int listener) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 || getsockname(listener, generic, &size) != 0) {
        throw Base::IOException("Cannot listen on the loopback interface", errno);
    }
    return ntohs(address.sin_port);
}

void Echo(int listener, std::size_t remaining) {
    const int peer = accept(listener, nullptr, nullptr);
    if (peer < 0) return;
    char chunk[4096];
    while (remaining > 0) {
        const ssize_t count = recv(peer, chunk, std::min(sizeof chunk, remaining), 0);
        if (count <= 0 || send(peer, chunk, count, MSG_NOSIGNAL) != count) break;
        remaining -= count;
    }
    close(peer);
}

}  // namespace

EchoServer::EchoServer(std::size_t closeAfter)
    : _listener(socket(AF_INET, SOCK_STREAM, 0)),
      _port(ListenOnFreePort(_listener)),
      _thread(Echo, _listener, closeAfter) {}

EchoServer::~EchoServer() {
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

int EchoServer::ClosedPort() {
    return EchoServer().Port();
}

}  // namespace Testing
