#pragma once

#include <cstddef>
#include <limits>
#include <thread>

namespace Testing {

/// Takes one TCP connection on a free local port, and sends back what it receives.
class EchoServer {
public:
    /// It closes the connection once it has echoed that many bytes.
    explicit EchoServer(std::size_t closeAfter = std::numeric_limits<std::size_t>::max());

    /// Waits for the client to close, so it must outlive the client.
    ~EchoServer();

    int Port() const { return _port; }

    /// A port on which nothing listens.
    static int ClosedPort();

private:
    int _listener;
    int _port;
    std::thread _thread;
};

}  // namespace Testing
