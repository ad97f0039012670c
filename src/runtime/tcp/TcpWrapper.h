#pragma once

#include "runtime/tcp/TcpWrapperBase.h"

namespace Korvane::Core::Net {

/// A real socket, which connects only to addresses of its own family and is closed when dropped.
class TcpWrapper final : public TcpWrapperBase {
public:
    explicit TcpWrapper(AddressFamily family);
    ~TcpWrapper() override;

    bool Connected() const override;
    Base::Task<> BeginConnect(IPAddresses addresses, int port) override;
    Base::Task<int> Read(ReadBuffer buffer, int offset, int size) override;
    Base::Task<> Write(std::vector<std::uint8_t> bytes) override;
    void Close() override;

private:
    class Socket;

    const AddressFamily _family;
    const std::shared_ptr<Socket> _tcpClient;
};

/// Makes IPv4 sockets.
class TcpWrapperFactory final : public TcpWrapperFactoryBase {
public:
    std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override {
        return std::make_shared<TcpWrapper>(AddressFamily::InterNetwork);
    }
};

}  // namespace Korvane::Core::Net
