/*
 * Copies turn and meter data from server messages into the game's models, logging it on the way,
 * and answers two questions about the players: who the opponent is and who won. The card counts
 * that the turn overload stores are the ones DeduceGameResult later compares.
 */
#include "messaging/handlers/GameResponseUtility.h"

#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/UserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::GameResponseUtility {

void FillNetworkData(TurnData& turnData, const Wire::TurnInfo* newTurnInfo, HandlerLog& log) {
    if (!newTurnInfo) return;
    const Wire::TurnInfo& turn = *newTurnInfo;
    log("TurnData - ID:{0} Owner:{1} StockPileSize:{2} DiscardPileSize:{3} Time:{4} MaxTime:{5}", turn.turn_id(),
        turn.turn_owner(), turn.stock_pile_size(), turn.discard_pile_size(), turn.time(), turn.max_time());
    turnData.Fill(turn.turn_id(), turn.turn_owner(), turn.stock_pile_size(), turn.discard_pile_size(),
                  Base::TimeSpan::FromMilliseconds(turn.time()), Base::TimeSpan::FromMilliseconds(turn.max_time()),
                  turn.thrown_card_len(), static_cast<Rank>(turn.declared_rank()));
    // Counts are overwritten player by player and the dictionary is not cleared, so a message that
    // lists one player leaves the other's last count in place for DeduceGameResult.
    for (const Wire::PlayerGameplayInfo* player : Wire::ReadList(turn.player_gameplay_infos())) {
        turnData.UserCardAmountDictionary.insert_or_assign(player->uid(), player->count_of_cards());
    }
}

void FillNetworkData(SkerrowMeterData& skerrowMeterData, const Wire::SkerrowMeter* skerrowMeter, HandlerLog& log) {
    // The reward is part of what Fill stores, so a meter without one changes nothing, not even the
    // count.
    if (!skerrowMeter || !skerrowMeter->reward()) return;
    const Wire::Reward& reward = *skerrowMeter->reward();
    log("SkerrowMeter - Fill:{0}/{1} Reward:{2} RewardAmount:{3}", skerrowMeter->count(), skerrowMeter->max(),
        NameOf(reward.type()), reward.amount());
    skerrowMeterData.Fill(skerrowMeter->count(), skerrowMeter->max(), ToRewardEntry(reward));
}

std::optional<std::int64_t> GetOtherPlayerThan(const Wire::TurnInfo* turnInfo, std::int64_t userId) {
    // An absent turn is read as an empty one, so the loop does not run and the result is nullopt,
    // as it is when only the given user is listed.
    for (const Wire::PlayerGameplayInfo* player : Wire::ReadList(Wire::OrEmpty(turnInfo).player_gameplay_infos())) {
        if (player->uid() != userId) return player->uid();
    }
    return std::nullopt;
}

GameResult DeduceGameResult(const TurnData& turnData, const UserData& userData, const UserData& opponentData) {
    const auto& counts = turnData.UserCardAmountDictionary;
    // Both counts must be known before they are compared; a missing entry says nothing about the
    // cards a player holds.
    if (!counts.contains(userData.UserId) || !counts.contains(opponentData.UserId)) return GameResult::Draw;
    const int mine = turnData.CardAmountOf(userData.UserId);
    const int theirs = turnData.CardAmountOf(opponentData.UserId);
    if (mine == theirs) return GameResult::Draw;
    // With 0 cards against 3 the user wins, with 5 against 1 the user loses; 2 against 2 was
    // already returned as a draw.
    return mine < theirs ? GameResult::Win : GameResult::Loss;
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::GameResponseUtility
