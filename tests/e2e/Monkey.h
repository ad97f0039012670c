#pragma once

#include <cstdint>
#include <vector>

#include "e2e/WholeGame.h"
#include "localserver/Dice.h"

namespace Testing {

/// Where a tap on the screen reaches a widget that nothing covers, or something to click in the world; the monkey's
/// blind taps would miss most.
std::vector<Engine::Vector2> TapTargets();

/// Taps, drags, types and presses the back key without sense, but the same way for the same seed.
class Monkey {
public:
    Monkey(WholeGame& game, std::uint32_t seed) : _game(game), _dice(seed) {}

    /// Lets the server join in now and then: it drops the connection, or has someone attack or challenge the player.
    bool HasCompany = false;

    /// Launches the game again whenever the back key has ended it.
    void Play(int frames);

private:
    void Act();
    void TapSomething();
    void PressBack();
    void LetServerAct();
    Engine::Vector2 AnyPoint();

    WholeGame& _game;
    LocalServer::Dice _dice;
};

}  // namespace Testing
