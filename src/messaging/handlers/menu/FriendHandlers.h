#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// The four leaderboards.
class LeaderboardHandler : public AbstractMenuResponseHandler<Wire::LeaderboardResponse> {
public:
    LeaderboardHandler(const MenuModels& models, LeaderboardData& leaderboardData)
        : AbstractResponseHandler(models), _leaderboardData(leaderboardData) {}

private:
    void HandleValue(const Wire::LeaderboardResponse& response) override;

    LeaderboardData& _leaderboardData;
};

/// A friend has come, gone, or sat down to play.
class FriendStatusChangeHandler : public AbstractMenuResponseHandler<Wire::FriendStatusChange> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::FriendStatusChange& response) override;
};

/// The social account was linked or unlinked, which changes who the player's friends are.
class FacebookAccountStatusHandler : public AbstractMenuResponseHandler<Wire::FacebookAccountStatusChangeResponse> {
public:
    using AbstractResponseHandler::AbstractResponseHandler;

private:
    void HandleValue(const Wire::FacebookAccountStatusChangeResponse& response) override;
};

/// The news feed.
class NewsHandler : public AbstractMenuResponseHandler<Wire::NewsResponse> {
public:
    NewsHandler(const MenuModels& models, NewsData& newsData) : AbstractResponseHandler(models), _newsData(newsData) {}

private:
    void HandleValue(const Wire::NewsResponse& response) override;

    NewsData& _newsData;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
