#pragma once

#include "base/TimeSpan.h"
#include "game/protocol/Forward.h"

namespace Skerrow::Network::Socket::Protocol {

enum class ReconnectionStrategy { Constant, Arithmetic, Exponential };

/// Whether a web socket sends binary or text frames.
enum class WebSocketMode { Byte, String };

/// The settings of the socket. The TCP client reads only the buffer size: its keep-alive has intervals of its own,
/// and reconnecting is up to the connection flow.
struct TransportSettings {
    Base::TimeSpan ServiceTimeout;
    Base::TimeSpan PingTimeout;
    Base::TimeSpan PingInterval;
    Protocol::ReconnectionStrategy ReconnectionStrategy = Protocol::ReconnectionStrategy::Constant;
    Base::TimeSpan ReconnectionInterval;
    int MaxReconnectionAttempts = 0;
    int TransportBufferSize = 65536;
    Protocol::WebSocketMode WebSocketMode = Protocol::WebSocketMode::Byte;
};

}  // namespace Skerrow::Network::Socket::Protocol
