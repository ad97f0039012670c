#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The answer to building or repairing: the player's new state shows which slot has changed.
template <class Table>
class DecorHandler : public AbstractMenuResponseHandler<Table> {
public:
    using AbstractMenuResponseHandler<Table>::AbstractMenuResponseHandler;

private:
    void HandleValue(const Table& response) override;
    void HandleNoValue(const Response& response) override;
    /// Announces the answer, whether the server took the request or refused it.
    void Answered();
};

extern template class DecorHandler<Wire::BuyDecorResponse>;
extern template class DecorHandler<Wire::RepairDecorResponse>;
using BuyDecorHandler = DecorHandler<Wire::BuyDecorResponse>;
using RepairDecorHandler = DecorHandler<Wire::RepairDecorResponse>;

/// An island is complete, and perhaps its theme.
class NextIslandHandler : public AbstractMenuResponseHandler<Wire::NextIslandResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::NextIslandResponse& response) override;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
