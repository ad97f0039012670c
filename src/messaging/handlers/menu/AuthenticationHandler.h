/*
 * Takes the login's answer and fills the models that other parts of the application work on. A
 * value leads to a full load, with a running game resumed on the way; no value leads to the error
 * path.
 */
#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// Loads the player's whole state from the answer to the login, and declares the application connected.
class AuthenticationHandler : public AbstractMenuResponseHandler<Wire::AuthenticateResponse> {
public:
    AuthenticationHandler(const MenuModels& models, ConnectionData& connectionData, CredentialData& credentialData,
                          OpponentData& opponentData, ReconnectData& reconnectData, TurnData& turnData,
                          SkerrowMeterData& skerrowMeterData)
        : AbstractResponseHandler(models),
          _connectionData(connectionData),
          _credentialData(credentialData),
          _opponentData(opponentData),
          _reconnectData(reconnectData),
          _turnData(turnData),
          _skerrowMeterData(skerrowMeterData) {}

private:
    void HandleValue(const Wire::AuthenticateResponse& response) override;
    void HandleNoValue(const Response& response) override;
    void ResumeGame(const Wire::PlayerGameState& game);

    ConnectionData& _connectionData;
    // Touched only on failure, to drop the refused token.
    CredentialData& _credentialData;
    // This and the three members below are written only when a running game is resumed.
    OpponentData& _opponentData;
    ReconnectData& _reconnectData;
    TurnData& _turnData;
    SkerrowMeterData& _skerrowMeterData;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
