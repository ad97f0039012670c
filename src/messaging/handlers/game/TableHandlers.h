/*
 * Handles table messages that are not moves, by reading the message or the stored models and
 * firing signals on the bus. The handlers hold references only, so the bus and the models must
 * outlive them; the meter handler alone fills a model from its message.
 */
#pragma once

#include "game/model/Forward.h"
#include "messaging/handlers/AbstractResponseHandler.h"

namespace Engine {
// A declaration is enough here, since the handlers only keep references to the bus.
class SignalBus;
}

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game {

/// The first turn has begun.
class GameStartedHandler : public AbstractGameResponseHandler<Wire::GameStartedResponse> {
public:
    explicit GameStartedHandler(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

private:
    void HandleValue(const Wire::GameStartedResponse& response) override;

    Engine::SignalBus& _signalBus;
};

/// The game is over; the result follows from the last turn.
class GameEndHandler : public AbstractGameResponseHandler<Wire::GameEndResponse> {
public:
    GameEndHandler(Engine::SignalBus& signalBus, TurnData& turnData, MyUserData& userData, OpponentData& opponentData)
        : _signalBus(signalBus), _turnData(turnData), _userData(userData), _opponentData(opponentData) {}

private:
    // Takes nothing from the message, so the turn data must still describe the last turn when it
    // arrives.
    void HandleValue(const Wire::GameEndResponse& response) override;

    Engine::SignalBus& _signalBus;
    TurnData& _turnData;
    MyUserData& _userData;
    OpponentData& _opponentData;
};

/// The meter has grown, and perhaps paid out.
class SkerrowMeterUpdateHandler : public AbstractGameResponseHandler<Wire::SkerrowMeterUpdateResponse> {
public:
    SkerrowMeterUpdateHandler(SkerrowMeterData& skerrowMeterData, Engine::SignalBus& signalBus)
        : _skerrowMeterData(skerrowMeterData), _signalBus(signalBus) {}

private:
    void HandleValue(const Wire::SkerrowMeterUpdateResponse& response) override;

    // Filled before either signal goes out, so listeners that read it see the new state.
    SkerrowMeterData& _skerrowMeterData;
    Engine::SignalBus& _signalBus;
};

/// A player has sent an emoji.
class EmojiHandler : public AbstractGameResponseHandler<Wire::SendEmojiResponse> {
public:
    explicit EmojiHandler(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

private:
    void HandleValue(const Wire::SendEmojiResponse& response) override;

    Engine::SignalBus& _signalBus;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game
