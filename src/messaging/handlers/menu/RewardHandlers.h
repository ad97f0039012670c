#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// A claim has been credited. The message names no reward, so it confirms the first one held.
class ClaimRewardHandler : public AbstractMenuResponseHandler<Wire::ClaimRewardResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::ClaimRewardResponse& response) override;
    void HandleNoValue(const Response& response) override;
};

/// The timed gift has been credited, and the next one is announced.
class MerrinsGiftHandler : public AbstractMenuResponseHandler<Wire::ClaimMerrinsGiftResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::ClaimMerrinsGiftResponse& response) override;
};

/// The pay for watching an ad.
class RewardedAdHandler : public AbstractMenuResponseHandler<Wire::RewardedAdResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::RewardedAdResponse& response) override;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
