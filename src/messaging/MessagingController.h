#pragma once

#include <cstdint>
#include <vector>

#include "base/Subscription.h"
#include "game/protocol/Forward.h"

namespace Skerrow::Game::Controllers::Network::Socket {

class SkerrowMessageProxy;
struct DispatchTable;

/// A door to the game server: it routes incoming messages by their type, and sends requests.
class MessagingController {
public:
    /// Stops handling messages.
    void Dispose() { _messages.Reset(); }

protected:
    MessagingController(SkerrowTransportClient& transportClient, SkerrowMessageProxy& messageProxy,
                        const DispatchTable& table);
    ~MessagingController() = default;

    /// While there is no connection the request is dropped, not queued.
    void Send(const std::vector<std::uint8_t>& request);

private:
    SkerrowTransportClient& _transportClient;
    Base::Subscription _messages;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket
