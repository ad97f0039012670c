#pragma once

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Injection {

/// Declares every signal of the game, and which of them may be fired while nothing handles them.
void DeclareSignals(Engine::SignalBus& bus);

}  // namespace Skerrow::Game::Injection
