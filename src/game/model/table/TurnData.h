#pragma once

#include <cstdint>
#include <map>

#include "base/DateTime.h"
#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Models::Data {

/// The current turn as the server last reported it.
struct TurnData {
    int TurnId = 0;
    std::int64_t TurnOwnerUserId = 0;
    int StockPileSize = 0;
    /// The cards in the running round's pile.
    int DiscardPileSize = 0;
    Base::TimeSpan RemainingTime;
    Base::TimeSpan FullRemainingTime;
    /// The cards of the last put-down.
    int ThrownCardAmount = 0;
    Rank DeclaredRank = Rank::None;
    /// Hand sizes by user id. It outlives a game, so whoever creates or resumes one clears it first.
    std::map<std::int64_t, int> UserCardAmountDictionary;

    /// Leaves the hand sizes alone. A negative count reads as 0.
    void Fill(int turnId, std::int64_t turnOwnerUserId, int stockPileSize, int discardPileSize,
              Base::TimeSpan timeoutTime, Base::TimeSpan fullRemainingTime, int thrownCardAmount, Rank declaredRank);

    /// 0 for a user that is not listed; unlike the map's own indexer it adds no entry.
    int CardAmountOf(std::int64_t userId) const;
};

}  // namespace Skerrow::Game::Models::Data
