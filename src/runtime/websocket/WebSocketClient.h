#pragma once

#include "runtime/websocket/WebSocketBase.h"

namespace Korvane::Core::WebSocket {

/// The frame opcodes of RFC 6455.
enum class WebSocketClientOpcode : std::uint8_t { Cont = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

struct WebSocketClientMessageArgs {
    WebSocketClientOpcode Type = WebSocketClientOpcode::Text;
    std::string Data;
    Bytes RawData;
};

using WebSocketClientCloseArgs = WebSocketCloseEvent;

struct WebSocketClientErrorArgs {
    std::string Message;
};

/// Holds the place of a WebSocket client library, of which this build has none: it never connects or raises an event.
class WebSocketClient {
public:
    WebSocketClient(const std::string& /*url*/, const std::vector<std::string>& /*protocols*/) {}

    void ConnectAsync() {}
    void Send(const std::string& /*data*/) {}
    void Send(const Bytes& /*data*/) {}
    void CloseAsync(std::uint16_t /*code*/, const std::string& /*reason*/) {}
    void Close() {}
    WebSocket::ReadyState ReadyState() const { return WebSocket::ReadyState::Connecting; }

    Base::Event<> OnOpen;
    Base::Event<const WebSocketClientMessageArgs&> OnMessage;
    Base::Event<const WebSocketClientCloseArgs&> OnClose;
    Base::Event<const WebSocketClientErrorArgs&> OnError;
};

}  // namespace Korvane::Core::WebSocket
