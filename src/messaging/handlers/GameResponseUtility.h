#pragma once

#include "game/model/Forward.h"
#include "game/model/signals/GameSignals.h"
#include "game/protocol/messages/Response.h"
#include "messaging/handlers/HandlerLog.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::GameResponseUtility {

/// Does nothing for an absent turn. Card counts of players who are not listed stay.
void FillNetworkData(TurnData& turnData, const Wire::TurnInfo* newTurnInfo, HandlerLog& log);

/// Does nothing for an absent meter, or one without a reward.
void FillNetworkData(SkerrowMeterData& skerrowMeterData, const Wire::SkerrowMeter* skerrowMeter, HandlerLog& log);

/// The first player of the turn who is not that user.
std::optional<std::int64_t> GetOtherPlayerThan(const Wire::TurnInfo* turnInfo, std::int64_t userId);

/// Fewer cards win. It is a draw when the server never gave one of the counts.
GameResult DeduceGameResult(const TurnData& turnData, const UserData& userData, const UserData& opponentData);

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::GameResponseUtility
