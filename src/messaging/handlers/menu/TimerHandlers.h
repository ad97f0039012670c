#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The starts that the player has, and when the next one comes.
class StartTimerHandler : public AbstractMenuResponseHandler<Wire::StartTimerResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::StartTimerResponse& response) override;
};

/// The revenges that the player has, and when the next one comes.
class RevengeTimerHandler : public AbstractMenuResponseHandler<Wire::RevengeTimerResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::RevengeTimerResponse& response) override;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
