#pragma once

#include "game/model/app/AppStates.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Models::Data {

/// The state of the connection to the game server; a change fires ConnectionStateChangeSignal.
class ConnectionData {
public:
    explicit ConnectionData(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    ConnectionState State() const { return _state; }
    void SetState(ConnectionState state);

private:
    Engine::SignalBus& _signalBus;
    ConnectionState _state = ConnectionState::NotConnected;
};

}  // namespace Skerrow::Game::Models::Data
