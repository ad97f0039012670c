/*
 * Defines the socket interface and its events, so that callers need not know which implementation
 * they use. A caller gets a socket from the factory, which hands over ownership, subscribes to the
 * events and then calls `Connect`.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/values/Either.h"

namespace Korvane::Core::WebSocket {

using Bytes = std::vector<std::uint8_t>;

// Numbered 0 to 3 in the order of the browser's `readyState`, so the order matters.
enum class ReadyState : std::uint16_t { Connecting, Open, Closing, Closed };

struct WebSocketOpenEvent {};

struct WebSocketMessageEvent {
    // Holds a string for a text message and bytes for a binary one.
    Util::Either<std::string, Bytes> Data;
};

struct WebSocketCloseEvent {
    std::uint16_t Code = 0;
    std::string Reason;
    bool WasClean = false;
};

struct WebSocketErrorEvent {};

/// One WebSocket connection. Its events are raised on the thread that reports them.
class WebSocketBase {
public:
    virtual ~WebSocketBase() = default;

    virtual void Connect(const std::string& url, const std::vector<std::string>& protocols) = 0;
    virtual void Send(const std::string& data) = 0;
    virtual void Send(const Bytes& data) = 0;
    virtual void Close(std::uint16_t code, const std::string& reason) = 0;
    // The return type is qualified because the method's name hides the enum inside the class.
    virtual WebSocket::ReadyState ReadyState() const = 0;
    // Does nothing by default; a socket that holds a connection overrides it.
    virtual void Dispose() {}

    Base::Event<const WebSocketOpenEvent&> OnOpen;
    Base::Event<const WebSocketMessageEvent&> OnMessage;
    Base::Event<const WebSocketCloseEvent&> OnClose;
    Base::Event<const WebSocketErrorEvent&> OnError;
};

/// Makes sockets without telling of which kind.
class WebSocketFactoryBase {
public:
    virtual ~WebSocketFactoryBase() = default;

    virtual std::unique_ptr<WebSocketBase> New() = 0;
};

}  // namespace Korvane::Core::WebSocket
