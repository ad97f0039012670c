#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "runtime/tcp/TransportFactory.h"

namespace Testing {

/// Gives the client its own transports over real TCP sockets whose reads end only in `Poll`, so that what the server
/// has sent arrives in a known frame however busy the machine is. As ever, they end on the pool.
class PolledSockets final : public Korvane::Core::Net::TransportFactoryBase {
public:
    PolledSockets();

    std::unique_ptr<Korvane::Core::Net::TransportBase> CreateTransport() override;

    /// Tells whether any read ended. Call it while the pool is idle.
    bool Poll();

private:
    class Socket;
    class SocketFactory;

    std::shared_ptr<SocketFactory> _factory;
};

}  // namespace Testing
