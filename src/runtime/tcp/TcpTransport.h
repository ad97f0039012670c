#pragma once

#include "runtime/tcp/TransportBase.h"

namespace Korvane::Core::Net {

/// A transport over TCP. Every connect takes a fresh socket, and falls back to IPv6 where IPv4 is ruled out.
class TcpTransport final : public TransportBase {
public:
    TcpTransport();
    explicit TcpTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory);
    ~TcpTransport() override;

    using TransportBase::Write;
    bool Connected() const override;
    bool IsDisposed() const override;
    Base::Task<ErrorHandling::Result<>> Connect(const std::string& host, int port) override;
    Base::Task<TransportReadResult> Read(ReadBuffer readBuffer, int offset, int size) override;
    Base::Task<ErrorHandling::Result<>> Write(std::span<const std::uint8_t> bytes) override;
    void Dispose() override;

private:
    class ClientSlot;
    class Connecting;

    const std::shared_ptr<TcpWrapperFactoryBase> _factory;
    const std::shared_ptr<ClientSlot> _client;
};

}  // namespace Korvane::Core::Net
