#pragma once

#include "base/Owner.h"
#include "runtime/websocket/WebSocketClient.h"

namespace Korvane::Core::WebSocket {

/// A socket that drives a `WebSocketClient`; each `Connect` makes a new one.
class WebSocketClientWrapper final : public WebSocketBase {
public:
    ~WebSocketClientWrapper() override;

    void Connect(const std::string& url, const std::vector<std::string>& protocols) override;
    void Send(const std::string& data) override;
    void Send(const Bytes& data) override;
    void Close(std::uint16_t code, const std::string& reason) override;
    WebSocket::ReadyState ReadyState() const override;
    void Dispose() override;

    /// Null before `Connect` and after `Dispose`.
    WebSocketClient* Client() const { return _websocket.get(); }

private:
    bool CheckHasClient() const;
    void ForwardMessage(const WebSocketClientMessageArgs& message);

    std::unique_ptr<WebSocketClient> _websocket;
    Base::Owner _clientTies;
};

/// Makes client wrappers.
class WebSocketFactory final : public WebSocketFactoryBase {
public:
    std::unique_ptr<WebSocketBase> New() override { return std::make_unique<WebSocketClientWrapper>(); }
};

}  // namespace Korvane::Core::WebSocket
