/*
 * Creates transports behind an interface, so that the calling code needs to know only the abstract
 * transport.
 */
#pragma once

#include <memory>

#include "runtime/tcp/TcpTransport.h"

namespace Korvane::Core::Net {

/// Makes a new, unconnected transport on every call.
class TransportFactoryBase {
public:
    virtual ~TransportFactoryBase() = default;

    virtual std::unique_ptr<TransportBase> CreateTransport() = 0;
};

/// Makes TCP transports.
class TcpTransportFactory final : public TransportFactoryBase {
public:
    std::unique_ptr<TransportBase> CreateTransport() override { return std::make_unique<TcpTransport>(); }
    // An overload and not an override, so it can be called only through the concrete type. The
    // given factory supplies the first socket of each connect.
    std::unique_ptr<TransportBase> CreateTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory) {
        return std::make_unique<TcpTransport>(std::move(tcpWrapperFactory));
    }
};

}  // namespace Korvane::Core::Net
