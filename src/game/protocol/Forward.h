#pragma once

// Declares the protocol's types. Include this header instead of declaring one of them by hand.

namespace Skerrow::Network {

class Response;

namespace Socket {
class AvailableServers;
class SkerrowTransportClient;

namespace RequestHelper {}
namespace Response {}

namespace Protocol {
class TransportClientBase;
struct TransportSettings;
}  // namespace Protocol
}  // namespace Socket

}  // namespace Skerrow::Network

namespace Skerrow {

// What the rest of the game uses of the protocol needs no qualification inside Skerrow.
using Network::Response;
using Network::Socket::AvailableServers;
using Network::Socket::SkerrowTransportClient;
using Network::Socket::Protocol::TransportClientBase;
using Network::Socket::Protocol::TransportSettings;
namespace RequestHelper = Network::Socket::RequestHelper;

/// The generated response tables, many of which are named like a model.
namespace Wire = Network::Socket::Response;

}  // namespace Skerrow
