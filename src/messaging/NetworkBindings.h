#pragma once

namespace Engine {
class Container;
}

// The installers' bindings for the conversation with the game server.
namespace Skerrow::Game::Injection {

/// The handlers of the messages that matter in every scene, and their controller.
void BindMenuNetwork(Engine::Container& project);

/// The handlers of a running game's messages, and their controller.
void BindGameNetwork(Engine::Container& scene);

}  // namespace Skerrow::Game::Injection
