/*
 * Stores a reported turn and looks up hand sizes by user. Fill overwrites every field except the
 * hand sizes, which are written to the map separately.
 */
#include "game/model/table/TurnData.h"

#include <algorithm>

namespace Skerrow::Game::Models::Data {

void TurnData::Fill(int turnId, std::int64_t turnOwnerUserId, int stockPileSize, int discardPileSize,
                    Base::TimeSpan timeoutTime, Base::TimeSpan fullRemainingTime, int thrownCardAmount,
                    Rank declaredRank) {
    TurnId = turnId;
    TurnOwnerUserId = turnOwnerUserId;
    // The three counts are cut on the way in, so a reported -1 is stored as 0.
    StockPileSize = std::max(stockPileSize, 0);
    DiscardPileSize = std::max(discardPileSize, 0);
    RemainingTime = timeoutTime;
    FullRemainingTime = fullRemainingTime;
    ThrownCardAmount = std::max(thrownCardAmount, 0);
    DeclaredRank = declaredRank;
}

int TurnData::CardAmountOf(std::int64_t userId) const {
    const auto found = UserCardAmountDictionary.find(userId);
    // The map is public and holds its values as written, so a negative size is cut on reading
    // instead.
    return found == UserCardAmountDictionary.end() ? 0 : std::max(found->second, 0);
}

}  // namespace Skerrow::Game::Models::Data
