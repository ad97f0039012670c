#pragma once

#include "game/model/Forward.h"
#include "messaging/handlers/AbstractResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game {

/// What the handlers of the three kinds of move work on.
/// Each reads the mover and the turn's id first, since the message already describes the next turn.
class MoveHandlerSteps : public ResponseHandlerSteps {
public:
    MoveHandlerSteps(ISkerrowGame& game, TurnData& turnData) : _game(game), _turnData(turnData) {}

protected:
    ISkerrowGame& _game;
    TurnData& _turnData;
};

/// A player has put cards down.
class ThrowCardHandler : public AbstractResponseHandler<Wire::ThrowCardResponse, MoveHandlerSteps> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::ThrowCardResponse& response) override;
};

/// A player has passed, or has run out of time.
class PassHandler : public AbstractResponseHandler<Wire::PassResponse, MoveHandlerSteps> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::PassResponse& response) override;
};

/// A player has called the last claim.
class ClaimSkerrowHandler : public AbstractResponseHandler<Wire::ClaimSkerrowResponse, MoveHandlerSteps> {
public:
    ClaimSkerrowHandler(ISkerrowGame& game, TurnData& turnData, OpponentData& opponentData, MyPlayer& myPlayer,
                        Opponent& opponent);

private:
    void HandleValue(const Wire::ClaimSkerrowResponse& response) override;

    OpponentData& _opponentData;
    MyPlayer& _myPlayer;
    Opponent& _opponent;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Game
