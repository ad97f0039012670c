#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The outcome of an attack on another player's island.
class AttackResultHandler : public AbstractMenuResponseHandler<Wire::AttackResult> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::AttackResult& response) override;
    void HandleNoValue(const Response& response) override;
};

/// The outcome of a raid on another player's island.
class RaidResultHandler : public AbstractMenuResponseHandler<Wire::RaidResult> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::RaidResult& response) override;
    void HandleNoValue(const Response& response) override;
};

/// The outcome of a revenge.
class RevengeResultHandler : public AbstractMenuResponseHandler<Wire::RevengeResult> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::RevengeResult& response) override;
    void HandleNoValue(const Response& response) override;
};

/// The players on whom revenge may be taken.
class ActiveRevengesHandler : public AbstractMenuResponseHandler<Wire::ActiveRevengesResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::ActiveRevengesResponse& response) override;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
