#pragma once

#include <utility>
#include <vector>

#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Models::Data {

/// The wire values of the hand that the server dealt to the local player.
struct CardData {
    std::vector<int> Cards;
};

/// The table's meter and the reward that it pays when full.
struct SkerrowMeterData {
    int Count = 0;
    int MaxCount = 0;
    RewardEntry Reward;

    void Fill(int count, int maxCount, RewardEntry reward) { *this = {count, maxCount, reward}; }
};

/// The hand to restore when the player comes back to a running game.
struct ReconnectData {
    bool HasData = false;
    std::vector<int> Hand;

    void Reconnect(std::vector<int> hand) {
        Hand = std::move(hand);
        HasData = true;
    }

    void MarkDataRetrieved() { HasData = false; }
};

}  // namespace Skerrow::Game::Models::Data
