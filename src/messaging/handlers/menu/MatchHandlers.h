#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The answer to entering matchmaking.
class JoinMatchMakingHandler : public AbstractMenuResponseHandler<Wire::JoinMatchMakingResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::JoinMatchMakingResponse& response) override;
    void HandleNoValue(const Response& response) override;
    void Announce(bool success);
};

/// The answer to leaving matchmaking.
class LeaveMatchmakingHandler : public AbstractMenuResponseHandler<Wire::LeaveMatchMakingResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::LeaveMatchMakingResponse& response) override;
    void HandleNoValue(const Response& response) override;
};

/// Prepares the table's models for a game that has been dealt, and switches to the game scene.
class GameCreatedHandler : public AbstractMenuResponseHandler<Wire::GameCreatedResponse> {
public:
    GameCreatedHandler(const MenuModels& models, CardData& cardData, OpponentData& opponentData, SceneData& sceneData,
                       TurnData& turnData, SkerrowMeterData& skerrowMeterData)
        : AbstractResponseHandler(models),
          _cardData(cardData),
          _opponentData(opponentData),
          _sceneData(sceneData),
          _turnData(turnData),
          _skerrowMeterData(skerrowMeterData) {}

private:
    void HandleValue(const Wire::GameCreatedResponse& response) override;

    CardData& _cardData;
    OpponentData& _opponentData;
    SceneData& _sceneData;
    TurnData& _turnData;
    SkerrowMeterData& _skerrowMeterData;
};

/// Keeps the reward of a finished game for the main screen.
class GameEndMenuHandler : public AbstractMenuResponseHandler<Wire::GameEndResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::GameEndResponse& response) override;
    void SendGameEndEvent();
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
