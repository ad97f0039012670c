#pragma once

#include <utility>
#include <vector>

#include "game/protocol/Forward.h"
#include "game/protocol/messages/Response.h"

namespace Engine {
class Container;
}

namespace Skerrow::Game::Controllers::Network::Socket {

namespace Handler {
class ISocketResponseHandler;
}

/// Which handler gets which type of message. The handlers belong to the container.
struct DispatchTable {
    std::vector<std::pair<Wire::ResponseDataType, Handler::ISocketResponseHandler*>> Routes;

    /// Null for a type that is not in the table.
    Handler::ISocketResponseHandler* Find(Wire::ResponseDataType type) const;
};

/// The messages that are handled in every scene.
struct MenuDispatchTable : DispatchTable {
    explicit MenuDispatchTable(Engine::Container& container);
};

/// The messages of a running card game.
struct GameDispatchTable : DispatchTable {
    explicit GameDispatchTable(Engine::Container& container);
};

}  // namespace Skerrow::Game::Controllers::Network::Socket
