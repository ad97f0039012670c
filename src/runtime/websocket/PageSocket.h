#pragma once

#include <cstdint>
#include <string>

#include "runtime/websocket/WebSocketBase.h"

/// The socket functions of a hosting web page, which knows each socket by the id of its plugin callback.
/// This build has no page, so nothing goes out and no socket leaves `Connecting`.
namespace Korvane::Core::WebSocket::PageSocket {

inline void SocketCreate(const std::string& /*reference*/, const std::string& /*url*/) {}
inline void SocketSendString(const std::string& /*reference*/, const std::string& /*data*/) {}
inline void SocketSendBytes(const std::string& /*reference*/, const Bytes& /*data*/) {}
inline void SocketClose(const std::string& /*reference*/, std::uint16_t /*code*/, const std::string& /*reason*/) {}

inline ReadyState SocketState(const std::string& /*reference*/) {
    return ReadyState::Connecting;
}

}  // namespace Korvane::Core::WebSocket::PageSocket
